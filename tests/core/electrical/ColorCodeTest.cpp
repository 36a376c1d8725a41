/*
 * Checks the resistor colour-code helpers: the colour and swatch tables, turning four bands into
 * ohm, kilo-ohm and mega-ohm texts, turning a typed value back into bands, and the entry, spin and
 * stored-value helpers around the entry box. bandsOf builds a band set from two digit colours, a
 * multiplier swatch index and a tolerance setting, so each case fits on one line. Every test calls
 * the free functions with fresh inputs, and no state passes between tests.
 */
#include "electrical/ColorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using namespace tvx::electrical;
using C = ResistorColour;

ColourBands bandsOf(C a, C b, int multiplierIndex, BandSetting tolerance)
{
    ColourBands bands;
    // int(a) depends on each colour's enum value equalling its digit, which the table loop below
    // checks (Black = 0).
    bands[ColourBand::A] = digitBand(ColourBand::A, int(a));
    bands[ColourBand::B] = digitBand(ColourBand::B, int(b));
    bands[ColourBand::C] = multiplierBand(multiplierIndex);
    bands[ColourBand::D] = tolerance;
    return bands;
}

// Same setting as the fifth tolerance swatch, which the test checks against d[4].
constexpr BandSetting Gold5{C::Gold, 5};

TEST(ColorCodeTables, ColoursAndSwatchesMatchTheCode)
{
    const auto& colours = resistorColours();
    EXPECT_EQ(colours[0].name, "Black");
    EXPECT_EQ(colourInfo(C::Brown).rgb, 0x804000u);
    EXPECT_EQ(colourInfo(C::Gold).rgb, 0xBEA53Du);
    EXPECT_EQ(colourInfo(C::NoColor).name, "No Color");
    EXPECT_EQ(colourInfo(C::NoColor).rgb, 0x400000u);
    // Each table row sits at the index of its own enum value, so a colour can index the table
    // directly.
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(std::size_t(colours[i].colour), i);

    // Every swatch has a unique control name; digit and multiplier swatches
    // carry the value of their colour.
    std::set<std::string_view> names;
    for (ColourBand band : {ColourBand::A, ColourBand::B, ColourBand::C, ColourBand::D})
        for (const BandSwatch& s : bandSwatches(band))
            EXPECT_TRUE(names.insert(s.objectName).second) << s.objectName;
    // Ten digit swatches each for A and B, twelve multipliers (×1 up to ×1e9 plus the gold and
    // silver divisors) and seven tolerance swatches.
    EXPECT_EQ(names.size(), 10u + 10u + 12u + 7u);

    const auto& a = bandSwatches(ColourBand::A);
    EXPECT_EQ(a[7].objectName, "ResistanceCode_A7");
    // An A swatch carries its digit times ten and a B swatch the digit itself, so the two values
    // add up to the two-digit number: Purple gives 70 on A and 7 on B.
    EXPECT_EQ(a[7].setting, (BandSetting{C::Purple, 70}));
    EXPECT_EQ(bandSwatches(ColourBand::B)[7].setting, (BandSetting{C::Purple, 7}));
    const auto& c = bandSwatches(ColourBand::C);
    EXPECT_EQ(c[3].hint, "Multiply by  1000"); // two blanks, as shown to the user
    EXPECT_EQ(c[9].setting, (BandSetting{C::White, 1e9}));
    EXPECT_EQ(c[10].objectName, "ResistanceCode_CDiv10");
    EXPECT_EQ(c[10].setting, (BandSetting{C::Gold, 0.1}));
    EXPECT_EQ(c[11].setting, (BandSetting{C::Silver, 0.01}));
    const auto& d = bandSwatches(ColourBand::D);
    EXPECT_EQ(d.back().objectName, "ResistanceCode_D20");
    EXPECT_EQ(d.back().hint, "No color = 20 % tolerance");
    EXPECT_EQ(d.back().setting, (BandSetting{C::NoColor, 20}));
    EXPECT_EQ(d[4].setting, Gold5);
}

TEST(ColorCodeTables, OutOfRangeNumbersGiveTheDefault)
{
    // Only indexes 0 to 11 are multipliers, and -1 and 12 fall back to Black ×1. Digit 10 falls
    // back to Black 0, and an unknown colour reads as the Black entry.
    EXPECT_EQ(multiplierBand(-1), (BandSetting{C::Black, 1}));
    EXPECT_EQ(multiplierBand(12), (BandSetting{C::Black, 1}));
    EXPECT_EQ(digitBand(ColourBand::A, 10), (BandSetting{C::Black, 0}));
    EXPECT_EQ(colourInfo(ResistorColour(99)).name, "Black");
}

