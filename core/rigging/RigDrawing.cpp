/*
 * Lays out a scaled side view of the bridle in pixels. drawInputs gathers the beam heights and
 * distance from the inputs and the point's position from the geometry. drawRig zeroes any
 * non-finite value and scales the larger of beam distance and beam B height to the image less a 50
 * px margin. It then places both beams, the legs, the truss, the floor and the stage as paths, and
 * anchors the three dimension texts. The image is hatched whenever the results are not shown.
 */
#include "rigging/RigDrawing.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tvx::rigging {

namespace {

constexpr int kMargin = 50;
constexpr int kHalfMargin = 25;
constexpr int kPen = 2;
// Keeps absurd inputs from overflowing the pixel arithmetic; anything this
// far out is off the image anyway.
constexpr double kPixelLimit = 1e6;

// Nearest integer, a half going to the even neighbour.
int px(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Clamping before the int cast keeps it in range; a NaN or an infinity draws at 0.
    return static_cast<int>(bankersRound(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

DrawPath line(DrawPoint from, DrawPoint to, Rgb colour)
{
    return DrawPath{{from, to}, colour, kPen};
}

// A 6 x 12 box standing on the hanging point.
DrawPath marker(DrawPoint p)
{
    return DrawPath{{{p.x - 3, p.y}, {p.x + 3, p.y}, {p.x + 3, p.y - 12}, {p.x - 3, p.y - 12}, {p.x - 3, p.y}},
                    kDrawBlack,
                    kPen};
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

DrawInputs drawInputs(const RigInputs& in, const RigGeometry& g)
{
    DrawInputs d;
    d.ax = in.ax;
    d.ay = in.ay;
    d.by = in.by;
    d.ax1 = g.ax1;
    d.bx1 = g.bx1;
    d.dropA = g.dropA;
    d.dropB = g.dropB;
    d.tm = in.tm;
    d.stage = in.stage;
    d.resultsShown = g.valid;
    return d;
}

RigDrawing drawRig(const DrawInputs& raw, int width, int height, std::string_view sep)
{
    DrawInputs in = raw;
    for (double* v : {&in.ax, &in.ay, &in.by, &in.ax1, &in.bx1, &in.dropA, &in.dropB, &in.tm, &in.stage})
        *v = finiteOrZero(*v);

    RigDrawing d;
    d.width = width;
    d.height = height;
    d.hatched = !in.resultsShown;

    const bool wide = in.ax > in.by;
    if (wide) {
        // In the wide layout the beam distance fills the width, beam B sits top right and beam A
        // lower by the height difference. For example, ax 10, by 6, ay 4 and width 550 give scale
        // 50, A at (25, 125) and the floor at 325.
        d.scale = in.ax == 0.0 ? 0.0 : double(width - kMargin) / in.ax;
        d.a = {kHalfMargin, kHalfMargin + px((in.by - in.ay) * d.scale)};
        d.b = {width - kHalfMargin, kHalfMargin};
        d.floorY = kHalfMargin + px(in.by * d.scale);
    } else {
        // In the tall layout beam B's height fills the image and the rig is centred. A zero height
        // gives scale 0 and draws everything at the margins.
        d.scale = in.by == 0.0 ? 0.0 : double(height - kMargin) / in.by;
        const int rigWidth = px(in.ax * d.scale);
        d.a = {width / 2 - rigWidth / 2, kHalfMargin + px((in.by - in.ay) * d.scale)};
        d.b = {width / 2 + rigWidth / 2, kHalfMargin};
        d.floorY = kHalfMargin + (height - kMargin);
    }
    const double s = d.scale;
    // Each leg's end is measured from its own beam and rounded separately.
    d.pointA = {d.a.x + px(in.ax1 * s), d.a.y + px(in.dropA * s)};
    d.pointB = {d.b.x - px(in.bx1 * s), d.b.y + px(in.dropB * s)};

    d.paths.push_back(line(d.a, d.pointA, kDrawLegA));
    d.paths.push_back(line(d.b, d.pointB, kDrawLegB));
    d.paths.push_back(marker(d.a));
    d.paths.push_back(marker(d.b));
    // The truss hangs straight down from leg A's end, tm scaled like the rest.
    if (in.tm > 0.0)
        d.paths.push_back(line(d.pointA, {d.pointA.x, d.pointA.y + px(in.tm * s)}, kDrawTruss));
    const int f = d.floorY;
    d.paths.push_back(line({kHalfMargin, f}, {width - kHalfMargin, f}, kDrawFloor));
    if (in.stage > 0.0) {
        const int top = f - px(in.stage * s);
        // The stage outline stands 30 px in from each side and starts 2 px above the floor line.
        d.paths.push_back(DrawPath{{{30, f - 2}, {30, top}, {width - 30, top}, {width - 30, f - 2}}, kDrawStage, kPen});
    }

    d.frameTopLeft = {21, 12};
    d.frameBottomRight = {width - 22, height - 12};

    const auto text = [sep](double v) { return formatFixed(v, 15, 1, sep); };
    // In the wide layout the height labels sit inside the beams, facing each other; in the tall
    // layout they sit outside them.
    if (wide) {
        d.ayText = {text(in.ay), {d.a.x + 5, d.a.y}, TextAnchor::BottomLeft};
        d.byText = {text(in.by), {d.b.x - 5, d.b.y}, TextAnchor::BottomRight};
    } else {
        d.ayText = {text(in.ay), {d.a.x - 5, d.a.y}, TextAnchor::BottomRight};
        d.byText = {text(in.by), {d.b.x + 5, d.b.y}, TextAnchor::BottomLeft};
    }
    // The beam distance label is centred on the top edge.
    d.axText = {text(in.ax), {width / 2, 0}, TextAnchor::TopCentre};
    return d;
}

} // namespace tvx::rigging
