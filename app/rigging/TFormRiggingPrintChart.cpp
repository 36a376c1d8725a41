/*
 * Builds the rigging chart report: one detail band holding two labelled sketches side by side, the
 * bridle geometry with its dimension names and the load distribution with its force arrows. Both
 * start from drawRig, which draws the outline, caption, two beams, legs and bridle point at fixed
 * positions, and each sketch then places its own elements relative to the returned points. The
 * helpers add ReportElements to the band and take nothing from the user's values; the sketches
 * carry only names. A start-page hook sets the footer text from the setup record.
 */
#include "rigging/TFormRiggingPrintChart.h"

#include "reports/ReportFrames.h"
#include "rigging/RiggingReportFrame.h"
#include "shell/AppContext.h"

#include <QLineF>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using ReportUnits::inch;
using ReportUnits::pt;

const ReportFont NameFont = ReportFont::arial(11).withBold();
const ReportFont CaptionFont = ReportFont::arial(13).withBold().withColor(reportNavy());
const QColor Ink(30, 30, 30);
const QColor Dimension(90, 90, 90);
const QColor Tension(200, 40, 40);
const QColor Horizontal(30, 96, 190);
const QColor Vertical(24, 130, 56);
const QColor BeamFill(176, 184, 196);
const QColor StageFill(226, 222, 212);
const QColor MotorFill(88, 96, 110);

// Two diagrams take 9.8 inches together; the constructor shares the rest of the content width out
// as margins.
constexpr double DiagramWidth = inch(4.9);
constexpr double DiagramHeight = inch(5.6);
constexpr double CaptionHeight = pt(22);
constexpr double LegPen = pt(2);
constexpr double ThinPen = pt(0.75);
constexpr double ArrowPen = pt(1.8);
constexpr double HeadLength = pt(9);
constexpr double NameWidth = inch(0.6);
constexpr double NameHeight = pt(15);

// A name centred on a point.
void name(ReportBand& band, QPointF at, const QString& text, const QColor& colour = Qt::black)
{
    band.add(ReportElement::label(QRectF(at.x() - NameWidth / 2, at.y() - NameHeight / 2, NameWidth, NameHeight),
                                  text, NameFont.withColor(colour), Qt::AlignCenter));
}

// The two strokes of an arrow head at `tip`, pointing away from `from`.
void head(ReportBand& band, QPointF from, QPointF tip, const QColor& colour, double pen)
{
    // The shaft runs from the tip back towards from. Each stroke is a copy cut to HeadLength and
    // turned 25 degrees either way, with the tip kept as its start, so the strokes form a V
    // opening 50 degrees backwards.
    const QLineF shaft(tip, from);
    for (double turn : {-25.0, 25.0}) {
        QLineF stroke = shaft;
        stroke.setLength(HeadLength);
        stroke.setAngle(shaft.angle() + turn);
        band.add(ReportElement::line(tip, stroke.p2(), pen, colour));
    }
}

void arrow(ReportBand& band, QPointF from, QPointF to, const QColor& colour)
{
    band.add(ReportElement::line(from, to, ArrowPen, colour));
    head(band, from, to, colour, ArrowPen);
}

// A dimension line with heads at both ends and its name in the middle, on a
// white patch so the line does not run through the name.
void dimension(ReportBand& band, QPointF from, QPointF to, const QString& text)
{
    // Heads at both ends come from calling head with the ends swapped. The white patch is inset 6
    // pt at the sides and 1 pt at top and bottom, 31.2 by 13 pt against the 43.2 by 15 pt name
    // box, and is added before the name.
    band.add(ReportElement::line(from, to, ThinPen, Dimension));
    head(band, from, to, Dimension, ThinPen);
    head(band, to, from, Dimension, ThinPen);
    const QPointF mid = (from + to) / 2;
    band.add(ReportElement::frame(QRectF(mid.x() - NameWidth / 2 + pt(6), mid.y() - NameHeight / 2 + pt(1),
                                         NameWidth - pt(12), NameHeight - pt(2)),
                                  0, Qt::white, Qt::white));
    name(band, mid, text);
}

