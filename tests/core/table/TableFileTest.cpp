/*
 * Tests the table text format from both sides: writeTableText and saveTableFile turn a RecordTable
 * into quoted, comma-terminated lines, and loadTableText and loadTableFile append the lines of
 * such text to a table. Write tests compare bytes with fixture files, read tests compare the
 * loaded values, and damage tests check the TableLoadError (kind, line, records kept and message)
 * or the cut-short report in LoadResult. Robustness tests push truncated, mutated and huge inputs
 * through loadAnything, which requires that any table left behind writes text that reloads to the
 * same text. The helpers build schemas, append rows by position and read text values, and the file
 * tests create and remove their own folders under the system temp directory.
 */
#include "table/TableFile.h"

#include "common/Cp1252.h"
#include "common/Error.h"
#include "common/NumberText.h"
#include "table/RecordTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace tvx;
using namespace std::string_literals;

namespace {

// The TVX_TEST_DATA_DIR macro must be defined at compile time; fixtures such as RoadCase.dbu and
// ForeignTool.csv are read from its table subfolder.
const std::filesystem::path DataDir = std::filesystem::path(TVX_TEST_DATA_DIR) / "table";

// Reads the file in binary mode so CR LF pairs and zero bytes stay exactly as stored; a file that
// cannot be opened gives an empty string.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Seven columns whose names, in this order, form the header line the first write test expects;
// Name holds at most 30 characters and Description 50.
std::vector<Field> roadCaseSchema()
{
    return {Field::integer("No"),       Field::text("Name", 30),   Field::text("Description", 50),
            Field::floating("Length"),  Field::floating("Width"),  Field::floating("Height"),
            Field::floating("Weight")};
}

// Fixture-like tables: the default and the user catalogue differ in the order
// of their last two columns; pf has a range, WeightLbs is calculated.
std::vector<Field> fixtureSchema(bool offsetFirst)
{
    // Headers use labels, so this table's header names "Fixture Name" and "pf"; the range message
    // later names 'pf'. The calculators in this file write index 3, WeightLbs.
    std::vector<Field> f{Field::text("FixtureName", 50).withLabel("Fixture Name"),
                         Field::floating("Power Factor").withLabel("pf").withRange(0, 1),
                         Field::floating("Weight"), Field::floating("WeightLbs").calculated()};
    Field use = Field::boolean("UseDipSwitch");
    Field offset = Field::boolean("DipSwitchOffset");
    // With offsetFirst, DipSwitchOffset is index 4 and UseDipSwitch index 5; otherwise the two are
    // swapped.
    if (offsetFirst) {
        f.push_back(offset);
        f.push_back(use);
    } else {
        f.push_back(use);
        f.push_back(offset);
    }
    return f;
}

// Values fill fields from index 0 onwards; the fields after them keep what newRecord gave them, so
// addRow(t, {}) appends an all-empty row.
void addRow(RecordTable& t, std::vector<Value> values)
{
    Record r = t.newRecord();
    for (std::size_t i = 0; i < values.size(); ++i)
        r.values[i] = std::move(values[i]);
    t.appendRecord(std::move(r));
}

std::string text(const RecordTable& t, std::size_t row, std::string_view field)
{
    const Value& v = t.valueAt(row, t.requireIndex(field));
    // Gives "<empty>" for an empty value so a failed comparison shows it; std::get throws
    // bad_variant_access if the field holds something other than text.
    return isEmpty(v) ? "<empty>" : std::get<std::string>(v);
}

// Fills the road-case table the fixture file RoadCase.dbu was written from.
void fillRoadCases(RecordTable& t)
{
    // Row 1 mixes an empty Description with an exponent-sized Height and a tiny Weight, row 2 puts
    // quotes, a comma, a percent sign and a CR LF into texts, row 3 sets only No and Name, and row
    // 4 is empty.
    addRow(t, {1, "Flight case 1"s, {}, 1200.0, 600.5, 1e20, 1.5e-6});
    addRow(t, {2, "Caf\xC3\xA9 \"deluxe\", 50%"s, "line1\r\nline2"s, {}, {}, {}, 1.0 / 3});
    addRow(t, {-7, "%\""s});
    addRow(t, {});
}

// The reason a load stopped, without the place (checked apart).
std::string loadError(RecordTable& t, std::string_view bytes)
{
    // Only TableLoadError is turned into its detail text; any other exception propagates, and a
    // load that succeeds returns "no error".
    try {
        loadTableText(t, bytes, TableFileDialect);
    } catch (const TableLoadError& e) {
        return e.detail();
    }
    return "no error";
}

} // namespace

// ---------------------------------------------------------------- writing

TEST(TableFileWrite, HeaderAndRecordsByteForByte)
{
    // With no rows, only the header is written: every name quoted and followed by a comma, the
    // last one included, and the line ends in CR LF.
    RecordTable t(roadCaseSchema());
    EXPECT_EQ(writeTableText(t), "\"No\",\"Name\",\"Description\",\"Length\",\"Width\",\"Height\",\"Weight\",\r\n");

    fillRoadCases(t);
    EXPECT_EQ(writeTableText(t), readBytes(DataDir / "RoadCase.dbu"));
}

