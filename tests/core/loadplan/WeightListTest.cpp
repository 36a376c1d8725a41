/*
 * Tests the weight list's row totals, its footer texts, how its sums round, and starting a row
 * from a catalogue fixture. Each posted row gets total kilograms, quantity times weight, and total
 * pounds from those kilograms. The tests read these either as stored doubles or as text through
 * each column's display format. The footer gives the device count and the kilogram and pound sums,
 * with blanks where a sum is zero or cannot be held.
 */
#include "loadplan/WeightList.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace tvx;
using namespace tvx::loadplan;
using namespace tvx::loadplan::weightl;

// Takes Value rather than numbers so a case can leave the quantity or the weight empty.
void addRow(WeightList& list, Value quantity, Value weight, const std::string& name = "Spot")
{
    RecordTable& t = list.table();
    t.append();
    t.setField(ColQuantity, std::move(quantity));
    t.setField(ColFixtureName, name);
    t.setField(ColWeight, std::move(weight));
    t.post();
}

// Formats the cell with the column's own display mask, as the list shows it, and gives "<empty>"
// when the cell holds no double, so empty totals can be compared as text.
std::string shown(const RecordTable& t, std::size_t row, std::size_t column)
{
    const auto* d = std::get_if<double>(&t.recordAt(row)[column]);
    return d ? formatMask(*d, t.field(column).displayFormat) : std::string("<empty>");
}

TEST(WeightList, RowTotalsAsTheListShowsThem)
{
    struct Case {
        Value quantity, weight;
        const char* kg;
        const char* lbs;
    };
    // 4 x 12.5 = 50 kg, and 110.231131 lbs is shown as 110.23. An empty weight or quantity counts
    // as 0. A negative quantity is accepted and gives -20 kg and -44.09 lbs.
    const Case cases[] = {
        {std::int32_t{4}, 12.5, "50 Kg", "110.23 Lbs"},
        {std::int32_t{2}, 0.3, "0.6 Kg", "1.32 Lbs"},
        {std::int32_t{1}, Value{}, "0 Kg", "0 Lbs"}, // a fixture without weight
        {Value{}, 12.5, "0 Kg", "0 Lbs"},
        {std::int32_t{-2}, 10.0, "-20 Kg", "-44.09 Lbs"},
    };
    for (const Case& c : cases) {
        WeightList list;
        addRow(list, c.quantity, c.weight);
        EXPECT_EQ(shown(list.table(), 0, ColTotalWeightKg), c.kg);
        EXPECT_EQ(shown(list.table(), 0, ColTotalWeightLbs), c.lbs);
    }
    WeightList list;
    addRow(list, std::int32_t{4}, 12.5);
    // The stored pounds keep full precision; only the display rounds to two decimals.
    EXPECT_NEAR(std::get<double>(list.table().recordAt(0)[ColTotalWeightLbs]), 110.231131, 1e-9);
}

TEST(WeightList, TotalTooLargeToHoldIsLeftEmpty)
{
    WeightList list;
    // 1000 x max overflows, so both totals stay empty, and the footer's kilogram number is then
    // blank between "Total:" and "Kg".
    addRow(list, std::int32_t{1000}, std::numeric_limits<double>::max());
    EXPECT_TRUE(isEmpty(list.table().recordAt(0)[ColTotalWeightKg]));
    EXPECT_TRUE(isEmpty(list.table().recordAt(0)[ColTotalWeightLbs]));
    EXPECT_EQ(list.footer().kilograms, "Total:  Kg");
}

