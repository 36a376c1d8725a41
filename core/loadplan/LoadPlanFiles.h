#pragma once

#include "loadplan/TruckLoad.h"
#include "loadplan/WeightList.h"
#include "table/ListKind.h"

#include <filesystem>
#include <string>
#include <string_view>

// List files of the weight list (".TVW") and the truck list (".TLL"): the
// list table in the table-file format, the description riding on the first
// row's ReportName.
namespace tvx::loadplan {

inline constexpr std::string_view kWeightListExtension = "TVW";
inline constexpr std::string_view kTruckListExtension = "TLL";

struct ListDialog {
    std::string_view title;
    std::string_view filter;
    std::string_view defaultExtension;
};
ListDialog weightSaveDialog();
ListDialog weightOpenDialog();
ListDialog truckSaveDialog();
ListDialog truckOpenDialog();

// What the list-window base needs to know about the two lists: dialog
// texts and messages.
const ListKind& weightListKind();
const ListKind& truckListKind();

// The name a save dialog proposes: the description plus "." and the extension.
std::string proposedFileName(std::string_view description, std::string_view extension);

// The list's description: the first row's ReportName ("" without rows).
std::string listDescription(const RecordTable& table, std::size_t reportNameField);
// Makes the first row current and writes the description into its
// ReportName when it differs. Nothing happens on an empty list.
void storeListDescription(RecordTable& table, std::size_t reportNameField, std::string_view description);

// Saves the list after storing the description on its first row. Failure:
// FileError with the list's "Cannot save" message; the file stays as it was.
void saveWeightListFile(const std::filesystem::path& path, WeightList& list, std::string_view description);
void saveTruckListFile(const std::filesystem::path& path, TruckList& list, std::string_view description);

// Appends the file's rows to the list (which is not emptied), makes the first
// row current and returns the description it carries. The truck list is then
// calculated again with its measurement system. Read errors are thrown as the
// table-file reader throws them; the rows read before stay in the list.
std::string loadWeightListFile(const std::filesystem::path& path, WeightList& list);
std::string loadTruckListFile(const std::filesystem::path& path, TruckList& list);

} // namespace tvx::loadplan
