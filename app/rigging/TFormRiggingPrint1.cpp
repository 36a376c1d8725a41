#include "rigging/TFormRiggingPrint1.h"

#include "reports/ReportFrames.h"
#include "rigging/RiggingListSchema.h"
#include "rigging/RiggingReportFrame.h"
#include "shell/AppContext.h"

#include <vector>

namespace rig = tvx::rigging::rig;
using ReportUnits::mm;
using ReportUnits::pt;

namespace {

struct Column {
    const char* title;
    const char* field; // nullptr: the running line number
    double widthMm;
    bool ruleAfter = false;
};

// Left to right; the widths are scaled to the page's width.
const std::vector<Column>& columns()
{
    static const std::vector<Column> list = {
        {"No", nullptr, 8, true},
        {"Point Name", rig::Point, 36, true},
        {"Ay", rig::PointAy, 10},
        {"By", rig::PointBy, 10},
        {"Ax", rig::PointAx, 10},
        {"Ax1", rig::PointAx1, 10},
        {"Bx1", rig::PointBx1, 10},
        {"LgA", rig::PointLegA, 10},
        {"LgB", rig::PointLegB, 10},
        {"Stg", rig::PointStageHeight, 10},
        {"Tm", rig::PointTM, 10},
        {"H1", rig::PointHeight1, 10},
        {"H2", rig::PointHeightAvailable, 10, true},
        {"Br", rig::BridleAngle, 10},
        {"BrA", rig::BridleAngleA, 10},
        {"BrB", rig::BridleAngleB, 10, true},
        {"LA", rig::LoadA, 11},
        {"LAx", rig::LoadAx, 11},
        {"LAy", rig::LoadAy, 11},
        {"LB", rig::LoadB, 11},
        {"LBx", rig::LoadBx, 11},
        {"LBy", rig::LoadBy, 11},
        {"L", rig::LoadWeight, 11},
    };
    return list;
}

constexpr double LineHeight = pt(11);
constexpr double DetailHeight = 2 * LineHeight + pt(3);
constexpr double HeaderHeight = pt(16);
constexpr double Pad = pt(2);
constexpr double RulePen = pt(0.75);

} // namespace

TFormRiggingPrint1::TFormRiggingPrint1(AppContext& context, tvx::RecordTable& table, const QString& reportName)
    : report_(Title)
{
    RiggingReportFrame::addFrame(report_, Title, reportName);
    const double width = report_.contentWidth();
    double requested = 0;
    for (const Column& c : columns())
        requested += mm(c.widthMm);
    const double scale = requested > 0 ? width / requested : 1;

    const ReportFont headFont = ReportFont::arial(8).withBold().withColor(reportNavy());
    const ReportFont lineFont = ReportFont::arial(8);
    const ReportFont descriptionFont = ReportFont::arial(8).withItalic();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    ReportBand& head = report_.addBand(BandKind::ColumnHeader, HeaderHeight);
    head.add(ReportElement::frame(QRectF(0, 0, width, HeaderHeight - pt(2)), 0, Qt::transparent,
                                  QColor(0xE4, 0xE8, 0xF2)));
    ReportBand& detail = report_.addBand(BandKind::Detail, DetailHeight, &table);

    double x = 0;
    for (std::size_t i = 0; i < columns().size(); ++i) {
        const Column& c = columns()[i];
        const double w = mm(c.widthMm) * scale;
        const bool isName = c.field == rig::Point;
        const Qt::Alignment align = isName ? left : right;
        const QRectF cell(x + Pad, 0, w - 2 * Pad, LineHeight);
        head.add(ReportElement::label(QRectF(cell.x(), 0, cell.width(), HeaderHeight - pt(2)),
                                      QString::fromLatin1(c.title), headFont, align,
                                      ColumnTitlePrefix + QString::number(i)));
        if (c.field == nullptr)
            detail.add(ReportElement::systemValue(cell, SystemValue::DetailNumber, lineFont, align));
        else
            detail.add(ReportElement::field(cell, QString::fromLatin1(c.field), lineFont, align));
        if (isName)
            detail.add(ReportElement::field(cell.translated(0, LineHeight), QString::fromLatin1(rig::Description),
                                            descriptionFont, align));
        x += w;
        if (c.ruleAfter) {
            const QString name = RulePrefix + QString::number(i);
            head.add(ReportElement::line(QPointF(x, 0), QPointF(x, HeaderHeight), RulePen)).name = name;
            detail.add(ReportElement::line(QPointF(x, 0), QPointF(x, DetailHeight), RulePen)).name = name;
        }
    }
    head.add(ReportElement::hLine(0, HeaderHeight - pt(2), width, RulePen, reportNavy()));
    detail.add(ReportElement::hLine(0, DetailHeight - pt(0.5), width, pt(0.25), QColor(0xB0, 0xB0, 0xB0)));

    report_.setStartPage([&context](ReportDefinition& r, int) { ReportFrames::setFooterText(r, context.setup()); });
}
