/*
 * Checks that the text CalcDMXDipSwitch gives for an address names exactly the switches the DIP
 * picture draws, with and without the offset. A fixed table pins the exact wording. A sweep over
 * addresses 1 to 512 then builds the expected list itself from dipSwitchValue, clampDipValue and
 * dipSwitchOn. A last test pins the two switch layouts and the clamp bounds.
 */
#include "dmx/DipSwitch.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx::dmx;

TEST(DipSwitch, TextListsTheSwitchesThePictureShows)
{
    // Texts are compared whole because the spacing and commas differ between cases. Worked
    // examples: 100 = 64 + 32 + 4 sets bits 2, 5 and 6, so switches 3, 6 and 7. With the offset,
    // 512 becomes 511, so switches 1 to 9.
    struct Case {
        int address;
        bool offset;
        const char* text;
    };
    const Case cases[] = {
        {1, false, "1 =Sw 1, ON"},
        {1, true, "1 = All Switches Off"},
        {2, true, "2 =Sw 1, ON"},
        {100, false, "100 =Sw 3,6,7, ON"},
        {256, false, "256 =Sw 9 ON"},
        {257, false, "257 =Sw 1,9 ON"}, // switch 1 is ON in the picture too
        {257, true, "257 =Sw 9 ON"},
        {300, false, "300 =Sw 3,4,6,9 ON"},
        {511, false, "511 =Sw 1,2,3,4,5,6,7,8,9 ON"},
        {512, false, "512 =Sw 10, ON"},
        {512, true, "512 =Sw 1,2,3,4,5,6,7,8,9 ON"},
        {0, true, "0 = All Switches Off"},
        {0, false, "0 = All Switches Off"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcDMXDipSwitch(c.address, c.offset), c.text) << c.address << (c.offset ? " offset" : "");
}

// The text and the picture agree for every address the window can hold:
// the text names switch k exactly when bit k - 1 of the switch value is set.
TEST(DipSwitch, TextAgreesWithThePictureForEveryAddress)
{
    // The expected list comes from the same switch value the picture uses, clamped to the
    // ten-switch layout.
    for (int address = 1; address <= 512; ++address) {
        for (bool offset : {false, true}) {
            const std::string text = CalcDMXDipSwitch(address, offset);
            const int value = clampDipValue(DipSwitchKind::TDip10, dipSwitchValue(address, offset));
            std::string expected;
            for (int k = 1; k <= 10; ++k) {
                if (!dipSwitchOn(value, k))
                    continue;
                if (!expected.empty())
                    expected += ',';
                expected += std::to_string(k);
            }
            std::string listed;
            // For a non-zero value the text must start with "<address> =Sw " and end with " ON".
            // The middle is the list, with one trailing comma dropped so that "1," compares equal
            // to "1".
            if (value != 0) {
                const std::string prefix = std::to_string(address) + " =Sw ";
                ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
                ASSERT_EQ(text.substr(text.size() - 3), " ON") << text;
                listed = text.substr(prefix.size(), text.size() - prefix.size() - 3);
                if (!listed.empty() && listed.back() == ',')
                    listed.pop_back();
            } else {
                // A zero value, such as address 1 with the offset, leaves listed empty to match
                // the empty expected list.
                EXPECT_EQ(text, std::to_string(address) + " = All Switches Off");
            }
            EXPECT_EQ(listed, expected) << address << (offset ? " offset" : "");
        }
    }
}

TEST(DipSwitch, Layouts)
{
    EXPECT_EQ(dipSwitchLayout(DipSwitchKind::TDip10).switchCount, 10);
    EXPECT_EQ(dipSwitchLayout(DipSwitchKind::TDip10).labels, "1234567890");
    EXPECT_EQ(dipSwitchLayout(DipSwitchKind::TDip6).switchCount, 6);
    EXPECT_EQ(dipSwitchLayout(DipSwitchKind::TDip6).labels, "123456");
    // The value is bounded per layout: 1023 for TDip10, 255 for TDip6, and 0 for negatives. Switch
    // k is bit k - 1, so 512 sets switch 10 only.
    EXPECT_EQ(clampDipValue(DipSwitchKind::TDip10, 2000), 1023);
    EXPECT_EQ(clampDipValue(DipSwitchKind::TDip10, -1), 0);
    EXPECT_EQ(clampDipValue(DipSwitchKind::TDip6, 300), 255);
    EXPECT_TRUE(dipSwitchOn(512, 10));
    EXPECT_FALSE(dipSwitchOn(512, 9));
    EXPECT_TRUE(dipSwitchOn(1, 1));
}

} // namespace
