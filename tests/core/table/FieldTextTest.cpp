/*
 * Tests conversion between field values and text. fieldDisplayText and fieldEditText turn a Value
 * into text using the field's format and a TextSeparators pair. parseFieldText turns typed text
 * back into a Value, or throws Error with the message the user sees.
 */
#include "common/Error.h"
#include "table/FieldText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tvx;

const Field kLumens = Field::floating("Lumens").withFormat("#.##' lm'");
const Field kPf = Field::floating("Power Factor").withLabel("Pf");
const Field kChannels = Field::integer("Channels").withFormat("0");
const Field kName = Field::text("Name", 10);
const Field kOn = Field::boolean("On");

TEST(FieldText, DisplayTextsInTheGivenSeparators)
{
    // The first separator is the decimal mark, so 12.345 under format #.## rounds to 12.35 and
    // shows as 12,35 with these separators.
    const TextSeparators comma{",", "."};
    EXPECT_EQ(fieldDisplayText(kLumens, 12.345), "12.35 lm");
    EXPECT_EQ(fieldDisplayText(kLumens, 12.345, comma), "12,35 lm");
    EXPECT_EQ(fieldDisplayText(kPf, 0.5, comma), "0,5");
    EXPECT_EQ(fieldDisplayText(kChannels, std::int32_t(12)), "12");
    EXPECT_EQ(fieldDisplayText(kName, std::string("Par 64")), "Par 64");
    EXPECT_EQ(fieldDisplayText(kOn, true), "True");
    EXPECT_EQ(fieldDisplayText(kLumens, Value()), "");
    // Edit text keeps the rounded number but drops the quoted lm suffix of the display format.
    EXPECT_EQ(fieldEditText(kLumens, 12.345), "12.35");
}

TEST(FieldText, TypedTextsAndTheTablesMessages)
{
    EXPECT_EQ(parseFieldText(kPf, "0,8", {",", "."}), Value(0.8));
    EXPECT_EQ(parseFieldText(kPf, "0.8", {",", "."}), Value(0.8)); // the other mark
    // With no separators given, a comma decimal mark is still read.
    EXPECT_EQ(parseFieldText(kPf, "0,8"), Value(0.8));
    EXPECT_EQ(parseFieldText(kChannels, " 7 "), Value(std::int32_t(7)));
    // Empty text clears a number field to an empty Value but gives an empty string for a text
    // field.
    EXPECT_EQ(parseFieldText(kPf, ""), Value());
    EXPECT_EQ(parseFieldText(kName, ""), Value(std::string()));
    EXPECT_EQ(parseFieldText(kOn, "False"), Value(false));
    struct Bad {
        const Field* field;
        const char* text;
        const char* message;
    };
    // Messages name the field by its label when one is set ('Pf') and by its name otherwise
    // ('Channels'); text with both marks, or a fraction for an integer field, is refused.
    for (const Bad& b : {Bad{&kPf, "abc", "'abc' is not a valid floating point value for field 'Pf'"},
                         Bad{&kPf, "4,5.2", "'4,5.2' is not a valid floating point value for field 'Pf'"},
                         Bad{&kChannels, "1.5", "'1.5' is not a valid integer value for field 'Channels'"}}) {
        try {
            parseFieldText(*b.field, b.text);
            ADD_FAILURE() << b.text << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
    }
}

} // namespace
