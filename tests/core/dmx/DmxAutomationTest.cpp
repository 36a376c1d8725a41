/*
 * Tests the DMX list automation commands: Add Multiple, Auto Address and Auto Channel. Each
 * command is checked as a plan function alone, and as a writer that applies the plan to a
 * DmxListFixture table. Each writer changes only the rows it is given and keeps the current record
 * where it was. Placement follows the next-port rule and stops rather than use a port past 128.
 * The last tests read, clamp, store and reset the eight automation values held in the setup
 * record.
 */
#include "DmxListFixture.h"

#include "dmx/AutomationValues.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxAutomation.h"
#include "dmx/DmxListSchema.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx;
using namespace tvx::dmx;
using namespace tvx::dmx::dmxl;

// Builds patch values as if a fixture with the given channel count and DIP flags had been picked.
PatchValues fixtureValues(int channels, bool useDip = true, bool offset = false)
{
    PatchValues v = initialPatchValues();
    pickFixture(v, {"Spot", "Maker", channels, useDip, offset});
    return v;
}

// Only the ID, port and address of each planned row are compared here; the loop in the test checks
// the other fields through invariants.
struct Placed {
    std::string id;
    int port, address;
};

std::vector<Placed> placed(const AddMultiplePlan& plan)
{
    std::vector<Placed> out;
    for (const PatchValues& v : plan.rows)
        out.push_back({v.fixtureId, v.port, v.address});
    return out;
}

void expectPlaced(const AddMultiplePlan& plan, const std::vector<Placed>& want, const char* what)
{
    // The ASSERT on the sizes ends the check before indexing, so got[k] and want[k] both stay in
    // range.
    const auto got = placed(plan);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].id, want[k].id) << what << " row " << k;
        EXPECT_EQ(got[k].port, want[k].port) << what << " row " << k;
        EXPECT_EQ(got[k].address, want[k].address) << what << " row " << k;
    }
}

TEST(AddMultiple, PlacesFixturesAndContinues)
{
    // Starts are written as {count, start ID, start address, start port} and continuations as
    // {next ID, next address, next port}. IDs are padded to four digits, and a longer ID such as
    // 12345 is kept whole.
    struct Case {
        const char* what;
        int channels;
        AddMultipleStart start;
        std::vector<Placed> rows;
        AddMultipleContinuation next;
        bool stopped;
    };
    // Worked example for "three of 200 from 1": rows go to 1 and 201, then 401 + 199 = 600 passes
    // 512, so the third moves to port 2, address 1. The continuation is then 201 on port 2. In
    // "stops before port 129" the fifth fixture would need port 129, so only four are placed and
    // the continuation stays on port 128.
    const Case cases[] = {
        {"three of 200 from 1",
         200,
         {3, 1, 1, 1},
         {{"0001", 1, 1}, {"0002", 1, 201}, {"0003", 2, 1}},
         {4, 201, 2},
         false},
        {"first moves from 510", 4, {2, 7, 510, 1}, {{"0007", 2, 1}, {"0008", 2, 5}}, {9, 9, 2}, false},
        // The continuation follows the next-port rule: 401 + 199 would pass 512.
        {"continuation moves to the next port", 200, {2, 1, 1, 1}, {{"0001", 1, 1}, {"0002", 1, 201}}, {3, 1, 2},
         false},
        {"whole ports", 512, {2, 12345, 1, 1}, {{"12345", 1, 1}, {"12346", 2, 1}}, {12347, 1, 3}, false},
        {"stops before port 129",
         200,
         {5, 1, 1, 127},
         {{"0001", 127, 1}, {"0002", 127, 201}, {"0003", 128, 1}, {"0004", 128, 201}},
         {5, 401, 128},
         true},
        {"port 128 filled to its last channel", 256, {3, 1, 1, 128}, {{"0001", 128, 1}, {"0002", 128, 257}},
         {3, 512, 128}, true},
        {"start address 0 reads as 1", 10, {1, 1, 0, 1}, {{"0001", 1, 1}}, {2, 11, 1}, false},
    };
    for (const Case& c : cases) {
        const AddMultiplePlan plan = planAddMultiple(fixtureValues(c.channels), c.start);
        expectPlaced(plan, c.rows, c.what);
        EXPECT_EQ(plan.continuation, c.next) << c.what;
        EXPECT_EQ(plan.stoppedAtLastPort, c.stopped) << c.what;
        // These invariants must hold for every planned row: the last channel is at most 512, the
        // port is at most 128, and the virtual address agrees with port and address.
        for (const PatchValues& v : plan.rows) {
            EXPECT_LE(v.address + v.channelCount - 1, 512) << c.what;
            EXPECT_LE(v.port, 128) << c.what;
            EXPECT_EQ(v.virtualAddress, CalcVirtualAddress(v.address, v.port)) << c.what;
        }
    }
}

