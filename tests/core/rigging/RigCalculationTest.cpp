/*
 * Exercises the rigging calculator from typed inputs to shown text. rig() builds RigInputs and
 * clampedInputs zeroes bad values. calculateRig, or the mode-specific calculateBridle and
 * calculatePosition, solves the hang into a RigGeometry, and displayRig turns that into the
 * strings and warning flag of a RigDisplay. A table of worked examples pins every displayed field,
 * while other tests check that tensions balance across modes, that impossible geometries show N/A,
 * where the angle warning starts and how the separator is applied. The editing tests cover
 * applyEditRule, option ticks, spin steps, reset values and which fields each mode lets the user
 * type.
 */
#include "rigging/RigCalculation.h"
#include "rigging/RigDisplay.h"
#include "rigging/RigEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tvx::rigging;

namespace {

// Arguments come in the order Ax, Ay, By, Ax1, LegA, LegB, then TM, Height1, Stage and Weight; the
// last four default to 0, 0, 0 and 1000, so the symmetric cases show 500 on each side.
RigInputs rig(double ax, double ay, double by, double ax1, double legA, double legB, double tm = 0, double h1 = 0,
              double stage = 0, double w = 1000)
{
    RigInputs in;
    in.ax = ax;
    in.ay = ay;
    in.by = by;
    in.ax1 = ax1;
    in.legA = legA;
    in.legB = legB;
    in.tm = tm;
    in.height1 = h1;
    in.stage = stage;
    in.weight = w;
    return in;
}

// Only legA, legB, ax1 and height1 are compared through opt and exp, so only those four may be
// nullptr: bridle cases leave ax1 and height1 null because they are typed there, and position
// cases leave the legs null.
struct Shown {
    const char* legA;
    const char* legB;
    const char* ax1;
    const char* height1;
    const char* bx1;
    const char* available;
    const char* angleA;
    const char* angleB;
    const char* total;
    const char* la;
    const char* lax;
    const char* lay;
    const char* lb;
    const char* lbx;
    const char* lby;
};

struct Case {
    const char* name;
    RigMode mode;
    RigInputs in;
    Shown shown; // nullptr: the computed field is not written
};

// Gives an unset optional the same marker that exp gives nullptr, so a field that must stay unset
// compares equal, and a wrongly written field shows its text in the failure.
std::string opt(const std::optional<std::string>& s)
{
    return s ? *s : std::string("<kept>");
}

std::string exp(const char* s)
{
    return s ? std::string(s) : std::string("<kept>");
}

const Case kCases[] = {
    {"bridle worked example", RigMode::Bridle, rig(20, 30, 30, 10, 0, 0),
     {"31.62", "31.62", nullptr, nullptr, "10.00", "30.0", "18.4°", "18.4°", "36.9°", "527.0", "166.7", "500.0",
      "527.0", "166.7", "500.0"}},
    {"bridle dead hang under A", RigMode::Bridle, rig(20, 30, 30, 0, 0, 0),
     {"30", "36.06", nullptr, nullptr, "20.00", "30.0", "0.0°", "33.7°", "33.7°", "1000.0", "0.0", "1000.0", "0.0",
      "0.0", "0.0"}},
    {"position worked example", RigMode::Position, rig(20, 30, 30, 0, 15, 15),
     {nullptr, nullptr, "10", "18.82", "10.0", "11.2", "41.8°", "41.8°", "83.6°", "670.8", "447.2", "500.0",
      "670.8", "447.2", "500.0"}},
    // A leg on the line through the foot of the crossing (k = 0) still hangs.
    {"position with k = 0", RigMode::Position, rig(4, 27, 30, 0, 3.75, 6.25),
     {nullptr, nullptr, "2.25", "24", "1.8", "6.0", "36.9°", "16.3°", "53.1°", "350.0", "210.0", "280.0", "750.0",
      "210.0", "720.0"}},
    // Leg A hangs straight down: its tension is the whole load, not 0.
    {"position dead hang under A", RigMode::Position, rig(4, 28, 30, 0, 1, 5),
     {nullptr, nullptr, "0", "27", "4.0", "3.0", "0.0°", "53.1°", "53.1°", "1000.0", "0.0", "1000.0", "0.0", "0.0",
      "0.0"}},
    {"position with truss and stage", RigMode::Position, rig(20, 30, 30, 0, 15, 15, 2, 0, 1),
     {nullptr, nullptr, "10", "15.82", "10.0", "11.2", "41.8°", "41.8°", "83.6°", "670.8", "447.2", "500.0",
      "670.8", "447.2", "500.0"}},
    {"bridle with truss, height and stage", RigMode::Bridle, rig(20, 30, 30, 10, 0, 0, 2, 3, 5),
     {"22.36", "22.36", nullptr, nullptr, "10.00", "20.0", "26.6°", "26.6°", "53.1°", "559.0", "250.0", "500.0",
      "559.0", "250.0", "500.0"}},
};

} // namespace

