#pragma once

#include "rigging/RigCalculation.h"
#include "rigging/RigDisplay.h"
#include "rigging/RigEditing.h"
#include "rigging/RiggingListSchema.h"
#include "table/ListKind.h"
#include "table/RecordTable.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rigging point list's operations on its table (TableRigging): taking the
// calculator's values into a row, sending a row back, deleting, clearing, the
// report name on the first row, and the ".Rig" list files.
namespace tvx::rigging {

// Every text the rigging point list shows in a message box or file dialog.
namespace riglistmsg {
inline constexpr std::string_view ListAlreadyEmpty = "List already empty";
inline constexpr std::string_view ConfirmClearList = "Are you sure you want to clear the list?";
inline constexpr std::string_view ConfirmClearCurrentList = "Do you want to clear the current list?";
inline constexpr std::string_view CannotSave =
    "Cannot save the Rigging Point List, this file must be already open by another application";
inline constexpr std::string_view ConfirmSaveOnClose = "Do you want to save the Rigging Point list?";
inline constexpr std::string_view OpenTitle = "Open Rigging Points List";
inline constexpr std::string_view SaveTitle = "Save Rigging Points List";
inline constexpr std::string_view Filter = "Rigging Point List (*.Rig)|*.Rig|All (*.*)|*.*";
inline constexpr std::string_view Extension = "Rig";
inline constexpr std::string_view TableErrorPrefix = "An Unexpected error occured in the Rigging Point list Database ";
inline constexpr std::string_view ExportFilter = "CSV|*.CSV";
} // namespace riglistmsg

// The rigging point list as the list-window base sees it: its dialogs and
// messages.
const ListKind& riggingListKind();

// The name a new row gets when Get finds it unnamed.
inline constexpr std::string_view kNewPointName = "Point: ";

// What the calculator shows at the moment of Get / Add: its mode, inputs and
// the result texts as they stand (with the window's decimal separator).
struct RigSnapshot {
    RigMode mode = RigMode::Bridle;
    RigInputs inputs;
    std::string availableHeight, angleTotal, angleA, angleB, bx1;
    std::string loadA, loadAy, loadAx, loadB, loadBy, loadBx;
};
RigSnapshot makeSnapshot(RigMode mode, const RigInputs& inputs, const RigDisplay& shown);

// The number the next new row gets: one above the highest in the list.
std::int32_t nextPointNumber(const RecordTable& table);

// Get: the calculator's values into the current row (an empty list gets a
// new row). An unnamed row is named "Point: ". When the results cannot be
// read as numbers (the calculator shows "N/A"), the row gets empty result
// fields and "N/A" in its three angle fields, never stale numbers.
void getPointValues(RecordTable& table, const RigSnapshot& shown, std::string_view decimalSeparator = ".");

// Add: a new row at the end holding the calculator's values (as Get).
void addPoint(RecordTable& table, const RigSnapshot& shown, std::string_view decimalSeparator = ".");

// Send: what the calculator receives from the current row, in the order the
// values are set (each set recalculates). Nothing when the list is empty or
// the row has no name. Bridle rows send Ay, Ax, By, Ax1, TM, Height1, Stage
// and the load; position rows LegB, LegA, Ay, Ax, By, TM, Stage and the load.
struct SendStep {
    RigField field;
    double value;
};
struct SendValues {
    RigMode mode = RigMode::Bridle;
    std::vector<SendStep> steps;
};
std::optional<SendValues> sendPointValues(const RecordTable& table);

// Delete the current row. `deleted` false: the list was empty ("List already
// empty"). `nowEmpty`: the last row went (the list's modified flag clears).
// Afterwards the report name is kept on the first row; an emptied list does
// not get a row back just for the name (it could then never be emptied by
// deleting).
struct DeleteOutcome {
    bool deleted = false;
    bool nowEmpty = false;
};
DeleteOutcome deleteCurrentPoint(RecordTable& table, std::string_view reportName);

// Clear list: every row goes (after the user confirmed
// riglistmsg::ConfirmClearList); the list's modified flag clears and the
// report-name field is emptied by the window.
void clearPoints(RecordTable& table);

// The report name rides on the first row. Storing it into an empty list adds
// a row holding only the name (unless the name is empty too).
void storeReportName(RecordTable& table, std::string_view reportName);
std::string reportNameOf(const RecordTable& table);

// The save dialog's proposal: the report name followed by ".Rig".
std::string proposedRigFileName(std::string_view reportName);

// Saves the list with the report name on its first row. Any failure throws
// FileError with riglistmsg::CannotSave; the old file stays as it was.
void saveRiggingFile(const std::filesystem::path& path, RecordTable& table, std::string_view reportName);

// CSV export: the same columns and bytes.
void exportRiggingCsv(const std::filesystem::path& path, const RecordTable& table);

// Appends the file's rows to the list (which is never emptied here). Rows
// loaded into an empty list keep their numbers; rows appended after existing
// ones are numbered after them. Read errors are thrown as the table-file
// reader throws them; the rows read before the bad line stay in the list.
std::size_t loadRiggingFile(const std::filesystem::path& path, RecordTable& table);

} // namespace tvx::rigging
