/*
 * Checks the phase-load calculations through their typed inputs and shown texts: the display rule
 * and colour levels, three-phase and split single-phase currents, capacity and shares, the kVA
 * that Apply writes, the working-voltage items and the text read from warning files. Every input
 * is text as typed, so most tests compare the formatted text of a result, not only its value.
 * Several tests feed unreadable text to check that outputs depending on it stay empty instead of
 * being computed from zero.
 */
#include "electrical/PhaseLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace tvx::electrical;

// ---- display rule and colours ---------------------------------------------

TEST(PhaseLoadDisplay, ThreeSignificantDigitsOneDecimalExponentFromThousand)
{
    // Each value is rounded to three significant digits and then printed with one decimal, so
    // 123.456 becomes 123 and then "123.0". Once the rounded value reaches 1000, as 999.96 does,
    // the text switches to mantissa-and-exponent form.
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {123.456, "123.0"}, {1.2345, "1.2"}, {48.0769, "48.1"}, {0.04, "0.0"},
        {999.4, "999.0"}, {999.96, "1.00E+3"}, {1234.5, "1.23E+3"}, {0.0, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayValue(c.value), c.text) << c.value;
    // The optional second argument replaces the decimal point in the output text.
    EXPECT_EQ(displayValue(48.0769, ","), "48,1");
}

TEST(PhaseLoadDisplay, ShareColourThresholds)
{
    struct Case {
        double percent;
        ShareLevel level;
    };
    // The rows sit on either side of each edge: below 80 is Low, 80 up to but not including 99 is
    // High, and 99 and above is Over.
    const Case cases[] = {
        {0.0, ShareLevel::Low},      {79.999, ShareLevel::Low},  {80.0, ShareLevel::High},
        {98.999, ShareLevel::High},  {99.0, ShareLevel::Over},   {250.0, ShareLevel::Over},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyShare(c.percent), c.level) << c.percent;
}

// ---- three phase ------------------------------------------------------------

ThreePhaseInput threePhase(const char* v, const char* imax)
{
    // Sets only voltage and Imax; every load field keeps its default, which the calculation reads
    // as 0.
    ThreePhaseInput in;
    in.voltage = v;
    in.maxAmps = imax;
    return in;
}

TEST(PhaseLoadThreePhase, SingleDeltaLoadLoadsBothItsLines)
{
    ThreePhaseInput in = threePhase("208", "100");
    in.loadXY = "10";
    // A 10 kVA X-Y load at 208 V draws 10000 / 208 = 48.08 A, carried in full by lines X and Y,
    // while Z and the neutral carry nothing.
    const ThreePhaseResult r = calculateThreePhase(in);
    EXPECT_EQ(r.ampsXY.text, "48.1");
    EXPECT_EQ(r.ampsX.text, "48.1");
    EXPECT_EQ(r.ampsY.text, "48.1");
    EXPECT_EQ(r.ampsZ.text, "0.0");
    EXPECT_EQ(r.ampsN.text, "0.0");
    EXPECT_EQ(r.voltageNeutral.text, "120.0");
    // Capacity is 208 × 100 × √3 / 1000 = 36.03 kVA, and the phase-neutral voltage 208 / √3 =
    // 120.09 V shows as "120.0".
    EXPECT_EQ(r.maxKva.text, "36.0");
    EXPECT_EQ(r.totalKva.text, "10.0");
    EXPECT_EQ(r.percentX.text, "48.1%");
    EXPECT_EQ(r.percentZ.text, "0.0%");
    // The text shows the free part, (36.03 - 10) / 36.03 = 72.2 %, while the percent and the level
    // come from the used part.
    EXPECT_EQ(r.percentAvailableKva.text, "72.2%");
    // The free share is coloured by the used share (27.8 %).
    EXPECT_NEAR(r.percentAvailableKva.percent, 27.76, 0.01);
    EXPECT_EQ(r.percentAvailableKva.level, ShareLevel::Low);
}