struct ResultCase {
    C a;
    C b;
    int multiplier;
    BandSetting tolerance;
    const char* ohms;
    const char* kilo;
    const char* mega;
};

TEST(ColorCodeResults, BandsGiveTheThreeTexts)
{
    // The first case gives 47 × 100 = 4700 ohms, which is 4.7 kilo-ohms and 0.0047 mega-ohms,
    // printed with one decimal as 0.0. White, White at index 9 gives 99 × 1e9, the largest code.
    const ResultCase cases[] = {
        {C::Yellow, C::Purple, 2, Gold5, "4700.0 Ohms (+/- 5% tolerance)", "4.7 Kilo Ohms (+/- 5% tolerance)",
         "0.0 Mega Ohms (+/- 5% tolerance)"},
        {C::Brown, C::Black, 10, Gold5, "1.0 Ohms (+/- 5% tolerance)", "0.0 Kilo Ohms (+/- 5% tolerance)",
         "0.0 Mega Ohms (+/- 5% tolerance)"},
        {C::Brown, C::Black, 11, {C::Silver, 10}, "0.1 Ohms (+/- 10% tolerance)", "0.0 Kilo Ohms (+/- 10% tolerance)",
         "0.0 Mega Ohms (+/- 10% tolerance)"},
        {C::White, C::White, 9, {C::NoColor, 20}, "99000000000.0 Ohms (+/- 20% tolerance)",
         "99000000.0 Kilo Ohms (+/- 20% tolerance)", "99000.0 Mega Ohms (+/- 20% tolerance)"},
        {C::Red, C::Red, 5, {C::Brown, 1}, "2200000.0 Ohms (+/- 1% tolerance)", "2200.0 Kilo Ohms (+/- 1% tolerance)",
         "2.2 Mega Ohms (+/- 1% tolerance)"},
    };
    for (const ResultCase& c : cases) {
        const ColourCodeResults r = colourCodeResults(bandsOf(c.a, c.b, c.multiplier, c.tolerance));
        EXPECT_EQ(r.ohms, c.ohms);
        EXPECT_EQ(r.kiloOhms, c.kilo);
        EXPECT_EQ(r.megaOhms, c.mega);
    }
    EXPECT_EQ(colourCodeResults(initialBands()).ohms, "0.0 Ohms (+/- 1% tolerance)");
    // Below 1 ohm the texts follow the two digits, with one decimal.
    EXPECT_EQ(colourCodeResults(bandsOf(C::Green, C::Purple, 11, Gold5)).ohms, "0.6 Ohms (+/- 5% tolerance)");
    // 99 × 0.01 = 0.99 rounds to one decimal as 1.0.
    EXPECT_EQ(colourCodeResults(bandsOf(C::White, C::White, 11, Gold5)).ohms, "1.0 Ohms (+/- 5% tolerance)");
    // The second argument replaces the decimal point: 47 × 0.1 = 4.7 is shown as 4,7.
    EXPECT_EQ(colourCodeResults(bandsOf(C::Yellow, C::Purple, 10, Gold5), ",").ohms, "4,7 Ohms (+/- 5% tolerance)");
}

// A band value that is not a finite number gives the default-constructed result instead of any
// text.
TEST(ColorCodeResults, BandsThatAreNoNumbersGiveNoText)
{
    ColourBands bands = initialBands();
    bands[ColourBand::C].value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(colourCodeResults(bands), ColourCodeResults{});
    bands = initialBands();
    bands[ColourBand::D].value = std::numeric_limits<double>::infinity();
    EXPECT_EQ(colourCodeResults(bands), ColourCodeResults{});
}

struct ValueCase {
    const char* entry;
    EntryUnit unit;
    C a;
    C b;
    C multiplier;
    double ohms;
};

