#pragma once

#include <string>
#include <string_view>

// DIP switches that set a fixture's DMX start address. Switch k (counted from
// 1) is ON exactly when bit k - 1 of the switch value is set, so switch 1
// weighs 1 and switch 10 weighs 512.
namespace tvx::dmx {

enum class DipSwitchKind { TDip6, TDip10 };

struct DipSwitchLayout {
    int switchCount;
    std::string_view labels; // one character under each switch
    int maxValue;            // the value shown is clamped to 0..maxValue
};

DipSwitchLayout dipSwitchLayout(DipSwitchKind kind);

// The value the switches of `kind` show for `value`.
int clampDipValue(DipSwitchKind kind, int value);

// Whether switch k (1-based) is ON for a clamped value.
inline bool dipSwitchOn(int value, int k) { return k >= 1 && k <= 31 && ((value >> (k - 1)) & 1) != 0; }

// The switch value of a fixture at address A: A - 1 when its switches are
// offset by one (the fixture has no address 0), else A.
inline int dipSwitchValue(int address, bool offsetByOne) { return offsetByOne ? address - 1 : address; }

// The text beside the switches: "A =Sw " + the ON switches + " ON", or
// "A = All Switches Off". It lists exactly the switches the picture shows ON
// (the bits of the 10-switch value), each as its fixed token ("1," ... "8,",
// "9", "10,"): 1 gives "1 =Sw 1, ON", 257 gives "257 =Sw 1,9 ON", 512 gives
// "512 =Sw 10, ON". The number shown is always A.
std::string CalcDMXDipSwitch(int address, bool offsetByOne);

} // namespace tvx::dmx
