#pragma once

// Two-leg bridle: a load hangs from one point held by leg A (to the hanging
// point on beam A, left) and leg B (to beam B, right). Lengths share one
// unit; heights are measured up from the floor, horizontal positions from
// beam A towards beam B. The load is in any weight unit and the tensions come
// out in the same unit.
namespace tvx::rigging {

// Bridle mode: the point's place is given, the legs are computed.
// Position mode: the legs are given, the point's place is computed.
enum class RigMode { Bridle, Position };

// The ten inputs of the calculator. In bridle mode legA/legB are not read;
// in position mode ax1/height1 are not read.
struct RigInputs {
    double ax = 0;      // distance beam A to beam B
    double ay = 0;      // height of beam A (at most by)
    double by = 0;      // height of beam B
    double ax1 = 0;     // horizontal distance beam A to the point
    double legA = 0;    // length of bridle leg A
    double legB = 0;    // length of bridle leg B
    double tm = 0;      // height of truss and motors
    double height1 = 0; // vertical space stage to truss
    double stage = 0;   // height of the stage
    double weight = 0;  // the load

    bool operator==(const RigInputs&) const = default;
};

// Everything one calculation yields. Every number is finite, also when the
// geometry cannot hang (valid == false): the drawing still uses them.
struct RigGeometry {
    bool valid = false;
    double ax1 = 0;             // point: distance from beam A
    double bx1 = 0;             // point: distance from beam B
    double legA = 0;
    double legB = 0;
    double height1 = 0;
    double dropA = 0;           // vertical distance beam A down to the point
    double dropB = 0;           // vertical distance beam B down to the point
    double availableHeight = 0; // equals dropB
    double beamDistance = 0;    // straight distance between the hanging points
    double angleA = 0;          // degrees from the vertical, 0 = dead hang
    double angleB = 0;
    double totalAngle = 0;
    double loadA = 0;           // tension in leg A and its parts
    double loadAx = 0;
    double loadAy = 0;
    double loadB = 0;
    double loadBx = 0;
    double loadBy = 0;
};

// Above this total bridle angle rigging practice calls for a warning.
inline constexpr double kMaxSafeTotalAngle = 120.0;

// Positions closer than this fraction of the beam distance to a limit count
// as on it, so that floating-point error never turns a real hang into an
// impossible one (a dead hang computed as 1e-17 outside the beam).
inline constexpr double kRelativeTolerance = 1e-9;

// Negative inputs (and ones that are not finite) become 0; the window writes
// the corrected values back into its fields.
RigInputs clampedInputs(const RigInputs& in);

// Both expect clamped inputs (see clampedInputs).
RigGeometry calculateBridle(const RigInputs& in);
RigGeometry calculatePosition(const RigInputs& in);
RigGeometry calculateRig(RigMode mode, const RigInputs& in);

// The total angle above the safe limit (the unrounded value, so 120.03
// warns although it shows as "120.0°").
inline bool totalAngleWarning(const RigGeometry& g)
{
    return g.valid && g.totalAngle > kMaxSafeTotalAngle;
}

} // namespace tvx::rigging