void dashedPlumb(ReportBand& band, QPointF from, double length)
{
    constexpr double dash = pt(4);
    // Dashes of 4 pt with 4 pt gaps; the last dash is cut at the length, so 10 pt gives dashes 0
    // to 4 and 8 to 10.
    for (double y = 0; y < length; y += 2 * dash)
        band.add(ReportElement::line(from + QPointF(0, y), from + QPointF(0, std::min(y + dash, length)), ThinPen,
                                     Dimension));
}

// A beam seen end-on: a small box with its hanging point under the middle.
QPointF beam(ReportBand& band, QPointF topCentre)
{
    // A 26 by 20 pt box with two sling lines from its bottom corners meeting 6 pt below it; the
    // meeting point, 26 pt under the top, is returned as the hanging point.
    const double w = pt(26);
    const double h = pt(20);
    band.add(ReportElement::frame(QRectF(topCentre.x() - w / 2, topCentre.y(), w, h), ThinPen, Ink, BeamFill));
    const QPointF pick = topCentre + QPointF(0, h + pt(6));
    band.add(ReportElement::line(topCentre + QPointF(-w / 2, h), pick, ThinPen, Ink));
    band.add(ReportElement::line(topCentre + QPointF(w / 2, h), pick, ThinPen, Ink));
    return pick;
}

// Shared frame of both diagrams: the outline, the caption, the two beams, the
// legs and the bridle point. Returns the hanging points and the point.
struct Rig {
    // Hanging points of beams A and B and the bridle point, in band coordinates.
    QPointF pickA, pickB, point;
};

Rig drawRig(ReportBand& band, double x0, const QString& caption, const QString& frameName)
{
    band.add(ReportElement::frame(QRectF(x0, 0, DiagramWidth, DiagramHeight), ThinPen, Dimension)).name = frameName;
    band.add(ReportElement::label(QRectF(x0, pt(4), DiagramWidth, CaptionHeight), caption, CaptionFont,
                                  Qt::AlignCenter));
    Rig r;
    // Beam B's top sits 0.3 inch higher than beam A's; all positions are fixed and do not follow
    // any values.
    r.pickA = beam(band, QPointF(x0 + inch(0.9), inch(1.25)));
    r.pickB = beam(band, QPointF(x0 + DiagramWidth - inch(0.9), inch(0.95)));
    r.point = QPointF(x0 + inch(2.15), inch(2.75));
    band.add(ReportElement::line(r.pickA, r.point, LegPen, Ink));
    band.add(ReportElement::line(r.pickB, r.point, LegPen, Ink));
    band.add(ReportElement::ellipse(QRectF(r.point.x() - pt(4), r.point.y() - pt(4), pt(8), pt(8)), ThinPen * 1.5,
                                    Ink, Qt::white));
    return r;
}

// Hoist and truss under the point; returns the truss bottom.
double motor(ReportBand& band, QPointF point)
{
    // A 22 by 26 pt body starts 8 pt below the point, hung from the 4 pt ring's edge. The 2-inch
    // truss starts 14 pt below the body, is 14 pt tall and has eight diagonals that alternate
    // direction, so its bottom is 62 pt below the point.
    const QRectF body(point.x() - pt(11), point.y() + pt(8), pt(22), pt(26));
    band.add(ReportElement::line(point + QPointF(0, pt(4)), QPointF(point.x(), body.top()), ThinPen, Ink));
    band.add(ReportElement::frame(body, ThinPen, Ink, MotorFill));
    const double trussTop = body.bottom() + pt(14);
    band.add(ReportElement::line(QPointF(point.x(), body.bottom()), QPointF(point.x(), trussTop), ThinPen, Ink));
    const QRectF truss(point.x() - inch(1.0), trussTop, inch(2.0), pt(14));
    band.add(ReportElement::frame(truss, ThinPen * 1.5, Ink));
    for (int i = 0; i < 8; ++i) {
        const double xa = truss.left() + i * truss.width() / 8;
        const double xb = xa + truss.width() / 8;
        band.add(ReportElement::line(QPointF(xa, i % 2 ? truss.top() : truss.bottom()),
                                     QPointF(xb, i % 2 ? truss.bottom() : truss.top()), ThinPen, Ink));
    }
    return truss.bottom();
}