TEST(AddMultiple, WritesRowsAndLeavesTheValuesAtTheContinuation)
{
    DmxListFixture list;
    // One existing row is added first, to show that addMultiple appends after it and leaves it in
    // place.
    const RecordId before = list.add(1, 1, 1);
    PatchValues v = fixtureValues(200);
    // The channel set here is copied into every written row, as the check on the third row shows.
    setChannel(v, 5);
    // Three fixtures of 200 channels land at 1/1, 1/201 and 2/1. The third one's virtual address
    // is 512 + 1 = 513.
    const AddMultiplePlan plan = addMultiple(list.table, v, {"Spot", "Maker"}, {3, 1, 1, 1});
    ASSERT_EQ(list.table.totalCount(), 4u);
    EXPECT_EQ(list.table.recordAt(0).id, before);
    const Record& third = list.table.recordAt(3);
    EXPECT_EQ(textField(third, ColFixtureId), "0003");
    EXPECT_EQ(intField(third, ColPort), 2);
    EXPECT_EQ(intField(third, ColFixtureAddress), 1);
    EXPECT_EQ(intField(third, ColVirtualAddress), 513);
    EXPECT_EQ(intField(third, ColChannel), 5);
    EXPECT_EQ(textField(third, ColAddressRange), "1 to 200");
    EXPECT_EQ(textField(third, ColDipSwitchSetting), "1 =Sw 1, ON");
    EXPECT_EQ(textField(third, ColFixtureName), "Spot");
    // The boxes show the continuation with the last written ID.
    EXPECT_EQ(v.fixtureId, "0003");
    EXPECT_EQ(v.port, 2);
    // The continuation is port 2, address 201, which is virtual 512 + 201 = 713. finalValues holds
    // the same values left in v.
    EXPECT_EQ(v.address, 201);
    EXPECT_EQ(v.virtualAddress, 713);
    EXPECT_EQ(v.addressRange, "201 to 400");
    EXPECT_EQ(v, plan.finalValues);
}

TEST(AutoAddress, Examples)
{
    // Each example lists channel counts per row. Rows are placed one after another from the start
    // address, and a row moves to the next port when it would pass 512.
    struct Case {
        const char* what;
        std::vector<int> channels;
        int startAddress, startPort;
        std::vector<std::pair<int, int>> placed; // port, address
        bool stopped;
    };
    const Case cases[] = {
        {"510 on port 1 over 4, 4, 2", {4, 4, 2}, 510, 1, {{2, 1}, {2, 5}, {2, 9}}, false},
        {"512 then 1", {512, 1}, 1, 1, {{1, 1}, {2, 1}}, false},
        {"consecutive", {10, 10, 10}, 1, 3, {{3, 1}, {3, 11}, {3, 21}}, false},
        {"stops before port 129", {300, 300, 300}, 1, 127, {{127, 1}, {128, 1}}, true},
    };
    for (const Case& c : cases) {
        std::vector<AutoAddressRow> rows;
        for (int n : c.channels)
            rows.push_back({true, n, false, true});
        const AutoAddressPlan plan = planAutoAddress(rows, c.startAddress, c.startPort);
        ASSERT_EQ(plan.rows.size(), c.placed.size()) << c.what;
        for (std::size_t k = 0; k < c.placed.size(); ++k) {
            // Every expected row must be placed before its port and address are read.
            ASSERT_TRUE(plan.rows[k].has_value()) << c.what;
            EXPECT_EQ(plan.rows[k]->port, c.placed[k].first) << c.what << " row " << k;
            EXPECT_EQ(plan.rows[k]->address, c.placed[k].second) << c.what << " row " << k;
        }
        EXPECT_EQ(plan.stoppedAtLastPort, c.stopped) << c.what;
    }
}