TEST(RigCalculation, ShowsTheWorkedExamples)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Validity is asserted before display, so an invalid case stops instead of comparing every
        // N/A; the widest total here is 83.6°.
        const RigGeometry g = calculateRig(c.mode, clampedInputs(c.in));
        ASSERT_TRUE(g.valid);
        const RigDisplay d = displayRig(c.mode, g);
        EXPECT_EQ(opt(d.legA), exp(c.shown.legA));
        EXPECT_EQ(opt(d.legB), exp(c.shown.legB));
        EXPECT_EQ(opt(d.ax1), exp(c.shown.ax1));
        EXPECT_EQ(opt(d.height1), exp(c.shown.height1));
        EXPECT_EQ(d.bx1, c.shown.bx1);
        EXPECT_EQ(d.availableHeight, c.shown.available);
        EXPECT_EQ(d.angleA, c.shown.angleA);
        EXPECT_EQ(d.angleB, c.shown.angleB);
        EXPECT_EQ(d.angleTotal, c.shown.total);
        EXPECT_EQ(d.loadA, c.shown.la);
        EXPECT_EQ(d.loadAx, c.shown.lax);
        EXPECT_EQ(d.loadAy, c.shown.lay);
        EXPECT_EQ(d.loadB, c.shown.lb);
        EXPECT_EQ(d.loadBx, c.shown.lbx);
        EXPECT_EQ(d.loadBy, c.shown.lby);
        EXPECT_FALSE(d.angleWarning);
    }
}

TEST(RigCalculation, TensionsBalanceTheLoadInBothModes)
{
    // Bridle and position mode agree on the same hang, and the vertical
    // parts carry the whole load while the horizontal parts cancel.
    const RigGeometry b = calculateBridle(rig(12, 25, 31, 4.5, 0, 0, 1.5, 6, 1.2, 750));
    ASSERT_TRUE(b.valid);
    // Position mode is given the legs the bridle run computed for Ax1 4.5 and Height1 6, with the
    // same TM and stage, so it must find that point again.
    const RigGeometry p = calculatePosition(rig(12, 25, 31, 0, b.legA, b.legB, 1.5, 0, 1.2, 750));
    ASSERT_TRUE(p.valid);
    EXPECT_NEAR(p.ax1, 4.5, 1e-9);
    EXPECT_NEAR(p.height1, 6, 1e-9);
    // Both geometries are compared against p, so for p itself the last two checks hold trivially.
    for (const RigGeometry* g : {&b, &p}) {
        EXPECT_NEAR(g->loadAy + g->loadBy, 750, 1e-9);
        EXPECT_NEAR(g->loadAx, g->loadBx, 1e-9);
        EXPECT_NEAR(g->loadA, p.loadA, 1e-9);
        EXPECT_NEAR(g->loadB, p.loadB, 1e-9);
    }
}

TEST(RigCalculation, PositionWithEqualBeamHeightsPutsThePointUnderTheCrossing)
{
    const double ax = 18, legA = 12, legB = 9;
    const RigGeometry g = calculatePosition(rig(ax, 20, 20, 0, legA, legB));
    ASSERT_TRUE(g.valid);
    // With Ay = By the point lies where circles of radius LegA and LegB around the two beams meet:
    // (18² + 12² − 9²) / (2 · 18) = 387 / 36 = 10.75.
    EXPECT_NEAR(g.ax1, (ax * ax + legA * legA - legB * legB) / (2 * ax), 1e-12);
}