TEST(ColorCodeValueToBands, DecadesChooseTheMultiplierAndDigitsAreCut)
{
    // "4790" ohms: the first two digits 47 are kept and the 9 is dropped, with the ×100 Red
    // multiplier, so it reads back as 4700. "0.05" lies below the smallest code of 0.1, so every
    // band turns Black and the value is 0. "0.999" keeps 99 with the silver ×0.01 multiplier.
    const ValueCase cases[] = {
        {"4790", EntryUnit::Ohms, C::Yellow, C::Purple, C::Red, 4700},
        {"4.7", EntryUnit::KiloOhms, C::Yellow, C::Purple, C::Red, 4700},
        {"4.7", EntryUnit::Ohms, C::Yellow, C::Purple, C::Gold, 4.7},
        // Below 1 ohm the second digit is kept: the bands read back as typed.
        {"0.47", EntryUnit::Ohms, C::Yellow, C::Purple, C::Silver, 0.47},
        {"0.57", EntryUnit::Ohms, C::Green, C::Purple, C::Silver, 0.57},
        {"0.999", EntryUnit::Ohms, C::White, C::White, C::Silver, 0.99},
        {"0.1", EntryUnit::Ohms, C::Brown, C::Black, C::Silver, 0.1},
        {"0.05", EntryUnit::Ohms, C::Black, C::Black, C::Black, 0},
        {"0", EntryUnit::Ohms, C::Black, C::Black, C::Black, 0},
        {"1", EntryUnit::Ohms, C::Brown, C::Black, C::Gold, 1},
        {"47", EntryUnit::Ohms, C::Yellow, C::Purple, C::Black, 47},
        {"100", EntryUnit::Ohms, C::Brown, C::Black, C::Brown, 100},
        {"2.2", EntryUnit::MegaOhms, C::Red, C::Red, C::Green, 2200000},
        {"99000000000", EntryUnit::Ohms, C::White, C::White, C::White, 99e9},
        // Decimal values stored a hair below their digits keep them.
        {"2.3", EntryUnit::Ohms, C::Red, C::Orange, C::Gold, 2.3},
        {"0.29", EntryUnit::Ohms, C::Red, C::White, C::Silver, 0.29},
        {"0.0047", EntryUnit::MegaOhms, C::Yellow, C::Purple, C::Red, 4700},
        {"5.6", EntryUnit::KiloOhms, C::Green, C::Blue, C::Red, 5600},
        {"8.2", EntryUnit::Ohms, C::Gray, C::Red, C::Gold, 8.2},
        {"9.99999", EntryUnit::Ohms, C::White, C::White, C::Gold, 9.9},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.entry);
        ColourBands start = initialBands();
        // The tolerance is set to something other than the initial bands so the last check proves
        // valueToBands leaves band D alone.
        start[ColourBand::D] = {C::Silver, 10};
        const ValueToBandsResult r = valueToBands(c.entry, c.unit, start);
        EXPECT_TRUE(r.readable);
        EXPECT_TRUE(r.coded);
        EXPECT_FALSE(r.cutEntry);
        EXPECT_EQ(r.bands[ColourBand::A].colour, c.a);
        EXPECT_EQ(r.bands[ColourBand::B].colour, c.b);
        EXPECT_EQ(r.bands[ColourBand::C].colour, c.multiplier);
        // The tolerance is relative, so the zero cases must read back exactly 0.
        EXPECT_NEAR(bandsResistance(r.bands), c.ohms, c.ohms * 1e-12);
        // The tolerance band never follows a typed value.
        EXPECT_EQ(r.bands[ColourBand::D], (BandSetting{C::Silver, 10}));
    }
}

