#pragma once

#include <string>
#include <string_view>

// Every text the weight list, the truck list and the road-case window show in
// a message box, in one place.
namespace tvx::loadplan::msg {

inline constexpr std::string_view ListAlreadyEmpty = "List already empty";
inline constexpr std::string_view ConfirmClearList = "Are you sure you want to clear the list?";
inline constexpr std::string_view ConfirmClearCurrentList = "Do you want to clear the current list?";

inline constexpr std::string_view UseRoadCaseDatabase = "Use the RoadCase Database to edit this record";

inline constexpr std::string_view WeightCannotSave =
    "Cannot save the Weight Load List, this file must be already open by another application";
inline constexpr std::string_view WeightConfirmSaveOnClose = "Do you want to save the Weight Load list?";

inline constexpr std::string_view TruckCannotSave =
    "Cannot save the Truck Load List, this file must be already open by another application";
inline constexpr std::string_view TruckConfirmSaveOnClose = "Do you want to save the Truck Load && Volume list?";

// A failed edit, post or delete of a list row (and, for the truck list, a
// failed add or recalculation): the prefix (its trailing blank included), the
// table's name, then the error text on its own line.
inline constexpr std::string_view WeightTableErrorPrefix = "An Unexpected error occured in the Weight Load list Database ";
inline constexpr std::string_view TruckTableErrorPrefix = "An Unexpected error occured in the Truck Load list Database ";

inline std::string weightTableError(std::string_view tableName, std::string_view errorText)
{
    std::string text(WeightTableErrorPrefix);
    text += tableName;
    text += '\n';
    text += errorText;
    return text;
}

inline std::string truckTableError(std::string_view tableName, std::string_view errorText)
{
    std::string text(TruckTableErrorPrefix);
    text += tableName;
    text += '\n';
    text += errorText;
    return text;
}

} // namespace tvx::loadplan::msg
