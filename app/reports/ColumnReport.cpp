/*
 * Lays out a column list report in a ReportDefinition. The column header band holds the titles.
 * The detail band, bound to the table, prints one field or a detail number per column, with an
 * optional second line per record. The page footer carries the totals, an optional note and an
 * optional second totals row. Each column asks for a width in millimetres and measures the width
 * it needs from its titles, its total and every value in the table. fitColumns turns these two
 * lists into page widths and font scales. The page footer text is set again as each page starts.
 */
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
constexpr double kNoteGap = ReportUnits::pt(3);
constexpr double kRulePen = ReportUnits::pt(0.75);
// Texts are not set below this share of their size.
constexpr double kSmallestScale = 0.5;

// Measures with Qt font metrics for the report font, in the same units as the column widths.
double textWidth(const ReportFont& font, const QString& text)
{
    return QFontMetricsF(reportQFont(font)).horizontalAdvance(text);
}

} // namespace

// The asked widths are scaled to the page, then spare room moves to the columns that are short.
// For asked {60, 40}, needed {150, 70} and page 200, the widths are first {120, 80}, giving a
// deficit of 30 and a slack of 10. Column 1 gives all 10, ending at 70. Column 0 gets 10 and ends
// at 130, with font scale 130/150, about 0.87. The widths still sum to the page width whenever the
// asked total is above zero. Missing or zero needs count entirely as slack.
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
            // The scale never drops below half, so text can still overflow a column given less
            // than half of its need.
            out.fontScale[i] = std::max(kSmallestScale, std::min(1.0, width / need));
            out.widths[i] = width;
        } else {
            out.widths[i] -= (out.widths[i] - need) * share;
        }
    }
    return out;
}

QString titleName(int column, int line)
{
    return QStringLiteral("QRLabelColumnTitle%1_%2").arg(column).arg(line);
}