TEST(AutoAddress, WritesTheSelectedRowsAndLeavesTheRest)
{
    DmxListFixture list;
    // Arguments are port, address, channels, then the DIP flags; a and b use DIP switches, b with
    // the offset, and c has none.
    const RecordId a = list.add(5, 100, 4, true, false);
    const RecordId untouched = list.add(5, 200, 4);
    const RecordId b = list.add(5, 300, 4, true, true);
    const RecordId c = list.add(5, 400, 2, false, false);
    // The current record is set to a row outside the selection, to show that autoAddress leaves it
    // there.
    list.table.moveToId(untouched);

    PatchValues v = initialPatchValues();
    // From 510 on port 1, a (4 channels) passes 512 and moves to 2/1, b follows at 5, and c
    // follows at 9.
    const AutoAddressResult r = autoAddress(list.table, {a, b, c}, 510, 1, v);
    EXPECT_EQ(r.rowsAddressed, 3u);
    EXPECT_FALSE(r.stoppedAtLastPort);
    EXPECT_EQ(list.intAt(a, ColPort), 2);
    EXPECT_EQ(list.intAt(a, ColFixtureAddress), 1);
    EXPECT_EQ(list.intAt(a, ColVirtualAddress), 513);
    EXPECT_EQ(list.textAt(a, ColAddressRange), "1 to 4");
    EXPECT_EQ(list.textAt(a, ColDipSwitchSetting), "1 =Sw 1, ON");
    EXPECT_EQ(list.intAt(b, ColFixtureAddress), 5);
    EXPECT_EQ(list.textAt(b, ColDipSwitchSetting), "5 =Sw 3, ON"); // offset: switch value 4
    EXPECT_TRUE(list.boolAt(b, ColAddressMinusOne));
    EXPECT_EQ(list.intAt(c, ColFixtureAddress), 9);
    // c uses no DIP switches, so its DIP text is left empty rather than derived.
    EXPECT_TRUE(isEmpty(list.row(c)[ColDipSwitchSetting]));
    EXPECT_EQ(list.intAt(untouched, ColPort), 5);
    EXPECT_EQ(list.table.currentId(), untouched);
    // The values are left at the last handled row.
    EXPECT_EQ(v.port, 2);
    EXPECT_EQ(v.address, 9);
    EXPECT_EQ(v.channelCount, 2);
    EXPECT_FALSE(v.useDipSwitch);
    // The two channels from 9 give "9 to 10", and the DIP flag is taken from c.
    EXPECT_EQ(v.addressRange, "9 to 10");
}

TEST(AutoAddress, StopsBeforePort129AndSaysHowFar)
{
    DmxListFixture list;
    std::vector<RecordId> ids;
    // Four rows of 300 channels, each at port 1. Row k sits at address 1 + 10k, so the third row
    // starts at 21.
    for (int k = 0; k < 4; ++k)
        ids.push_back(list.add(1, 1 + 10 * k, 300));
    PatchValues v = initialPatchValues();
    // From 127/1 the first row fits, and the second moves to 128/1. The third would need port 129,
    // so it and the fourth keep their old port and address. rowsGiven still counts all four.
    const AutoAddressResult r = autoAddress(list.table, ids, 1, 127, v);
    EXPECT_TRUE(r.stoppedAtLastPort);
    EXPECT_EQ(r.rowsAddressed, 2u);
    EXPECT_EQ(r.rowsGiven, 4u);
    EXPECT_EQ(list.intAt(ids[1], ColPort), 128);
    EXPECT_EQ(list.intAt(ids[2], ColPort), 1);
    EXPECT_EQ(list.intAt(ids[2], ColFixtureAddress), 21);
}

