/*
 * Keeps the DMX window's patch values consistent: channel count, virtual address, port and fixture
 * address depend on each other, and the range and DIP-switch texts follow from them. Each setter
 * clamps its input, recomputes the dependent value, then runs the next-port rule and refreshes the
 * texts through placeAndDescribe. LoadEditFields fills the values from a table row, and
 * PostEditFields/addRow write them back through writeRow inside an edit that is cancelled on any
 * exception.
 */
#include "dmx/PatchValues.h"

#include "dmx/DipSwitch.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"

#include <variant>

namespace tvx::dmx {

using namespace dmxl;

PatchValues initialPatchValues()
{
    PatchValues v;
    recalculateTexts(v);
    return v;
}

void recalculateTexts(PatchValues& values)
{
    values.addressRange = CalcAddressRangeString(values.address, values.channelCount);
    values.dipSwitchText = CalcDMXDipSwitch(values.address, values.addressMinusOne);
}

// Only the DIP-switch text is refreshed here; callers that go through placeAndDescribe also
// rebuild the range text afterwards.
Placement CalcAddressRange(PatchValues& values)
{
    if (fitsInPort(values.address, values.channelCount))
        return Placement::Fits;
    if (values.port >= kMaxPort)
        return Placement::PastLastPort;
    // This is the first virtual address of the next port, because port is the current one. Port
    // and address are then rederived from it, so they start that next port at its first address.
    values.virtualAddress = values.port * kChannelsPerPort + 1;
    values.port = CalcPort(values.virtualAddress);
    values.address = CalcFixtureAddress(values.virtualAddress, values.port);
    values.dipSwitchText = CalcDMXDipSwitch(values.address, values.addressMinusOne);
    return Placement::MovedToNextPort;
}

namespace {

// The placement runs before the texts, so the texts describe the address the fixture ends up on,
// not the one typed.
Placement placeAndDescribe(PatchValues& values)
{
    const Placement placement = CalcAddressRange(values);
    recalculateTexts(values);
    return placement;
}

} // namespace

Placement pickFixture(PatchValues& values, const CatalogueFixture& fixture)
{
    // A catalogue count below the minimum is raised to it. The fixture's default offset flag also
    // becomes the current offset flag.
    values.channelCount = clampTo(fixture.channelCount, kMinChannelCount, kMaxChannelCount);
    values.useDipSwitch = fixture.useDipSwitch;
    values.dipSwitchOffset = fixture.dipSwitchOffset;
    values.addressMinusOne = fixture.dipSwitchOffset;
    return placeAndDescribe(values);
}

Placement setChannelCount(PatchValues& values, int channelCount)
{
    values.channelCount = clampTo(channelCount, kMinChannelCount, kMaxChannelCount);
    return placeAndDescribe(values);
}

// Port and address are derived from the clamped virtual address, so all three agree before
// placement.
Placement setVirtualAddress(PatchValues& values, int virtualAddress)
{
    values.virtualAddress = clampTo(virtualAddress, kMinVirtualAddress, kMaxVirtualAddress);
    values.port = CalcPort(values.virtualAddress);
    values.address = CalcFixtureAddress(values.virtualAddress, values.port);
    return placeAndDescribe(values);
}

// The port is kept and the virtual address is rederived from the new address on that port.
Placement setFixtureAddress(PatchValues& values, int address)
{
    values.address = clampTo(address, kMinAddress, kMaxAddress);
    values.virtualAddress = CalcVirtualAddress(values.address, values.port);
    return placeAndDescribe(values);
}

// The address is kept and only the virtual address moves with the new port.
Placement setPort(PatchValues& values, int port)
{
    values.port = clampTo(port, kMinPort, kMaxPort);
    values.virtualAddress = CalcVirtualAddress(values.address, values.port);
    return placeAndDescribe(values);
}

// The channel does not affect addressing, so there is no placement and no text refresh.
void setChannel(PatchValues& values, int channel)
{
    values.channel = clampTo(channel, kMinChannel, kMaxChannel);
}

// Only the DIP-switch text depends on the offset flag; the range text is left unchanged.
void setOffset(PatchValues& values, bool offsetByOne)
{
    values.addressMinusOne = offsetByOne;
    values.dipSwitchText = CalcDMXDipSwitch(values.address, offsetByOne);
}

EditFieldTexts UpdateEditFields(const PatchValues& values)
{
    EditFieldTexts t;
    t.channelCount = zeroPadded(values.channelCount, kAddressBoxDigits);
    t.virtualAddress = zeroPadded(values.virtualAddress, kVirtualAddressBoxDigits);
    t.port = zeroPadded(values.port, kAddressBoxDigits);
    t.fixtureAddress = zeroPadded(values.address, kAddressBoxDigits);
    // The range text is rebuilt from A and N rather than copied from values.addressRange.
    t.addressRange = CalcAddressRangeString(values.address, values.channelCount);
    t.dipSwitchText = values.dipSwitchText;
    t.offsetChecked = values.addressMinusOne;
    // The switch picture gets the value for A and the offset flag, clamped to what a TDip10
    // picture accepts.
    t.dipSwitchValue = clampDipValue(DipSwitchKind::TDip10, dipSwitchValue(values.address, values.addressMinusOne));
    return t;
}

int intField(const Record& row, std::size_t column)
{
    // A cell holding another type, or no value, reads as 0; boolField and textField give false and
    // "" the same way.
    const auto* v = std::get_if<std::int32_t>(&row[column]);
    return v ? *v : 0;
}

bool boolField(const Record& row, std::size_t column)
{
    const auto* v = std::get_if<bool>(&row[column]);
    return v && *v;
}

std::string textField(const Record& row, std::size_t column)
{
    const auto* v = std::get_if<std::string>(&row[column]);
    return v ? *v : std::string();
}

Value rowDipSwitchSetting(bool useDipSwitch, int address, bool offsetByOne)
{
    // An empty Value leaves the stored "DIP Switch Setting" blank for rows without DIP switches.
    if (!useDipSwitch)
        return Value{};
    return CalcDMXDipSwitch(address, offsetByOne);
}

LoadedRow LoadEditFields(PatchValues& values, const Record& row)
{
    LoadedRow loaded;
    loaded.texts.name = textField(row, ColFixtureName);
    loaded.texts.manufacturer = textField(row, ColManufacturer);
    values.fixtureId = textField(row, ColFixtureId);
    values.channel = clampTo(intField(row, ColChannel), kMinChannel, kMaxChannel);
    values.addressMinusOne = boolField(row, ColAddressMinusOne);
    values.useDipSwitch = boolField(row, ColUseDipSwitch);
    values.dipSwitchOffset = boolField(row, ColDipSwitchOffset);
    values.channelCount = clampTo(intField(row, ColChannelPerFixture), kMinChannelCount, kMaxChannelCount);
    values.virtualAddress = clampTo(intField(row, ColVirtualAddress), kMinVirtualAddress, kMaxVirtualAddress);
    // The row's stored Port and Fixture Address are not read: both are derived from the clamped
    // virtual address, so they always agree with it.
    values.port = CalcPort(values.virtualAddress);
    values.address = CalcFixtureAddress(values.virtualAddress, values.port);
    // The next-port rule can move a loaded fixture. The returned placement lets the caller report
    // this, and the row itself is not rewritten here.
    loaded.placement = placeAndDescribe(values);
    return loaded;
}

void PostEditFields(RecordTable& table, const PatchValues& values, const RowTexts& texts)
{
    table.edit();
    // On any exception the edit is cancelled before rethrowing, so the table is not left in edit
    // state with half-written fields.
    try {
        writeRow(table, values, texts);
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
}

void addRow(RecordTable& table, const PatchValues& values, const RowTexts& texts)
{
    // Any pending edit or insert is posted first, so it is kept and not mixed into the appended
    // row.
    if (table.state() != TableState::Browse)
        table.post();
    table.last();
    table.append();
    PostEditFields(table, values, texts);
}

void writeRow(RecordTable& table, const PatchValues& values, const RowTexts& texts)
{
    table.setField(ColFixtureId, values.fixtureId);
    table.setField(ColChannel, values.channel);
    table.setField(ColFixtureName, texts.name);
    table.setField(ColManufacturer, texts.manufacturer);
    table.setField(ColChannelPerFixture, values.channelCount);
    table.setField(ColVirtualAddress, values.virtualAddress);
    table.setField(ColPort, values.port);
    table.setField(ColFixtureAddress, values.address);
    // Both texts are derived from A, N and the offset flag here, so a row
    // never carries a text that disagrees with its address.
    table.setField(ColAddressRange, CalcAddressRangeString(values.address, values.channelCount));
    table.setField(ColUseDipSwitch, values.useDipSwitch);
    table.setField(ColDipSwitchOffset, values.dipSwitchOffset);
    // The stored DIP text is derived here and not copied from values.dipSwitchText, which always
    // holds text even for rows without DIP switches.
    table.setField(ColDipSwitchSetting, rowDipSwitchSetting(values.useDipSwitch, values.address, values.addressMinusOne));
    table.setField(ColAddressMinusOne, values.addressMinusOne);
}

} // namespace tvx::dmx