TEST(PhaseLoadThreePhase, BalancedPhaseNeutralLoadsCancelInTheNeutral)
{
    ThreePhaseInput in = threePhase("208", "100");
    // Each branch draws 10000 / 120.09 = 83.27 A, so every line is at 83.3 % of the 100 A Imax,
    // inside the High level.
    in.loadXN = in.loadYN = in.loadZN = "10";
    const ThreePhaseResult r = calculateThreePhase(in);
    for (const Shown* s : {&r.ampsXN, &r.ampsYN, &r.ampsZN, &r.ampsX, &r.ampsY, &r.ampsZ})
        EXPECT_EQ(s->text, "83.3");
    // Three equal phase-neutral currents 120 degrees apart sum to zero, apart from rounding.
    EXPECT_NEAR(r.ampsN.value, 0.0, 1e-9);
    EXPECT_EQ(r.ampsN.text, "0.0");
    EXPECT_EQ(r.percentX.level, ShareLevel::High);
}

TEST(PhaseLoadThreePhase, LineCurrentIsDeltaMagnitudePlusPhaseNeutral)
{
    ThreePhaseInput in = threePhase("400", "63");
    in.loadXY = "8";
    in.loadZX = "4";
    in.loadXN = "2";
    in.loadYN = "1";
    const ThreePhaseResult r = calculateThreePhase(in);
    // Delta branch currents are kVA × 1000 / 400 V, giving 20 A for X-Y and 10 A for Z-X; the
    // phase-neutral ones divide by 400 / √3 instead.
    const double ixy = 20.0, izx = 10.0;
    const double ixn = 2000.0 / (400.0 / std::sqrt(3.0));
    const double iyn = 1000.0 / (400.0 / std::sqrt(3.0));
    // Line X joins two delta branches 120 degrees apart, whose combined magnitude is √(a² + ab +
    // b²), and adds its phase-neutral current arithmetically; Y and Z have only one delta branch
    // each here.
    EXPECT_NEAR(r.ampsX.value, std::sqrt(ixy * ixy + ixy * izx + izx * izx) + ixn, 1e-9);
    EXPECT_NEAR(r.ampsY.value, ixy + iyn, 1e-9);
    EXPECT_NEAR(r.ampsZ.value, izx, 1e-9);
    // Neutral of two unequal phase-neutral branches 120 degrees apart.
    EXPECT_NEAR(r.ampsN.value, std::sqrt(ixn * ixn - ixn * iyn + iyn * iyn), 1e-9);
}