TEST(TableFileWrite, ValueEncodings)
{
    // The quote in the label is doubled in the header, as the expected text shows.
    RecordTable t({Field::text("T", 50).withLabel("Ti\"tle"), Field::integer("I"), Field::floating("F"),
                   Field::boolean("B")});
    struct Case {
        std::vector<Value> values;
        std::string line;
    };
    // The cases show the rules: a percent sign is written as %%, a quote as "" and a zero byte as
    // %0; an empty value writes nothing between commas while an empty text writes "". Floats keep
    // 15 significant digits (0.1 + 0.2 becomes 0.3) and switch to an exponent with an uppercase E,
    // no plus sign and no leading zeros (1e15, but 123456789012345 in full), and booleans are True
    // or False.
    const Case cases[] = {
        {{"%\""s, {}, {}, {}}, "\"%%\"\"\",,,,\r\n"}, // six bytes for a percent and a quote
        {{"a\0b"s, -2147483647 - 1, 0.1 + 0.2, true}, "\"a%0b\",\"-2147483648\",\"0.3\",\"True\",\r\n"},
        {{""s, 0, -1.5e-6, false}, "\"\",\"0\",\"-1.5E-6\",\"False\",\r\n"},
        {{{}, {}, 1e15, {}}, ",,\"1E15\",,\r\n"},
        {{{}, {}, 123456789012345.0, {}}, ",,\"123456789012345\",,\r\n"},
        {{{}, {}, 0.00001, {}}, ",,\"0.00001\",,\r\n"},
        {{"\xE2\x82\xAC \xC3\xA9 \xE2\x9C\x93"s, {}, {}, {}}, "\"\x80 \xE9 ?\",,,,\r\n"}, // euro, e-acute, no such character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from an empty table so the output holds the header and exactly one
        // line.
        t.clear();
        addRow(t, c.values);
        const std::string out = writeTableText(t);
        EXPECT_EQ(out, "\"Ti\"\"tle\",\"I\",\"F\",\"B\",\r\n" + c.line);
    }
}

TEST(TableFileWrite, AllRecordsInCurrentOrderDespiteTheFilter)
{
    RecordTable t(roadCaseSchema());
    for (int no : {3, 1, 2})
        addRow(t, {no});
    // Sorted descending, so the write order is 3, 2, 1, while the filter below leaves only No 1
    // visible.
    t.setSort("No", SortDirection::Descending);
    t.setFilter([](const Record& r) { return std::get<std::int32_t>(r.values[0]) == 1; });
    t.setFiltered(true);
    const std::string out = writeTableText(t);
    // find rather than equality because the header comes first; all three records appear in sort
    // order even though only one passes the filter.
    EXPECT_NE(out.find("\"3\",,,,,,,\r\n\"2\",,,,,,,\r\n\"1\",,,,,,,\r\n"), std::string::npos);
    // Writing does not change the filter: one record is still visible afterwards.
    EXPECT_EQ(t.recordCount(), 1u);
}

