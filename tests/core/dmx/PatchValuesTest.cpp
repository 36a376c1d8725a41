/*
 * Tests the DMX list schema and the helpers that move fixture values between the edit fields and
 * the table. pickFixture places a catalogue fixture into PatchValues. LoadEditFields reads a row
 * into them and returns its texts and placement. PostEditFields writes them back, adding a row to
 * an empty table. Before each PostEditFields on an existing row, the tests make that row current
 * with moveToId. The selection helpers write a typed port, channel, name, manufacturer or offset
 * to several rows at once, and their tests check which rows change and that the current row is
 * kept.
 */
#include "DmxListFixture.h"

#include "dmx/DipSwitch.h"
#include "dmx/DmxListSchema.h"
#include "dmx/PatchValues.h"
#include "dmx/SelectionChanges.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx;
using namespace tvx::dmx;
using namespace tvx::dmx::dmxl;

TEST(DmxListSchema, FieldsLabelsAndLengths)
{
    const auto fields = dmxListFields();
    ASSERT_EQ(fields.size(), 14u);
    // The labels are listed in column order, so the index in each failure message is also the
    // column number.
    const char* labels[] = {"ID",           "Fixture name",       "Manufacturer", "# of Ch",   "Channel",
                            "Virtual Addr", "Port",               "Fixture Addr.", "Addr. Range",
                            "DIP Switch Setting", "Addr-1", "ReportName", "UseDipSwitch", "DipSwitchOffset"};
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].displayLabel(), labels[i]) << i;
    // A limit of 50 characters is what cuts the 60- and 70-character texts in the tests below.
    EXPECT_EQ(fields[ColFixtureName].maxLength, 50u);
    EXPECT_EQ(fields[ColManufacturer].maxLength, 50u);
    EXPECT_EQ(fields[ColAddressRange].maxLength, 12u);
    EXPECT_EQ(fields[ColAddressMinusOne].defaultValue, Value{false});
}

TEST(PatchValues, PickingAFixtureTakesItsChannelsAndFlags)
{
    PatchValues v = initialPatchValues();
    setFixtureAddress(v, 510);
    // Address 510 with 4 channels would end at 513, so the fixture moves to port 2 at address 1,
    // and the range text is recomputed as 1 to 4. The two flags picked with the fixture land in
    // the DIP, offset and address-minus-one fields.
    const Placement p = pickFixture(v, {"Spot", "Maker", 4, true, true});
    EXPECT_EQ(p, Placement::MovedToNextPort);
    EXPECT_EQ(v.port, 2);
    EXPECT_EQ(v.address, 1);
    EXPECT_EQ(v.addressRange, "1 to 4");
    EXPECT_TRUE(v.useDipSwitch);
    EXPECT_TRUE(v.dipSwitchOffset);
    EXPECT_TRUE(v.addressMinusOne);
    EXPECT_EQ(v.dipSwitchText, "1 = All Switches Off");
}

TEST(PatchValues, PostEditFieldsWritesEveryField)
{
    DmxListFixture list;
    PatchValues v = initialPatchValues();
    v.fixtureId = "A12";
    setChannel(v, 101);
    pickFixture(v, {"", "", 12, true, false});
    // Virtual address 1281 is (3 - 1) * 512 + 257, giving port 3 and fixture address 257 as read
    // back below. With 12 channels the range is 257 to 268.
    setVirtualAddress(v, 1025 + 256);
    // An empty list gets a new row.
    PostEditFields(list.table, v, {std::string(60, 'n'), "Maker"});
    ASSERT_EQ(list.table.totalCount(), 1u);
    const Record& r = list.table.recordAt(0);
    EXPECT_EQ(textField(r, ColFixtureId), "A12");
    EXPECT_EQ(intField(r, ColChannel), 101);
    EXPECT_EQ(textField(r, ColFixtureName), std::string(50, 'n'));
    EXPECT_EQ(textField(r, ColManufacturer), "Maker");
    EXPECT_EQ(intField(r, ColChannelPerFixture), 12);
    EXPECT_EQ(intField(r, ColVirtualAddress), 1281);
    EXPECT_EQ(intField(r, ColPort), 3);
    EXPECT_EQ(intField(r, ColFixtureAddress), 257);
    EXPECT_EQ(textField(r, ColAddressRange), "257 to 268");
    EXPECT_EQ(textField(r, ColDipSwitchSetting), "257 =Sw 1,9 ON");
    EXPECT_FALSE(boolField(r, ColAddressMinusOne));
    EXPECT_TRUE(boolField(r, ColUseDipSwitch));
    EXPECT_FALSE(boolField(r, ColDipSwitchOffset));
}

