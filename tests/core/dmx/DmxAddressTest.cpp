/*
 * Tests the DMX address arithmetic and the PatchValues setters that the address boxes call. A
 * virtual address numbers channels across ports of 512, as (port - 1) * 512 + address. Each setter
 * clamps its box into range and recomputes the virtual address, the range text and the DIP text.
 * setChannelCount also applies the next-port rule when the fixture would pass address 512.
 * UpdateEditFields turns the values into the zero-padded box texts.
 */
#include "dmx/DipSwitch.h"
#include "dmx/DmxAddress.h"
#include "dmx/PatchValues.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx::dmx;

TEST(DmxAddress, ArithmeticKeepsVirtualPortAndAddressInStep)
{
    // Worked example: 700 = 512 + 188, so port 2, address 188. 65536 is port 128, address 512. All
    // three functions must agree in both directions.
    struct Case {
        int virtualAddress, port, address;
    };
    const Case cases[] = {
        {1, 1, 1},     {512, 1, 512},   {513, 2, 1},       {1024, 2, 512},
        {1025, 3, 1},  {65536, 128, 512}, {65025, 128, 1}, {700, 2, 188},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcPort(c.virtualAddress), c.port) << c.virtualAddress;
        EXPECT_EQ(CalcFixtureAddress(c.virtualAddress, c.port), c.address) << c.virtualAddress;
        EXPECT_EQ(CalcVirtualAddress(c.address, c.port), c.virtualAddress) << c.virtualAddress;
    }
}

TEST(DmxAddress, RangeStringAndPadding)
{
    // The range runs from the first channel to the last, so 509 + 4 - 1 = 512. zeroPadded pads to
    // the width but keeps a longer number whole.
    EXPECT_EQ(CalcAddressRangeString(509, 4), "509 to 512");
    EXPECT_EQ(CalcAddressRangeString(1, 1), "1 to 1");
    EXPECT_EQ(CalcAddressRangeString(1, 512), "1 to 512");
    EXPECT_EQ(zeroPadded(7, 4), "0007");
    EXPECT_EQ(zeroPadded(12345, 4), "12345");
    EXPECT_EQ(zeroPadded(513, 5), "00513");
}

// The next-port rule as the boxes drive it.
TEST(DmxAddress, NextPortRule)
{
    // Each case sets the port and address first and the channel count last, since setChannelCount
    // is the call that returns the placement.
    struct Case {
        const char* what;
        int port, address, channels;
        Placement placement;
        int wantPort, wantAddress, wantVirtual;
        const char* range;
    };
    // 510 + 4 - 1 = 513 passes 512, so the fixture moves to address 1 of the next port. Port 128
    // has no next port, so the fixture stays at 500 with PastLastPort. Its range then runs past
    // 512 and its virtual address is 127 * 512 + 500 = 65524.
    const Case cases[] = {
        {"510 + 4 moves", 1, 510, 4, Placement::MovedToNextPort, 2, 1, 513, "1 to 4"},
        {"509 + 4 fits", 1, 509, 4, Placement::Fits, 1, 509, 509, "509 to 512"},
        {"512 channels at 1 fit", 1, 1, 512, Placement::Fits, 1, 1, 1, "1 to 512"},
        {"512 channels at 2 move", 1, 2, 512, Placement::MovedToNextPort, 2, 1, 513, "1 to 512"},
        {"port 127 moves to 128", 127, 500, 20, Placement::MovedToNextPort, 128, 1, 65025, "1 to 20"},
        {"port 128 is the last", 128, 500, 20, Placement::PastLastPort, 128, 500, 65524, "500 to 519"},
    };
    for (const Case& c : cases) {
        PatchValues v = initialPatchValues();
        setPort(v, c.port);
        setFixtureAddress(v, c.address);
        EXPECT_EQ(setChannelCount(v, c.channels), c.placement) << c.what;
        EXPECT_EQ(v.port, c.wantPort) << c.what;
        EXPECT_EQ(v.address, c.wantAddress) << c.what;
        EXPECT_EQ(v.virtualAddress, c.wantVirtual) << c.what;
        EXPECT_EQ(v.addressRange, c.range) << c.what;
        // The DIP text follows the final address and the Addr-1 flag, wherever placement left the
        // fixture.
        EXPECT_EQ(v.dipSwitchText, CalcDMXDipSwitch(v.address, v.addressMinusOne)) << c.what;
    }
}

