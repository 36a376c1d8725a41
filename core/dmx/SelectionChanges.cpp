/*
 * Applies one field change to each of several selected DMX list rows. changeRows does the work: it
 * walks the given record ids, edits and posts each row separately, and restores the previously
 * current row even when a change fails. The public apply functions only clamp their input and
 * supply a lambda that writes the row's fields. They act only when more than one row is selected.
 */
#include "dmx/SelectionChanges.h"

#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"
#include "dmx/PatchValues.h"

namespace tvx::dmx {

using namespace dmxl;

void changeRows(RecordTable& table, const std::vector<RecordId>& ids, const RowChange& change,
                const RowProgress& progress)
{
    // A pending edit is posted first so that moving to other rows does not carry it into them.
    if (table.state() != TableState::Browse)
        table.post();
    const RecordId current = table.currentId();
    const std::size_t count = ids.size();
    try {
        for (std::size_t k = 0; k < count; ++k) {
            // The progress callback receives positions 0 to count-1 and is called before each row,
            // including rows that are skipped.
            if (progress)
                progress(k, count);
            // Ids whose rows no longer exist are skipped without an error.
            if (!table.moveToId(ids[k]))
                continue;
            table.edit();
            try {
                change(table);
                table.post();
            } catch (...) {
                table.cancel();
                throw;
            }
        }
    } catch (...) {
        table.moveToId(current);
        throw;
    }
    table.moveToId(current);
}

namespace {

void changeSelection(RecordTable& table, const std::vector<RecordId>& ids, const RowChange& change,
                     const RowProgress& progress)
{
    // With one or no rows selected nothing is written, because the edit boxes are applied to a
    // single row elsewhere.
    if (changesSelection(ids.size()))
        changeRows(table, ids, change, progress);
}

} // namespace

void applyPortToSelection(RecordTable& table, const std::vector<RecordId>& ids, int port, const RowProgress& progress)
{
    // The port is clamped once, outside the loop, so every row gets the same port.
    const int p = clampTo(port, kMinPort, kMaxPort);
    changeSelection(
        table, ids,
        [p](RecordTable& t) {
            t.setField(ColPort, p);
            // Each row keeps its own fixture address, and only its virtual address is recomputed
            // for the new port.
            t.setField(ColVirtualAddress, CalcVirtualAddress(intField(t.currentRecord(), ColFixtureAddress), p));
        },
        progress);
}

void applyChannelToSelection(RecordTable& table, const std::vector<RecordId>& ids, int channel,
                             const RowProgress& progress)
{
    const int c = clampTo(channel, kMinChannel, kMaxChannel);
    changeSelection(table, ids, [c](RecordTable& t) { t.setField(ColChannel, c); }, progress);
}

void applyNameToSelection(RecordTable& table, const std::vector<RecordId>& ids, const std::string& name,
                          const RowProgress& progress)
{
    // The lambda holds a reference to name; this is fine because changeRows runs it before
    // returning.
    changeSelection(table, ids, [&name](RecordTable& t) { t.setField(ColFixtureName, name); }, progress);
}

void applyManufacturerToSelection(RecordTable& table, const std::vector<RecordId>& ids,
                                  const std::string& manufacturer, const RowProgress& progress)
{
    changeSelection(table, ids, [&manufacturer](RecordTable& t) { t.setField(ColManufacturer, manufacturer); },
                    progress);
}

void applyOffsetToSelection(RecordTable& table, const std::vector<RecordId>& ids, bool offsetByOne,
                            const RowProgress& progress)
{
    changeSelection(
        table, ids,
        [offsetByOne](RecordTable& t) {
            // Each row's own UseDipSwitch flag and address decide its DIP-switch text, so rows
            // without DIP switches get an empty text.
            const Record& row = t.currentRecord();
            t.setField(ColAddressMinusOne, offsetByOne);
            t.setField(ColDipSwitchSetting, rowDipSwitchSetting(boolField(row, ColUseDipSwitch),
                                                                intField(row, ColFixtureAddress), offsetByOne));
        },
        progress);
}

void offsetCheckBoxChanged(PatchValues& values, RecordTable& table, const std::vector<RecordId>& selected,
                           bool offsetByOne, OffsetChange source, const RowProgress& progress)
{
    // The patch values always take the new state, whatever the source.
    setOffset(values, offsetByOne);
    // Only a user click writes rows, and changeSelection still requires more than one selected
    // row.
    if (source == OffsetChange::UserClick)
        applyOffsetToSelection(table, selected, offsetByOne, progress);
}

} // namespace tvx::dmx
