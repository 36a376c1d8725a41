/*
 * Moves the DMX automation dialog's values between a struct and a setup record, where they sit as
 * eight integers in fixed slots of the DmxAutomationValues entry. Each value is clamped to its
 * range from the automation namespace both when it is read and when it is written. Each dialog
 * page writes only its own slots, so saving one page leaves the values stored for the other pages
 * untouched.
 */
#include "dmx/AutomationValues.h"

#include "dmx/DmxAddress.h"

namespace tvx::dmx {

namespace {

// Positions inside setup::DmxAutomationValues.
enum Slot : std::size_t {
    // The order fixes where each value sits in the record; reordering would read values stored
    // earlier into the wrong fields.
    SlotAddCount,
    SlotAddStartAddress,
    SlotAddStartId,
    SlotAddStartPort,
    SlotAutoStartAddress,
    SlotAutoStartPort,
    SlotChannelStart,
    SlotChannelIncrement,
    SlotCount
};
// Keeps the slot loops below in step with the eight fields.
static_assert(SlotCount == 8);

int clamped(int value, IntRange range)
{
    return clampTo(value, range.min, range.max);
}

} // namespace

AutomationValues clampedAutomationValues(const AutomationValues& v)
{
    using namespace automation;
    AutomationValues c;
    c.addCount = clamped(v.addCount, AddCount);
    c.addStartAddress = clamped(v.addStartAddress, AddStartAddress);
    c.addStartId = clamped(v.addStartId, AddStartId);
    c.addStartPort = clamped(v.addStartPort, AddStartPort);
    c.autoStartAddress = clamped(v.autoStartAddress, AutoStartAddress);
    c.autoStartPort = clamped(v.autoStartPort, AutoStartPort);
    c.channelStart = clamped(v.channelStart, ChannelStart);
    c.channelIncrement = clamped(v.channelIncrement, ChannelIncrement);
    return c;
}

AutomationValues readAutomationValues(const SetupRecord& setup)
{
    const auto at = [&setup](Slot slot) { return setup.get(setup::DmxAutomationValues, slot); };
    // A record that never held these values starts every box at 1.
    bool stored = false;
    // Any non-zero slot counts as stored; slots that are still 0 are then brought into range by
    // clamping.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        stored = stored || at(static_cast<Slot>(slot)) != 0;
    if (!stored)
        return AutomationValues{};
    AutomationValues v;
    v.addCount = at(SlotAddCount);
    v.addStartAddress = at(SlotAddStartAddress);
    v.addStartId = at(SlotAddStartId);
    v.addStartPort = at(SlotAddStartPort);
    v.autoStartAddress = at(SlotAutoStartAddress);
    v.autoStartPort = at(SlotAutoStartPort);
    v.channelStart = at(SlotChannelStart);
    v.channelIncrement = at(SlotChannelIncrement);
    return clampedAutomationValues(v);
}

void storeAutomationPage(SetupRecord& setup, AutomationPage page, const AutomationValues& values)
{
    // Values are clamped before writing, so this call never stores an out-of-range value.
    const AutomationValues v = clampedAutomationValues(values);
    const auto put = [&setup](Slot slot, int value) { setup.set(setup::DmxAutomationValues, slot, value); };
    // Only the slots of the given page change.
    switch (page) {
    case AutomationPage::AutoAddress:
        put(SlotAutoStartAddress, v.autoStartAddress);
        put(SlotAutoStartPort, v.autoStartPort);
        break;
    case AutomationPage::AddMultiple:
        put(SlotAddCount, v.addCount);
        put(SlotAddStartAddress, v.addStartAddress);
        put(SlotAddStartId, v.addStartId);
        put(SlotAddStartPort, v.addStartPort);
        break;
    case AutomationPage::AutoChannel:
        put(SlotChannelStart, v.channelStart);
        put(SlotChannelIncrement, v.channelIncrement);
        break;
    }
}

void resetAutomationValues(SetupRecord& setup)
{
    // Writes 1 to every slot; because these are non-zero, they are read back as stored values,
    // clamped, and not as the defaults.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        setup.set(setup::DmxAutomationValues, slot, 1);
}

// Updates only the three start values of the add-multiple page, each clamped; the stored count
// stays as it is.
void storeAddMultipleContinuation(SetupRecord& setup, int startId, int startAddress, int startPort)
{
    using namespace automation;
    setup.set(setup::DmxAutomationValues, SlotAddStartId, clamped(startId, AddStartId));
    setup.set(setup::DmxAutomationValues, SlotAddStartAddress, clamped(startAddress, AddStartAddress));
    setup.set(setup::DmxAutomationValues, SlotAddStartPort, clamped(startPort, AddStartPort));
}

} // namespace tvx::dmx
