/*
 * Plans and writes the bulk placements: each plan function computes rows from plain values without
 * touching a table, and the matching writer reads its input from the table, runs the plan and
 * writes the result back. The Auto Address and Auto Channel writers first post any pending edit.
 * They then resolve the given ids to rows still present, and hand each row its planned values by
 * record id through changeRows. Add Multiple appends through addRow instead. Each writer also
 * reports how far the run got, and two of them update the caller's patch values.
 */
#include "dmx/DmxAutomation.h"

#include "dmx/DipSwitch.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"

#include <algorithm>
#include <unordered_map>

namespace tvx::dmx {

using namespace dmxl;

namespace {

// Moves (V, P, A) to address 1 of the port after P.
void toNextPort(int& virtualAddress, int& port, int& address)
{
    // port * 512 + 1 is address 1 of the port after P; for P = 2 it is V = 1025, which gives port
    // 3, address 1.
    virtualAddress = port * kChannelsPerPort + 1;
    port = CalcPort(virtualAddress);
    address = CalcFixtureAddress(virtualAddress, port);
}

void place(PatchValues& v, int virtualAddress, int port, int address)
{
    v.virtualAddress = virtualAddress;
    v.port = port;
    v.address = address;
    // The texts are recalculated only after all three fields are set, so they follow the new
    // place.
    recalculateTexts(v);
}

} // namespace

AddMultiplePlan planAddMultiple(const PatchValues& values, const AddMultipleStart& start)
{
    AddMultiplePlan plan;
    PatchValues v = values;
    // Clamping N to at least 1 keeps the virtual address moving forward on every pass of the loop
    // below.
    v.channelCount = clampTo(v.channelCount, kMinChannelCount, kMaxChannelCount);
    const int n = v.channelCount;
    // A negative count is treated as 0, which plans no rows.
    const int count = std::max(start.count, 0);
    int id = start.startId;
    int port = clampTo(start.startPort, kMinPort, kMaxPort);
    int address = clampTo(start.startAddress, kMinAddress, kMaxAddress);
    int virtualAddress = CalcVirtualAddress(address, port);

    for (int k = 0; k < count; ++k) {
        // Address 510 with N = 4 ends at 513, so that fixture moves to address 1 of the next port;
        // on port 128 the run stops instead.
        if (!fitsInPort(address, n)) {
            if (port >= kMaxPort) {
                plan.stoppedAtLastPort = true;
                break;
            }
            toNextPort(virtualAddress, port, address);
        }
        // A fixture ending at channel 512 of port 128 leaves V = 65537, which gives port 129 and
        // address 1. That address fits, so only this check stops the run.
        if (port > kMaxPort) { // the previous fixture ended at channel 512 of port 128
            plan.stoppedAtLastPort = true;
            break;
        }
        // The ID itself is not clamped; 7 becomes "0007", and an ID with more than 4 digits keeps
        // all of them.
        v.fixtureId = zeroPadded(id, kFixtureIdDigits);
        place(v, virtualAddress, port, address);
        plan.rows.push_back(v);
        ++id;
        virtualAddress += n;
        // Port and address are derived from V, so a fixture ending exactly at 512 puts the next
        // one at address 1 of the next port.
        port = CalcPort(virtualAddress);
        address = CalcFixtureAddress(virtualAddress, port);
    }

    // The continuation: the next fixture's place, moved on as the next-port
    // rule would move it. Past the last port it stays at the end of port 128.
    if (port > kMaxPort) {
        // Pinned to the last channel of port 128, so the stored start stays inside the dialog's
        // ranges.
        port = kMaxPort;
        address = kMaxAddress;
    } else if (!fitsInPort(address, n) && port < kMaxPort) {
        toNextPort(virtualAddress, port, address);
    }
    // Recomputed because the pinning above can change address and port without changing V.
    virtualAddress = CalcVirtualAddress(address, port);
    plan.continuation = {id, address, port};
    place(v, virtualAddress, port, address);
    // With no row written, the input ID is kept, so the final values never show an ID that was not
    // written.
    if (!plan.rows.empty())
        v.fixtureId = plan.rows.back().fixtureId;
    else
        v.fixtureId = values.fixtureId;
    plan.finalValues = v;
    return plan;
}

AddMultiplePlan addMultiple(RecordTable& table, PatchValues& values, const RowTexts& texts,
                            const AddMultipleStart& start, const RowProgress& progress)
{
    AddMultiplePlan plan = planAddMultiple(values, start);
    const std::size_t count = plan.rows.size();
    for (std::size_t k = 0; k < count; ++k) {
        // The callback sees the index of the row about to be written and the total, before that
        // row is added.
        if (progress)
            progress(k, count);
        addRow(table, plan.rows[k], texts);
    }
    // If addRow throws, this assignment is never reached and values keep their earlier content.
    values = plan.finalValues;
    return plan;
}

AutoAddressPlan planAutoAddress(const std::vector<AutoAddressRow>& rows, int startAddress, int startPort)
{
    AutoAddressPlan plan;
    // The running address and port are carried from row to row; rows left alone do not advance
    // them.
    int a = clampTo(startAddress, kMinAddress, kMaxAddress);
    int port = clampTo(startPort, kMinPort, kMaxPort);
    for (const AutoAddressRow& row : rows) {
        if (!row.holdsFixture) {
            plan.rows.emplace_back();
            continue;
        }
        const int n = clampTo(row.channelCount, kMinChannelCount, kMaxChannelCount);
        int p = port;
        int address = a;
        // Because N is at most 512, address 1 always fits. Address 509 with N = 8 ends at 516, so
        // the row moves to the next port and the following row starts at 9.
        if (!fitsInPort(a, n)) {
            p = port + 1;
            address = 1;
            a = 1;
        }
        // Breaking here leaves plan.rows shorter than the input, which tells the caller where the
        // run ended.
        if (p > kMaxPort) {
            plan.stoppedAtLastPort = true;
            break;
        }
        RowAddress r;
        r.port = p;
        r.address = address;
        r.virtualAddress = CalcVirtualAddress(address, p);
        r.addressRange = CalcAddressRangeString(address, n);
        r.dipSwitchSetting = rowDipSwitchSetting(row.useDipSwitch, address, row.addressMinusOne);
        r.addressMinusOne = row.addressMinusOne;
        plan.rows.emplace_back(std::move(r));
        // The port move is committed only after the row is known to fit within port 128.
        port = p;
        a += n;
    }
    return plan;
}

namespace {

// The rows `ids` names, in that order; ids no longer in the table are dropped.
std::vector<const Record*> rowsOf(const RecordTable& table, const std::vector<RecordId>& ids)
{
    // A map from id to row lets each requested id be found without a scan of the whole table; an
    // id given twice yields its row twice.
    std::unordered_map<RecordId, const Record*> byId;
    for (const Record& r : table.physicalRecords())
        byId.emplace(r.id, &r);
    std::vector<const Record*> rows;
    rows.reserve(ids.size());
    for (RecordId id : ids) {
        const auto it = byId.find(id);
        if (it != byId.end())
            rows.push_back(it->second);
    }
    return rows;
}

} // namespace

AutoAddressResult autoAddress(RecordTable& table, const std::vector<RecordId>& ids, int startAddress, int startPort,
                              PatchValues& values, const RowProgress& progress)
{
    if (table.state() != TableState::Browse)
        table.post();
    std::vector<RecordId> present;
    std::vector<AutoAddressRow> input;
    std::vector<bool> defaultOffsets;
    // present, input and defaultOffsets are filled in step, so one index names the same row in
    // each.
    for (const Record* r : rowsOf(table, ids)) {
        present.push_back(r->id);
        defaultOffsets.push_back(boolField(*r, ColDipSwitchOffset));
        AutoAddressRow row;
        // A row whose channel count is empty is treated as holding no fixture and keeps its
        // address.
        row.holdsFixture = !isEmpty((*r)[ColChannelPerFixture]);
        row.channelCount = intField(*r, ColChannelPerFixture);
        row.addressMinusOne = boolField(*r, ColAddressMinusOne);
        row.useDipSwitch = boolField(*r, ColUseDipSwitch);
        input.push_back(row);
    }
    const AutoAddressPlan plan = planAutoAddress(input, startAddress, startPort);

    std::vector<RecordId> targets;
    std::unordered_map<RecordId, const RowAddress*> planned;
    const RowAddress* last = nullptr;
    std::size_t lastIndex = 0;
    // plan.rows lines up with present by index, because the plan emits one entry per input row
    // until it stops.
    for (std::size_t k = 0; k < plan.rows.size(); ++k) {
        if (!plan.rows[k])
            continue;
        targets.push_back(present[k]);
        planned.emplace(present[k], &*plan.rows[k]);
        last = &*plan.rows[k];
        lastIndex = k;
    }
    changeRows(
        table, targets,
        [&planned](RecordTable& t) {
            // Only targets are visited, and each target has an entry in planned, so at() finds it.
            const RowAddress& r = *planned.at(t.currentRecord().id);
            t.setField(ColVirtualAddress, r.virtualAddress);
            t.setField(ColPort, r.port);
            t.setField(ColFixtureAddress, r.address);
            t.setField(ColAddressRange, r.addressRange);
            t.setField(ColDipSwitchSetting, r.dipSwitchSetting);
            t.setField(ColAddressMinusOne, r.addressMinusOne);
        },
        progress);

    AutoAddressResult result;
    result.rowsAddressed = targets.size();
    // rowsGiven counts the rows found in the table, not the ids passed in.
    result.rowsGiven = input.size();
    result.stoppedAtLastPort = plan.stoppedAtLastPort;
    // The patch values change only when at least one row was addressed.
    if (last) {
        const AutoAddressRow& row = input[lastIndex];
        values.addressMinusOne = row.addressMinusOne;
        values.useDipSwitch = row.useDipSwitch;
        // The offset flag comes from the last addressed row's stored DIP offset field.
        values.dipSwitchOffset = defaultOffsets[lastIndex];
        values.channelCount = clampTo(row.channelCount, kMinChannelCount, kMaxChannelCount);
        place(values, last->virtualAddress, last->port, last->address);
    }
    return result;
}

AutoChannelPlan planAutoChannel(std::size_t rowCount, int startChannel, int increment)
{
    AutoChannelPlan plan;
    // long long keeps c += step from overflowing. Start 65530 with step 4 gives 65530 and 65534,
    // then 65538 ends the run.
    long long c = clampTo(startChannel, kMinChannel, kMaxChannel);
    // An increment of 0 or less is treated as 1.
    const long long step = std::max(increment, 1);
    for (std::size_t k = 0; k < rowCount; ++k) {
        if (c > kMaxChannel) {
            plan.stoppedAtLastChannel = true;
            break;
        }
        plan.channels.push_back(static_cast<int>(c));
        c += step;
    }
    return plan;
}

AutoChannelResult autoChannel(RecordTable& table, const std::vector<RecordId>& ids, int startChannel, int increment,
                              const RowProgress& progress)
{
    if (table.state() != TableState::Browse)
        table.post();
    std::vector<RecordId> present;
    for (const Record* r : rowsOf(table, ids))
        present.push_back(r->id);
    const AutoChannelPlan plan = planAutoChannel(present.size(), startChannel, increment);
    // present is cut to the planned length, so rows past the last channel are not written.
    present.resize(plan.channels.size());
    std::unordered_map<RecordId, int> channelOf;
    for (std::size_t k = 0; k < present.size(); ++k)
        channelOf.emplace(present[k], plan.channels[k]);
    changeRows(
        table, present, [&channelOf](RecordTable& t) { t.setField(ColChannel, channelOf.at(t.currentRecord().id)); },
        progress);
    AutoChannelResult result;
    result.rowsNumbered = plan.channels.size();
    // Computed again from the table, because present was cut to the numbered rows.
    result.rowsGiven = rowsOf(table, ids).size();
    result.stoppedAtLastChannel = plan.stoppedAtLastChannel;
    return result;
}

std::vector<RecordId> allRows(const RecordTable& table)
{
    std::vector<RecordId> ids;
    // The table's current order, which the order of the ids passed to the writers follows.
    for (const Record* r : table.recordsInOrder())
        ids.push_back(r->id);
    return ids;
}

} // namespace tvx::dmx