TEST(PatchValues, RowWithoutDipSwitchesStoresNoDipText)
{
    DmxListFixture list;
    // With useDip false, the DIP switch column holds no value at all, not just an empty text.
    const RecordId id = list.add(1, 100, 4, /*useDip*/ false);
    EXPECT_TRUE(isEmpty(list.row(id)[ColDipSwitchSetting]));
    // Apply on the same row keeps it empty.
    PatchValues v = initialPatchValues();
    LoadEditFields(v, list.row(id));
    setFixtureAddress(v, 200);
    // Making the row current first lets PostEditFields write this row instead of adding one.
    list.table.moveToId(id);
    PostEditFields(list.table, v, {"Spot", "Maker"});
    EXPECT_EQ(list.intAt(id, ColFixtureAddress), 200);
    EXPECT_TRUE(isEmpty(list.row(id)[ColDipSwitchSetting]));
}

// A clicked row brings its own flags, so Apply never stamps the flags of the
// fixture last picked in the catalogue onto another fixture's row.
TEST(PatchValues, LoadEditFieldsBringsTheRowsOwnFlags)
{
    DmxListFixture list;
    const RecordId id = list.add(2, 257, 8, /*useDip*/ true, /*offset*/ true, "0007");
    PatchValues v = initialPatchValues();
    // The picked catalogue fixture has 20 channels and both flags off, so every value checked
    // below has to come from the loaded row.
    pickFixture(v, {"Wash", "Other", 20, false, false});
    const LoadedRow loaded = LoadEditFields(v, list.row(id));
    EXPECT_EQ(loaded.texts.name, "Spot 1");
    EXPECT_EQ(loaded.texts.manufacturer, "Maker");
    EXPECT_EQ(v.fixtureId, "0007");
    EXPECT_EQ(v.channelCount, 8);
    EXPECT_EQ(v.port, 2);
    EXPECT_EQ(v.address, 257);
    // Port 2 at address 257 gives 512 + 257 = 769.
    EXPECT_EQ(v.virtualAddress, 769);
    EXPECT_TRUE(v.useDipSwitch);
    EXPECT_TRUE(v.dipSwitchOffset);
    EXPECT_TRUE(v.addressMinusOne);
    EXPECT_EQ(v.dipSwitchText, "257 =Sw 9 ON");

    list.table.moveToId(id);
    // The texts returned by LoadEditFields go back in unchanged, so the row keeps its own name and
    // manufacturer.
    PostEditFields(list.table, v, loaded.texts);
    EXPECT_TRUE(list.boolAt(id, ColUseDipSwitch));
    EXPECT_EQ(list.textAt(id, ColDipSwitchSetting), "257 =Sw 9 ON");
}

TEST(PatchValues, LoadingARowThatRunsPastItsPortMovesOnlyTheValues)
{
    DmxListFixture list;
    const RecordId id = list.add(1, 510, 4);
    PatchValues v = initialPatchValues();
    // The row's 510 + 4 channels do not fit on port 1. Loading moves only the edit values to port
    // 2 at address 1, while the stored address stays 510.
    EXPECT_EQ(LoadEditFields(v, list.row(id)).placement, Placement::MovedToNextPort);
    EXPECT_EQ(v.port, 2);
    EXPECT_EQ(v.address, 1);
    EXPECT_EQ(list.intAt(id, ColFixtureAddress), 510);
}

TEST(SelectionChanges, TypingAPortRePortsTheSelectedRowsOnly)
{
    DmxListFixture list;
    std::vector<RecordId> selected;
    const int addresses[] = {1, 13, 257, 400, 510};
    for (int a : addresses)
        selected.push_back(list.add(1, a, a == 510 ? 3 : 12));
    const RecordId other = list.add(1, 100, 1);
    list.table.moveToId(other);

    // Port 3 adds 2 * 512 = 1024 to each virtual address. Fixture addresses stay the same, so each
    // DIP text matches a fresh calculation for the same address without offset.
    applyPortToSelection(list.table, selected, 3);
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const RecordId id = selected[k];
        EXPECT_EQ(list.intAt(id, ColPort), 3);
        EXPECT_EQ(list.intAt(id, ColFixtureAddress), addresses[k]);
        EXPECT_EQ(list.intAt(id, ColVirtualAddress), addresses[k] + 1024);
        EXPECT_EQ(list.textAt(id, ColDipSwitchSetting), CalcDMXDipSwitch(addresses[k], false));
    }
    EXPECT_EQ(list.textAt(selected[2], ColAddressRange), "257 to 268");
    EXPECT_EQ(list.intAt(other, ColPort), 1);
    // The row that was current before the change is current again afterwards.
    EXPECT_EQ(list.table.currentId(), other);
}

