#pragma once

#include "loadplan/WeightListSchema.h"
#include "table/RecordTable.h"

#include <optional>
#include <string>
#include <string_view>

// The weight load list: items with a quantity and a unit weight in
// kilograms, their totals in kilograms and pounds, and the list's sums.
namespace tvx::loadplan {

// The row calculation (the list's record calculator): TotalWeightKg =
// quantity x weight, TotalWeightLbs = quantity x weight x 2.20462262. An
// empty quantity or weight counts as 0; a product too large to hold leaves
// the total empty.
void calculateWeightRow(Record& record);

// The sums of quantity, kilogram total and pound total over every row, each
// value taken to four decimals.
struct WeightTotals {
    std::size_t rowCount = 0;
    double quantity = 0;
    double kilograms = 0;
    double pounds = 0;
};
WeightTotals computeWeightTotals(const RecordTable& table);

// The footer texts under "Fixture Name", "Total Weight (Kg)" and
// "Total Weight (Lbs)"; all empty for a list without rows.
struct WeightFooter {
    std::string quantity;
    std::string kilograms;
    std::string pounds;
};
WeightFooter weightFooterTexts(const WeightTotals& totals, std::string_view decimalSeparator = ".");

// What a catalogue fixture brings to the list.
struct WeightItem {
    std::string fixtureName;
    std::string manufacturer;
    double weight = 0; // kilograms; a fixture without a weight gives 0
};

// The current record of a fixture table (the merged catalogue), or nothing.
std::optional<WeightItem> currentWeightItem(const RecordTable& fixtures);

class WeightList {
public:
    WeightList();
    WeightList(const WeightList&) = delete;
    WeightList& operator=(const WeightList&) = delete;

    RecordTable& table() { return table_; }
    const RecordTable& table() const { return table_; }

    // Appends a row with quantity 1 and the item's name, manufacturer and
    // weight; the row stays in the edit buffer until it is posted (the user
    // moves to another row).
    void startItem(const WeightItem& item);

    WeightTotals totals() const { return computeWeightTotals(table_); }
    WeightFooter footer(std::string_view decimalSeparator = ".") const
    {
        return weightFooterTexts(totals(), decimalSeparator);
    }

private:
    RecordTable table_;
};

} // namespace tvx::loadplan
