/*
 * Maps each calculator field to its slot in RigInputs and applies the rules that tie fields
 * together: one edit rule per changed field, a one-off alignment when an option is ticked, the
 * spin step, the reset values and which fields each mode lets the user type into. Each function
 * works on a copy of the inputs and returns it, so the caller decides when to store the result and
 * recalculate.
 */
#include "rigging/RigEditing.h"

namespace tvx::rigging {

double& inputOf(RigInputs& in, RigField field)
{
    // Weight breaks out to the trailing return, so every enumerator yields a reference and no path
    // ends without a return.
    switch (field) {
    case RigField::Ax: return in.ax;
    case RigField::Ay: return in.ay;
    case RigField::By: return in.by;
    case RigField::Ax1: return in.ax1;
    case RigField::LegA: return in.legA;
    case RigField::LegB: return in.legB;
    case RigField::TM: return in.tm;
    case RigField::Height1: return in.height1;
    case RigField::Stage: return in.stage;
    case RigField::Weight: break;
    }
    return in.weight;
}

double inputOf(const RigInputs& in, RigField field)
{
    // The const overload reuses the mutable lookup but only reads through the reference, returning
    // the value by copy.
    return inputOf(const_cast<RigInputs&>(in), field);
}

EditOutcome applyEditRule(RigMode mode, const RigOptions& options, RigField edited, const RigInputs& in)
{
    EditOutcome out{in, false};
    RigInputs& v = out.inputs;
    const bool bridle = mode == RigMode::Bridle;
    // The rules run in order, so an option's alignment comes before the clamp. For example, with
    // Ay 35 and By 30 and equalBeamHeight off, the user is warned and Ay becomes 30; with it on,
    // By first becomes 35 and no warning follows.
    switch (edited) {
    case RigField::Ay:
        if (options.equalBeamHeight)
            v.by = v.ay;
        if (v.ay > v.by) {
            out.warnAyAboveBy = true;
            v.ay = v.by;
        }
        break;
    case RigField::By:
        if (options.equalBeamHeight)
            v.ay = v.by;
        if (v.ay > v.by)
            v.ay = v.by;
        break;
    case RigField::Ax:
        // With keepCenter in Bridle mode, Ax 24 sets Ax1 to 12. Otherwise Ax1 is only pulled down
        // to Ax, so Ax 8 with Ax1 10 gives Ax1 8.
        if (bridle && options.keepCenter)
            v.ax1 = v.ax / 2.0;
        if (bridle && v.ax < v.ax1)
            v.ax1 = v.ax;
        break;
    case RigField::Ax1:
        if (bridle && options.keepCenter)
            v.ax = 2.0 * v.ax1;
        if (v.ax1 > v.ax)
            v.ax = v.ax1;
        break;
    case RigField::LegA:
        if (options.equalBridleLength && !bridle)
            v.legB = v.legA;
        break;
    case RigField::LegB:
        if (options.equalBridleLength)
            v.legA = v.legB;
        break;
    case RigField::TM:
    case RigField::Height1:
    case RigField::Stage:
    case RigField::Weight:
        break;
    }
    return out;
}

RigInputs applyOptionTick(RigOption option, const RigInputs& in)
{
    RigInputs v = in;
    switch (option) {
    // Ticking an option aligns the fields it ties, e.g. Ax 20 gives Ax1 10. Increment01 moves no
    // field and only changes spinStep.
    case RigOption::KeepCenter: v.ax1 = v.ax / 2.0; break;
    case RigOption::EqualBeamHeight: v.ay = v.by; break;
    case RigOption::EqualBridleLength: v.legB = v.legA; break;
    case RigOption::Increment01: break;
    }
    return v;
}

double spinStep(RigField field, const RigOptions& options)
{
    // Weight always steps by 10, whatever increment01 says.
    if (field == RigField::Weight)
        return 10.0;
    return options.increment01 ? 0.1 : 1.0;
}

RigInputs resetInputs()
{
    RigInputs v;
    v.ax = 20;
    v.ay = 30;
    v.ax1 = 10;
    v.by = 30;
    v.legA = 15;
    v.legB = 15;
    v.height1 = 0;
    v.weight = 1000;
    v.stage = 0;
    v.tm = 0;
    return v;
}

FieldRoles fieldRoles(RigMode mode)
{
    // The flags follow FieldRoles' member order. Bridle mode makes Ax1 and Height1 editable and
    // enables keepCenter, and Position mode makes the legs editable and enables equalBridleLength.
    if (mode == RigMode::Bridle)
        return FieldRoles{true, false, true, false, true};
    return FieldRoles{false, true, false, true, false};
}

} // namespace tvx::rigging
