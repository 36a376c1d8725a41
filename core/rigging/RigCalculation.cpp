#include "rigging/RigCalculation.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace tvx::rigging {

namespace {

double clampedValue(double v)
{
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// A leg's angle from the vertical: 0 hanging straight down, 90 horizontal,
// above 90 when the point is higher than the leg's beam.
double legAngle(double horizontal, double drop, double length)
{
    if (length == 0.0)
        return 0.0;
    return degrees(std::atan2(std::fabs(horizontal), drop));
}

double snapTo(double value, double target, double tolerance)
{
    return std::fabs(value - target) <= tolerance ? target : value;
}

bool allFinite(const RigGeometry& g)
{
    for (double v : {g.ax1, g.bx1, g.legA, g.legB, g.height1, g.dropA, g.dropB, g.availableHeight, g.beamDistance,
                     g.angleA, g.angleB, g.totalAngle})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Tensions from the equilibrium of the point: the horizontal parts of both
// legs cancel, their vertical parts carry the load. With
// d = dropA * bx1 + ax1 * dropB the tension per unit of leg length is
// W * bx1 / d in leg A and W * ax1 / d in leg B. Only called for a geometry
// that can hang (d > 0).
void computeLoads(RigGeometry& g, double weight)
{
    const double d = g.dropA * g.bx1 + g.ax1 * g.dropB;
    const double perA = weight * g.bx1 / d;
    const double perB = weight * g.ax1 / d;
    g.loadA = perA * g.legA;
    g.loadAx = perA * g.ax1;
    g.loadAy = perA * g.dropA;
    g.loadB = perB * g.legB;
    g.loadBx = perB * g.bx1;
    g.loadBy = perB * g.dropB;
}

// The checks shared by both modes; the drops stand in for "angle <= 90"
// so that a horizontal leg is judged on its numbers, not on a rounded angle.
bool canHang(const RigGeometry& g, double ax)
{
    if (!allFinite(g))
        return false;
    const double tol = kRelativeTolerance * ax;
    if (!(ax > 0.0))
        return false;
    if (!(g.availableHeight > 0.0))
        return false;
    if (g.ax1 < 0.0 || g.ax1 > ax)
        return false;
    if (g.legA + g.legB < g.beamDistance - tol)
        return false;
    if (g.height1 < -tol)
        return false;
    if (g.dropA < 0.0 || g.dropB < 0.0)
        return false;
    if (g.totalAngle > 180.0 || g.angleA > 90.0 || g.angleB > 90.0)
        return false;
    const double d = g.dropA * g.bx1 + g.ax1 * g.dropB;
    return std::isfinite(d) && d > 0.0;
}

void finish(RigGeometry& g, double ax, double weight)
{
    g.valid = canHang(g, ax);
    if (g.valid) {
        computeLoads(g, weight);
        const double values[] = {g.loadA, g.loadAx, g.loadAy, g.loadB, g.loadBx, g.loadBy};
        for (double v : values)
            if (!std::isfinite(v))
                g.valid = false;
    }
    if (!g.valid)
        g.loadA = g.loadAx = g.loadAy = g.loadB = g.loadBx = g.loadBy = 0.0;
}

} // namespace

RigInputs clampedInputs(const RigInputs& in)
{
    RigInputs out;
    out.ax = clampedValue(in.ax);
    out.ay = clampedValue(in.ay);
    out.by = clampedValue(in.by);
    out.ax1 = clampedValue(in.ax1);
    out.legA = clampedValue(in.legA);
    out.legB = clampedValue(in.legB);
    out.tm = clampedValue(in.tm);
    out.height1 = clampedValue(in.height1);
    out.stage = clampedValue(in.stage);
    out.weight = clampedValue(in.weight);
    return out;
}

RigGeometry calculateBridle(const RigInputs& in)
{
    RigGeometry g;
    const double pointHeight = in.stage + in.height1 + in.tm;
    g.ax1 = in.ax1;
    g.height1 = in.height1;
    g.dropA = in.ay - pointHeight;
    g.dropB = in.by - pointHeight;
    g.bx1 = in.ax - in.ax1;
    g.availableHeight = g.dropB;
    g.legA = std::hypot(g.ax1, g.dropA);
    g.legB = std::hypot(g.bx1, g.dropB);
    g.beamDistance = std::hypot(in.ax, in.by - in.ay);
    g.angleA = legAngle(g.ax1, g.dropA, g.legA);
    g.angleB = legAngle(g.bx1, g.dropB, g.legB);
    g.totalAngle = g.legA != 0.0 && g.legB != 0.0 ? g.angleA + g.angleB : 0.0;
    finish(g, in.ax, in.weight);
    return g;
}

RigGeometry calculatePosition(const RigInputs& in)
{
    // Beam A at the origin, beam B at (ax, h), y upwards. The point is the
    // lower crossing of the circle of radius legA about A and the circle of
    // radius legB about B: along the line A-B to its foot k * (ax, h), then
    // down the normal (h, -ax) by the half chord.
    RigGeometry g;
    g.legA = in.legA;
    g.legB = in.legB;
    const double h = in.by - in.ay;
    const double q = in.ax * in.ax + h * h;
    g.beamDistance = std::sqrt(q);
    bool crossing = false;
    double px = 0.0;
    double py = 0.0;
    if (q > 0.0) {
        const double k = (q + in.legA * in.legA - in.legB * in.legB) / (2.0 * q);
        const double r2 = in.legA * in.legA - k * k * q;
        crossing = std::isfinite(r2) && r2 >= 0.0;
        const double along = crossing ? std::sqrt(r2) / std::sqrt(q) : 0.0;
        px = k * in.ax + along * h;
        py = k * h - along * in.ax;
    }
    const double tol = kRelativeTolerance * in.ax;
    g.ax1 = snapTo(snapTo(px, 0.0, tol), in.ax, tol);
    g.dropA = snapTo(-py, 0.0, tol);
    g.dropB = h + g.dropA;
    g.bx1 = in.ax - g.ax1;
    g.availableHeight = g.dropB;
    g.height1 = snapTo(in.by - in.tm - in.stage - g.dropB, 0.0, tol);
    g.angleA = legAngle(g.ax1, g.dropA, g.legA);
    g.angleB = legAngle(g.bx1, g.dropB, g.legB);
    g.totalAngle = g.angleA + g.angleB;
    finish(g, in.ax, in.weight);
    if (!crossing) {
        g.valid = false;
        g.loadA = g.loadAx = g.loadAy = g.loadB = g.loadBx = g.loadBy = 0.0;
    }
    return g;
}

RigGeometry calculateRig(RigMode mode, const RigInputs& in)
{
    return mode == RigMode::Bridle ? calculateBridle(in) : calculatePosition(in);
}

} // namespace tvx::rigging
