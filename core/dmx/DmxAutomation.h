#pragma once

#include "dmx/PatchValues.h"
#include "dmx/SelectionChanges.h"
#include "table/RecordTable.h"

#include <cstddef>
#include <optional>
#include <vector>

// Placing many rows at once: Add Multiple appends a run of identical fixtures
// with consecutive IDs and addresses, Auto Address readdresses rows one after
// the other, Auto Channel renumbers their user channels. Each is planned by a
// pure function and then written into the list.
namespace tvx::dmx {

// ---------------------------------------------------------------- Add Multiple

struct AddMultipleStart {
    int count = 1;
    int startId = 1;
    int startAddress = 1;
    int startPort = 1;
};

// Where the next run starts: stored back into the dialog's values.
struct AddMultipleContinuation {
    int startId = 1;
    int startAddress = 1;
    int startPort = 1;
    friend bool operator==(const AddMultipleContinuation&, const AddMultipleContinuation&) = default;
};

struct AddMultiplePlan {
    // The values each new row is written from, in order.
    std::vector<PatchValues> rows;
    AddMultipleContinuation continuation;
    // The current patch values afterwards: at the continuation, with the
    // last written ID.
    PatchValues finalValues;
    // The run stopped before a fixture that would need port 129.
    bool stoppedAtLastPort = false;
};

// `values` gives N, the Channel, the offset flag and the catalogue flags.
// Each fixture gets the ID zero-padded to 4 digits; one whose channels would
// run past 512 starts at address 1 of the next port. The continuation follows
// the next-port rule too, so the next run's first fixture fits.
AddMultiplePlan planAddMultiple(const PatchValues& values, const AddMultipleStart& start);

// Appends the planned rows at the end of the list (PostEditFields for each)
// and leaves `values` at the plan's final values. Returns the plan. A failed
// post stops the run and passes the error on; the rows written stay.
AddMultiplePlan addMultiple(RecordTable& table, PatchValues& values, const RowTexts& texts,
                            const AddMultipleStart& start, const RowProgress& progress = {});

// ---------------------------------------------------------------- Auto Address

struct AutoAddressRow {
    bool holdsFixture = true; // a row with no channel count (only a description) is left alone
    int channelCount = 1;
    bool addressMinusOne = false;
    bool useDipSwitch = false;
};

struct RowAddress {
    int virtualAddress = 1;
    int port = 1;
    int address = 1;
    std::string addressRange;
    Value dipSwitchSetting; // empty for a row that does not use DIP switches
    bool addressMinusOne = false;
};

struct AutoAddressPlan {
    // One entry per input row up to where the run stopped; nullopt for a row
    // that is left alone.
    std::vector<std::optional<RowAddress>> rows;
    bool stoppedAtLastPort = false; // rows after rows.size() would need port 129
};

// From (start address, start port), each row in turn: one that does not fit
// before 512 moves to address 1 of the next port; the next row follows its
// last channel.
AutoAddressPlan planAutoAddress(const std::vector<AutoAddressRow>& rows, int startAddress, int startPort);

struct AutoAddressResult {
    std::size_t rowsAddressed = 0;
    std::size_t rowsGiven = 0;
    bool stoppedAtLastPort = false;
};

// Writes the plan into the rows `ids` names (in that order) and leaves
// `values` with the last addressed row's N, V, P, A, texts and flags. The
// current row is restored.
AutoAddressResult autoAddress(RecordTable& table, const std::vector<RecordId>& ids, int startAddress, int startPort,
                              PatchValues& values, const RowProgress& progress = {});

// ---------------------------------------------------------------- Auto Channel

struct AutoChannelPlan {
    std::vector<int> channels; // one per row up to where the run stopped
    bool stoppedAtLastChannel = false;
};

// start, start + step, ...; stops before a channel past 65536.
AutoChannelPlan planAutoChannel(std::size_t rowCount, int startChannel, int increment);

struct AutoChannelResult {
    std::size_t rowsNumbered = 0;
    std::size_t rowsGiven = 0;
    bool stoppedAtLastChannel = false;
};

AutoChannelResult autoChannel(RecordTable& table, const std::vector<RecordId>& ids, int startChannel, int increment,
                              const RowProgress& progress = {});

// "All" in the dialog: every row of the list in its current order.
std::vector<RecordId> allRows(const RecordTable& table);

} // namespace tvx::dmx
