#include "reports/ColumnReport.h"

#include "reports/ReportFrames.h"
#include "reports/ReportLayout.h"
#include "shell/AppContext.h"
#include "table/FieldText.h"
#include "table/RecordTable.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace ColumnReport {

namespace {

constexpr double kRowHeight = ReportUnits::pt(13);
constexpr double kPad = ReportUnits::pt(2);
// Texts are not set below this share of their size.
constexpr double kSmallestScale = 0.5;

double textWidth(const ReportFont& font, const QString& text)
{
    return QFontMetricsF(reportQFont(font)).horizontalAdvance(text);
}

} // namespace

Fitted fitColumns(const std::vector<double>& asked, const std::vector<double>& needed, double pageWidth)
{
    Fitted out;
    const std::size_t n = asked.size();
    const double total = std::accumulate(asked.begin(), asked.end(), 0.0);
    const double scale = total > 0 ? pageWidth / total : 1;
    out.widths.resize(n);
    out.fontScale.assign(n, 1.0);
    double deficit = 0;
    double slack = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out.widths[i] = asked[i] * scale;
        const double need = i < needed.size() ? needed[i] : 0;
        if (need > out.widths[i])
            deficit += need - out.widths[i];
        else
            slack += out.widths[i] - need;
    }
    if (deficit <= 0)
        return out;
    // Columns with room to spare give it, in proportion to what they spare.
    const double given = std::min(deficit, slack);
    const double share = slack > 0 ? given / slack : 0;
    const double coverage = given / deficit;
    for (std::size_t i = 0; i < n; ++i) {
        const double need = i < needed.size() ? needed[i] : 0;
        if (need > out.widths[i]) {
            const double width = out.widths[i] + (need - out.widths[i]) * coverage;
            out.fontScale[i] = std::max(kSmallestScale, std::min(1.0, width / need));
            out.widths[i] = width;
        } else {
            out.widths[i] -= (out.widths[i] - need) * share;
        }
    }
    return out;
}