// A load typed with either decimal mark gives the same currents; a text that
// is still no number leaves what depends on it empty, never computed from 0.
TEST(PhaseLoadThreePhase, DecimalMarksAndLoadsThatAreNoNumber)
{
    const struct {
        const char* load;
        const char* separator;
        const char* amps; // Amps X-N
    } cases[] = {
        {"17,76", ".", "148.0"}, {"17.76", ".", "148.0"}, {"17,76", ",", "148,0"},
        {"17.76", ",", "148,0"}, {"4,5.2", ".", ""},      {"4,5.2", ",", ""},
        {"kva", ".", ""},
    };
    // Either mark in the load reads as the decimal point: 17760 / 120.09 = 147.9 A rounds to 148
    // and is printed with the user's separator. A text holding both marks, like "4,5.2", or
    // letters is no number.
    for (const auto& c : cases) {
        ThreePhaseInput in = threePhase("208", "100");
        in.loadXN = c.load;
        in.decimalSeparator = c.separator;
        const ThreePhaseResult r = calculateThreePhase(in);
        EXPECT_EQ(r.ampsXN.text, c.amps) << c.load << " with " << c.separator;
        EXPECT_EQ(r.ampsX.text, c.amps) << c.load << " with " << c.separator;
        // With no readable load the totals and shares are empty and the share level is
        // NotAvailable.
        if (std::string_view(c.amps).empty()) {
            EXPECT_EQ(r.totalKva.text, "");
            EXPECT_EQ(r.percentX.text, "");
            EXPECT_EQ(r.percentX.level, ShareLevel::NotAvailable);
            EXPECT_EQ(r.percentAvailableKva.text, "");
            // The capacity does not depend on the loads.
            EXPECT_EQ(r.maxKva.text, c.separator == std::string_view(",") ? "36,0" : "36.0");
        }
    }
    // An Imax that is no number: no capacity and no shares, currents still shown.
    ThreePhaseInput in = threePhase("208", "1,0.0");
    // X-N still draws 10 kVA / 120.09 V = 83.3 A although no capacity could be read.
    in.loadXN = "10";
    const ThreePhaseResult r = calculateThreePhase(in);
    EXPECT_EQ(r.maxKva.text, "");
    EXPECT_EQ(r.percentX.text, "");
    EXPECT_EQ(r.ampsXN.text, "83.3");

    SinglePhaseInput single;
    single.voltage = "240";
    single.maxAmps = "100";
    single.loadXN = "2,4";
    // 2.4 kVA on a 120 V leg of the 240 V split phase is 20 A; a text containing both marks is
    // unreadable, and line X then shows nothing either.
    EXPECT_EQ(calculateSinglePhase(single).ampsXN.text, "20.0");
    single.loadXN = "2,4.";
    EXPECT_EQ(calculateSinglePhase(single).ampsXN.text, "");
    EXPECT_EQ(calculateSinglePhase(single).ampsX.text, "");

    // A capacity or watts that are no number change nothing.
    EXPECT_EQ(threePhaseMaxAmps("4,5.2", 208.0).text, "");
    // With "," as separator the text "2.4" still reads as 2.4: 2400 / 240 = 10 A, and the Imax
    // text carries no decimal.
    EXPECT_EQ(singlePhaseMaxAmps("2.4", 240.0, ",").text, "10");
}

TEST(PhaseLoadThreePhase, FaultsAndUnreadableTexts)
{
    // Not a number: 208 V. Empty fields read as 0.
    ThreePhaseResult r = calculateThreePhase(threePhase("abc", "100"));
    // The unreadable voltage falls back to 208 V, so the capacity is 36.0 kVA and, with every load
    // empty, all of it is free.
    EXPECT_DOUBLE_EQ(r.voltage, 208.0);
    EXPECT_EQ(r.maxKva.text, "36.0");
    EXPECT_EQ(r.percentAvailableKva.text, "100.0%");

    // Zero voltage: currents 0, the rest still computed.
    ThreePhaseInput zeroV = threePhase("0", "100");
    zeroV.loadXY = "5";
    zeroV.loadXN = "5";
    // At 0 V no current can be divided out, so the currents are 0, while the total kVA still sums
    // the loads to 10.
    r = calculateThreePhase(zeroV);
    EXPECT_EQ(r.ampsXY.text, "0.0");
    EXPECT_EQ(r.ampsXN.text, "0.0");
    EXPECT_EQ(r.totalKva.text, "10.0");
    EXPECT_EQ(r.percentX.text, "0.0%");
    // Zero capacity: the free share is not available rather than 100 %.
    EXPECT_FALSE(r.percentAvailableKva.available);
    EXPECT_EQ(r.percentAvailableKva.text, "N/A");
    EXPECT_EQ(r.percentAvailableKva.level, ShareLevel::NotAvailable);

    // Zero Imax: every share is not available, currents are still shown.
    ThreePhaseInput zeroI = threePhase("208", "");
    zeroI.loadXY = "10";
    // An empty Imax reads as 0: X still carries 48.1 A, but no share can be formed against it.
    r = calculateThreePhase(zeroI);
    EXPECT_EQ(r.ampsX.text, "48.1");
    for (const Share* s : {&r.percentX, &r.percentY, &r.percentZ, &r.percentN, &r.percentAvailableKva}) {
        EXPECT_EQ(s->text, "N/A");
        EXPECT_EQ(s->level, ShareLevel::NotAvailable);
    }
}