// Values above 99e9 ohms are capped, and the cut text is written in the entry's own unit.
// 500000000 kilo-ohms is 5e11 ohms, which is cut to 99000000 kilo-ohms.
TEST(ColorCodeValueToBands, LargeEntriesAreCutBackInTheirOwnUnit)
{
    const struct {
        const char* entry;
        EntryUnit unit;
        const char* cut;
    } cases[] = {
        {"1000000000000", EntryUnit::Ohms, "99000000000"},
        {"1e300", EntryUnit::Ohms, "99000000000"},
        {"500000000", EntryUnit::KiloOhms, "99000000"},
        {"200000", EntryUnit::MegaOhms, "99000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ValueToBandsResult r = valueToBands(c.entry, c.unit, initialBands());
        ASSERT_TRUE(r.cutEntry);
        EXPECT_EQ(*r.cutEntry, c.cut);
        EXPECT_TRUE(r.coded);
        EXPECT_EQ(bandsResistance(r.bands), 99e9);
    }
    // Exactly the largest code is kept as typed.
    EXPECT_FALSE(valueToBands("99000", EntryUnit::MegaOhms, initialBands()).cutEntry);
}

TEST(ColorCodeValueToBands, EntriesWithoutANumberChangeNothing)
{
    const ColourBands start = bandsOf(C::Yellow, C::Purple, 2, Gold5);
    // "INF" and "NAN" are texts that strtod would read as numbers. They are refused here like the
    // plain non-numbers, and the bands come back unchanged.
    for (const char* entry : {"", "abc", "1.2.3", "INF", "NAN"}) {
        const ValueToBandsResult r = valueToBands(entry, EntryUnit::Ohms, start);
        EXPECT_FALSE(r.readable) << entry;
        EXPECT_FALSE(r.coded) << entry;
        EXPECT_EQ(r.bands, start) << entry;
    }
    // The user's separator is the one read.
    EXPECT_EQ(bandsResistance(valueToBands("4,7", EntryUnit::KiloOhms, start, ",").bands), 4700);
}

// entryText rounds to one decimal and drops a trailing ".0", so 0.47 shows as 0.5 and NaN shows as
// 0. resistanceEntryText divides by the unit: 4700 ohms is 4.7 kilo-ohms, and 0.0047 mega-ohms
// rounds to 0.
TEST(ColorCodeEntry, TextsShowOneDecimalTrimmed)
{
    EXPECT_EQ(entryText(47), "47");
    EXPECT_EQ(entryText(4.7), "4.7");
    EXPECT_EQ(entryText(0.47), "0.5");
    EXPECT_EQ(entryText(0), "0");
    EXPECT_EQ(entryText(std::nan("")), "0");
    const ColourBands bands = bandsOf(C::Yellow, C::Purple, 2, Gold5);
    EXPECT_EQ(resistanceEntryText(bands, EntryUnit::Ohms), "4700");
    EXPECT_EQ(resistanceEntryText(bands, EntryUnit::KiloOhms), "4.7");
    EXPECT_EQ(resistanceEntryText(bands, EntryUnit::MegaOhms), "0");
}

// The step is a tenth of the value's decade. 47 steps by 1, 470 by 10, and 9.9 by 0.1 up to 10,
// while 10 steps by 1 down to 9. Unreadable text and values below 0.1 go to 0.1 in both
// directions.
TEST(ColorCodeSpin, StepIsATenthOfTheDecade)
{
    const struct {
        const char* entry;
        const char* up;
        const char* down;
    } cases[] = {
        {"47", "48", "46"},
        {"4.7", "4.8", "4.6"},
        {"0.05", "0.1", "0.1"},
        {"", "0.1", "0.1"},
        {"abc", "0.1", "0.1"},
        {"0.1", "0.2", "0"},
        {"9.9", "10", "9.8"},
        {"10", "11", "9"},
        {"470", "480", "460"},
        {"100", "110", "90"},
        {"4700000", "4800000", "4600000"},
        {"9900000000", "10000000000", "9800000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(spinEntry(c.entry, true), c.up);
        EXPECT_EQ(spinEntry(c.entry, false), c.down);
    }
    // No text is returned for these two steps.
    EXPECT_FALSE(spinEntry("10000000000", true));
    EXPECT_FALSE(spinEntry("99000000000", false));
    // Repeated tenths do not pile up binary noise in the text.
    std::string entry = "0.1";
    // 0.1 plus thirty steps of 0.1 must end exactly at 3.1, because each step starts again from
    // the text it just wrote.
    for (int i = 0; i < 30; ++i)
        entry = *spinEntry(entry, true);
    EXPECT_EQ(entry, "3.1");
}

// The entry is converted to ohms in its unit before it is stored, and the cap applies after the
// conversion. Unreadable text stores 0.
TEST(ColorCodeSetup, EntryIsStoredInOhms)
{
    const struct {
        const char* entry;
        EntryUnit unit;
        const char* separator;
        double ohms;
    } cases[] = {
        {"4.7", EntryUnit::KiloOhms, ".", 4700},
        {"2.2", EntryUnit::MegaOhms, ".", 2200000},
        {"4790", EntryUnit::Ohms, ".", 4790},
        {"4,7", EntryUnit::KiloOhms, ",", 4700},
        {"200000", EntryUnit::MegaOhms, ".", MaxCodedOhms}, // the cap is in ohms
        {"", EntryUnit::KiloOhms, ".", 0},
        {"abc", EntryUnit::Ohms, ".", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryOhmsToStore(c.entry, c.unit, c.separator), c.ohms) << c.entry;
}

// Negative and non-finite values become 0, and values above the largest code become MaxCodedOhms.
TEST(ColorCodeSetup, StoredValuesAreBroughtIntoRange)
{
    EXPECT_EQ(storedEntryValue(4700), 4700);
    EXPECT_EQ(storedEntryValue(-5), 0);
    EXPECT_EQ(storedEntryValue(std::nan("")), 0);
    EXPECT_EQ(storedEntryValue(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(storedEntryValue(1e300), MaxCodedOhms);
}

} // namespace