TEST(SelectionChanges, OneSelectedRowIsNotChangedByTheBoxes)
{
    DmxListFixture list;
    const RecordId id = list.add(1, 10, 4);
    // With a single id in the selection, none of the four helpers writes anything, so the row
    // keeps the values it was added with.
    applyPortToSelection(list.table, {id}, 5);
    applyChannelToSelection(list.table, {id}, 77);
    applyNameToSelection(list.table, {id}, "Other");
    applyOffsetToSelection(list.table, {id}, true);
    EXPECT_EQ(list.intAt(id, ColPort), 1);
    EXPECT_EQ(list.intAt(id, ColChannel), 1);
    EXPECT_EQ(list.textAt(id, ColFixtureName), "Spot 1");
    EXPECT_FALSE(list.boolAt(id, ColAddressMinusOne));
}

TEST(SelectionChanges, ChannelNameAndManufacturer)
{
    DmxListFixture list;
    const RecordId a = list.add(1, 1, 4);
    const RecordId b = list.add(1, 5, 4);
    applyChannelToSelection(list.table, {a, b}, 42);
    applyNameToSelection(list.table, {a, b}, "Beam");
    applyManufacturerToSelection(list.table, {a, b}, std::string(70, 'm'));
    for (RecordId id : {a, b}) {
        EXPECT_EQ(list.intAt(id, ColChannel), 42);
        EXPECT_EQ(list.textAt(id, ColFixtureName), "Beam");
        // The 70-character manufacturer is cut to the field's 50.
        EXPECT_EQ(list.textAt(id, ColManufacturer), std::string(50, 'm'));
    }
}

// A user's click on the offset box writes the selected rows; a refresh of the
// box (a row clicked, Auto Address done) changes only the patch values.
TEST(SelectionChanges, OffsetByClickWritesRowsByRefreshDoesNot)
{
    DmxListFixture list;
    const RecordId plain = list.add(1, 1, 4, true, false);
    const RecordId offset = list.add(1, 257, 4, true, true);
    const RecordId noDip = list.add(1, 300, 4, false, false);
    const std::vector<RecordId> selected = {plain, offset, noDip};

    // Refresh: clicking the offset row brings its flag into the values; the
    // box follows, and the other selected rows keep their own offsets.
    PatchValues v = initialPatchValues();
    LoadEditFields(v, list.row(offset));
    // Refresh passes the loaded flag back in. It sets only the edit values and the DIP text, so no
    // row changes, including the plain one.
    offsetCheckBoxChanged(v, list.table, selected, v.addressMinusOne, OffsetChange::Refresh);
    EXPECT_TRUE(v.addressMinusOne);
    EXPECT_EQ(v.dipSwitchText, "257 =Sw 9 ON");
    EXPECT_FALSE(list.boolAt(plain, ColAddressMinusOne));
    EXPECT_EQ(list.textAt(plain, ColDipSwitchSetting), "1 =Sw 1, ON");
    EXPECT_TRUE(list.boolAt(offset, ColAddressMinusOne));
    // A refresh to false changes the edit DIP text to the non-offset form, while the offset row
    // keeps its stored flag.
    offsetCheckBoxChanged(v, list.table, selected, false, OffsetChange::Refresh);
    EXPECT_TRUE(list.boolAt(offset, ColAddressMinusOne));
    EXPECT_EQ(v.dipSwitchText, "257 =Sw 1,9 ON");

    // Click: every selected row takes the state and its own DIP text.
    offsetCheckBoxChanged(v, list.table, selected, false, OffsetChange::UserClick);
    EXPECT_FALSE(list.boolAt(offset, ColAddressMinusOne));
    EXPECT_EQ(list.textAt(offset, ColDipSwitchSetting), "257 =Sw 1,9 ON");
    offsetCheckBoxChanged(v, list.table, selected, true, OffsetChange::UserClick);
    EXPECT_EQ(list.textAt(plain, ColDipSwitchSetting), "1 = All Switches Off");
    EXPECT_EQ(list.textAt(offset, ColDipSwitchSetting), "257 =Sw 9 ON");
    // The row without DIP switches takes the flag, but its DIP column stays without a value.
    EXPECT_TRUE(list.boolAt(noDip, ColAddressMinusOne));
    EXPECT_TRUE(isEmpty(list.row(noDip)[ColDipSwitchSetting]));
}

TEST(SelectionChanges, ProgressCountsTheRows)
{
    DmxListFixture list;
    const RecordId a = list.add(1, 1, 4);
    const RecordId b = list.add(1, 5, 4);
    std::vector<std::size_t> seen;
    // The callback receives a zero-based position and the selection size, once per row in order.
    applyChannelToSelection(list.table, {a, b}, 9, [&seen](std::size_t pos, std::size_t count) {
        EXPECT_EQ(count, 2u);
        seen.push_back(pos);
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1}));
}

} // namespace
