#include "dmx/DipSwitch.h"

#include <algorithm>
#include <array>

namespace tvx::dmx {

DipSwitchLayout dipSwitchLayout(DipSwitchKind kind)
{
    if (kind == DipSwitchKind::TDip6)
        return {6, "123456", 255};
    return {10, "1234567890", 1023};
}

int clampDipValue(DipSwitchKind kind, int value)
{
    return std::clamp(value, 0, dipSwitchLayout(kind).maxValue);
}

std::string CalcDMXDipSwitch(int address, bool offsetByOne)
{
    static constexpr std::array<std::string_view, 10> tokens = {"1,", "2,", "3,", "4,", "5,",
                                                                "6,", "7,", "8,", "9", "10,"};
    const int value = clampDipValue(DipSwitchKind::TDip10, dipSwitchValue(address, offsetByOne));
    std::string on;
    for (int k = 1; k <= 10; ++k) {
        if (!dipSwitchOn(value, k))
            continue;
        // Switch 9's token has no comma of its own; one is needed only when
        // switch 10 follows, which an address of at most 512 never gives.
        if (k == 10 && !on.empty() && on.back() != ',')
            on += ',';
        on += tokens[static_cast<std::size_t>(k - 1)];
    }
    const std::string number = std::to_string(address);
    if (on.empty())
        return number + " = All Switches Off";
    return number + " =Sw " + on + " ON";
}

} // namespace tvx::dmx
