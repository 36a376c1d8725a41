/*
 * Tests the truck list's per-row totals and rounding, its summed totals and their texts, the fill
 * gauge, switching measurement systems, copying road cases from the catalogue, and the unit
 * labels. Rows are built with append, setField and post, and the tests read back the total volume
 * and total weight the list stores for each row. Imperial rows take inches and give cubic feet,
 * and metric rows take centimetres and give cubic metres. Volumes are kept to three decimals and
 * weights to one, with decimal ties rounded away from zero. An empty field counts as zero, and a
 * total too large to hold is left empty.
 */
#include "loadplan/TruckLoad.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace tvx;
using namespace tvx::loadplan;
using namespace tvx::loadplan::truckl;

// Leaves No and Description unset; only the fields the totals use are filled, plus a name.
void addCase(TruckList& list, std::int32_t qty, double length, double width, double height, double weight)
{
    RecordTable& t = list.table();
    t.append();
    t.setField(ColQty, qty);
    t.setField(ColName, std::string("Case"));
    t.setField(ColLength, length);
    t.setField(ColWidth, width);
    t.setField(ColHeight, height);
    t.setField(ColWeight, weight);
    t.post();
}

// std::get throws if the cell is not a double, for example when it is empty, so use this only
// where a number is expected.
double stored(const TruckList& list, std::size_t row, std::size_t column)
{
    return std::get<double>(list.table().recordAt(row)[column]);
}