TEST(AutoChannel, NumbersRowsAndStopsAt65536)
{
    // Channels are start + k * increment. From 65530 by 3 the fourth would be 65539, past 65536,
    // so only three are given and the stop is reported. A start of 0 is read as 1.
    EXPECT_EQ(planAutoChannel(3, 101, 10).channels, (std::vector<int>{101, 111, 121}));
    const AutoChannelPlan end = planAutoChannel(4, 65530, 3);
    EXPECT_EQ(end.channels, (std::vector<int>{65530, 65533, 65536}));
    EXPECT_TRUE(end.stoppedAtLastChannel);
    EXPECT_EQ(planAutoChannel(2, 0, 1).channels, (std::vector<int>{1, 2})); // starts at 1

    DmxListFixture list;
    const RecordId a = list.add(1, 1, 1);
    const RecordId b = list.add(1, 2, 1);
    const RecordId c = list.add(1, 3, 1);
    list.table.moveToId(b);
    // "All" renumbers every row whatever was selected.
    const AutoChannelResult r = autoChannel(list.table, allRows(list.table), 101, 10);
    EXPECT_EQ(r.rowsNumbered, 3u);
    EXPECT_EQ(list.intAt(a, ColChannel), 101);
    EXPECT_EQ(list.intAt(b, ColChannel), 111);
    EXPECT_EQ(list.intAt(c, ColChannel), 121);
    // The current record stays on b after renumbering.
    EXPECT_EQ(list.table.currentId(), b);
}

TEST(AutomationValues, FreshRecordIsBroughtIntoRange)
{
    // A fresh setup record reads as 1 in every field.
    SetupRecord setup;
    const AutomationValues v = readAutomationValues(setup);
    EXPECT_EQ(v.addCount, 1);
    EXPECT_EQ(v.addStartAddress, 1);
    EXPECT_EQ(v.addStartId, 1);
    EXPECT_EQ(v.addStartPort, 1);
    EXPECT_EQ(v.autoStartAddress, 1);
    EXPECT_EQ(v.autoStartPort, 1);
    EXPECT_EQ(v.channelStart, 1);
    EXPECT_EQ(v.channelIncrement, 1);

    // A stored record: start ID 0 is a valid ID, address 0 reads as 1.
    setup.set(setup::DmxAutomationValues, 0, 3);
    const AutomationValues zeros = readAutomationValues(setup);
    EXPECT_EQ(zeros.addCount, 3);
    EXPECT_EQ(zeros.addStartId, 0);
    EXPECT_EQ(zeros.addStartAddress, 1);
    EXPECT_EQ(zeros.channelStart, 1);

    // All eight slots are set far too large: addresses clamp to 512, ports to 128, the increment
    // to 512 and the count to 65536.
    for (std::size_t i = 0; i < 8; ++i)
        setup.set(setup::DmxAutomationValues, i, 1000000);
    const AutomationValues big = readAutomationValues(setup);
    EXPECT_EQ(big.addStartAddress, 512);
    EXPECT_EQ(big.addStartPort, 128);
    EXPECT_EQ(big.channelIncrement, 512);
    EXPECT_EQ(big.addCount, 65536);
}

TEST(AutomationValues, ApplyStoresOnlyThePageShownResetStoresOnes)
{
    // The raw vector shows the slot order: count, add start address, start ID, add start port,
    // auto start address, auto start port, channel start, increment.
    SetupRecord setup;
    AutomationValues v;
    v.addCount = 3;
    v.addStartAddress = 200;
    v.addStartId = 9;
    v.addStartPort = 4;
    v.autoStartAddress = 100;
    v.autoStartPort = 2;
    v.channelStart = 101;
    v.channelIncrement = 10;
    // Storing one page writes only its own slots. The others stay 0, which readAutomationValues
    // reads back as 1.
    storeAutomationPage(setup, AutomationPage::AutoAddress, v);
    std::vector<std::int32_t> raw = setup.get(setup::DmxAutomationValues);
    EXPECT_EQ(raw, (std::vector<std::int32_t>{0, 0, 0, 0, 100, 2, 0, 0}));
    storeAutomationPage(setup, AutomationPage::AddMultiple, v);
    storeAutomationPage(setup, AutomationPage::AutoChannel, v);
    EXPECT_EQ(setup.get(setup::DmxAutomationValues), (std::vector<std::int32_t>{3, 200, 9, 4, 100, 2, 101, 10}));
    // The continuation overwrites start ID, start address and start port (slots 2, 1 and 3) and
    // keeps the count.
    storeAddMultipleContinuation(setup, 12, 201, 2);
    EXPECT_EQ(setup.get(setup::DmxAutomationValues), (std::vector<std::int32_t>{3, 201, 12, 2, 100, 2, 101, 10}));
    resetAutomationValues(setup);
    EXPECT_EQ(setup.get(setup::DmxAutomationValues), (std::vector<std::int32_t>(8, 1)));
}

} // namespace
