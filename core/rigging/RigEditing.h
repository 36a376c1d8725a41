#pragma once

#include "rigging/RigCalculation.h"

#include <string_view>

// How the rigging calculator's fields follow each other while the user edits.
namespace tvx::rigging {

enum class RigField { Ax, Ay, By, Ax1, LegA, LegB, TM, Height1, Stage, Weight };

struct RigOptions {
    bool increment01 = false;       // "Increment by 0.1"
    bool keepCenter = false;        // "Keep point centered"
    bool equalBeamHeight = false;   // "Equal beam height"
    bool equalBridleLength = false; // "Equal Bridle length"
};

enum class RigOption { Increment01, KeepCenter, EqualBeamHeight, EqualBridleLength };

inline constexpr std::string_view kAyAboveByWarning = "This point [A] must be equal or smaller than point [B]";

double& inputOf(RigInputs& in, RigField field);
double inputOf(const RigInputs& in, RigField field);

struct EditOutcome {
    RigInputs inputs;
    bool warnAyAboveBy = false; // show kAyAboveByWarning (OK) before the fields update
};

// The rule of a field the user changed (the field with the keyboard focus);
// the window then recalculates.
EditOutcome applyEditRule(RigMode mode, const RigOptions& options, RigField edited, const RigInputs& in);

// Ticking an option moves the fields it ties together; unticking changes
// nothing.
RigInputs applyOptionTick(RigOption option, const RigInputs& in);

// What one press of a field's spin button adds or subtracts.
double spinStep(RigField field, const RigOptions& options);

// "Reset All Values".
RigInputs resetInputs();

// Which fields the user types into in a mode (the others show results).
struct FieldRoles {
    bool ax1Editable = true;
    bool legsEditable = false;
    bool height1Editable = true;
    bool equalBridleLengthEnabled = false;
    bool keepCenterEnabled = true;
};
FieldRoles fieldRoles(RigMode mode);

} // namespace tvx::rigging
