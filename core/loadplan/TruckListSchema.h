#pragma once

#include "table/Field.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The record of the truck load list: one row per kind of road case.
namespace tvx::loadplan {

// The window's own list table; it shares its name with the road-case
// catalogue table but is a different table.
inline constexpr std::string_view kTruckListTableName = "TableRoadCase";

namespace truckl {

inline constexpr const char* Qty = "Qty";
inline constexpr const char* No = "No";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* Length = "Length";
inline constexpr const char* Width = "Width";
inline constexpr const char* Height = "Height";
inline constexpr const char* Weight = "Weight";
inline constexpr const char* TotalVolume = "TotalVolume";
inline constexpr const char* TotalWeight = "TotalWeight";
inline constexpr const char* ReportName = "ReportName";

enum Column : std::size_t {
    ColQty,
    ColNo,
    ColName,
    ColDescription,
    ColLength,
    ColWidth,
    ColHeight,
    ColWeight,
    ColTotalVolume,
    ColTotalWeight,
    ColReportName,
    ColumnCount
};

// Every number column is shown with this mask.
inline constexpr std::string_view NumberFormat = "#.##";

} // namespace truckl

// The eleven fields in file order. Name and Description hold 50 characters,
// as in the road-case catalogue, so a copied case is never cut. The file
// header always reads "Total Volume" and "Total Weight"; only the grid titles
// follow the units (TruckUnitTexts).
std::vector<Field> truckListFields();

} // namespace tvx::loadplan
