/*
 * Checks the voltage-drop page's three sections and its report texts. The drop section turns
 * voltage, current, run length and a gauge from the list into a drop in volts and percent. The
 * wire-size section turns a drop limit into the circular-mil area it needs and the smallest gauge
 * that meets it, and the distance section turns a limit and a gauge into the longest run. All
 * three take text as typed and return formatted text, and the two limit fields of a section can
 * rewrite each other, so several tests check which optional output is set and which is left alone.
 */
#include "electrical/VoltageDrop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tvx::electrical {
namespace {

// Index of a gauge list item by its text.
int gauge(std::string_view item)
{
    // A linear search over kGauges by item text; a missing item records a test failure and returns
    // -1.
    for (std::size_t i = 0; i < kGauges.size(); ++i)
        if (kGauges[i].item == item)
            return static_cast<int>(i);
    ADD_FAILURE() << "no gauge " << item;
    return -1;
}

VoltageDropInput dropCase(std::string volts, std::string amps, std::string distance, std::string_view gaugeItem,
                          PhaseSystem system)
{
    VoltageDropInput in;
    in.dropVoltage = std::move(volts);
    in.dropAmps = std::move(amps);
    in.dropDistance = std::move(distance);
    // The input holds the gauge as a list index, not as its text.
    in.dropGauge = gauge(gaugeItem);
    in.dropSystem = system;
    return in;
}

TEST(VoltageDropTable, GaugeListIsThickestFirstWithTheTableAreas)
{
    // The list runs thickest first: index 0 is 212000 Cm, index 11 is 16500 Cm and index 43 is the
    // 9.9 Cm thinnest, and the loop checks that every area falls strictly down the list.
    EXPECT_EQ(kGauges.front().item, "0000awg - 120mm");
    EXPECT_EQ(kGauges.front().circularMils, 212000);
    EXPECT_EQ(kGauges[11].item, "8awg - 10mm");
    EXPECT_EQ(kGauges[11].circularMils, 16500);
    EXPECT_EQ(kGauges[43].item, "40awg");
    EXPECT_EQ(kGauges[43].circularMils, 9.9);
    for (std::size_t i = 1; i < kGauges.size(); ++i)
        EXPECT_LT(kGauges[i].circularMils, kGauges[i - 1].circularMils) << kGauges[i].item;
}

TEST(VoltageDropTable, StoredGaugeIndexIsBroughtIntoTheList)
{
    // An index past the end or a negative one, even INT_MIN, maps to 0, the thickest gauge, not to
    // the nearer end.
    EXPECT_EQ(gaugeIndexInRange(0), 0);
    EXPECT_EQ(gaugeIndexInRange(43), 43);
    EXPECT_EQ(gaugeIndexInRange(44), 0);
    EXPECT_EQ(gaugeIndexInRange(-1), 0);
    EXPECT_EQ(gaugeIndexInRange(std::numeric_limits<int>::min()), 0);
}

TEST(VoltageDropSection, WorkedExamplesAndFaults)
{
    struct Case {
        const char* what;
        VoltageDropInput in;
        const char* drop;
        const char* percent;
    };
    // 45.72 m is 150 ft, so the metre row must match the feet row.
    VoltageDropInput metres = dropCase("208", "24.2", "45.72", "8awg - 10mm", PhaseSystem::Three);
    metres.unit = LengthUnit::Metre;
    VoltageDropInput aluminium = dropCase("120", "10", "100", "12awg - 4mm", PhaseSystem::Single);
    aluminium.conductor = Conductor::Aluminium;
    // The drop is 2 × K × I × L / Cm, with K = 12.9 for copper and 21.2 for aluminium, and three
    // phase also multiplies by 0.866. For example, 2 × 12.9 × 24.2 × 150 / 16500 = 5.68 V, × 0.866
    // = 4.92 V, which is 2.36 % of 208 V; the 40awg row gives 25.8 / 9.9 = 2.61 V.
    const Case cases[] = {
        {"motor example, three-phase copper",
         dropCase("208", "24.2", "150", "8awg - 10mm", PhaseSystem::Three), "4.92 volt", "2.36 %"},
        {"same run typed in metres", metres, "4.92 volt", "2.36 %"},
        {"single-phase: 2 x 12.9 x 10 x 100 / 6530",
         dropCase("120", "10", "100", "12awg - 4mm", PhaseSystem::Single), "3.95 volt", "3.29 %"},
        {"aluminium: 2 x 21.2 x 10 x 100 / 6530", aluminium, "6.49 volt", "5.41 %"},
        {"thinnest gauge uses 9.9 Cm", dropCase("120", "1", "1", "40awg", PhaseSystem::Single), "2.61 volt", "2.17 %"},
        {"no input voltage", dropCase("", "24.2", "150", "8awg - 10mm", PhaseSystem::Three), "Out of Range",
         "Out of Range"},
        {"no current, no voltage", dropCase("0", "", "150", "8awg - 10mm", PhaseSystem::Three), "0.00 volt", "0 %"},
        {"drop above the input voltage", dropCase("12", "100", "1000", "20awg - 0.50mm", PhaseSystem::Single),
         "Out of Range", "Out of Range"},
        {"unreadable text gives no result", dropCase("208", "4,5.2", "150", "8awg - 10mm", PhaseSystem::Three),
         "", ""},
        {"either decimal mark is read", dropCase("208", "24,2", "150", "8awg - 10mm", PhaseSystem::Three),
         "4.92 volt", "2.36 %"},
        {"letters give no result", dropCase("2o8", "24.2", "150", "8awg - 10mm", PhaseSystem::Three), "", ""},
        {"no gauge area: no drop is computed from Cm = 0",
         dropCase("208", "24.2", "150", "8awg - 10mm", PhaseSystem::Three), "", ""},
        {"overflow is a fault, not a number",
         dropCase("1e300", "1e300", "1e300", "8awg - 10mm", PhaseSystem::Three), "0.00 volt", "0.00 %"},
    };
    // An empty input voltage gives Out of Range for both texts, while 0 V with no current gives
    // 0.00 V and "0 %". The 20awg row at 1020 Cm drops 2529 V, above its 12 V input, and the 1e300
    // row expects 0.00 for both.
    for (const Case& c : cases) {
        VoltageDropInput in = c.in;
        // Only this row gets index 99; its default previous memory leaves no area to fall back on.
        if (std::string_view(c.what).starts_with("no gauge area")) {
            // A stored index outside the list, before any calculation.
            in.dropGauge = 99;
            const VoltageDropResult r = VoltageDropCalculate(in);
            EXPECT_EQ(r.drop, "Out of Range") << c.what;
            EXPECT_EQ(r.dropPercent, "Out of Range") << c.what;
            continue;
        }
        const VoltageDropResult r = VoltageDropCalculate(in);
        EXPECT_EQ(r.drop, c.drop) << c.what;
        EXPECT_EQ(r.dropPercent, c.percent) << c.what;
    }
}

TEST(VoltageDropSection, NoGaugeOrNoSystemKeepsThePreviousValues)
{
    VoltageDropInput in = dropCase("208", "24.2", "150", "8awg - 10mm", PhaseSystem::Three);
    // The result's memory holds the area used, to be passed back as previous on the next call.
    const VoltageDropResult first = VoltageDropCalculate(in);
    EXPECT_EQ(first.memory.dropGaugeMils, 16500);

    // No gauge: the area of the last calculation.
    in.dropGauge = -1;
    in.previous = first.memory;
    EXPECT_EQ(VoltageDropCalculate(in).drop, "4.92 volt");
    // No gauge before any calculation: no area, so no drop to show.
    in.previous = {};
    EXPECT_EQ(VoltageDropCalculate(in).drop, "Out of Range");
    EXPECT_EQ(VoltageDropCalculate(in).dropPercent, "Out of Range");

    // No system: the drop of the last calculation, even for other inputs.
    in.dropGauge = gauge("8awg - 10mm");
    in.dropSystem = PhaseSystem::None;
    in.dropAmps = "1";
    in.previous = first.memory;
    // Amps of 1 would give a different drop, so the unchanged 4.92 V shows that the previous drop
    // is reused.
    EXPECT_EQ(VoltageDropCalculate(in).drop, "4.92 volt");
}

TEST(WireSize, RequiredAreaPicksTheSmallestSufficientGauge)
{
    struct Case {
        double mils;
        const char* size;
    };
    // The size is the thinnest gauge whose area is at least the required one: 9.91 is past 40
    // AWG's 9.9 and takes 39 AWG at 12.5, and 16500.01 passes 8 AWG to 7 AWG. A requirement below
    // 9.9 Cm, above 212000 Cm or NaN gives Out of Range, and the shown names differ in format from
    // the list items.
    const Case cases[] = {
        {0, "Out of Range"},         {9.89, "Out of Range"},     {9.9, "40 AWG"},
        {9.91, "39 AWG"},            {12.5, "39 AWG"},           {12.51, "38 AWG"},
        {16500, "8 AWG - 10mm"},     {16500.01, "7 AWG"},        {17200, "7 AWG"},
        {83700.5, "#0 - 60mm"},      {211999, "#0000 - 120mm"},  {212000, "#0000 - 120mm"},
        {212000.5, "Out of Range"},  {std::numeric_limits<double>::quiet_NaN(), "Out of Range"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wireSizeFor(c.mils), c.size) << c.mils;
}

TEST(WireSize, LimitFieldsDriveEachOther)
{
    VoltageDropInput in;
    in.wireSystem = PhaseSystem::Single;
    in.wireVoltage = "120";
    in.wireAmps = "20";
    in.wireDistance = "100";
    in.wireLimitVolts = "3";
    in.wireLimitPercent = "";

    // The volts field drives: 2 x 100 x 20 x 12.9 / 3.
    VoltageDropResult r = VoltageDropCalculate(in);
    EXPECT_EQ(r.requiredMils, "17200.00 Cmils");
    EXPECT_EQ(r.wireSize, "7 AWG");
    EXPECT_EQ(r.wireLimitPercent, "2.5");
    EXPECT_FALSE(r.wireLimitVolts.has_value());

    // Typing in the percent field: 5 % of 120 V is 6 V.
    in.wireLimitPercent = "5";
    in.wireFocus = LimitFocus::Percent;
    // 6 V halves the required area to 8600 Cm.
    r = VoltageDropCalculate(in);
    EXPECT_EQ(r.wireLimitVolts, "6");
    EXPECT_FALSE(r.wireLimitPercent.has_value());
    EXPECT_EQ(r.requiredMils, "8600.00 Cmils");
    EXPECT_EQ(r.wireSize, "10 AWG - 6mm");

    // Emptying the percent field (as Clear All Fields does) empties the volts.
    in.wireLimitPercent = "";
    // Percent still has focus, so the empty percent empties the volts field and leaves no size.
    r = VoltageDropCalculate(in);
    EXPECT_EQ(r.wireLimitVolts, "");
    EXPECT_EQ(r.wireSize, "Out of Range");

    // Three-phase applies 0.866 on top of the factor 2.
    in.wireFocus = LimitFocus::Volts;
    in.wireSystem = PhaseSystem::Three;
    // With focus back on Volts the typed 3 V drive again: 17200 × 0.866 = 14895.2 Cm.
    r = VoltageDropCalculate(in);
    EXPECT_EQ(r.requiredMils, "14895.20 Cmils");
    EXPECT_EQ(r.wireLimitPercent, "2.5");
}

TEST(WireSize, ClearedInputVoltageKeepsTheVoltLimit)
{
    // While the input voltage is being retyped it reads 0: the percent cannot
    // be computed, so it stays, and the volt limit the user typed stays too.
    VoltageDropInput in;
    in.wireSystem = PhaseSystem::Single;
    in.wireVoltage = "";
    in.wireAmps = "20";
    in.wireDistance = "100";
    in.wireLimitVolts = "3";
    in.wireLimitPercent = "2.5";
    // At 0 V input neither field is rewritten, and the area comes from the typed 3 V, 17200 Cm.
    const VoltageDropResult r = VoltageDropCalculate(in);
    EXPECT_FALSE(r.wireLimitVolts.has_value());
    EXPECT_FALSE(r.wireLimitPercent.has_value());
    EXPECT_EQ(r.requiredMils, "17200.00 Cmils");

    // A zero limit cannot be met by any wire.
    in.wireLimitVolts = "0";
    // A 0 V limit gives "0.00 Cmils" and no size.
    EXPECT_EQ(VoltageDropCalculate(in).requiredMils, "0.00 Cmils");
    EXPECT_EQ(VoltageDropCalculate(in).wireSize, "Out of Range");
}

// The two limit fields of a section: which one is rewritten, and what the
// section computes with.
TEST(WireSize, LimitFieldsAreRewrittenOnlyWhenSound)
{
    struct Case {
        const char* what;
        const char* vin;
        const char* volts;
        const char* percent;
        LimitFocus focus;
        std::optional<std::string> newVolts;
        std::optional<std::string> newPercent;
        const char* mils;
        const char* size;
    };
    // An empty optional means the field is not rewritten.
    const std::optional<std::string> kept;
    const Case cases[] = {
        {"percent typed, input voltage empty: the volts typed count", "", "2.5", "2.08", LimitFocus::Percent, kept,
         kept, "2476.80 Cmils", "16 AWG - 1.5mm"},
        {"percent typed, input voltage 0", "0", "2.5", "2.08", LimitFocus::Percent, kept, kept, "2476.80 Cmils",
         "16 AWG - 1.5mm"},
        {"volts typed, no input voltage", "", "2.5", "", LimitFocus::Volts, kept, kept, "2476.80 Cmils",
         "16 AWG - 1.5mm"},
        {"volts drive: only the percent follows", "120", "2.5", "", LimitFocus::Volts, kept,
         std::string("2.08"), "2476.80 Cmils", "16 AWG - 1.5mm"},
        {"no drift: the rounded percent never rewrites the volts", "7", "1.234", "", LimitFocus::Neither, kept,
         std::string("17.63"), "5017.83 Cmils", "13 AWG"},
        {"percent drives the volts", "120", "1", "2.5", LimitFocus::Percent, std::string("3"), kept,
         "2064.00 Cmils", "16 AWG - 1.5mm"},
        {"overflow deriving the volts leaves them", "1e300", "3", "1e300", LimitFocus::Percent, kept, kept,
         "2064.00 Cmils", "16 AWG - 1.5mm"},
        {"overflow deriving the percent leaves it", "1e-300", "1e300", "7", LimitFocus::Volts, kept, kept,
         "0.00 Cmils", "Out of Range"},
        {"unreadable volts: no result, nothing rewritten", "120", "4,5.2", "", LimitFocus::Volts, kept, kept, "",
         ""},
        {"unreadable percent while typed", "120", "3", "4,5.2", LimitFocus::Percent, kept, kept, "", ""},
    };
    // Every row uses 4.8 A over 50 ft single phase, so the area is 6192 / Vlimit, as in 6192 / 2.5
    // = 2476.8 Cm. With 7 V input, 1.234 V writes a percent of 17.63 and keeps every digit of the
    // volts, while 2.5 % of 120 V writes 3 V and gives 2064 Cm. When deriving a field overflows,
    // that field is kept and the typed volts are used.
    for (const Case& c : cases) {
        VoltageDropInput in;
        in.wireSystem = PhaseSystem::Single;
        in.wireVoltage = c.vin;
        in.wireAmps = "4.8";
        in.wireDistance = "50";
        in.wireLimitVolts = c.volts;
        in.wireLimitPercent = c.percent;
        in.wireFocus = c.focus;
        const VoltageDropResult r = VoltageDropCalculate(in);
        EXPECT_EQ(r.wireLimitVolts, c.newVolts) << c.what;
        EXPECT_EQ(r.wireLimitPercent, c.newPercent) << c.what;
        EXPECT_EQ(r.requiredMils, c.mils) << c.what;
        EXPECT_EQ(r.wireSize, c.size) << c.what;

        // The distance section follows the same rule for its two fields.
        VoltageDropInput d;
        d.distanceSystem = PhaseSystem::Single;
        d.distanceVoltage = c.vin;
        d.distanceAmps = "20";
        d.distanceGauge = gauge("12awg - 4mm");
        d.distanceLimitVolts = c.volts;
        d.distanceLimitPercent = c.percent;
        d.distanceFocus = c.focus;
        const VoltageDropResult rd = VoltageDropCalculate(d);
        EXPECT_EQ(rd.distanceLimitVolts, c.newVolts) << c.what;
        EXPECT_EQ(rd.distanceLimitPercent, c.newPercent) << c.what;
    }
}

TEST(Distance, NoGaugeAreaIsOutOfRange)
{
    VoltageDropInput in;
    in.distanceSystem = PhaseSystem::Single;
    in.distanceVoltage = "120";
    in.distanceAmps = "20";
    in.distanceLimitVolts = "3";
    in.distanceGauge = 99; // outside the list, nothing computed before
    EXPECT_EQ(VoltageDropCalculate(in).distance, "Out of Range");
    // An unreadable current gives empty text even though the gauge area is also missing.
    in.distanceAmps = "2x";
    EXPECT_EQ(VoltageDropCalculate(in).distance, "");
}

TEST(Distance, LongestRunForALimit)
{
    struct Case {
        const char* what;
        std::string amps;
        PhaseSystem system;
        LengthUnit unit;
        const char* distance;
    };
    const Case cases[] = {
        {"single-phase: 3 x 6530 / (20 x 12.9) / 2", "20", PhaseSystem::Single, LengthUnit::Feet, "37.97 feet"},
        {"shown in metres", "20", PhaseSystem::Single, LengthUnit::Metre, "11.57 Meter"},
        {"three-phase", "20", PhaseSystem::Three, LengthUnit::Feet, "43.84 feet"},
        {"no current", "0", PhaseSystem::Single, LengthUnit::Feet, "Out of Range"},
        {"no current, empty field", "", PhaseSystem::Three, LengthUnit::Feet, "Out of Range"},
    };
    // Distance is Vlimit × Cm / (I × K) / 2: 3 × 6530 / 258 / 2 = 37.97 ft, × 0.3048 = 11.57 m,
    // and three phase divides by 0.866, giving 43.84 ft. A zero or empty current gives Out of
    // Range, and each row also writes the percent 3 / 120 = 2.5.
    for (const Case& c : cases) {
        VoltageDropInput in;
        in.unit = c.unit;
        in.distanceVoltage = "120";
        in.distanceAmps = c.amps;
        in.distanceGauge = gauge("12awg - 4mm");
        in.distanceLimitVolts = "3";
        in.distanceSystem = c.system;
        const VoltageDropResult r = VoltageDropCalculate(in);
        EXPECT_EQ(r.distance, c.distance) << c.what;
        EXPECT_EQ(r.distanceLimitPercent, "2.5") << c.what;
    }
}

TEST(Distance, PercentFieldDrivesWhileTyped)
{
    VoltageDropInput in;
    in.distanceVoltage = "208";
    in.distanceAmps = "20";
    in.distanceGauge = gauge("12awg - 4mm");
    in.distanceLimitVolts = "1";
    in.distanceLimitPercent = "3";
    in.distanceFocus = LimitFocus::Percent;
    in.distanceSystem = PhaseSystem::Single;
    // 3 % of 208 V writes 6.24 V, and 6.24 × 6530 / (20 × 12.9 × 2) = 78.97 ft.
    const VoltageDropResult r = VoltageDropCalculate(in);
    EXPECT_EQ(r.distanceLimitVolts, "6.24");
    EXPECT_EQ(r.distance, "78.97 feet");
}

TEST(VoltageDropTexts, DecimalSeparatorOfTheUser)
{
    VoltageDropInput in = dropCase("208", "24,2", "150", "8awg - 10mm", PhaseSystem::Three);
    in.decimalSeparator = ",";
    in.wireSystem = PhaseSystem::Single;
    in.wireVoltage = "208";
    in.wireLimitVolts = "5,2";
    // "24,2" reads as 24.2, so the drop matches the motor example, and the output texts use ",";
    // 5.2 / 208 gives a percent of 2,5.
    const VoltageDropResult r = VoltageDropCalculate(in);
    EXPECT_EQ(r.drop, "4,92 volt");
    EXPECT_EQ(r.dropPercent, "2,36 %");
    EXPECT_EQ(r.wireLimitPercent, "2,5");
}

TEST(VoltageDropReport, GaugeTablesAndSystemTexts)
{
    // The thick table is a header plus 23 rows from 0000 down to 19 AWG, the thin one a header
    // plus 21 rows from 20 to 40 AWG, and the column spacing is checked exactly.
    const auto thick = gaugeTableLinesThick();
    ASSERT_EQ(thick.size(), 24u);
    EXPECT_EQ(thick[0], "   Cmil  -  AWG - mm2");
    EXPECT_EQ(thick[1], "212000 = 0000 = 120");
    EXPECT_EQ(thick[23], "  1290 = 19");
    const auto thin = gaugeTableLinesThin();
    ASSERT_EQ(thin.size(), 22u);
    EXPECT_EQ(thin[0], "     Cmil - AWG - mm2");
    EXPECT_EQ(thin[1], "    1020 = 20     =0.50");
    EXPECT_EQ(thin[21], "     9.9 = 40");
    EXPECT_EQ(phaseSystemText(PhaseSystem::Three), "Three-Phases");
    EXPECT_EQ(phaseSystemText(PhaseSystem::Single), "Single Phase");
    EXPECT_EQ(conductorText(Conductor::Aluminium), "Wire type: Aluminium");
    EXPECT_EQ(voltageDropFormulaLines().size(), 29u);
}

} // namespace
} // namespace tvx::electrical