void build(ReportDefinition& report, AppContext& context, tvx::RecordTable& table, const std::vector<Column>& columns,
           const Layout& layout)
{
    report.setOrientation(layout.orientation);
    report.setMargins(layout.margins);

    const bool twoTitleLines =
        std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.titles.size() > 1; });
    const double headerHeight = (twoTitleLines ? 2 * kRowHeight : kRowHeight) + ReportUnits::pt(4);
    const bool anyTotal = std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.total.isEmpty(); });
    const double totalsHeight = (anyTotal ? kRowHeight + ReportUnits::pt(4) : 0) +
                                (layout.secondTotals.isEmpty() ? 0 : kRowHeight);
    ReportFrames::ListFrameOptions options;
    options.secondLine = layout.secondLine;
    options.titleInFooter = layout.titleInFooter;
    options.notesHeight = totalsHeight;
    ReportFrames::addListFrame(report, layout.heading, options);

    const ReportFont headFont = ReportFont::arial(layout.fontPoints).withBold().withColor(reportNavy());
    const ReportFont lineFont = ReportFont::arial(layout.fontPoints);
    const ReportFont totalsFont = ReportFont::arial(layout.fontPoints).withBold();

    // The room each column needs: its titles, every value it prints, its total.
    const tvx::TextSeparators separators{report.locale().decimalPoint().toStdString(),
                                         report.locale().groupSeparator().toStdString()};
    const QFontMetricsF lineMetrics(reportQFont(lineFont));
    std::vector<double> asked;
    std::vector<double> needed;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        asked.push_back(ReportUnits::mm(c.widthMm));
        double need = 0;
        for (const QString& title : c.titles)
            need = std::max(need, textWidth(headFont, title));
        if (!c.total.isEmpty() && !(i == 0 && layout.firstTotalSpansTwo))
            need = std::max(need, textWidth(totalsFont, c.total));
        if (c.field.isEmpty()) {
            need = std::max(need, lineMetrics.horizontalAdvance(QString::number(std::max<std::size_t>(1, table.recordCount()))));
        } else if (const auto index = table.indexOf(c.field.toStdString())) {
            const tvx::Field& field = table.field(*index);
            for (std::size_t row = 0; row < table.recordCount(); ++row)
                need = std::max(need, lineMetrics.horizontalAdvance(QString::fromStdString(
                                          tvx::fieldDisplayText(field, table.valueAt(row, *index), separators))));
        }
        needed.push_back(need > 0 ? need + 2 * kPad : 0);
    }
    const double width = report.contentWidth();
    const Fitted fitted = fitColumns(asked, needed, width);

    ReportBand& head = report.addBand(BandKind::ColumnHeader, headerHeight);
    head.add(ReportElement::frame(QRectF(0, 0, width, headerHeight - ReportUnits::pt(2)), 0, Qt::transparent,
                                  QColor(0xE4, 0xE8, 0xF2)));
    ReportBand& detail = report.addBand(BandKind::Detail, kRowHeight, &table);
    ReportBand* footer = report.band(BandKind::PageFooter);

    const auto scaled = [](ReportFont font, double s) {
        font.pointSize *= s;
        return font;
    };
    double x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const double w = fitted.widths[i];
        const double s = fitted.fontScale[i];
        const QRectF cell(x + kPad, 0, w - 2 * kPad, kRowHeight);
        for (int line = 0; line < c.titles.size(); ++line) {
            const double top = (twoTitleLines && c.titles.size() == 1 ? kRowHeight / 2 : 0) + line * kRowHeight;
            head.add(ReportElement::label(QRectF(cell.x(), top + ReportUnits::pt(1), cell.width(), kRowHeight),
                                          c.titles.at(line), scaled(headFont, s), c.alignment));
        }
        if (c.field.isEmpty())
            detail.add(ReportElement::systemValue(cell, SystemValue::DetailNumber, scaled(lineFont, s), c.alignment));
        else
            detail.add(ReportElement::field(cell, c.field, scaled(lineFont, s), c.alignment));
        if (footer != nullptr && !c.total.isEmpty()) {
            QRectF totalCell(cell.x(), ReportUnits::pt(2), cell.width(), kRowHeight);
            Qt::Alignment align = c.alignment;
            ReportFont font = scaled(totalsFont, s);
            if (i == 0 && layout.firstTotalSpansTwo && columns.size() > 1) {
                totalCell.setWidth(w + fitted.widths[1] - 2 * kPad);
                align = Qt::AlignLeft | Qt::AlignVCenter;
                const double need = textWidth(totalsFont, c.total);
                font = scaled(totalsFont, std::clamp(totalCell.width() / std::max(need, 1.0), kSmallestScale, 1.0));
            }
            footer->add(ReportElement::label(totalCell, c.total, font, align, TotalsRowName + QString::number(i)));
        }
        x += w;
    }
    head.add(ReportElement::hLine(0, headerHeight - ReportUnits::pt(2), width, ReportUnits::pt(0.75), reportNavy()));
    if (footer != nullptr) {
        footer->add(ReportElement::hLine(0, ReportUnits::pt(1), width, ReportUnits::pt(0.75), reportNavy()));
        const double share = layout.secondTotals.isEmpty() ? 0 : width / double(layout.secondTotals.size());
        for (int i = 0; i < layout.secondTotals.size(); ++i) {
            const QString& text = layout.secondTotals.at(i);
            const double s = std::clamp(share / std::max(textWidth(totalsFont, text), 1.0), kSmallestScale, 1.0);
            footer->add(ReportElement::label(QRectF(share * i, ReportUnits::pt(2) + kRowHeight, share, kRowHeight),
                                             text, scaled(totalsFont, s), Qt::AlignCenter,
                                             SecondTotalsName + QString::number(i)));
        }
    }

    report.setStartPage([&context](ReportDefinition& r, int) { ReportFrames::setFooterText(r, context.setup()); });
}

} // namespace ColumnReport
