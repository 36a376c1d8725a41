/*
 * Turns one RigGeometry into the rigging window's texts. A geometry that cannot hang gets "N/A" in
 * every result label, and its computed input fields stay empty so the window keeps their contents.
 * A valid one gets loads and available height with one decimal, angles with one decimal and a
 * degree sign, and the computed input fields of its mode.
 */
#include "rigging/RigDisplay.h"

#include "common/NumberText.h"

#include <initializer_list>

namespace tvx::rigging {

namespace {

constexpr int kPrecision = 15;

std::string fixed(double value, int decimals, std::string_view sep)
{
    return formatFixed(value, kPrecision, decimals, sep);
}

std::string angle(double value, std::string_view sep)
{
    return fixed(value, 1, sep) + std::string(kDegreeSign);
}

} // namespace

std::string inputText(double value, std::string_view decimalSeparator)
{
    // The "0.##" mask shows at most two decimals with trailing zeros dropped, so a leg shows as
    // "31.62" or "10".
    return formatMask(value, "0.##", decimalSeparator, "");
}

RigDisplay displayRig(RigMode mode, const RigGeometry& g, std::string_view sep)
{
    RigDisplay d;
    d.valid = g.valid;
    if (!g.valid) {
        const std::string na(kNotAvailable);
        for (std::string* s : {&d.bx1, &d.availableHeight, &d.loadA, &d.loadAx, &d.loadAy, &d.loadB, &d.loadBx,
                               &d.loadBy, &d.angleA, &d.angleB, &d.angleTotal})
            *s = na;
        return d;
    }
    d.loadA = fixed(g.loadA, 1, sep);
    d.loadAx = fixed(g.loadAx, 1, sep);
    d.loadAy = fixed(g.loadAy, 1, sep);
    d.loadB = fixed(g.loadB, 1, sep);
    d.loadBx = fixed(g.loadBx, 1, sep);
    d.loadBy = fixed(g.loadBy, 1, sep);
    d.availableHeight = fixed(g.availableHeight, 1, sep);
    d.angleA = angle(g.angleA, sep);
    d.angleB = angle(g.angleB, sep);
    d.angleTotal = angle(g.totalAngle, sep);
    d.angleWarning = totalAngleWarning(g);
    // Only this mode's computed fields are set; the other mode's optionals stay empty. bx1 shows
    // two decimals in bridle mode and one in position mode.
    if (mode == RigMode::Bridle) {
        d.bx1 = fixed(g.bx1, 2, sep);
        d.legA = inputText(g.legA, sep);
        d.legB = inputText(g.legB, sep);
    } else {
        d.bx1 = fixed(g.bx1, 1, sep);
        d.ax1 = inputText(g.ax1, sep);
        d.height1 = inputText(g.height1, sep);
    }
    return d;
}

} // namespace tvx::rigging