TEST(RigCalculation, ImpossibleGeometriesShowNotAvailable)
{
    const struct {
        const char* name;
        RigMode mode;
        RigInputs in;
    } cases[] = {
        {"legs too short to meet", RigMode::Position, rig(20, 30, 30, 0, 5, 5)},
        {"legs exactly the beam distance (no height left)", RigMode::Position, rig(20, 30, 30, 0, 10, 10)},
        {"no distance between the beams", RigMode::Bridle, rig(0, 30, 30, 0, 0, 0)},
        {"point beyond beam B", RigMode::Bridle, rig(20, 30, 30, 25, 0, 0)},
        {"point above the beams", RigMode::Bridle, rig(20, 30, 30, 10, 0, 0, 0, 31)},
        {"point level with both beams (d = 0)", RigMode::Bridle, rig(20, 30, 30, 10, 0, 0, 0, 30)},
        {"truss and stage higher than the point allows", RigMode::Position, rig(20, 30, 30, 0, 15, 15, 10, 0, 10)},
        {"point left of beam A", RigMode::Position, rig(4, 28, 30, 0, 1, 5.2)},
        {"point above beam A", RigMode::Position, rig(10, 10, 30, 0, 8, 19)},
        {"no leg A", RigMode::Position, rig(20, 30, 30, 0, 0, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, "truss and stage" fails because TM 10 plus stage 10 exceeds the drop of
        // sqrt(15² − 10²) = 11.18.
        const RigGeometry g = calculateRig(c.mode, clampedInputs(c.in));
        EXPECT_FALSE(g.valid);
        const RigDisplay d = displayRig(c.mode, g);
        for (const std::string* s : {&d.bx1, &d.availableHeight, &d.loadA, &d.loadAx, &d.loadAy, &d.loadB,
                                     &d.loadBx, &d.loadBy, &d.angleA, &d.angleB, &d.angleTotal})
            EXPECT_EQ(*s, "N/A");
        EXPECT_FALSE(d.legA || d.legB || d.ax1 || d.height1);
        EXPECT_FALSE(d.angleWarning);
        // The drawing still gets finite numbers.
        for (double v : {g.ax1, g.bx1, g.dropA, g.dropB, g.height1})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(RigCalculation, WarnsAboveTheUnroundedTotalAngle)
{
    // Ax1 = 10, drops d: total = 2 * atan(10 / d).
    const auto totalFor = [](double drop) {
        // Height1 = 30 − drop hangs the centred point (Ax1 = 10) that far below both beams, so the
        // total is 2 · atan(10 / drop); the lambda returns the whole geometry.
        RigInputs in = rig(20, 30, 30, 10, 0, 0, 0, 30 - drop);
        return calculateBridle(in);
    };
    // tan(60°) = 10 / d -> d = 10 / sqrt(3) gives 120° exactly (within rounding).
    const double exact = 10 / std::sqrt(3.0);
    // Lengthening the drop by a relative 1e-12 keeps the total just under 120°; it shows as 120.0°
    // and must not warn.
    const RigGeometry at120 = totalFor(exact * (1 + 1e-12));
    EXPECT_EQ(displayRig(RigMode::Bridle, at120).angleTotal, "120.0°");
    EXPECT_FALSE(displayRig(RigMode::Bridle, at120).angleWarning);

    // A half angle of 60.015° gives 120.03° in total: rounded, it still reads 120.0°, yet the
    // warning fires.
    const RigGeometry above = totalFor(10 / std::tan(60.015 * std::acos(-1.0) / 180));
    ASSERT_TRUE(above.valid);
    EXPECT_NEAR(above.totalAngle, 120.03, 1e-9);
    EXPECT_EQ(displayRig(RigMode::Bridle, above).angleTotal, "120.0°");
    EXPECT_TRUE(displayRig(RigMode::Bridle, above).angleWarning);

    // A drop of 2 gives 2 · atan(5), about 157°.
    EXPECT_TRUE(displayRig(RigMode::Bridle, totalFor(2)).angleWarning);
}

TEST(RigCalculation, NegativeAndUnreadableInputsBecomeZero)
{
    RigInputs in = rig(-5, 30, 30, -1, -2, 4, -0.5, -3, -1, -100);
    in.by = std::nan("");
    const RigInputs c = clampedInputs(in);
    // Negative values and the NaN all become zero, while Ay 30 and LegB 4 pass through unchanged.
    EXPECT_EQ(c, rig(0, 30, 0, 0, 0, 4, 0, 0, 0, 0));
}

TEST(RigCalculation, DisplaysWithTheLocaleSeparator)
{
    const RigDisplay d = displayRig(RigMode::Bridle, calculateBridle(rig(20, 30, 30, 10, 0, 0)), ",");
    EXPECT_EQ(*d.legA, "31,62");
    EXPECT_EQ(d.bx1, "10,00");
    EXPECT_EQ(d.angleA, "18,4°");
    // Typed values get at most two decimals and no trailing zeros, so 31.625 shows as 31.63.
    EXPECT_EQ(inputText(2.5, ","), "2,5");
    EXPECT_EQ(inputText(0), "0");
    EXPECT_EQ(inputText(31.625), "31.63");
}

TEST(RigEditing, FieldsFollowTheEditedOne)
{
    // Each rule returns the whole new RigInputs plus the Ay-above-By flag. Only raising Ay above
    // By without equal beams warns; lowering By below Ay pulls Ay down silently. Keep-centre sets
    // Ax1 = Ax / 2 (30 → 15) or Ax = 2 · Ax1 (7 → 14) in bridle mode only. Equal legs copy the
    // edited leg only in position mode, where legs are typed.
    const RigInputs base = rig(20, 30, 30, 10, 15, 12);
    RigOptions none;
    RigOptions keep;
    keep.keepCenter = true;
    RigOptions equalBeams;
    equalBeams.equalBeamHeight = true;
    RigOptions equalLegs;
    equalLegs.equalBridleLength = true;

    const struct {
        const char* name;
        RigMode mode;
        RigOptions options;
        RigField field;
        RigInputs before;
        RigInputs after;
        bool warn;
    } cases[] = {
        {"Ay above By warns and drops to By", RigMode::Bridle, none, RigField::Ay, rig(20, 35, 30, 10, 15, 12),
         rig(20, 30, 30, 10, 15, 12), true},
        {"Ay with equal beams moves By", RigMode::Bridle, equalBeams, RigField::Ay, rig(20, 35, 30, 10, 15, 12),
         rig(20, 35, 35, 10, 15, 12), false},
        {"By below Ay pulls Ay down silently", RigMode::Bridle, none, RigField::By, rig(20, 30, 25, 10, 15, 12),
         rig(20, 25, 25, 10, 15, 12), false},
        {"By with equal beams moves Ay", RigMode::Bridle, equalBeams, RigField::By, rig(20, 30, 40, 10, 15, 12),
         rig(20, 40, 40, 10, 15, 12), false},
        {"Ax centred keeps the point in the middle", RigMode::Bridle, keep, RigField::Ax, rig(30, 30, 30, 10, 15, 12),
         rig(30, 30, 30, 15, 15, 12), false},
        {"Ax below Ax1 pulls Ax1 in", RigMode::Bridle, none, RigField::Ax, rig(8, 30, 30, 10, 15, 12),
         rig(8, 30, 30, 8, 15, 12), false},
        {"Ax in position mode leaves Ax1", RigMode::Position, keep, RigField::Ax, rig(8, 30, 30, 10, 15, 12),
         rig(8, 30, 30, 10, 15, 12), false},
        {"Ax1 centred doubles into Ax", RigMode::Bridle, keep, RigField::Ax1, rig(20, 30, 30, 7, 15, 12),
         rig(14, 30, 30, 7, 15, 12), false},
        {"Ax1 beyond Ax pushes Ax", RigMode::Bridle, none, RigField::Ax1, rig(20, 30, 30, 25, 15, 12),
         rig(25, 30, 30, 25, 15, 12), false},
        {"LegA with equal legs in position mode", RigMode::Position, equalLegs, RigField::LegA, base,
         rig(20, 30, 30, 10, 15, 15), false},
        {"LegA with equal legs in bridle mode", RigMode::Bridle, equalLegs, RigField::LegA, base, base, false},
        {"LegB with equal legs", RigMode::Position, equalLegs, RigField::LegB, base, rig(20, 30, 30, 10, 12, 12),
         false},
        {"TM recalculates only", RigMode::Bridle, keep, RigField::TM, base, base, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EditOutcome out = applyEditRule(c.mode, c.options, c.field, c.before);
        EXPECT_EQ(out.inputs, c.after);
        EXPECT_EQ(out.warnAyAboveBy, c.warn);
    }
}

TEST(RigEditing, OptionsStepsResetAndRoles)
{
    const RigInputs in = rig(20, 25, 30, 4, 15, 12);
    // Ticking an option applies it at once: Ax1 becomes 20 / 2 = 10, Ay is lifted from 25 to By's
    // 30, LegB takes LegA's 15, and the 0.1 increment changes no input.
    EXPECT_EQ(applyOptionTick(RigOption::KeepCenter, in).ax1, 10);
    EXPECT_EQ(applyOptionTick(RigOption::EqualBeamHeight, in).ay, 30);
    EXPECT_EQ(applyOptionTick(RigOption::EqualBridleLength, in).legB, 15);
    EXPECT_EQ(applyOptionTick(RigOption::Increment01, in), in);

    RigOptions o;
    EXPECT_EQ(spinStep(RigField::Ax, o), 1.0);
    EXPECT_EQ(spinStep(RigField::Weight, o), 10.0);
    // The 0.1 increment shortens only the step of length fields; Weight keeps steps of 10.
    o.increment01 = true;
    EXPECT_EQ(spinStep(RigField::LegA, o), 0.1);
    EXPECT_EQ(spinStep(RigField::Weight, o), 10.0);

    EXPECT_EQ(resetInputs(), rig(20, 30, 30, 10, 15, 15, 0, 0, 0, 1000));

    // The modes swap typed and computed fields: bridle types Ax1 and Height1 and can keep the
    // point centred, while position types the legs and can keep them equal.
    const FieldRoles bridle = fieldRoles(RigMode::Bridle);
    EXPECT_TRUE(bridle.ax1Editable && bridle.height1Editable && bridle.keepCenterEnabled);
    EXPECT_FALSE(bridle.legsEditable || bridle.equalBridleLengthEnabled);
    const FieldRoles position = fieldRoles(RigMode::Position);
    EXPECT_FALSE(position.ax1Editable || position.height1Editable || position.keepCenterEnabled);
    EXPECT_TRUE(position.legsEditable && position.equalBridleLengthEnabled);
}