void geometryDiagram(ReportBand& band, double x0)
{
    const Rig r = drawRig(band, x0, QStringLiteral("Bridle geometry"), TFormRiggingPrintChart::GeometryFrame);
    const double stageTop = DiagramHeight - inch(0.75);
    const double floorY = DiagramHeight - inch(0.35);

    // Stage block.
    band.add(ReportElement::frame(QRectF(x0 + inch(0.5), stageTop, DiagramWidth - inch(1.0), floorY - stageTop),
                                  ThinPen, Ink, StageFill));
    name(band, QPointF(x0 + DiagramWidth / 2, (stageTop + floorY) / 2), QStringLiteral("Stg"));
    band.add(ReportElement::hLine(x0 + inch(0.15), floorY, DiagramWidth - inch(0.3), ThinPen * 2, Ink));

    // Motor and truss under the point, the clearance H1 to the stage.
    const double trussBottom = motor(band, r.point);
    name(band, r.point + QPointF(pt(32), pt(21)), QStringLiteral("Tm"));
    // H1 stands beside beam B's plumb line, clear of the distances below the truss.
    const double sideX = r.pickB.x() + inch(0.22);
    band.add(ReportElement::line(QPointF(r.point.x() + inch(1.0), trussBottom), QPointF(sideX + pt(6), trussBottom),
                                 ThinPen, Dimension));
    dimension(band, QPointF(sideX, trussBottom), QPointF(sideX, stageTop), QStringLiteral("H1"));

    // Beam heights.
    dimension(band, QPointF(x0 + inch(0.35), r.pickA.y()), QPointF(x0 + inch(0.35), floorY), QStringLiteral("Ay"));
    dimension(band, QPointF(x0 + DiagramWidth - inch(0.22), r.pickB.y()),
              QPointF(x0 + DiagramWidth - inch(0.22), floorY), QStringLiteral("By"));
    band.add(ReportElement::line(r.pickA, QPointF(x0 + inch(0.28), r.pickA.y()), ThinPen, Dimension));
    band.add(ReportElement::line(r.pickB, QPointF(x0 + DiagramWidth - inch(0.15), r.pickB.y()), ThinPen, Dimension));

    // Distance between the beams at the top.
    const double topY = CaptionHeight + pt(16);
    dimension(band, QPointF(r.pickA.x(), topY), QPointF(r.pickB.x(), topY), QStringLiteral("Ax"));

    // Horizontal distances from the point to each beam, under the truss.
    const double ax1Y = trussBottom + inch(0.3);
    dashedPlumb(band, r.pickA, ax1Y - r.pickA.y() + pt(6));
    dashedPlumb(band, r.pickB, ax1Y - r.pickB.y() + pt(6));
    dashedPlumb(band, r.point + QPointF(0, pt(40)), ax1Y - r.point.y() - pt(34));
    dimension(band, QPointF(r.pickA.x(), ax1Y), QPointF(r.point.x(), ax1Y), QStringLiteral("Ax1"));
    dimension(band, QPointF(r.point.x(), ax1Y), QPointF(r.pickB.x(), ax1Y), QStringLiteral("Bx1"));

    // H2: from the beam down to the bridle point, beside beam B.
    band.add(ReportElement::line(r.point + QPointF(pt(5), 0), QPointF(sideX + pt(6), r.point.y()), ThinPen, Dimension));
    dimension(band, QPointF(sideX, r.pickB.y()), QPointF(sideX, r.point.y()), QStringLiteral("H2"));

    // Legs and angles: each leg from the vertical, the total between them.
    name(band, (r.pickA + r.point) / 2 + QPointF(inch(0.3), -inch(0.2)), QStringLiteral("LegA"));
    name(band, (r.pickB + r.point) / 2 + QPointF(inch(0.05), -inch(0.25)), QStringLiteral("LegB"));
    name(band, r.pickA + QPointF(inch(0.27), inch(0.6)), QStringLiteral("BrA"));
    name(band, r.pickB + QPointF(-inch(0.27), inch(0.6)), QStringLiteral("BrB"));
    name(band, r.point + QPointF(0, -inch(0.4)), QStringLiteral("Br"));
}

