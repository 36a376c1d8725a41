#pragma once

#include <string>
#include <string_view>

// Every text the electrical load list shows in a message box, in one place.
namespace tvx::electrical::loadlistmsg {

inline constexpr std::string_view SelectWorkingVoltage = "Select a working voltage";
inline constexpr std::string_view ListAlreadyEmpty = "List already empty";
inline constexpr std::string_view ConfirmClearList = "Are you sure you want to clear the list?";
inline constexpr std::string_view ConfirmClearCurrentList = "Do you want to clear the current list?";
inline constexpr std::string_view CannotSave =
    "Cannot save the Electrical Load List, this file must be already open by another application";
inline constexpr std::string_view ConfirmSaveOnClose = "Do you want to save the Electrical Load list?";

// A failed post, edit or delete of the list table starts with this, followed
// by the table's name and the error text (tvx::listTableError).
inline constexpr std::string_view TableErrorPrefix = "An Unexpected error occured in the Electrical Load list Database ";

} // namespace tvx::electrical::loadlistmsg