TEST(WeightList, FooterTexts)
{
    struct Row {
        std::int32_t quantity;
        double weight;
    };
    struct Case {
        std::vector<Row> rows;
        const char* quantity;
        const char* kg;
        const char* lbs;
    };
    // An empty list gives three empty texts, and a zero weight sum shows a blank number. 0.5 is
    // shown as ".5" with no leading zero. 120 kg is about 264.55 lbs, shown as 264.6.
    const Case cases[] = {
        {{}, "", "", ""},
        {{{4, 12.5}, {2, 0.3}}, "Qty of Device(s): 6", "Total: 50.6 Kg", "Total: 111.6 Lbs"},
        {{{3, 0.0}, {1, 0.0}}, "Qty of Device(s): 4", "Total:  Kg", "Total:  Lbs"},
        {{{1, 0.5}}, "Qty of Device(s): 1", "Total: .5 Kg", "Total: 1.1 Lbs"},
        {{{12, 10.0}}, "Qty of Device(s): 12", "Total: 120 Kg", "Total: 264.6 Lbs"},
    };
    for (const Case& c : cases) {
        WeightList list;
        for (const Row& r : c.rows)
            addRow(list, r.quantity, r.weight);
        const WeightFooter f = list.footer();
        EXPECT_EQ(f.quantity, c.quantity);
        EXPECT_EQ(f.kilograms, c.kg);
        EXPECT_EQ(f.pounds, c.lbs);
    }
    WeightList list;
    addRow(list, std::int32_t{4}, 12.5);
    addRow(list, std::int32_t{2}, 0.3);
    // The footer takes the decimal separator as an argument, which gives 50,6 rather than 50.6.
    EXPECT_EQ(list.footer(",").kilograms, "Total: 50,6 Kg");
}

TEST(WeightList, SumsAreKeptToFourDecimals)
{
    // 0.00005 kg per row would add up to 0.5 in binary; taken to four
    // decimals (half to even) each row counts 0.
    WeightList list;
    for (int i = 0; i < 10000; ++i)
        list.table().appendRecord([&] {
            Record r = list.table().newRecord();
            r[ColQuantity] = std::int32_t{1};
            r[ColWeight] = 0.00005;
            return r;
        }());
    // Every row counts 0 kg after rounding, while each quantity of 1 still adds up to 10000.
    EXPECT_EQ(list.totals().kilograms, 0.0);
    EXPECT_EQ(list.totals().quantity, 10000.0);
}

TEST(WeightList, CatalogueFixtureStartsARowInEditing)
{
    RecordTable fixtures(catalogue::fixtureFields(catalogue::DipSwitchOrder::UseFirst), "TableFixtureMerge2");
    // An empty fixture table gives no current item.
    EXPECT_FALSE(currentWeightItem(fixtures));
    Record f = fixtures.newRecord();
    f[fixtures.requireIndex(catalogue::fixture::FixtureName)] = std::string("Wash 575");
    f[fixtures.requireIndex(catalogue::fixture::Manufacturer)] = std::string("Acme");
    fixtures.appendRecord(f);
    const auto item = currentWeightItem(fixtures);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fixtureName, "Wash 575");
    EXPECT_EQ(item->manufacturer, "Acme");
    // A fixture with no weight in the catalogue gives 0.0, not an empty value.
    EXPECT_EQ(item->weight, 0.0); // no weight in the catalogue

    WeightList list;
    list.startItem(*item);
    // startItem leaves the new row unposted, in Insert state, so the caller can still edit it;
    // post is what stores it and its totals.
    EXPECT_EQ(list.table().state(), TableState::Insert);
    list.table().post();
    const Record& r = list.table().recordAt(0);
    // A row started from a fixture gets quantity 1.
    EXPECT_EQ(std::get<std::int32_t>(r[ColQuantity]), 1);
    EXPECT_EQ(std::get<std::string>(r[ColFixtureName]), "Wash 575");
    EXPECT_EQ(std::get<double>(r[ColWeight]), 0.0);
    EXPECT_EQ(std::get<double>(r[ColTotalWeightKg]), 0.0);
    // A zero kilogram sum shows as a blank number in the footer.
    EXPECT_EQ(list.footer().kilograms, "Total:  Kg");
}

} // namespace
