#pragma once

#include "table/Field.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The record of the weight load list: one row per item (a quantity of one
// fixture or of a typed-in item).
namespace tvx::loadplan {

inline constexpr std::string_view kWeightListTableName = "TableWeightL";

namespace weightl {

inline constexpr const char* Quantity = "Number of Fixture";
inline constexpr const char* FixtureName = "FixtureName";
inline constexpr const char* Manufacturer = "Manufacturer";
inline constexpr const char* Weight = "Weight";
inline constexpr const char* TotalWeightLbs = "TotalWeightLbs";
inline constexpr const char* TotalWeightKg = "TotalWeightKg";
inline constexpr const char* ReportName = "ReportName";

// Field positions, in table and file order.
enum Column : std::size_t {
    ColQuantity,
    ColFixtureName,
    ColManufacturer,
    ColWeight,
    ColTotalWeightLbs,
    ColTotalWeightKg,
    ColReportName,
    ColumnCount
};

// While editing, the unit weight is shown without its unit.
inline constexpr std::string_view WeightEditFormat = "0.##";

// The list grid shows the kilogram total before the pound total, unlike the
// file; the description column is not shown.
inline constexpr std::array<std::size_t, 6> GridColumns = {ColQuantity,   ColFixtureName,   ColManufacturer,
                                                           ColWeight,     ColTotalWeightKg, ColTotalWeightLbs};

} // namespace weightl

// The seven fields of TableWeightL in file order; the two totals are
// calculated fields (filled on every post and every read).
std::vector<Field> weightListFields();

} // namespace tvx::loadplan
