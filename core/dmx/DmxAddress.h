#pragma once

#include <string>

// DMX address arithmetic. A port is one DMX universe of 512 channels; a
// fixture sits at a start address inside its port, and its virtual address
// counts the same channel across all ports: V = A + (P - 1) * 512.
namespace tvx::dmx {

inline constexpr int kChannelsPerPort = 512;
inline constexpr int kMinPort = 1;
inline constexpr int kMaxPort = 128;
inline constexpr int kMinAddress = 1;
inline constexpr int kMaxAddress = kChannelsPerPort;
inline constexpr int kMinVirtualAddress = 1;
inline constexpr int kMaxVirtualAddress = kMaxPort * kChannelsPerPort; // 65536
inline constexpr int kMinChannelCount = 1;
inline constexpr int kMaxChannelCount = kChannelsPerPort;
// The user's own channel number of a fixture (a console channel, say).
inline constexpr int kMinChannel = 1;
inline constexpr int kMaxChannel = 65536;

// (V - 1) div 512 + 1, the division truncating toward zero.
int CalcPort(int virtualAddress);
// V - (P - 1) * 512.
int CalcFixtureAddress(int virtualAddress, int port);
// A + (P - 1) * 512.
int CalcVirtualAddress(int address, int port);
// "A to E" with E = A + N - 1, e.g. "509 to 512".
std::string CalcAddressRangeString(int address, int channelCount);

// The last channel a fixture occupies inside its port (may lie past 512).
inline int lastChannel(int address, int channelCount) { return address + channelCount - 1; }
inline bool fitsInPort(int address, int channelCount) { return lastChannel(address, channelCount) <= kChannelsPerPort; }

int clampTo(int value, int min, int max);

// Decimal text padded on the left with "0" to at least `width` characters
// (the address boxes show 3 digits, 5 for the virtual address; Fixture IDs 4).
std::string zeroPadded(int value, int width);

inline constexpr int kAddressBoxDigits = 3;
inline constexpr int kVirtualAddressBoxDigits = 5;
inline constexpr int kFixtureIdDigits = 4;

} // namespace tvx::dmx