TEST(PhaseLoadThreePhase, LargeCurrentInExponentForm)
{
    // 256.776 kVA between X and Y at 208 V: 1234.5 A.
    ThreePhaseInput in = threePhase("208", "100");
    in.loadXY = "256.776";
    // 256776 / 208 = 1234.5 A is past 1000, so both the current and its 1234.5 % share use
    // exponent form.
    const ThreePhaseResult r = calculateThreePhase(in);
    EXPECT_NEAR(r.ampsXY.value, 1234.5, 0.01);
    EXPECT_EQ(r.ampsXY.text, "1.23E+3");
    EXPECT_EQ(r.percentX.text, "1.23E+3%");
    EXPECT_EQ(r.percentX.level, ShareLevel::Over);
}

// ---- single phase -----------------------------------------------------------

TEST(PhaseLoadSinglePhase, SplitPhaseExample)
{
    SinglePhaseInput in;
    in.voltage = "240";
    in.maxAmps = "100";
    in.loadXN = "2.4";
    in.loadYN = "1.2";
    // 240 V split phase with 120 V legs: X-N draws 2400 / 120 = 20 A and Y-N 10 A, and the neutral
    // carries their difference, 10 A. Capacity is 240 × 100 / 1000 = 24 kVA, so (24 - 3.6) / 24 =
    // 85 % is free.
    const SinglePhaseResult r = calculateSinglePhase(in);
    EXPECT_EQ(r.voltageNeutral.text, "120.0");
    EXPECT_EQ(r.ampsXN.text, "20.0");
    EXPECT_EQ(r.ampsYN.text, "10.0");
    EXPECT_EQ(r.ampsN.text, "10.0");
    EXPECT_EQ(r.ampsX.text, "20.0");
    EXPECT_EQ(r.maxKva.text, "24.0");
    EXPECT_EQ(r.totalKva.text, "3.6");
    EXPECT_EQ(r.percentAvailableKva.text, "85.0%");
}

TEST(PhaseLoadSinglePhase, XyLoadOnBothLegsAndNotInNeutral)
{
    SinglePhaseInput in;
    in.voltage = "200";
    in.maxAmps = "50";
    in.loadXY = "8"; // 40 A
    in.loadXN = "1"; // 10 A at 100 V
    // The 8 kVA X-Y load draws 8000 / 200 = 40 A on both legs and nothing in the neutral; adding
    // the 10 A X-N load gives X 50 A and Y 40 A against the 50 A Imax.
    const SinglePhaseResult r = calculateSinglePhase(in);
    EXPECT_EQ(r.ampsX.text, "50.0");
    EXPECT_EQ(r.ampsY.text, "40.0");
    EXPECT_EQ(r.ampsN.text, "10.0");
    // Exactly 80 % and 100 % of Imax.
    EXPECT_EQ(r.percentY.level, ShareLevel::High);
    EXPECT_EQ(r.percentX.level, ShareLevel::Over);
}

TEST(PhaseLoadSinglePhase, UnreadableVoltageKeepsThePreviousOne)
{
    SinglePhaseInput in;
    in.voltage = "";
    in.previousVoltage = 120.0;
    in.maxAmps = "20";
    in.loadXY = "1.2";
    // The empty voltage falls back to previousVoltage, so 1.2 kVA / 120 V = 10 A.
    SinglePhaseResult r = calculateSinglePhase(in);
    EXPECT_DOUBLE_EQ(r.voltage, 120.0);
    EXPECT_EQ(r.ampsXY.text, "10.0");

    in.previousVoltage = 0.0; // before the first calculation
    // With no previous voltage the current shows 0, and the zero capacity makes the free share
    // N/A.
    r = calculateSinglePhase(in);
    EXPECT_EQ(r.ampsXY.text, "0.0");
    EXPECT_EQ(r.percentAvailableKva.text, "N/A");
}