TEST(TruckLoad, RowTotalsInBothSystems)
{
    struct Case {
        MeasurementSystem system;
        std::int32_t qty;
        double length, width, height, weight;
        double volume;
        double totalWeight;
    };
    // Metric row two: 120 x 80 x 100 = 960000 cm3 = 0.96 m3 x 3 = 2.88, and 45.25 x 3 = 135.75,
    // which becomes 135.8. 1000 cm3 is 0.001 m3 while 0.04 kg falls to 0.0, and a quantity of 0
    // zeroes both totals.
    const Case cases[] = {
        // 34560 in3 x 0.0005787037 x 2 = 39.99999974, kept to 3 decimals.
        {MeasurementSystem::Imperial, 2, 48, 24, 30, 150, 40.0, 300.0},
        {MeasurementSystem::Metric, 3, 120, 80, 100, 45.25, 2.88, 135.8}, // 135.75 away from zero
        {MeasurementSystem::Metric, 1, 10, 10, 10, 0.04, 0.001, 0.0},
        {MeasurementSystem::Metric, 1, 10, 10, 4, 0.05, 0.0, 0.1}, // 0.0004 m3; 0.05 ties up
        {MeasurementSystem::Imperial, 0, 48, 24, 30, 150, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        TruckList list(c.system);
        addCase(list, c.qty, c.length, c.width, c.height, c.weight);
        // The streamed values name the failing case, since the loop itself gives no case index.
        EXPECT_EQ(stored(list, 0, ColTotalVolume), c.volume) << c.length << " " << c.qty;
        EXPECT_EQ(stored(list, 0, ColTotalWeight), c.totalWeight) << c.weight;
    }
}

TEST(TruckLoad, RoundingIsOnTheDecimalDigitsAndLocaleFree)
{
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Exact ties such as 2.25 and 135.75 round away from zero, and so do 0.0005 and -0.0005 at
    // three decimals. 0.35 rounds down because its nearest double lies below the tie.
    const Case cases[] = {
        {39.99999974, 3, 40.0}, {0.0005, 3, 0.001}, {-0.0005, 3, -0.001}, {2.25, 1, 2.3},
        {135.75, 1, 135.8},     {0.35, 1, 0.3}, // 0.35 is held just below the tie
        {1234567.8949, 3, 1234567.895}, {0.0004, 3, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.rounded) << c.value;
}

TEST(TruckLoad, EmptyValuesCountAsZeroAndOverflowLeavesEmpty)
{
    // A posted row with no numeric fields gets stored zeros, not empty cells.
    TruckList list(MeasurementSystem::Metric);
    RecordTable& t = list.table();
    t.append();
    t.setField(ColName, std::string("typed in"));
    t.post();
    EXPECT_EQ(stored(list, 0, ColTotalVolume), 0.0);
    EXPECT_EQ(stored(list, 0, ColTotalWeight), 0.0);

    // max x max overflows to infinity, and both totals are then left empty rather than holding
    // that value.
    const double huge = std::numeric_limits<double>::max();
    addCase(list, 2, huge, huge, 1, huge);
    EXPECT_TRUE(isEmpty(t.recordAt(1)[ColTotalVolume]));
    EXPECT_TRUE(isEmpty(t.recordAt(1)[ColTotalWeight]));
}

TEST(TruckLoad, TruckVolumeAndItsText)
{
    // 24 x 8 x 8 = 1536, shown with one decimal. 13.6 x 2.45 x 2.7 = 89.964 becomes "90,0" with
    // the comma separator. A zero or overflowing product gives 0, not empty.
    EXPECT_EQ(truckVolume(24, 8, 8), 1536.0);
    EXPECT_EQ(truckVolumeText(truckVolume(24, 8, 8)), "1536.0");
    EXPECT_EQ(truckVolumeText(truckVolume(13.6, 2.45, 2.7), ","), "90,0");
    EXPECT_EQ(truckVolume(0, 8, 8), 0.0);
    const double huge = std::numeric_limits<double>::max();
    EXPECT_EQ(truckVolume(huge, huge, 1), 0.0);

    struct Case {
        const char* text;
        double value;
    };
    // Either '.' or ',' is accepted as the decimal separator, but not both in one text. Empty,
    // non-numeric and out-of-range text all give 0.
    const Case boxes[] = {{"24", 24}, {"2.5", 2.5}, {"2,5", 2.5}, {"", 0}, {"abc", 0}, {"1.2,5", 0}, {"1e400", 0}};
    for (const Case& c : boxes)
        EXPECT_EQ(numberOrZero(c.text), c.value) << c.text;
}

TEST(TruckLoad, TotalsAndTheirTexts)
{
    TruckList list(MeasurementSystem::Imperial);
    // With no rows, the weight text is empty rather than "0.00".
    EXPECT_EQ(truckTotalTexts(list.totals()).weight, "");
    addCase(list, 2, 48, 24, 30, 150);
    addCase(list, 3, 20, 20, 20, 33.35);
    // cases sums the quantities, 2 + 3 = 5. The volume is 40 + 13.889: 8000 in3 x 3 = 24000 in3,
    // about 13.8889 ft3, stored as 13.889. The weight is 300 + 100.1, since 33.35 x 3 is kept to
    // one decimal.
    const TruckTotals t = list.totals();
    EXPECT_EQ(t.cases, 5);
    EXPECT_DOUBLE_EQ(t.volume, 53.889); // 40 + 8000 in3 x 3 = 13.8888888 ft3
    EXPECT_DOUBLE_EQ(t.weight, 400.1);
    // Volume and weight texts use two decimals and the given decimal separator.
    const TruckTotalTexts texts = truckTotalTexts(t);
    EXPECT_EQ(texts.cases, "5");
    EXPECT_EQ(texts.volume, "53.89");
    EXPECT_EQ(texts.weight, "400.10");
    EXPECT_EQ(truckTotalTexts(t, ",").weight, "400,10");

    TruckTotals big;
    big.rowCount = 1;
    big.weight = 123456.0;
    big.volume = 1234567.0;
    // A volume this large is shown in exponent form with six significant digits, while a weight of
    // similar size stays in fixed form.
    EXPECT_EQ(truckTotalTexts(big).weight, "123456.00");
    EXPECT_EQ(truckTotalTexts(big).volume, "1.23457E+06");
}

TEST(TruckLoad, GaugeValueAndColour)
{
    // The value is the percentage of the truck volume in use, rounded half to even and capped at
    // 100. 40 / 1536 is 2.6 %, which gives 3. A zero or infinite truck volume gives no value, so
    // the gauge keeps its setting.
    EXPECT_EQ(gaugeProgress(40.0, 1536.0), 3); // 2.6 %
    EXPECT_EQ(gaugeProgress(2.88, 0.0), std::nullopt); // no truck: keep the gauge
    EXPECT_EQ(gaugeProgress(5000.0, 1536.0), 100);
    EXPECT_EQ(gaugeProgress(0.0, 1536.0), 0);
    EXPECT_EQ(gaugeProgress(1.25, 100.0), 1);  // 1.25 % rounds to 1
    EXPECT_EQ(gaugeProgress(2.5, 100.0), 2);   // halves to even
    EXPECT_EQ(gaugeProgress(3.5, 100.0), 4);
    EXPECT_EQ(gaugeProgress(1.0, std::numeric_limits<double>::infinity()), std::nullopt);

    struct Case {
        int progress;
        GaugeBand band;
    };
    // Bands by progress: 0 to 80 Blue, 81 to 89 Yellow, 90 to 99 Orange, 100 Red; each boundary is
    // tested on both sides.
    const Case cases[] = {{0, GaugeBand::Blue},    {80, GaugeBand::Blue},    {81, GaugeBand::Yellow},
                          {89, GaugeBand::Yellow}, {90, GaugeBand::Orange},  {99, GaugeBand::Orange},
                          {100, GaugeBand::Red}};
    for (const Case& c : cases)
        EXPECT_EQ(gaugeBand(c.progress), c.band) << c.progress;
}

TEST(TruckLoad, ChangingTheSystemRecalculatesWithoutConvertingDimensions)
{
    TruckList list(MeasurementSystem::Metric);
    addCase(list, 3, 120, 80, 100, 40);
    EXPECT_EQ(stored(list, 0, ColTotalVolume), 2.88);
    // The stored numbers stay as they are and are reread in the new unit: 960000 in3 / 1728 =
    // 555.556 ft3, times 3 is 1666.667. The weight total of 40 x 3 = 120 is not converted either.
    list.setSystem(MeasurementSystem::Imperial);
    EXPECT_EQ(stored(list, 0, ColLength), 120.0);
    EXPECT_EQ(stored(list, 0, ColTotalVolume), 1666.667); // 960000 in3 x 3
    EXPECT_EQ(stored(list, 0, ColTotalWeight), 120.0);
}

TEST(TruckLoad, RoadCaseIsCopiedAsNumbers)
{
    RecordTable cases(catalogue::roadCaseFields(), "TableRoadCase");
    // An empty catalogue table gives no current road case.
    EXPECT_FALSE(currentRoadCase(cases));
    namespace rc = catalogue::roadcase;
    // Each value is more precise or longer than the grid shows, to prove the copy takes the stored
    // value rather than the displayed text.
    Record r = cases.newRecord();
    r[cases.requireIndex(rc::No)] = std::string("RC-17");
    r[cases.requireIndex(rc::Name)] = std::string(50, 'N');
    r[cases.requireIndex(rc::Description)] = std::string("Moving head pair, 4 wheels");
    r[cases.requireIndex(rc::Length)] = 120.125; // the grid would show 120.13
    r[cases.requireIndex(rc::Width)] = 0.004;     // the grid would show nothing
    r[cases.requireIndex(rc::Height)] = 100.0;
    cases.appendRecord(r); // no weight
    const auto item = currentRoadCase(cases);
    ASSERT_TRUE(item);

    TruckList list(MeasurementSystem::Metric);
    addCase(list, 1, 1, 1, 1, 1);
    // The copy is added as a new row with quantity 1 and becomes the current row. An absent
    // catalogue weight stays empty in the Weight column, while the total weight counts it as 0.
    list.appendRoadCase(*item);
    const RecordTable& t = list.table();
    ASSERT_EQ(t.totalCount(), 2u);
    EXPECT_EQ(t.currentRow(), 1u);
    const Record& row = t.recordAt(1);
    EXPECT_EQ(std::get<std::int32_t>(row[ColQty]), 1);
    EXPECT_EQ(std::get<std::string>(row[ColNo]), "RC-17");
    EXPECT_EQ(std::get<std::string>(row[ColName]), std::string(50, 'N')); // not cut
    EXPECT_EQ(std::get<std::string>(row[ColDescription]), "Moving head pair, 4 wheels");
    EXPECT_EQ(std::get<double>(row[ColLength]), 120.125);
    EXPECT_EQ(std::get<double>(row[ColWidth]), 0.004);
    EXPECT_TRUE(isEmpty(row[ColWeight]));
    EXPECT_EQ(std::get<double>(row[ColTotalWeight]), 0.0);
}

TEST(TruckLoad, RoadCaseNumbers)
{
    // Only finite, non-negative numbers are valid; zero is allowed.
    EXPECT_TRUE(isValidRoadCaseNumber(0.0));
    EXPECT_TRUE(isValidRoadCaseNumber(12.5));
    EXPECT_FALSE(isValidRoadCaseNumber(-0.01));
    EXPECT_FALSE(isValidRoadCaseNumber(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isValidRoadCaseNumber(std::numeric_limits<double>::quiet_NaN()));
}

TEST(TruckLoad, UnitTextsFollowTheSetting)
{
    // Only the setting 1 means Imperial; every other value, 7 included, falls back to Metric.
    EXPECT_EQ(measurementSystemOf(1), MeasurementSystem::Imperial);
    EXPECT_EQ(measurementSystemOf(0), MeasurementSystem::Metric);
    EXPECT_EQ(measurementSystemOf(7), MeasurementSystem::Metric);
    EXPECT_EQ(settingOf(MeasurementSystem::Imperial), 1);
    EXPECT_EQ(settingOf(MeasurementSystem::Metric), 0);

    // Label texts are compared verbatim, including the leading spaces and the spacing, which
    // differs between the two systems.
    const RoadCaseUnitTexts inch = roadCaseUnitTexts(MeasurementSystem::Imperial);
    EXPECT_EQ(inch.labelWidth, " Width (inch)");
    EXPECT_EQ(inch.labelWeight, " Weight (lbs)");
    EXPECT_EQ(inch.reportLength, "Inch");
    const RoadCaseUnitTexts cm = roadCaseUnitTexts(MeasurementSystem::Metric);
    EXPECT_EQ(cm.labelLength, "Length (cm)");
    EXPECT_EQ(cm.reportLength, "Cm");
    EXPECT_EQ(cm.reportWeight, "Kg");

    const TruckUnitTexts feet = truckUnitTexts(MeasurementSystem::Imperial);
    EXPECT_EQ(feet.truckLength, "Length (foot)");
    EXPECT_EQ(feet.volumeUnit, "Cubic feet");
    EXPECT_EQ(feet.totalVolumeTitle, "Total (Cubic foot)");
    EXPECT_EQ(feet.totalWeightTitle, "Total Weight (lbs)");
    const TruckUnitTexts metres = truckUnitTexts(MeasurementSystem::Metric);
    EXPECT_EQ(metres.totalVolumeTitle, "Total(Cubic meter)");
    EXPECT_EQ(metres.databaseUnit, "Cm/Kg");
    EXPECT_EQ(metres.reportLength, "cm");
}

} // namespace