void loadDiagram(ReportBand& band, double x0)
{
    const Rig r = drawRig(band, x0, QStringLiteral("Load distribution"), TFormRiggingPrintChart::LoadFrame);

    // The load under the point.
    const QRectF block(r.point.x() - pt(22), r.point.y() + pt(16), pt(44), pt(30));
    band.add(ReportElement::line(r.point + QPointF(0, pt(4)), QPointF(r.point.x(), block.top()), ThinPen, Ink));
    band.add(ReportElement::frame(block, ThinPen, Ink, MotorFill));
    arrow(band, QPointF(r.point.x(), block.bottom() + pt(4)), QPointF(r.point.x(), block.bottom() + inch(1.0)), Ink);
    name(band, QPointF(r.point.x() + pt(22), block.bottom() + inch(0.6)), QStringLiteral("L"));

    // Leg tensions along the legs, pulling towards the beams.
    for (const auto& [pick, text, side] :
         {std::tuple{r.pickA, QStringLiteral("LA"), -1.0}, std::tuple{r.pickB, QStringLiteral("LB"), 1.0}}) {
        // The normal is the leg direction turned 90 degrees and cut to unit length, then flipped
        // to point up the page, where y decreases, so each tension arrow runs above its leg from
        // 25 to 70 percent of the way from the point towards the beam.
        const QLineF leg(r.point, pick);
        QPointF normal(-leg.dy(), leg.dx());
        normal /= std::hypot(normal.x(), normal.y());
        if (normal.y() > 0)
            normal = -normal;
        const QPointF off = normal * pt(12);
        arrow(band, leg.pointAt(0.25) + off, leg.pointAt(0.7) + off, Tension);
        // The name sits 26 pt off the leg and is nudged 4 pt outwards, left for A and right for B.
        name(band, leg.pointAt(0.5) + normal * pt(26) + QPointF(side * pt(4), 0), text, Tension);
    }

    // Horizontal pulls at the beams (towards the middle) and vertical loads.
    arrow(band, r.pickA + QPointF(pt(14), -pt(22)), r.pickA + QPointF(inch(0.75), -pt(22)), Horizontal);
    name(band, r.pickA + QPointF(inch(0.45), -pt(36)), QStringLiteral("LAx"), Horizontal);
    arrow(band, r.pickB + QPointF(-pt(14), -pt(22)), r.pickB + QPointF(-inch(0.75), -pt(22)), Horizontal);
    name(band, r.pickB + QPointF(-inch(0.45), -pt(36)), QStringLiteral("LBx"), Horizontal);

    // Vertical loads run downwards 0.42 inch outside each hanging point, from 20 pt above it to
    // 0.55 inch below it.
    arrow(band, r.pickA + QPointF(-inch(0.42), -pt(20)), r.pickA + QPointF(-inch(0.42), inch(0.55)), Vertical);
    name(band, r.pickA + QPointF(-inch(0.42), inch(0.7)), QStringLiteral("LAy"), Vertical);
    arrow(band, r.pickB + QPointF(inch(0.42), -pt(20)), r.pickB + QPointF(inch(0.42), inch(0.55)), Vertical);
    name(band, r.pickB + QPointF(inch(0.42), inch(0.7)), QStringLiteral("LBy"), Vertical);
}

} // namespace

TFormRiggingPrintChart::TFormRiggingPrintChart(AppContext& context) : context_(context), report_(Title)
{
    RiggingReportFrame::addFrame(report_, Title);
    const double w = report_.contentWidth();
    ReportBand& detail = report_.addBand(BandKind::Detail, DiagramHeight + pt(8));
    // The spare width is cut into three equal margins: left, between and right. With a 10.3-inch
    // content width the gap is 0.5 inch, so the geometry diagram starts at about 0.167 inch and
    // the load diagram at about 5.233 inch.
    const double gap = w - 2 * DiagramWidth;
    geometryDiagram(detail, gap / 3);
    loadDiagram(detail, 2 * gap / 3 + DiagramWidth);
    // The hook captures this, so it must not run after the print object is gone.
    report_.setStartPage([this](ReportDefinition& report, int) { QuickRep1StartPage(report); });
}

void TFormRiggingPrintChart::QuickRep1StartPage(ReportDefinition& report)
{
    // The footer text is taken from the application's setup record.
    ReportFrames::setFooterText(report, context_.setup());
}