// ---- capacity, working voltages, Apply -------------------------------------

TEST(PhaseLoadCapacity, TypedCapacityGivesImax)
{
    // Imax is kVA × 1000 / (V × √3) for three phase and kVA × 1000 / V for single phase (24000 /
    // 240 = 100 A); a zero voltage or an empty capacity gives "0".
    EXPECT_NEAR(threePhaseMaxAmps("36", 208.0).value, 36000.0 / (208.0 * std::sqrt(3.0)), 1e-9);
    EXPECT_EQ(singlePhaseMaxAmps("24", 240.0).text, "100");
    EXPECT_EQ(singlePhaseMaxAmps("2,4", 240.0, ",").text, "10");
    EXPECT_EQ(singlePhaseMaxAmps("24", 0.0).text, "0");
    EXPECT_EQ(threePhaseMaxAmps("", 208.0).text, "0");
}

TEST(PhaseLoadWorkingVoltage, ItemsRoundHalfToEven)
{
    struct Case {
        double v, vpn;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {208.0, 208.0 / std::sqrt(3.0), "208", "120"},
        {400.0, 400.0 / std::sqrt(3.0), "400", "231"},
        {241.0, 120.5, "241", "120"},
        {243.0, 121.5, "243", "122"},
    };
    for (const Case& c : cases) {
        // The first item is the line voltage and the second the phase-neutral voltage, each
        // rounded to a whole number half to even: 120.5 goes down to 120, 121.5 goes up to 122,
        // and 400 / √3 = 230.94 gives 231.
        const auto items = workingVoltageItems(c.v, c.vpn);
        EXPECT_EQ(items[0], c.first);
        EXPECT_EQ(items[1], c.second);
    }
}

ApplyInput apply(const char* selected, const char* count, const char* watts, double v, double vpn)
{
    // Fills every Apply field; voltage and voltageNeutral are the page's current values, which the
    // selected item text is matched against.
    ApplyInput in;
    in.selectedVoltage = selected;
    in.deviceCount = count;
    in.wattsPerDevice = watts;
    in.voltage = v;
    in.voltageNeutral = vpn;
    return in;
}

