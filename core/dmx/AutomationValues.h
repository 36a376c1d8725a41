#pragma once

#include "setup/SetupRecord.h"

#include <array>

// The eight values of the automation dialog, kept in the setup record.
namespace tvx::dmx {


enum class AutomationPage { AutoAddress = 0, AddMultiple = 1, AutoChannel = 2 };

struct AutomationValues {
    int addCount = 1;         // EditAddMultipleNumberFixtureToAdd
    int addStartAddress = 1;  // EditAddMultipleStartAddress
    int addStartId = 1;       // EditAddMultipleStartID
    int addStartPort = 1;     // EditAddMultipleStartPort
    int autoStartAddress = 1; // EditAutoAddressStartAddress
    int autoStartPort = 1;    // EditAutoAddressStartPort
    int channelStart = 1;     // EditChannelStart
    int channelIncrement = 1; // EditChannelIncr
    friend bool operator==(const AutomationValues&, const AutomationValues&) = default;
};

struct IntRange {
    int min;
    int max;
};

// The boxes' ranges. DMX has no address 0 and the user channels start at 1.
namespace automation {
inline constexpr IntRange AddCount{1, 65536};
inline constexpr IntRange AddStartAddress{1, 512};
inline constexpr IntRange AddStartId{0, 65536};
inline constexpr IntRange AddStartPort{1, 128};
inline constexpr IntRange AutoStartAddress{1, 512};
inline constexpr IntRange AutoStartPort{1, 128};
inline constexpr IntRange ChannelStart{1, 65536};
inline constexpr IntRange ChannelIncrement{1, 512};
} // namespace automation

// Every value brought into its range (a stored 0 address reads as 1).
AutomationValues clampedAutomationValues(const AutomationValues& values);

// Reads the eight values, brought into range; a record that never held them
// (all eight 0) gives 1 for each.
AutomationValues readAutomationValues(const SetupRecord& setup);
// Apply: stores only the values of the page shown.
void storeAutomationPage(SetupRecord& setup, AutomationPage page, const AutomationValues& values);
// Reset: all eight become 1.
void resetAutomationValues(SetupRecord& setup);
// After a completed Add Multiple: the next run starts where this one ended
// (the number to add stays).
void storeAddMultipleContinuation(SetupRecord& setup, int startId, int startAddress, int startPort);

} // namespace tvx::dmx
