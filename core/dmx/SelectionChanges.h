#pragma once

#include "table/RecordTable.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Changes the DMX window makes to every selected row at once. They act only
// when more than one row is selected (with one row the user applies the
// edit boxes to it); the row that was current stays current.
namespace tvx::dmx {

struct PatchValues;

// Called with (position, count) while rows are changed, for a progress bar.
using RowProgress = std::function<void(std::size_t position, std::size_t count)>;

// Whether an edit box change also changes the selected rows.
inline bool changesSelection(std::size_t selectedCount) { return selectedCount > 1; }

// Edits each row `ids` names in turn: `change` receives the table with the
// row in its edit buffer. The current row is restored afterwards; rows that
// no longer exist are skipped. Every row is posted on its own, so a grid
// keeps its selection. A failed post cancels that row's edit and passes the
// error on.
using RowChange = std::function<void(RecordTable& table)>;
void changeRows(RecordTable& table, const std::vector<RecordId>& ids, const RowChange& change,
                const RowProgress& progress = {});

// Port typed: each row gets Port = P and Virtual Address = its own Fixture
// Address + (P - 1) * 512; addresses, ranges and DIP-switch texts stay.
void applyPortToSelection(RecordTable& table, const std::vector<RecordId>& ids, int port,
                          const RowProgress& progress = {});
void applyChannelToSelection(RecordTable& table, const std::vector<RecordId>& ids, int channel,
                             const RowProgress& progress = {});
void applyNameToSelection(RecordTable& table, const std::vector<RecordId>& ids, const std::string& name,
                          const RowProgress& progress = {});
void applyManufacturerToSelection(RecordTable& table, const std::vector<RecordId>& ids,
                                  const std::string& manufacturer, const RowProgress& progress = {});

// The user clicked "Dip-Switch Offset by 1": each row gets AddressMinusOne =
// the new state and the DIP-switch text of its own address (empty for a row
// that does not use DIP switches). A refresh of the check box never calls this.
void applyOffsetToSelection(RecordTable& table, const std::vector<RecordId>& ids, bool offsetByOne,
                            const RowProgress& progress = {});

// Who changed the offset check box.
enum class OffsetChange {
    UserClick, // the user clicked it: the selected rows follow
    Refresh    // the boxes were refreshed (a row clicked, Auto Address done): only the values follow
};

// The offset check box changed state: the current patch values take it (and
// the DIP-switch text follows); a user's click with more than one row
// selected also writes the selected rows (applyOffsetToSelection).
void offsetCheckBoxChanged(PatchValues& values, RecordTable& table, const std::vector<RecordId>& selected,
                           bool offsetByOne, OffsetChange source, const RowProgress& progress = {});

} // namespace tvx::dmx