void build(ReportDefinition& report, AppContext& context, tvx::RecordTable& table, const std::vector<Column>& columns,
           const Layout& layout)
{
    report.setOrientation(layout.orientation);
    report.setMargins(layout.margins);

    qsizetype titleLines = 1;
    for (const Column& c : columns)
        titleLines = std::max(titleLines, c.titles.size());
    const double headerHeight = double(titleLines) * kRowHeight + ReportUnits::pt(4);
    const bool anyTotal = std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.total.isEmpty(); });
    const bool secondRow = !layout.secondTotals.isEmpty();
    // Column totals plus second totals take two rows plus 4 pt; with neither, the footer gets no
    // totals area.
    const double totalsHeight =
        anyTotal || secondRow ? ((anyTotal ? kRowHeight : 0) + (secondRow ? kRowHeight : 0) + ReportUnits::pt(4)) : 0;
    const double noteHeight = layout.footerNote.isEmpty() ? 0 : kNoteGap + kRowHeight;
    const auto secondField = [&layout](std::size_t column) {
        return column < layout.secondFields.size() ? layout.secondFields[column] : QString();
    };
    const bool twoLineRecords = std::any_of(layout.secondFields.begin(), layout.secondFields.end(),
                                            [](const QString& f) { return !f.isEmpty(); });
    const double detailHeight = twoLineRecords ? 2 * kRowHeight + ReportUnits::pt(2) : kRowHeight;
    ReportFrames::ListFrameOptions options;
    options.secondLine = layout.secondLine;
    options.titleInFooter = layout.titleInFooter;
    // Reserves footer room for the totals and the note below the list frame.
    options.notesHeight = totalsHeight + noteHeight;
    ReportFrames::addListFrame(report, layout.heading, options);

    const ReportFont headFont = ReportFont::arial(layout.fontPoints).withBold().withColor(reportNavy());
    const ReportFont lineFont = ReportFont::arial(layout.fontPoints);
    const ReportFont totalsFont = ReportFont::arial(layout.fontPoints).withBold();
    const ReportFont secondFont = lineFont.withItalic();

    // The room each column needs: its titles, every value it prints, its total.
    const tvx::TextSeparators separators{report.locale().decimalPoint().toStdString(),
                                         report.locale().groupSeparator().toStdString()};
    ReportFontCache::Entry& lineMetrics = report.fonts().get(lineFont);
    std::vector<double> asked;
    std::vector<double> needed;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        asked.push_back(ReportUnits::mm(c.widthMm));
        double need = 0;
        for (const QString& title : c.titles)
            need = std::max(need, textWidth(headFont, title));
        // A first total that spans two columns is left out of column 0's need; its font is fitted
        // to the joint width later.
        if (!c.total.isEmpty() && !(i == 0 && layout.firstTotalSpansTwo))
            need = std::max(need, textWidth(totalsFont, c.total));
        if (const auto index = table.indexOf(secondField(i).toStdString()); index && !secondField(i).isEmpty()) {
            ReportFontCache::Entry& secondMetrics = report.fonts().get(secondFont);
            const tvx::Field& field = table.field(*index);
            for (std::size_t row = 0; row < table.recordCount(); ++row)
                need = std::max(need, secondMetrics.width(QString::fromStdString(
                                          tvx::fieldDisplayText(field, table.valueAt(row, *index), separators))));
        }
        if (c.field.isEmpty()) {
            // The detail-number column is measured by the record count, as if it held at least 1.
            need = std::max(need, lineMetrics.width(QString::number(std::max<std::size_t>(1, table.recordCount()))));
        } else if (const auto index = table.indexOf(c.field.toStdString())) {
            const tvx::Field& field = table.field(*index);
            for (std::size_t row = 0; row < table.recordCount(); ++row)
                need = std::max(need, lineMetrics.width(QString::fromStdString(
                                          tvx::fieldDisplayText(field, table.valueAt(row, *index), separators))));
        }
        // Padding goes on both sides; a zero need stays zero, so that column counts as all slack
        // in fitColumns.
        needed.push_back(need > 0 ? need + 2 * kPad : 0);
    }
    const double width = report.contentWidth();
    const Fitted fitted = fitColumns(asked, needed, width);

    ReportBand& head = report.addBand(BandKind::ColumnHeader, headerHeight);
    head.add(ReportElement::frame(QRectF(0, 0, width, headerHeight - ReportUnits::pt(2)), 0, Qt::transparent,
                                  QColor(0xE4, 0xE8, 0xF2)));
    ReportBand& detail = report.addBand(BandKind::Detail, detailHeight, &table);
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
            // Shorter titles sit in the middle of the header.
            const double top = double(titleLines - c.titles.size()) * kRowHeight / 2 + line * kRowHeight;
            head.add(ReportElement::label(QRectF(cell.x(), top + ReportUnits::pt(1), cell.width(), kRowHeight),
                                          c.titles.at(line), scaled(headFont, s), c.alignment,
                                          titleName(int(i), line)));
        }
        if (c.field.isEmpty())
            detail.add(ReportElement::systemValue(cell, SystemValue::DetailNumber, scaled(lineFont, s), c.alignment));
        else
            detail.add(ReportElement::field(
                cell, c.field,
                scaled(c.field == layout.warningField ? lineFont.withBold().withColor(QColor(0xC0, 0, 0)) : lineFont, s),
                c.alignment));
        if (!secondField(i).isEmpty())
            detail.add(ReportElement::field(cell.translated(0, kRowHeight), secondField(i), scaled(secondFont, s),
                                            c.alignment));
        if (footer != nullptr && !c.total.isEmpty()) {
            QRectF totalCell(cell.x(), ReportUnits::pt(2), cell.width(), kRowHeight);
            Qt::Alignment align = c.alignment;
            ReportFont font = scaled(totalsFont, s);
            // The first total takes the width of columns 0 and 1, aligned left, and its font
            // shrinks to that width but not below half size.
            if (i == 0 && layout.firstTotalSpansTwo && columns.size() > 1) {
                totalCell.setWidth(w + fitted.widths[1] - 2 * kPad);
                align = Qt::AlignLeft | Qt::AlignVCenter;
                const double need = textWidth(totalsFont, c.total);
                font = scaled(totalsFont, std::clamp(totalCell.width() / std::max(need, 1.0), kSmallestScale, 1.0));
            }
            footer->add(ReportElement::label(totalCell, c.total, font, align, TotalsRowName + QString::number(i)));
        }
        x += w;
        const bool ruleAfter = std::find(layout.rulesAfter.begin(), layout.rulesAfter.end(), i) != layout.rulesAfter.end();
        // No rule is drawn after the last column, even when it is listed.
        if (ruleAfter && i + 1 < columns.size()) {
            head.add(ReportElement::line(QPointF(x, 0), QPointF(x, headerHeight - ReportUnits::pt(2)), kRulePen,
                                         reportNavy()))
                .name = RuleName + QString::number(i);
            detail.add(ReportElement::line(QPointF(x, 0), QPointF(x, detailHeight), kRulePen, reportNavy())).name =
                RuleName + QString::number(i);
        }
    }
    head.add(ReportElement::hLine(0, headerHeight - ReportUnits::pt(2), width, ReportUnits::pt(0.75), reportNavy()));
    if (twoLineRecords)
        detail.add(ReportElement::hLine(0, detailHeight - ReportUnits::pt(0.5), width, ReportUnits::pt(0.25),
                                        QColor(0xB0, 0xB0, 0xB0)));
    if (footer != nullptr && !layout.footerNote.isEmpty()) {
        footer->add(ReportElement::hLine(0, totalsHeight, width, ReportUnits::pt(1), Qt::black));
        footer->add(ReportElement::label(QRectF(0, totalsHeight + kNoteGap, width, kRowHeight), layout.footerNote,
                                         totalsFont, Qt::AlignCenter, layout.footerNoteName));
    }
    if (footer != nullptr && totalsHeight > 0) {
        footer->add(ReportElement::hLine(0, ReportUnits::pt(1), width, ReportUnits::pt(0.75), reportNavy()));
        // The second totals split the width evenly and sit below the column totals row when there
        // is one, each font shrunk to its share.
        const double share = layout.secondTotals.isEmpty() ? 0 : width / double(layout.secondTotals.size());
        for (int i = 0; i < layout.secondTotals.size(); ++i) {
            const QString& text = layout.secondTotals.at(i);
            const double s = std::clamp(share / std::max(textWidth(totalsFont, text), 1.0), kSmallestScale, 1.0);
            footer->add(ReportElement::label(QRectF(share * i, ReportUnits::pt(2) + (anyTotal ? kRowHeight : 0), share,
                                                    kRowHeight),
                                             text, scaled(totalsFont, s), Qt::AlignCenter,
                                             SecondTotalsName + QString::number(i)));
        }
    }

    // context is captured by reference, so it must outlive every page run of the report.
    report.setStartPage([&context, kind = layout.footerKind](ReportDefinition& r, int) {
        ReportFrames::setFooterText(r, context.setup(), kind);
    });
}

} // namespace ColumnReport
