#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text the DMX address calculator shows in a message box, in one place.
namespace tvx::dmx::dmxmsg {

inline constexpr std::string_view ListAlreadyEmpty = "List already empty";
inline constexpr std::string_view ConfirmClearCurrentList = "Do you want to clear the current list?";
inline constexpr std::string_view ConfirmClearList = "Are you sure you want to clear the list?";
inline constexpr std::string_view ConfirmSaveOnClose = "Do you want to save the DMX address list?";
inline constexpr std::string_view CannotSave =
    "Cannot save the DMX List, this file must be already open by another application";
inline constexpr std::string_view CannotSaveOnClose =
    "Cannot save the DMX address List, this file must be already open by another application";

// A failed add, edit, post or delete of a list row: the prefix, the table's
// name right after it, then the error text on its own line.
inline constexpr std::string_view TableErrorPrefix = "An Unexpected error occured in the DMX address list";
inline std::string tableError(std::string_view tableName, std::string_view errorText)
{
    std::string text(TableErrorPrefix);
    text += tableName;
    text += '\n';
    text += errorText;
    return text;
}

// The next-port rule could not move a fixture: port 128 is the last.
inline constexpr std::string_view FixturePastLastPort =
    "This fixture does not fit on port 128, the last DMX port: its channels run past 512.";

inline std::string addMultipleStopped(std::size_t added, std::size_t asked)
{
    return "Port 128 is the last DMX port: " + std::to_string(added) + " of " + std::to_string(asked) +
           " fixture(s) were added, the others do not fit.";
}

inline std::string autoAddressStopped(std::size_t addressed, std::size_t given)
{
    return "Port 128 is the last DMX port: " + std::to_string(addressed) + " of " + std::to_string(given) +
           " row(s) were addressed, the others were left unchanged.";
}

inline std::string autoChannelStopped(std::size_t numbered, std::size_t given)
{
    return "Channel 65536 is the last channel: " + std::to_string(numbered) + " of " + std::to_string(given) +
           " row(s) were numbered, the others were left unchanged.";
}

} // namespace tvx::dmx::dmxmsg
