#pragma once

#include "rigging/RigCalculation.h"

#include <optional>
#include <string>
#include <string_view>

// The texts the rigging window shows for one calculation.
namespace tvx::rigging {

inline constexpr std::string_view kNotAvailable = "N/A";
inline constexpr std::string_view kDegreeSign = "\u00B0";

// An input field's text: 2 decimals, trailing zeros trimmed ("31.62", "10").
std::string inputText(double value, std::string_view decimalSeparator = ".");

struct RigDisplay {
    bool valid = false;
    // The eleven result labels; "N/A" each when the geometry cannot hang.
    std::string bx1;
    std::string availableHeight;
    std::string loadA, loadAx, loadAy;
    std::string loadB, loadBx, loadBy;
    std::string angleA, angleB, angleTotal; // "18.4°"
    // The computed input fields: the legs in bridle mode, Ax1 and Height1 in
    // position mode. Empty when the field keeps its previous contents (the
    // other mode's fields, or any field of an impossible geometry).
    std::optional<std::string> legA, legB, ax1, height1;
    // The total angle above 120° (red label, the warning memo shown).
    bool angleWarning = false;
};

RigDisplay displayRig(RigMode mode, const RigGeometry& geometry, std::string_view decimalSeparator = ".");

} // namespace tvx::rigging