TEST(TableFileWrite, SaveReplacesTheFileOrFailsWithFileError)
{
    const auto dir = std::filesystem::temp_directory_path() / "tvx_table_file_test";
    // Clearing the folder first keeps files left by an earlier run from affecting the comparison.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RecordTable t(roadCaseSchema());
    fillRoadCases(t);
    saveTableFile(dir / "cases.dbu", t);
    EXPECT_EQ(readBytes(dir / "cases.dbu"), readBytes(DataDir / "RoadCase.dbu"));
    // saveTableFile does not create missing folders; the missing parent makes it throw FileError.
    EXPECT_THROW(saveTableFile(dir / "missing" / "cases.dbu", t), FileError);
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- round trip and matching

TEST(TableFileRead, RoundTripKeepsEveryValue)
{
    RecordTable written(roadCaseSchema());
    fillRoadCases(written);
    // The s suffix keeps the embedded zero bytes. The row adds CR and LF runs, percent sequences,
    // commas, a lone quote, -0.0 and exponents near both ends of the double range.
    addRow(written, {0, "\"\"\r\r\n\n%%%n,\0,"s, "\""s, -0.0, 1e-300, 1e300, 2.5});

    RecordTable read(roadCaseSchema());
    const LoadResult result = loadTableText(read, writeTableText(written), TableFileDialect);
    // Every written record, the four from fillRoadCases plus this one, must be counted as added.
    EXPECT_EQ(result.recordsAdded, written.totalCount());
    ASSERT_EQ(read.totalCount(), written.totalCount());
    for (std::size_t row = 0; row < read.totalCount(); ++row) {
        for (std::size_t f = 0; f < read.fieldCount(); ++f) {
            SCOPED_TRACE("row " + std::to_string(row) + " field " + std::to_string(f));
            const Value& w = written.valueAt(row, f);
            const Value& r = read.valueAt(row, f);
            if (const double* d = std::get_if<double>(&w)) // 15 significant digits are kept
                EXPECT_NEAR(std::get<double>(r), *d, std::abs(*d) * 1e-15);
            else
                EXPECT_EQ(r, w);
        }
    }
    // The row with zero bytes is checked explicitly to show that the whole text, not just a prefix
    // up to the first zero byte, comes back.
    EXPECT_EQ(text(read, 4, "Name"), "\"\"\r\r\n\n%%%n,\0,"s);
}

TEST(TableFileRead, ForeignFileWithMarkersUnixLinesAndNoTrailingComma)
{
    // Header in another order and case, unquoted values, blank lines, a CR-only
    // line end, a definition section, extra and missing values, and the last
    // column's values at the very end of their lines.
    RecordTable t(roadCaseSchema());
    // The file's header names columns in another order and case; columns it lacks stay empty in
    // every loaded record.
    EXPECT_EQ(loadTableFile(DataDir / "ForeignTool.csv", t, TableFileDialect).recordsAdded, 4u);
    ASSERT_EQ(t.totalCount(), 4u);
    const std::vector<std::vector<Value>> expected = {
        {1, "Truss case"s, {}, {}, {}, {}, 2.5},
        {2, "Cable \"trunk\""s, {}, {}, {}, {}, 10.0},
        {3, "Empty weight"s, {}, {}, {}, {}, {}},
        {{}, "Short"s, {}, {}, {}, {}, 7.0},
    };
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(t.recordAt(row).values, expected[row]) << "row " << row;
}

TEST(TableFileRead, LineEndsDoNotMatter)
{
    // Each line ends with a comma, as the writer writes; the loop below puts different separators
    // between them.
    const std::string lines[] = {"\"No\",\"Name\",", "\"1\",\"a\",", "\"2\",\"b\","};
    // The last separator puts two blank lines inside each gap, so blank lines are tested as well
    // as each kind of line end.
    for (const char* end : {"\r\n", "\n", "\r", "\r\n\r\n\n"}) {
        const std::string sep(end);
        // The text starts with a line end, has an extra one between header and first record, and
        // no line end after the last record.
        std::string bytes = sep + lines[0] + sep + sep + lines[1] + sep + lines[2];
        RecordTable t(roadCaseSchema());
        loadTableText(t, bytes, TableFileDialect);
        // Blank lines must not become records: only the two data lines load.
        ASSERT_EQ(t.totalCount(), 2u);
        EXPECT_EQ(text(t, 1, "Name"), "b");
    }
}

TEST(TableFileRead, SwappedBooleanColumnsLoadIntoTheRightFields)
{
    RecordTable defaults(fixtureSchema(true));
    RecordTable user(fixtureSchema(false));
    // In defaults index 4 is DipSwitchOffset, so Spot has DipSwitchOffset true and UseDipSwitch
    // false; Wash in user gets the opposite.
    addRow(defaults, {"Spot"s, 0.9, 10.0, {}, true, false}); // DipSwitchOffset, UseDipSwitch
    addRow(user, {"Wash"s, 0.5, 20.0, {}, true, false});     // UseDipSwitch, DipSwitchOffset

    const std::string defaultsFile = writeTableText(defaults);
    const std::string userFile = writeTableText(user);
    // Each table loads the other's file, whose boolean columns come in the other order, so both
    // tables end up with two rows.
    loadTableText(user, defaultsFile, TableFileDialect);
    loadTableText(defaults, userFile, TableFileDialect);
    for (RecordTable* t : {&defaults, &user}) {
        ASSERT_EQ(t->totalCount(), 2u);
        const std::size_t use = t->requireIndex("UseDipSwitch");
        const std::size_t offset = t->requireIndex("DipSwitchOffset");
        for (std::size_t row = 0; row < 2; ++row) {
            // Spot must have UseDipSwitch false and DipSwitchOffset true in either table, which
            // holds only if values were matched by column name rather than position.
            const bool spot = text(*t, row, "FixtureName") == "Spot";
            EXPECT_EQ(std::get<bool>(t->valueAt(row, use)), !spot);
            EXPECT_EQ(std::get<bool>(t->valueAt(row, offset)), spot);
        }
    }
}

TEST(TableFileRead, CalculatedColumnsAreFilledOnlyByTheTableFileDialect)
{
    // The header uses the label "Fixture Name" and gives only a value for the calculated
    // WeightLbs, which is index 3.
    const std::string file = "\"Fixture Name\",\"WeightLbs\",\r\n\"Spot\",\"22\",\r\n";
    RecordTable tableFile(fixtureSchema(true));
    RecordTable exported(fixtureSchema(true));
    loadTableText(tableFile, file, TableFileDialect);
    // The export dialect leaves the calculated column empty, while the table file dialect takes 22
    // from the file.
    loadTableText(exported, file, ExportDialect);
    EXPECT_EQ(std::get<double>(tableFile.valueAt(0, 3)), 22.0);
    EXPECT_TRUE(isEmpty(exported.valueAt(0, 3)));

    // A table with a calculator always ends up with its own derived values.
    RecordTable calculated(fixtureSchema(true));
    // The calculator's result replaces the 22 from the file.
    calculated.setCalculator([](Record& r) { r.values[3] = 1.0; });
    loadTableText(calculated, file, TableFileDialect);
    EXPECT_EQ(std::get<double>(calculated.valueAt(0, 3)), 1.0);
}

TEST(TableFileRead, ValueRulesPerType)
{
    const std::string header = "\"No\",\"Name\",\"Length\",\"Flag\",\r\n";
    RecordTable schemaOwner({Field::integer("No"), Field::text("Name", 12), Field::floating("Length"),
                             Field::boolean("Flag")});
    struct Case {
        std::string line;
        std::vector<Value> values;
    };
    // Booleans: only "True" gives true; "true", "1" and "" give false. An empty quoted value is
    // empty for numbers but an empty string for text, leading spaces before an integer are
    // accepted, texts longer than the field's 12 characters are cut, extra values are ignored, and
    // missing trailing values stay empty.
    const Case cases[] = {
        {"\"1\",\"a\",\"1.5\",\"True\",", {1, "a"s, 1.5, true}},
        {",,,\"true\",", {{}, {}, {}, false}},
        {",,,\"1\",", {{}, {}, {}, false}},
        {",,,\"\",", {{}, {}, {}, false}},
        {"\"\",\"\",\"\",", {{}, ""s, {}, {}}},            // "" is an empty number, an empty text
        {"\" 42\",\"abcdefghijklmn\",\"1e3\",", {42, "abcdefghijkl"s, 1000.0, {}}}, // text cut to 12
        {"\"1\",\"x\",\"2\",\"False\",\"surplus\",\"9\",", {1, "x"s, 2.0, false}},
        {"\"1\",", {1, {}, {}, {}}},
        {",\"50%% %c%n%0 %x %\",", {{}, "50% \r\n\0 x %"s, {}, {}}}, // unknown escape keeps the byte; lone % stays
        {",\"\xE9\x80\",", {{}, "\xC3\xA9\xE2\x82\xAC"s, {}, {}}},      // Windows-1252 bytes
        {",\"ab\"x,\"cd\",", {{}, "ab"s, {}, false}},    // the byte after a closing quote is skipped: 3rd value empty
        {",\"ab\"\"cd", {{}, "ab\""s, {}, {}}},          // line ends inside a quoted value
        {",\"abcd", {{}, {}, {}, {}}},
        {"\"", {{}, {}, {}, {}}},
        {",\"\"\"", {{}, "\""s, {}, {}}},
        {"7,plain,8.25", {7, "plain"s, 8.25, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case loads into a new table built from the same fields, so no case sees records
        // from another.
        RecordTable t(schemaOwner.fields());
        // Each case line gets its own CR LF; the last cases show how a quote left open at that
        // line end is handled.
        loadTableText(t, header + c.line + "\r\n", TableFileDialect);
        ASSERT_EQ(t.totalCount(), 1u);
        EXPECT_EQ(t.recordAt(0).values, c.values);
    }
}

// ---------------------------------------------------------------- loading into a table

TEST(TableFileRead, AppendsSortsOnceAndKeepsTheCurrentRecord)
{
    RecordTable t(roadCaseSchema());
    addRow(t, {5, "e"s});
    addRow(t, {2, "b"s});
    t.setSort("No");
    // Makes the No 5 record current, so the test can check that it is still current after the
    // loads.
    t.last(); // No 5
    int resets = 0;
    int others = 0;
    // Counts Reset notices apart from all other kinds: a load is expected to send one Reset and no
    // per-record notices.
    auto sub = t.subscribe([&](const TableChange& c) { (c.kind == TableChange::Kind::Reset ? resets : others)++; });

    const std::string file = "\"No\",\r\n\"4\",\r\n\"1\",\r\n\"3\",\r\n";
    EXPECT_EQ(loadTableText(t, file, TableFileDialect).recordsAdded, 3u);
    // Loading the same text again adds the three records again; duplicates are not merged.
    EXPECT_EQ(loadTableText(t, file, TableFileDialect).recordsAdded, 3u); // twice: doubled
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(others, 0);
    ASSERT_EQ(t.totalCount(), 8u);
    std::vector<int> nos;
    for (std::size_t row = 0; row < t.recordCount(); ++row)
        nos.push_back(std::get<std::int32_t>(t.valueAt(row, 0)));
    // The eight records, two originals and twice three loaded, come out in the table's ascending
    // sort on No.
    EXPECT_EQ(nos, (std::vector<int>{1, 1, 2, 3, 3, 4, 4, 5}));
    // The current record is still No 5, although it has moved from row 1 to row 7.
    EXPECT_EQ(std::get<std::int32_t>(t.value("No")), 5);

    RecordTable empty(roadCaseSchema());
    loadTableText(empty, file, TableFileDialect);
    // When no record was current before the load, row 0 becomes current afterwards.
    EXPECT_EQ(empty.currentRow(), 0u); // nothing was current: the first is
}

TEST(TableFileRead, EmptyAndMissingFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / "tvx_table_file_empty";
    std::filesystem::create_directories(dir);
    // Creates a file of zero bytes.
    std::ofstream(dir / "empty.dbu").close();
    RecordTable t(roadCaseSchema());
    addRow(t, {1});
    // An empty file adds nothing and leaves the record already there, since loads only append.
    EXPECT_EQ(loadTableFile(dir / "empty.dbu", t, TableFileDialect).recordsAdded, 0u);
    EXPECT_EQ(t.totalCount(), 1u);
    EXPECT_THROW(loadTableFile(dir / "nope.dbu", t, TableFileDialect), FileError);
    EXPECT_THROW(loadTableFile(dir, t, TableFileDialect), FileError); // a folder is no file
    std::filesystem::remove_all(dir);

    // A header alone, or only markers, loads nothing either.
    EXPECT_EQ(loadTableText(t, "\"No\",\r\n", TableFileDialect).recordsAdded, 0u);
    // Once the definition section's start marker is seen, the lines after it are not read as
    // records, so this text adds none.
    EXPECT_EQ(loadTableText(t, "@@FILE VERSION@@\r\n@@TABLEDEF START@@\r\n\"No\",\r\n\"1\",\r\n",
                            TableFileDialect).recordsAdded, 0u);
}

TEST(TableFileRead, BadNumbersStopTheLoadWithTheirMessages)
{
    struct Case {
        std::string badLine;
        std::string message;
    };
    // Integers reject letters, decimals and values beyond 32 bits, quoted or not; floats reject a
    // comma as the decimal mark and trailing units. The last case's byte is turned to UTF-8 before
    // it is put in the message.
    const Case cases[] = {
        {"\"x1\",,,,,,,", "'x1' is not a valid integer value for field 'No'"},
        {"\"1.5\",,,,,,,", "'1.5' is not a valid integer value for field 'No'"},
        {"\"99999999999\",,,,,,,", "'99999999999' is not a valid integer value for field 'No'"},
        {"x1,,,,,,,", "'x1' is not a valid integer value for field 'No'"},
        {",,,\"1,5\",,,,", "'1,5' is not a valid floating point value for field 'Length'"},
        {",,,,\"12 m\",,,", "'12 m' is not a valid floating point value for field 'Width'"},
        {",,,,,,\"\xE9\",", "'\xC3\xA9' is not a valid floating point value for field 'Weight'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        RecordTable t(roadCaseSchema());
        t.setSort("No", SortDirection::Descending);
        int resets = 0;
        auto sub = t.subscribe([&](const TableChange& ch) { resets += ch.kind == TableChange::Kind::Reset; });
        const std::string file = "\"No\",\"Name\",\"Description\",\"Length\",\"Width\",\"Height\",\"Weight\",\r\n"
                                 "\"1\",\r\n\"2\",\r\n" + c.badLine + "\r\n\"3\",\r\n";
        try {
            // The name in LoadOptions is only used in the message, as the expected what() text
            // shows.
            loadTableText(t, file, TableFileDialect, LoadOptions{"list.EL3", {}});
            ADD_FAILURE() << "the load did not stop";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.damage(), TableDamage::BadValue);
            EXPECT_EQ(e.detail(), c.message);
            EXPECT_EQ(e.line(), 4u);
            EXPECT_EQ(e.recordsKept(), 2u);
            EXPECT_EQ(std::string(e.what()), c.message + "\nFile \"list.EL3\", line 4. The 2 records before that "
                                                         "line were loaded; the rest of the file was not.");
        }
        // The two records before the bad line stay, sorted descending so No 2 is row 0.
        ASSERT_EQ(t.totalCount(), 2u); // the lines before stay, sorted and announced
        EXPECT_EQ(std::get<std::int32_t>(t.valueAt(0, 0)), 2);
        // A load that stops still sends one Reset for the records it kept.
        EXPECT_EQ(resets, 1);
    }
}

TEST(TableFileRead, FloatOutsideItsRangeStopsTheLoad)
{
    RecordTable t(fixtureSchema(false));
    const std::string file = "\"Fixture Name\",\"pf\",\r\n\"A\",\"0.95\",\r\n\"B\",\"1.5\",\r\n\"C\",\"1\",\r\n";
    // The range message names the field by its label and quotes no value, unlike the bad-number
    // messages.
    EXPECT_EQ(loadError(t, file), "1.5 is not a valid value for field 'pf'. The allowed range is 0 to 1");
    // Only record A, which is within range, is kept; C after the bad line is never read.
    EXPECT_EQ(t.totalCount(), 1u);
}

// ---------------------------------------------------------------- robustness

namespace {

std::vector<Field> robustSchema()
{
    // Name holds 8 characters, so several test names are cut; Lbs, index 4, is calculated and pf
    // has the range 0 to 1.
    return {Field::integer("No"), Field::text("Name", 8), Field::floating("pf").withRange(0, 1),
            Field::floating("Weight"), Field::floating("Lbs").calculated(), Field::boolean("Flag")};
}

void prepareRobust(RecordTable& t)
{
    // Sorting by Name and setting a calculator make every load in the robustness tests also
    // re-sort and derive Lbs.
    t.setSort("Name");
    t.setCalculator([](Record& r) {
        const double* w = std::get_if<double>(&r.values[3]);
        // Lbs is twice Weight, or 0.0 when Weight is empty.
        r.values[4] = w ? *w * 2 : 0.0;
    });
}

// Loads whatever the bytes hold; afterwards the table must be consistent, and
// what it writes must read back with the same records. Once written, a text
// reads back to the very same text (the first write may shorten a float given
// with more than 15 digits, and the calculated field follows that).
void loadAnything(std::string_view bytes)
{
    RecordTable t(robustSchema());
    prepareRobust(t);
    // A load may stop on bad data; the checks below still run on whatever records it kept.
    try {
        loadTableText(t, bytes, TableFileDialect);
    } catch (const Error&) {
        // bad numbers and ranges are reported, never crash
    }
    // No filter is set, so every record must be visible after a load that stopped part way.
    ASSERT_EQ(t.recordCount(), t.totalCount());
    // Loads the text into a freshly prepared table, requires the same record count and returns
    // that table's written text; an exception here fails the test.
    auto reload = [&t](const std::string& text) {
        RecordTable again(robustSchema());
        prepareRobust(again);
        loadTableText(again, text, TableFileDialect);
        EXPECT_EQ(again.totalCount(), t.totalCount());
        return writeTableText(again);
    };
    // The first reload may shorten floats given with more digits than the writer keeps; the second
    // must reproduce that text exactly.
    const std::string once = reload(writeTableText(t));
    ASSERT_EQ(reload(once), once);
}

std::string validRobustFile()
{
    RecordTable t(robustSchema());
    const char* names[] = {"a\"b", "%,%", "\r\n", "\xC3\xA9t\xC3\xA9", "", "x%n", "\"\"", "long long name"};
    // Field values follow the index: No is empty when i % 5 is 0, Name when i % 7 is 3, pf is set
    // when i % 3 is 0, Weight is empty when i % 4 is 0 and Flag is true for even i. For i = 5, No
    // is empty, Name is "x%n", pf is empty, Weight is 1/6 * 1e-7 and Flag is false.
    for (int i = 0; i < 24; ++i) {
        Record r = t.newRecord();
        if (i % 5 != 0)
            r.values[0] = i * 1000 - 7;
        if (i % 7 != 3)
            r.values[1] = std::string(names[i % 8]);
        if (i % 3 == 0)
            r.values[2] = i / 24.0;
        // Odd rows get weights of about 1e-8 and even rows about 1e11, so the text holds both
        // exponent forms.
        r.values[3] = i % 4 == 0 ? Value{} : Value{1.0 / (i + 1) * (i % 2 ? 1e-7 : 1e12)};
        r.values[5] = i % 2 == 0;
        t.appendRecord(r);
    }
    return writeTableText(t);
}

} // namespace

TEST(TableFileRobustness, TruncatedFiles)
{
    const std::string valid = validRobustFile();
    // Every prefix, from empty to the whole text, so the cut falls inside each kind of value,
    // escape and line end at least once.
    for (std::size_t n = 0; n <= valid.size(); ++n)
        ASSERT_NO_FATAL_FAILURE(loadAnything(std::string_view(valid).substr(0, n))) << "length " << n;
}

TEST(TableFileRobustness, GarbageAndMutations)
{
    // A fixed seed makes every case repeat from run to run, so a failure can be reproduced by its
    // case number.
    std::mt19937 rng(20240611);
    // The s suffix keeps the zero byte in the alphabet, which favours quotes, commas, percent
    // signs, line ends and number characters.
    const std::string alphabet = "\"\",,,%%%\r\n\0aTrue0159.-eE@ \xE9\x80\xFF"s;
    const std::string valid = validRobustFile();
    for (int i = 0; i < 3000; ++i) {
        std::string bytes;
        // Even cases are up to 199 new bytes, about a quarter of them any byte at all; odd cases
        // replace 1 to 8 bytes of the valid file.
        if (i % 2 == 0) {
            bytes.resize(rng() % 200);
            for (char& c : bytes)
                c = rng() % 4 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
            if (i % 4 == 0) // behind a valid header, so the values are parsed too
                bytes = "\"No\",\"Name\",\"pf\",\"Weight\",\"Lbs\",\"Flag\",\r\n" + bytes;
        } else {
            bytes = valid;
            for (int k = 0, flips = 1 + static_cast<int>(rng() % 8); k < flips; ++k)
                bytes[rng() % bytes.size()] = alphabet[rng() % alphabet.size()];
        }
        ASSERT_NO_FATAL_FAILURE(loadAnything(bytes)) << "case " << i;
    }
}

TEST(TableFileRobustness, HugeInputs)
{
    const std::string header = "\"No\",\"Name\",\"Weight\",\r\n";
    // Each case stresses one part of the reader with about a million bytes, except the last, which
    // is 30,000 short records whose names are quoted single quotes.
    const std::string cases[] = {
        header + std::string(1'000'000, 'x'),                // one huge unquoted value
        header + "\"" + std::string(1'000'000, 'y'),         // a quote that never closes
        std::string(1'000'001, '"'),                         // quotes only
        header + std::string(1'000'000, ','),                // a line of empty values
        header + std::string(500'000, '%'),                  // escapes without end
        std::string(1'000'000, '\n') + header,               // line ends only, then a header
        header + [] {                                        // many short lines
            std::string s;
            for (int i = 0; i < 30'000; ++i)
                s += "\"1\",\"\"\"\",\"2.5\",\n";
            return s;
        }(),
    };
    for (const std::string& bytes : cases)
        ASSERT_NO_FATAL_FAILURE(loadAnything(bytes)) << bytes.substr(0, 40);
}

// ---------------------------------------------------------------- damaged files

namespace {

// One damaged input: a description for the trace, its bytes, the expected damage kind, line,
// number of records kept and the start of the detail message.
struct Damaged {
    const char* what;
    std::string bytes;
    TableDamage damage;
    std::size_t line;
    std::size_t kept;
    std::string detailStart;
};

} // namespace

TEST(TableFileDamage, DamagedFilesStopWithWhatAndWhere)
{
    const std::string header = "\"No\",\"Name\",\"Length\",\r\n";
    const std::string good = "\"1\",\"a\",\"1.5\",\r\n";
    const Damaged cases[] = {
        {"no header at all", good + good, TableDamage::NoHeader, 1, 0, "This is not a table file of this kind"},
        {"a renamed header", "\"Nr\",\"Title\",\r\n" + good, TableDamage::NoHeader, 1, 0, "This is not a table file"},
        {"another table's header", "\"Fixture Name\",\"pf\",\r\n" + good, TableDamage::NoHeader, 1, 0, "This is not"},
        {"random bytes", "\x93\xB7\xF1\x02\x19\xAC,\x7F\x80\r\n\x01\x02", TableDamage::NoHeader, 1, 0, "This is not"},
        {"UTF-16 text", "\xFF\xFE\"\0N\0o\0\"\0,\0\r\0\n\0"s, TableDamage::NotText, 1, 0, "The file holds zero bytes"},
        {"zero bytes amid records", header + good + good + std::string(4096, '\0') + good, TableDamage::NotText, 4, 2,
         "The file holds zero bytes"},
        {"a zero byte inside a line", header + good + "\"2\",\"b\0c\",\r\n"s + good, TableDamage::NotText, 3, 1,
         "The file holds zero bytes"},
        {"a bad number after a blank line and a CR line end", header + "\r\n\"1\",\"a\",\"1.5\",\r\"x\",\r\n",
         TableDamage::BadValue, 4, 1, "'x' is not a valid integer value for field 'No'"},
        {"an infinite float", header + good + "\"2\",\"b\",\"1E999\",\r\n", TableDamage::BadValue, 3, 1,
         "'1E999' is not a valid floating point value for field 'Length'"},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.what);
        RecordTable t(roadCaseSchema());
        try {
            loadTableText(t, c.bytes, TableFileDialect);
            ADD_FAILURE() << "loaded without complaint";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.damage(), c.damage);
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.recordsKept(), c.kept);
            // rfind from position 0 only matches at the start, so this checks that the detail
            // begins with detailStart.
            EXPECT_EQ(e.detail().rfind(c.detailStart, 0), 0u) << e.detail();
        }
        // Exactly the records before the damaged line stay in the table.
        EXPECT_EQ(t.totalCount(), c.kept);
    }
}

TEST(TableFileDamage, ARequiredColumnMustBeNamed)
{
    RecordTable t(fixtureSchema(false));
    // The second member names a field that the header must contain; the message refers to it by
    // its label.
    LoadOptions options{"DataFixtureUser.dbu", "FixtureName"};
    try {
        loadTableText(t, "\"pf\",\"Weight\",\r\n\"0.5\",\"3\",\r\n", TableFileDialect, options);
        ADD_FAILURE() << "loaded without its name column";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "This is not a table file of this kind: its first line is not a header naming the column "
                  "'Fixture Name'.\nFile \"DataFixtureUser.dbu\", line 1. Nothing was loaded.");
    }
    // The header "fixture name" in lower case and in second place is accepted, so the required
    // name is matched without regard to case or order.
    EXPECT_EQ(loadTableText(t, "\"pf\",\"fixture name\",\r\n\"0.5\",\"A\",\r\n", TableFileDialect, options).recordsAdded,
              1u);
}

TEST(TableFileDamage, ACutLastLineLoadsWhatItHoldsAndSaysSo)
{
    const std::string header = "\"No\",\"Name\",\"Length\",\r\n";
    const std::string good = "\"1\",\"a\",\"1.5\",\r\n";
    struct Case {
        std::string tail;
        std::size_t records;
        std::vector<Value> last;
        bool cut;
    };
    // A last line without a line end counts as whole when it has as many values as the header,
    // whether or not it ends with a comma. Otherwise it is cut short: the value being read when
    // the text ended is dropped, earlier values are kept, and a line with no whole value adds no
    // record.
    const Case cases[] = {
        {"\"2\",\"b", 2, {2, {}, {}}, true},             // cut inside a text: the text is not taken
        {"\"2\",\"b\",\"2.7", 2, {2, "b"s, {}}, true},     // cut inside a number: nor the number
        {"\"2\",\"b", 2, {2, {}, {}}, true},
        {"\"2\",2.", 2, {2, {}, {}}, true},               // an unquoted value the cut may have shortened
        {"\"2\",\"b\",2", 2, {2, "b"s, 2.0}, false},       // as many values as the header: a whole line
        {"\"Spo", 1, {1, "a"s, 1.5}, true},               // nothing whole: no empty ghost record
        {"\"2\",\"b\",\"2.5\",", 2, {2, "b"s, 2.5}, false}, // only the line end is missing: a whole line
        {"\"2\",\"b\",\"2.5\"", 2, {2, "b"s, 2.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RecordTable t({Field::integer("No"), Field::text("Name", 30), Field::floating("Length")});
        const LoadResult r = loadTableText(t, header + good + c.tail, TableFileDialect, LoadOptions{"x.dbu", {}});
        ASSERT_EQ(t.totalCount(), c.records);
        EXPECT_EQ(r.recordsAdded, c.records);
        // The last visible record, which after a cut is the partial one when a record was added at
        // all.
        std::vector<Value> last = t.recordAt(t.recordCount() - 1).values;
        last.resize(3);
        EXPECT_EQ(last, c.last);
        // A cut is reported in the result rather than thrown, with the line number of the cut
        // line.
        EXPECT_EQ(r.damage, c.cut ? TableDamage::CutShort : TableDamage::None);
        if (c.cut) {
            EXPECT_EQ(r.line, 3u);
            EXPECT_EQ(r.message.rfind("The file seems cut short: its last line ends in the middle of a record.\n"
                                      "File \"x.dbu\", line 3. The record before that line was loaded",
                                      0),
                      0u)
                << r.message;
        }
    }
}

TEST(TableFileDamage, AHugeFileThatIsNoTableIsRefusedBeforeItIsRead)
{
    const auto dir = std::filesystem::temp_directory_path() / "tvx_table_file_huge";
    std::filesystem::create_directories(dir);
    {
        // Fixed seed so the file is the same on every run; the file is 64 blocks of 1 MiB.
        std::mt19937 rng(7);
        std::ofstream out(dir / "junk.dbu", std::ios::binary);
        std::string block(1 << 20, '\0');
        for (char& c : block)
            c = static_cast<char>(rng() % 255 + 1); // no zero byte: the header decides
        for (int mb = 0; mb < 64; ++mb)
            out << block;
    }
    RecordTable t(roadCaseSchema());
    const auto start = std::chrono::steady_clock::now();
    // The first line is no header naming a known column, so the load must fail without adding
    // records.
    EXPECT_THROW(loadTableFile(dir / "junk.dbu", t, TableFileDialect), TableLoadError);
    // Finishing within a second is only possible if the header is checked before the whole file is
    // read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(t.totalCount(), 0u);
    std::filesystem::remove_all(dir);
}

// A file is read in blocks of 1 MiB: line ends split by a block end, a line
// longer than a block and damage far into the file must read as the same
// bytes in memory do, with the same line numbers.
TEST(TableFileRead, AFileReadInBlocksLoadsAsItsTextDoes)
{
    const auto dir = std::filesystem::temp_directory_path() / "tvx_table_file_blocks";
    std::filesystem::create_directories(dir);
    const std::size_t block = std::size_t{1} << 20;
    // One record line without its line end: the quoted number and name, each followed by a comma.
    auto record = [](int no, std::string_view name) { return "\"" + std::to_string(no) + "\",\"" + std::string(name) + "\","; };
    // Line number of the text's last line, counting CR LF, CR and LF once.
    auto lastLine = [](std::string_view text) {
        std::size_t n = 1;
        const std::size_t end = text.find_last_not_of("\r\n");
        const std::size_t start = text.find_last_of("\r\n", end) + 1;
        for (std::size_t i = 0; i < start; ++i)
            n += text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
        return n;
    };
    // Everything a load can show: the saved text, the error text, the result message, the line,
    // the records added; the defaulted == compares them all.
    struct Outcome {
        std::string saved, error, message;
        std::size_t line = 0, added = 0;
        bool operator==(const Outcome&) const = default;
    };
    // Loads into a new road-case table and writes it afterwards whether or not the load threw, so
    // kept records are compared as well.
    auto outcome = [](auto&& load) {
        RecordTable t(roadCaseSchema());
        Outcome o;
        try {
            const LoadResult r = load(t);
            o.message = r.message;
            o.line = r.line;
            o.added = r.recordsAdded;
        } catch (const TableLoadError& e) {
            o.error = e.what();
            o.line = e.line();
        }
        o.saved = writeTableText(t);
        return o;
    };
    // A whole last record, a record cut inside its name, and a bad integer on an LF-ended last
    // line.
    const std::string_view tails[] = {"\"9\",\"last\",\r\n", "\"9\",\"cu", "\"x\",\"bad\",\n"};
    for (const std::string_view tail : tails) {
        for (int shift = -2; shift <= 2; ++shift) {
            std::string text = "\"No\",\"Name\",\r\n";
            const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
            // Records with the four kinds of line end fill the first block to within 200 bytes of
            // its end.
            for (int k = 0; text.size() < block - 200; ++k)
                text += record(k, "Flight case " + std::to_string(k)) + ends[k % 4];
            // The CR of this record's CR LF is the last byte of the first
            // block, give or take `shift`.
            const std::size_t head = text.size() + record(1, "").size();
            // The sum is formed as a signed value so that a negative shift subtracts.
            const auto filler = static_cast<std::size_t>(static_cast<long>(block - 1 - head) + shift);
            text += record(1, std::string(filler, 'a')) + "\r\n";
            // A name three blocks long, ending in a lone CR, makes one line span several blocks.
            text += record(2, std::string(3 * block, 'b')) + "\r";
            text += record(3, "after the long line") + "\n";
            text += tail;
            SCOPED_TRACE(std::string(tail) + " shift " + std::to_string(shift));
            const auto path = dir / "blocks.dbu";
            std::ofstream(path, std::ios::binary) << text;
            const LoadOptions options{"blocks.dbu", {}};
            const Outcome fromText = outcome([&](RecordTable& t) { return loadTableText(t, text, TableFileDialect, options); });
            const Outcome fromFile = outcome([&](RecordTable& t) { return loadTableFile(path, t, TableFileDialect, options); });
            EXPECT_TRUE(fromText == fromFile) << fromFile.error << fromFile.message;
            // The whole tail loads without damage, so only the other two tails report a line,
            // which must be the last one.
            if (tail != tails[0]) {
                EXPECT_EQ(fromFile.line, lastLine(text));
            }
            // Name holds 30 characters, so only the start of the long name is saved; it must still
            // be found after the long line was read.
            EXPECT_NE(fromFile.saved.find("\"2\",\"bbbb"), std::string::npos);
            EXPECT_NE(fromFile.saved.find("after the long line"), std::string::npos);
        }
    }
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- finite values and read-back

TEST(TableFileWrite, EveryValueWrittenReadsBack)
{
    RecordTable t(fixtureSchema(false));
    t.setCalculator([](Record& r) {
        const double* w = std::get_if<double>(&r.values[2]);
        // Multiplying by 2.20462262 overflows to infinity for weights near the top of the double
        // range.
        r.values[3] = w ? *w * 2.20462262 : 0.0; // overflows for the largest weights
    });
    addRow(t, {"Heavy"s, {}, 8.2e307});
    addRow(t, {"Largest"s, {}, std::numeric_limits<double>::max()});
    addRow(t, {"Smallest"s, {}, -std::numeric_limits<double>::max()});
    addRow(t, {"Tiny"s, {}, std::numeric_limits<double>::denorm_min()});
    // An infinite derived value is not stored: WeightLbs stays empty.
    EXPECT_TRUE(isEmpty(t.recordAt(0).values[3])); // Heavy: WeightLbs would be infinite
    const std::string text = writeTableText(t);
    EXPECT_EQ(text.find("INF"), std::string::npos);

    RecordTable back(fixtureSchema(false));
    ASSERT_EQ(loadTableText(back, text, TableFileDialect).recordsAdded, 4u);
    // Writing what was read gives the very same text, including the extreme values.
    EXPECT_EQ(writeTableText(back), text);
    // The largest double must come back exactly; 15 digits would round it up past the double
    // range.
    EXPECT_EQ(std::get<double>(back.recordAt(1).values[2]), std::numeric_limits<double>::max());

    // Nothing infinite or NaN is ever held: it is refused with the range message.
    Record r = t.newRecord();
    // A value that cannot be held is refused when appended, with the range message spanning the
    // whole double range.
    r.values[2] = std::numeric_limits<double>::infinity();
    try {
        t.appendRecord(r);
        ADD_FAILURE() << "infinity was taken";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "inf is not a valid value for field 'Weight'. The allowed range is -1.79769e+308 to 1.79769e+308");
    }
    r.values[2] = std::nan("");
    EXPECT_THROW(t.appendRecord(r), Error);
}

namespace {

// A random value a field of this type can hold: texts of any bytes the file's
// character set has, integers and floats across their whole range, empties.
Value randomValue(std::mt19937_64& rng, const Field& f)
{
    // One value in six is empty.
    if (rng() % 6 == 0)
        return {};
    switch (f.type) {
    case FieldType::Text: {
        // Lengths run from 0 to the field's maximum, and about a third of the bytes come from the
        // eight special characters; the bytes are then turned into the UTF-8 the table holds.
        std::string bytes(rng() % (f.maxLength + 1), ' ');
        const char specials[] = "\"%,\r\n\0 @";
        for (char& c : bytes)
            c = rng() % 3 == 0 ? specials[rng() % 8] : static_cast<char>(rng() % 256);
        return cp1252ToUtf8(bytes);
    }
    case FieldType::Int:
        // Any 32-bit pattern, so both ends of the integer range occur.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()));
    case FieldType::Float: {
        double d;
        do {
            // Random bit patterns give floats of every exponent, including denormals; a third of
            // the time a two-decimal number between -10000 and 10000 is taken instead.
            const std::uint64_t bits = rng();
            std::memcpy(&d, &bits, sizeof d);
            if (rng() % 3 == 0)
                d = static_cast<double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000) / 100;
        } while (!std::isfinite(d));
        if (f.range)
            d = f.range->min + std::fmod(std::abs(d), f.range->max - f.range->min + 1e-300);
        return d;
    }
    case FieldType::Bool:
        return rng() % 2 == 0;
    }
    return {};
}

} // namespace

// Whatever the writer writes, the reader reads back: texts, integers and
// booleans exactly, floats to the fifteen digits written, and the text written
// again is the same text.
TEST(TableFileProperty, RandomTablesReadBackToTheSameValues)
{
    // Fixed seed so each round can be reproduced.
    std::mt19937_64 rng(0x7415E11);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Even rounds write with DipSwitchOffset before UseDipSwitch and read back into the other
        // order, odd rounds the reverse.
        RecordTable t(fixtureSchema(round % 2 == 0));
        t.setCalculator([](Record& r) {
            const double* w = std::get_if<double>(&r.values[2]);
            r.values[3] = w ? *w * 2.20462262 : 0.0;
        });
        // From 0 to 19 records, so empty tables are covered too.
        const std::size_t records = rng() % 20;
        for (std::size_t i = 0; i < records; ++i) {
            Record r = t.newRecord();
            for (std::size_t f = 0; f < t.fieldCount(); ++f)
                r.values[f] = randomValue(rng, t.field(f));
            t.appendRecord(std::move(r));
        }
        const std::string text = writeTableText(t);
        RecordTable back(fixtureSchema(round % 2 != 0)); // the other column order
        back.setCalculator([](Record& r) {
            const double* w = std::get_if<double>(&r.values[2]);
            r.values[3] = w ? *w * 2.20462262 : 0.0;
        });
        ASSERT_NO_THROW(loadTableText(back, text, TableFileDialect));
        ASSERT_EQ(back.totalCount(), t.totalCount());
        for (std::size_t row = 0; row < t.totalCount(); ++row) {
            for (std::size_t f = 0; f < t.fieldCount(); ++f) {
                // physicalRecords is storage order, the same in both tables because none sorts;
                // fields are matched by name since the column orders differ.
                const Value& w = t.physicalRecords()[row].values[f];
                const Value& r = back.physicalRecords()[row].values[back.requireIndex(t.field(f).name)];
                if (t.field(f).isCalculated())
                    continue; // derived again from the values read
                if (const double* d = std::get_if<double>(&w)) {
                    ASSERT_TRUE(std::holds_alternative<double>(r)) << "field " << f;
                    // A float must read back as what its 15-digit text parses to, or 17 digits at
                    // the very ends of the double range, where 15 digits would round beyond the
                    // largest double.
                    ASSERT_EQ(std::get<double>(r), *parseFloat(formatGeneral(*d, std::abs(*d) >= 1.797693134862315e308 ? 17 : 15)))
                        << "field " << f;
                } else {
                    ASSERT_EQ(r, w) << "row " << row << " field " << f;
                }
            }
        }
        // The text from back is loaded and written again, and that text loaded once more must
        // write the same text, so output is stable after two writes.
        RecordTable again(fixtureSchema(round % 2 == 0));
        loadTableText(again, writeTableText(back), TableFileDialect);
        const std::string second = writeTableText(again);
        RecordTable third(fixtureSchema(round % 2 == 0));
        loadTableText(third, second, TableFileDialect);
        ASSERT_EQ(writeTableText(third), second);
    }
}