TEST(PhaseLoadApply, ThreePhaseSpreadsDevicesRemainderFirst)
{
    const double vpn = 208.0 / std::sqrt(3.0);
    struct Case {
        const char* selected;
        const char* count;
        const char* first;
        const char* second;
        const char* third;
    };
    // Choosing the phase-neutral voltage spreads the devices over X-N, Y-N and Z-N, a third each,
    // with the remainder on the first phases: 7 gives 3, 2, 2 and 5 gives 2, 2, 1. At 1000 W a
    // device is 1 kVA; a count of 0 or one that is unreadable writes 0.
    const Case cases[] = {
        {"120", "7", "3", "2", "2"}, {"120", "5", "2", "2", "1"}, {"120", "6", "2", "2", "2"},
        {"120", "0", "0", "0", "0"}, {"120", "x", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const ThreePhaseApply a = applyThreePhase(apply(c.selected, c.count, "1000", 208.0, vpn));
        ASSERT_TRUE(a.loadXN && a.loadYN && a.loadZN) << c.count;
        EXPECT_EQ(*a.loadXN, c.first) << c.count;
        EXPECT_EQ(*a.loadYN, c.second) << c.count;
        EXPECT_EQ(*a.loadZN, c.third) << c.count;
        EXPECT_FALSE(a.loadXY || a.loadYZ || a.loadZX);
    }

    // Choosing the line voltage fills the delta branches instead: 5 × 1500 W splits 2, 2, 1, that
    // is 3, 3 and 1.5 kVA.
    const ThreePhaseApply delta = applyThreePhase(apply("208", "5", "1500", 208.0, vpn));
    EXPECT_EQ(delta.loadXY, "3");
    EXPECT_EQ(delta.loadYZ, "3");
    EXPECT_EQ(delta.loadZX, "1.5");
    EXPECT_FALSE(delta.loadXN || delta.loadYN || delta.loadZN);

    // Watts that are no number change nothing; either mark reads.
    const ThreePhaseApply unreadable = applyThreePhase(apply("120", "5", "1,5.0", 208.0, vpn));
    EXPECT_FALSE(unreadable.needsSelection);
    EXPECT_FALSE(unreadable.loadXN || unreadable.loadYN || unreadable.loadZN);
    // "1500,5" reads as 1500.5 W, so one device per phase writes 1.5005 kVA.
    EXPECT_EQ(applyThreePhase(apply("120", "3", "1500,5", 208.0, vpn)).loadXN, "1.5005");

    // A voltage of neither item (the page's voltage changed since) changes nothing.
    const ThreePhaseApply none = applyThreePhase(apply("230", "5", "1000", 208.0, vpn));
    EXPECT_FALSE(none.needsSelection);
    EXPECT_FALSE(none.loadXY || none.loadXN);
}

TEST(PhaseLoadApply, SinglePhaseOddDeviceGoesToX)
{
    // At 120 V, 5 devices split 3 on X and 2 on Y, which at 500 W is 1.5 and 1 kVA.
    SinglePhaseApply a = applySinglePhase(apply("120", "5", "500", 240.0, 120.0));
    EXPECT_EQ(a.loadXN, "1.5");
    EXPECT_EQ(a.loadYN, "1");
    EXPECT_FALSE(a.loadXY);

    // At the 240 V line voltage all five devices go on X-Y, 2.5 kVA.
    a = applySinglePhase(apply("240", "5", "500", 240.0, 120.0));
    EXPECT_EQ(a.loadXY, "2.5");
    EXPECT_FALSE(a.loadXN || a.loadYN);

    // Either mark reads (2 x 0.5 W on X); watts that are no number change nothing.
    a = applySinglePhase(apply("120", "3", "0,5", 240.0, 120.0));
    EXPECT_EQ(a.loadXN, "0.001");
    a = applySinglePhase(apply("120", "3", "0,5.1", 240.0, 120.0));
    EXPECT_FALSE(a.loadXN || a.loadYN || a.loadXY);
}

TEST(PhaseLoadApply, NoSelectedVoltageAsksForOne)
{
    // An empty selection sets needsSelection and fills no load; the prompt text is checked word
    // for word.
    EXPECT_TRUE(applySinglePhase(apply("", "5", "500", 240.0, 120.0)).needsSelection);
    const ThreePhaseApply a = applyThreePhase(apply("", "5", "500", 208.0, 120.0));
    EXPECT_TRUE(a.needsSelection);
    EXPECT_FALSE(a.loadXN || a.loadXY);
    EXPECT_EQ(kSelectWorkingVoltage, "Select a working voltage");
}

// ---- warning files ----------------------------------------------------------

TEST(PhaseLoadWarningFile, PlainTextAndRtf)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // The cases cover line endings turned into "\n" with trailing ones dropped, the case named
    // Windows-1252 coming back re-encoded, RTF reduced to its visible text with the font, colour
    // and generator groups dropped, \par and \tab turned into newline and tab and escaped braces
    // kept, and empty input giving empty text.
    const Case cases[] = {
        {"plain, CRLF", "Check the cables.\r\nUse a breaker.\r\n", "Check the cables.\nUse a breaker."},
        {"Windows-1252", "Temp 40\xB0" "C", "Temp 40\xC2\xB0" "C"},
        {"rtf",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\r\n"
         "{\\*\\generator Writer;}\\pard\\f0\\fs20 Warning: \\b planning\\b0  only.\\par\r\n"
         "Caf\\'e9 \\{x\\} \\u8211?\\tab end\\par\r\n}",
         "Warning: planning only.\nCaf\xC3\xA9 {x} \xE2\x80\x93\tend"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(warningFileText(c.bytes), c.text) << c.name;
}

} // namespace
