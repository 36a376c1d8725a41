#pragma once

#include "table/ListKind.h"
#include "table/RecordTable.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// DMX list files (".TVD"): the list table in the table-file format, all 14
// fields, the list's description riding on the first row's ReportName.
namespace tvx::dmx {

inline constexpr std::string_view kDmxListExtension = "TVD";

struct DmxListDialog {
    std::string_view title;
    std::string_view filter;
    std::string_view defaultExtension;
};
DmxListDialog saveDmxListDialog();
DmxListDialog openDmxListDialog();

// The DMX list as the list windows know it: dialogs and messages.
const ListKind& dmxListKind();

// The name the save dialog proposes: the description plus ".TVD".
std::string proposedDmxListFileName(std::string_view description);

// Puts the description on the list's first row (the list keeps it there).
// An empty list is left as it is.
void storeDescription(RecordTable& table, std::string_view description);

// Writes the whole list (every row, in the list's order) to the file through
// a temporary file. The description is not touched here: call
// storeDescription first where the save does so. A list without rows is
// written as one row holding only the description when there is one, so the
// description survives. Failure: FileError with dmxmsg::CannotSave.
void saveDmxListFile(const std::filesystem::path& path, const RecordTable& table, std::string_view description = {});

struct DmxListLoad {
    std::size_t rowsAdded = 0;
    std::string description; // the first row's ReportName
    // Set when numbers outside their ranges were brought into range.
    std::optional<std::string> rangeMessage;
    // The table-file reader's message when a bad value stopped the load; the
    // rows read before it were added.
    std::optional<std::string> readError;
};

// Appends the file's rows to the list (which is not emptied). Numbers
// outside the window's ranges are brought into range and reported:
// "# of Ch" 1..512, "Virtual Addr" 1..65536, "Port" 1..128, "Fixture Addr."
// 1..512, "Channel" 1..65536. Each row's "Address Range" and "DIP Switch
// Setting" are derived again from its address, channel count and flags (the
// DIP-switch text is empty for a row that does not use DIP switches). A file
// whose only row holds nothing but the description adds no row. A bad value
// stops the load (readError); the rows read before it are added. A file that
// cannot be read throws FileError.
DmxListLoad loadDmxListFile(const std::filesystem::path& path, RecordTable& table);

// The message naming the file and the columns that were brought into range.
std::string rangeClampMessage(std::string_view fileName, std::string_view columns);

// Whether a row holds only the list's description.
bool holdsOnlyDescription(const Record& row);

} // namespace tvx::dmx
