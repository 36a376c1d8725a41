#pragma once

#include "table/RecordTable.h"

#include <optional>
#include <string>

// Rules of the road-case record (the catalogue table TableRoadCase) that the
// road-case window and the truck list share.
namespace tvx::loadplan {

// Length, width, height and weight take finite numbers of 0 or more.
bool isValidRoadCaseNumber(double value);

// A road case as the truck list receives it: texts as they are, numbers as
// numbers (an empty value stays empty), never the grid's display texts.
struct RoadCaseItem {
    std::string no;
    std::string name;
    std::string description;
    Value length, width, height, weight;
};

// The current record of the road-case catalogue, or nothing.
std::optional<RoadCaseItem> currentRoadCase(const RecordTable& roadCases);

} // namespace tvx::loadplan
