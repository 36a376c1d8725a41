/*
 * Lays out a tabular report from a column list and a record table. build first sets orientation
 * and margins, then scans the columns for the number of title lines and for totals, and sizes the
 * list frame's notes area to hold those totals. It then scales the requested widths to the page
 * and walks the columns at a running x position, placing title, detail and footer elements in the
 * same cell. The start-page callback sets the footer sentence from the setup on every page and
 * then runs the caller's hook.
 */
#include "loadplan/LoadPlanReport.h"

#include "reports/ReportFrames.h"
#include "shell/AppContext.h"

#include <algorithm>

namespace LoadPlanReport {

namespace {

// Height of a detail row and of each footer totals row; title lines use the smaller kTitleLine,
// and cells are inset by kPad on each side.
constexpr double kRowHeight = ReportUnits::pt(13);
constexpr double kTitleLine = ReportUnits::pt(11);
constexpr double kPad = ReportUnits::pt(2);

} // namespace

QString titleName(int column, int line)
{
    return QStringLiteral("QRLabelColumn%1_%2").arg(column).arg(line);
}

QString footerName(int column)
{
    return QStringLiteral("QRLabelTotal%1").arg(column);
}

QString lineTotalName(int index)
{
    return QStringLiteral("QRLabelLineTotal%1").arg(index);
}

void build(ReportDefinition& report, AppContext& context, tvx::RecordTable& table, const std::vector<Column>& columns,
           const Options& options)
{
    report.setOrientation(options.orientation);
    report.setMargins(PageMargins::Narrow);

    // titleLines starts at 1, so columns without any title still get a one-line header.
    bool columnTotals = false;
    qsizetype titleLines = 1;
    for (const Column& c : columns) {
        columnTotals = columnTotals || !c.footer.isEmpty();
        titleLines = std::max(titleLines, c.titles.size());
    }
    const bool totals = columnTotals || !options.lineTotals.isEmpty();
    // Space kept under the list for totals: one row for column totals, one for line totals, plus 4
    // pt. Both kinds give 13 + 13 + 4 = 30 pt; no totals keep nothing.
    const double totalsHeight = totals ? (columnTotals ? kRowHeight : 0) +
                                             (options.lineTotals.isEmpty() ? 0 : kRowHeight) + ReportUnits::pt(4)
                                       : 0;
    ReportFrames::ListFrameOptions frame;
    frame.secondLine = options.secondLine;
    frame.notesHeight = totalsHeight;
    ReportFrames::addListFrame(report, options.heading, frame);

    const double width = report.contentWidth();
    double requested = 0;
    for (const Column& c : columns)
        requested += ReportUnits::mm(c.widthMm);
    // Factor that fits all columns to the content width: columns asking for 100 mm on a 250 mm
    // page get 2.5, so a 20 mm column prints 50 mm wide. With no requested width the factor stays
    // 1.
    const double scale = requested > 0 ? width / requested : 1;

    const ReportFont headFont = ReportFont::arial(9).withBold().withColor(reportNavy());
    const ReportFont lineFont = ReportFont::arial(9);
    const ReportFont totalsFont = ReportFont::arial(9).withBold();

    // Three title lines give 3 × 11 + 6 = 39 pt; the tinted frame stops 2 pt short of the band
    // bottom, where the navy rule is drawn.
    const double headHeight = double(titleLines) * kTitleLine + ReportUnits::pt(6);
    ReportBand& head = report.addBand(BandKind::ColumnHeader, headHeight);
    head.add(ReportElement::frame(QRectF(0, 0, width, headHeight - ReportUnits::pt(2)), 0, Qt::transparent,
                                  QColor(0xE4, 0xE8, 0xF2)));
    ReportBand& detail = report.addBand(BandKind::Detail, kRowHeight, &table);
    // The page footer band may be absent; then no column or line totals are placed.
    ReportBand* footer = report.band(BandKind::PageFooter);

    double x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const double w = ReportUnits::mm(c.widthMm) * scale;
        const QRectF cell(x + kPad, 0, w - 2 * kPad, kRowHeight);
        // Titles sit on the lowest lines, so one-line titles line up with the
        // last line of the others.
        const qsizetype offset = titleLines - c.titles.size();
        for (qsizetype line = 0; line < c.titles.size(); ++line) {
            const QRectF at(cell.x(), ReportUnits::pt(2) + double(offset + line) * kTitleLine, cell.width(),
                            kTitleLine);
            head.add(ReportElement::label(at, c.titles.at(line), headFont, c.alignment,
                                          titleName(int(i), int(line))));
        }
        // A column without a field prints the detail's running number.
        if (c.field.isEmpty())
            detail.add(ReportElement::systemValue(cell, SystemValue::DetailNumber, lineFont, c.alignment));
        else
            detail.add(ReportElement::field(cell, c.field, lineFont, c.alignment));
        if (footer != nullptr && !c.footer.isEmpty())
            footer->add(ReportElement::label(QRectF(cell.x(), ReportUnits::pt(2), cell.width(), kRowHeight), c.footer,
                                             totalsFont, c.alignment, footerName(int(i))));
        x += w;
    }
    head.add(ReportElement::hLine(0, headHeight - ReportUnits::pt(2), width, ReportUnits::pt(0.75), reportNavy()));
    if (footer != nullptr && totals) {
        footer->add(ReportElement::hLine(0, ReportUnits::pt(1), width, ReportUnits::pt(0.75), reportNavy()));
        // Line totals sit on the row below the column totals when there are any. Each gets an
        // equal share of the width, e.g. three totals on 270 mm take 90 mm each, centred.
        const double y = ReportUnits::pt(2) + (columnTotals ? kRowHeight : 0);
        const double share = options.lineTotals.isEmpty() ? width : width / double(options.lineTotals.size());
        for (int i = 0; i < options.lineTotals.size(); ++i)
            footer->add(ReportElement::label(QRectF(share * i, y, share, kRowHeight), options.lineTotals.at(i),
                                             totalsFont, Qt::AlignCenter, lineTotalName(i)));
    }

    // context is captured by reference and must outlive printing; the hook is copied, so Options
    // need not outlive build.
    report.setStartPage([&context, hook = options.startPage](ReportDefinition& r, int) {
        ReportFrames::setFooterText(r, context.setup());
        if (hook)
            hook(r);
    });
}

} // namespace LoadPlanReport
