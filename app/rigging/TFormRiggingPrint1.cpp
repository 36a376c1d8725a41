/*
 * Builds the rigging point report as a column report over the point table. columns() lists the
 * twenty-three columns left to right with their titles, table fields and widths, and the
 * constructor fills a layout with the heading, the report name as second line, an 8-point font,
 * the safety note and the rules between column groups, and hands both to ColumnReport::build,
 * which fills report_. The object only holds that finished report for report().
 */
#include "rigging/TFormRiggingPrint1.h"

#include "reports/ColumnReport.h"
#include "rigging/RiggingListSchema.h"
#include "rigging/RiggingReportFrame.h"

#include <vector>

namespace rig = tvx::rigging::rig;

namespace {

// Index of the point name in columns(); it must match the name's position there, since the second
// field and a rule are keyed to it.
constexpr std::size_t NameColumn = 1;

// Left to right; the widths are scaled to the page's width.
std::vector<ColumnReport::Column> columns()
{
    // Each column has a one-line title, a field and a width in mm. The widths add up to 8 + 36 +
    // 14 x 10 + 7 x 11 = 261 mm before scaling.
    const auto number = [](const char* title, const char* field, double width = 10) {
        ColumnReport::Column c;
        c.titles = {QString::fromLatin1(title)};
        c.widthMm = width;
        c.field = QString::fromLatin1(field);
        return c;
    };
    ColumnReport::Column name = number("Point Name", rig::Point, 36);
    name.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return {number("No", "", 8),
            name,
            number("Ay", rig::PointAy),
            number("By", rig::PointBy),
            number("Ax", rig::PointAx),
            number("Ax1", rig::PointAx1),
            number("Bx1", rig::PointBx1),
            number("LgA", rig::PointLegA),
            number("LgB", rig::PointLegB),
            number("Stg", rig::PointStageHeight),
            number("Tm", rig::PointTM),
            number("H1", rig::PointHeight1),
            number("H2", rig::PointHeightAvailable),
            number("Br", rig::BridleAngle),
            number("BrA", rig::BridleAngleA),
            number("BrB", rig::BridleAngleB),
            number("LA", rig::LoadA, 11),
            number("LAx", rig::LoadAx, 11),
            number("LAy", rig::LoadAy, 11),
            number("LB", rig::LoadB, 11),
            number("LBx", rig::LoadBx, 11),
            number("LBy", rig::LoadBy, 11),
            number("L", rig::LoadWeight, 11)};
}

} // namespace

TFormRiggingPrint1::TFormRiggingPrint1(AppContext& context, tvx::RecordTable& table, const QString& reportName)
    : report_(Title)
{
    ColumnReport::Layout layout;
    layout.heading = Title;
    layout.secondLine = reportName;
    layout.titleInFooter = false;
    layout.fontPoints = 8;
    layout.footerNote = RiggingReportFrame::SafetyText;
    layout.footerNoteName = RiggingReportFrame::SafetyLabel;
    // Two entries, with only index 1 set: the description prints under the point name, and the
    // other columns have no second field.
    layout.secondFields.resize(NameColumn + 1);
    layout.secondFields[NameColumn] = QString::fromLatin1(rig::Description);
    // Rules after the number, the name, the heights (H2) and the angles (BrB).
    layout.rulesAfter = {0, NameColumn, 12, 15};
    ColumnReport::build(report_, context, table, columns(), layout);
}
