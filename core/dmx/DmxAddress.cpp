/*
 * Pure arithmetic for DMX ports and addresses, plus clamping and zero-padded text helpers.
 */
#include "dmx/DmxAddress.h"

#include <algorithm>

namespace tvx::dmx {

int CalcPort(int virtualAddress)
{
    // Truncating division puts channel 512 in port 1 (511 / 512 + 1) and 513 in port 2 (512 / 512
    // + 1).
    return (virtualAddress - 1) / kChannelsPerPort + 1;
}

int CalcFixtureAddress(int virtualAddress, int port)
{
    return virtualAddress - (port - 1) * kChannelsPerPort;
}

int CalcVirtualAddress(int address, int port)
{
    return address + (port - 1) * kChannelsPerPort;
}

std::string CalcAddressRangeString(int address, int channelCount)
{
    return std::to_string(address) + " to " + std::to_string(lastChannel(address, channelCount));
}

int clampTo(int value, int min, int max)
{
    return std::clamp(value, min, max);
}

std::string zeroPadded(int value, int width)
{
    // Negating through long long keeps INT_MIN from overflowing; the sign goes before the padding,
    // so -7 at width 3 gives "-007".
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (digits.size() < w)
        digits.insert(0, w - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace tvx::dmx