TEST(DmxAddress, TypedVirtualAddress)
{
    struct Case {
        int typed, port, address;
    };
    // A typed virtual address is clamped first: 0 becomes 1, and 70000 becomes 65536 (port 128,
    // address 512).
    const Case cases[] = {{1024, 2, 512}, {1025, 3, 1}, {513, 2, 1}, {0, 1, 1}, {70000, 128, 512}};
    for (const Case& c : cases) {
        PatchValues v = initialPatchValues();
        setVirtualAddress(v, c.typed);
        EXPECT_EQ(v.port, c.port) << c.typed;
        EXPECT_EQ(v.address, c.address) << c.typed;
        EXPECT_EQ(v.virtualAddress, CalcVirtualAddress(c.address, c.port)) << c.typed;
    }
}

TEST(DmxAddress, BoxesAreBroughtIntoTheirRanges)
{
    PatchValues v = initialPatchValues();
    // Clamps: port 1 to 128, address at least 1, channel count at most 512, channel 1 to 65536.
    setPort(v, 129);
    EXPECT_EQ(v.port, 128);
    setPort(v, 0);
    EXPECT_EQ(v.port, 1);
    setFixtureAddress(v, 0); // DMX has no address 0
    EXPECT_EQ(v.address, 1);
    setChannelCount(v, 600);
    EXPECT_EQ(v.channelCount, 512);
    setChannel(v, 70000);
    EXPECT_EQ(v.channel, 65536);
    setChannel(v, 0);
    EXPECT_EQ(v.channel, 1);
}

TEST(DmxAddress, UpdateEditFieldsPadsTheAddressBoxes)
{
    // Virtual 1025 = 2 * 512 + 1 gives port 3, address 1. With the offset on, address 1 gives
    // switch value 0, so all switches are off.
    PatchValues v = initialPatchValues();
    setVirtualAddress(v, 1025);
    setChannelCount(v, 12);
    setOffset(v, true);
    const EditFieldTexts t = UpdateEditFields(v);
    // Widths are three digits for channel count, port and address, and five for the virtual
    // address.
    EXPECT_EQ(t.channelCount, "012");
    EXPECT_EQ(t.virtualAddress, "01025");
    EXPECT_EQ(t.port, "003");
    EXPECT_EQ(t.fixtureAddress, "001");
    EXPECT_EQ(t.addressRange, "1 to 12");
    EXPECT_EQ(t.dipSwitchText, "1 = All Switches Off");
    EXPECT_TRUE(t.offsetChecked);
    EXPECT_EQ(t.dipSwitchValue, 0);
}

TEST(DmxAddress, FirstActivationValues)
{
    // On first activation every number is 1, and the range and DIP texts are already derived for
    // address 1.
    const PatchValues v = initialPatchValues();
    EXPECT_EQ(v.address, 1);
    EXPECT_EQ(v.virtualAddress, 1);
    EXPECT_EQ(v.port, 1);
    EXPECT_EQ(v.channelCount, 1);
    EXPECT_EQ(v.channel, 1);
    EXPECT_FALSE(v.addressMinusOne);
    EXPECT_FALSE(v.useDipSwitch);
    EXPECT_FALSE(v.dipSwitchOffset);
    EXPECT_EQ(v.fixtureId, "");
    EXPECT_EQ(v.addressRange, "1 to 1");
    EXPECT_EQ(v.dipSwitchText, "1 =Sw 1, ON");
}

} // namespace
