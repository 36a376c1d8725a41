/*
 * Checks load list files: which power system a file name means, the dialog texts, saving and
 * reopening through saveListFile and loadListFile, the header (description and phase-phase
 * voltage) read back, the quick file check, and the errors and warnings raised for damaged files.
 * Each test works inside its own TempDir, which is removed on destruction. Tables are compared as
 * the text writeTableText produces. addDevice enters a record through append, setField and post,
 * the same sequence the user's edits follow, so the list's post-time calculation runs.
 */
#include "electrical/LoadListFile.h"
#include "electrical/LoadListMessages.h"

#include "common/Error.h"
#include "table/TableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::electrical;
using namespace tvx::electrical::elecl;

// The directory name joins the run's random seed and the test name, so tests do not share files.
// remove_all before creating it clears anything left by an earlier run with the same seed.
struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() /
               ("tvx-loadlist-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// post commits the record. The list calculates the currents at that point and may change the
// connection, as ReadingKeepsStoredCurrents shows.
void addDevice(LoadList& list, const std::string& name, double watts, double volts, const std::string& connection,
               double pf = 1.0)
{
    RecordTable& t = list.table();
    t.append();
    t.setField(ColDeviceName, name);
    t.setField(ColWatts, watts);
    t.setField(ColVoltage, volts);
    t.setField(ColPowerFactor, pf);
    t.setField(ColUsedPhase, connection);
    t.post();
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    // Binary mode writes "\r\n" and other bytes unchanged. The temporary stream closes at the end
    // of the statement, so the file is complete before it is read.
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(LoadListFile, ExtensionTellsTheSystemInAnyLetterCase)
{
    struct Case {
        const char* name;
        PowerSystem system;
    };
    // Only an "EL3" extension, in any letter case, means three-phase. Everything else is
    // single-phase, including "EL33" and a bare "EL3" with no dot.
    const Case cases[] = {
        {"show.EL3", PowerSystem::ThreePhase}, {"show.el3", PowerSystem::ThreePhase},
        {"show.El3", PowerSystem::ThreePhase}, {"show.EL1", PowerSystem::SinglePhase},
        {"show.EL", PowerSystem::SinglePhase}, {"show.EL33", PowerSystem::SinglePhase},
        {"EL3", PowerSystem::SinglePhase},     {"show.csv", PowerSystem::SinglePhase},
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemOfListFile(c.name), c.system) << c.name;
}

TEST(LoadListFile, DialogsAndProposedName)
{
    // The description is used as the base name, and an empty description leaves only the
    // extension.
    EXPECT_EQ(proposedListFileName("Main stage", PowerSystem::ThreePhase), "Main stage.EL3");
    EXPECT_EQ(proposedListFileName("", PowerSystem::SinglePhase), ".EL1");
    const ListFileDialog three = saveListDialog(PowerSystem::ThreePhase);
    EXPECT_EQ(three.title, "Save Electrical Load List");
    EXPECT_EQ(three.filter, "Electrical Load List Three-Phases (*.EL3)|*.EL3");
    EXPECT_EQ(three.defaultExtension, "EL3");
    EXPECT_EQ(saveListDialog(PowerSystem::SinglePhase).filter, "Electrical Load List Single-Phase (*.EL1)|*.EL1");
    EXPECT_EQ(openListDialog().filter, "Electrical Load List (*.EL*)|*.EL*|All (*.*)|*.*");
    EXPECT_EQ(openListDialog().title, "Open Electrical Load List");
}

TEST(LoadListFile, SavedListReopensIdentical)
{
    TempDir dir;
    const fs::path file = dir.path / "show.el3";
    LoadList list(PowerSystem::ThreePhase, 400);
    // The first name holds bytes above 127 and the description a comma and quotes, so the round
    // trip covers both encoding and quoting.
    addDevice(list, "Spot \xC3\xA9t\xC3\xA9", 1150, 231, "Y-N", 0.93);
    addDevice(list, "Dimmer rack", 48000, 400, "X-Y-Z", 0.9);
    addDevice(list, "Chain hoist", 1733.3, 400, "Z-X", 0.8);
    // Saving also writes the description into ReportName of the first record, so saved is captured
    // afterwards to include it.
    saveListFile(file, list, "Main stage, \"left\"");
    const std::string saved = writeTableText(list.table());
    EXPECT_EQ(std::get<std::string>(list.table().recordAt(0)[ColReportName]), "Main stage, \"left\"");

    // Opened as the window opens it: system from the extension, then the voltage revisit.
    LoadList reopened(PowerSystem::SinglePhase, 240);
    // reopened starts empty with a different system and voltage, so after loading its table must
    // equal the saved text. Applying the file's system and voltage then changes nothing, because
    // the stored voltages already match 400.
    const ListHeader header = loadListFile(file, reopened);
    EXPECT_EQ(writeTableText(reopened.table()), saved);
    EXPECT_EQ(header.description, "Main stage, \"left\"");
    EXPECT_EQ(header.voltageText, "400");
    EXPECT_EQ(reopened.setSystem(systemOfListFile(file), header.voltageText), "400");
    EXPECT_EQ(writeTableText(reopened.table()), saved);
}

TEST(LoadListFile, ReadingKeepsStoredCurrents)
{
    // The file's values come back as stored, even where the connection check
    // of the list's present voltage would change them.
    TempDir dir;
    const fs::path file = dir.path / "a.EL1";
    LoadList list(PowerSystem::SinglePhase, 240);
    addDevice(list, "a", 1200, 120, "Y-N");
    saveListFile(file, list, "x");
    LoadList other(PowerSystem::ThreePhase, 400);
    loadListFile(file, other);
    const Record& r = other.table().recordAt(0);
    EXPECT_EQ(std::get<std::string>(r[ColUsedPhase]), "Y-N");
    // 1200 W / 120 V = 10 A stays in the Y column from the single-phase file. In a three-phase
    // list a Y-N device would use the YN column instead.
    EXPECT_EQ(std::get<double>(r[ColAmpY]), 10.0);
    EXPECT_TRUE(isEmpty(r[ColAmpYN]));
    // Later posts calculate again.
    addDevice(other, "b", 4000, 400, "X-N");
    // 400 V is this list's phase-phase voltage, so the post changes X-N to X-Y.
    EXPECT_EQ(std::get<std::string>(other.table().recordAt(1)[ColUsedPhase]), "X-Y");
}

TEST(LoadListFile, EmptyListKeepsItsDescription)
{
    TempDir dir;
    const fs::path file = dir.path / "empty.EL3";
    LoadList list(PowerSystem::ThreePhase, 415);
    // With no records the header still comes back, voltage 415 included.
    saveListFile(file, list, "Nothing yet");
    LoadList reopened(PowerSystem::ThreePhase, 208);
    const ListHeader header = loadListFile(file, reopened);
    EXPECT_EQ(reopened.table().totalCount(), 0u);
    EXPECT_EQ(header.description, "Nothing yet");
    EXPECT_EQ(header.voltageText, "415");
}

TEST(LoadListFile, AppendedFileGivesTheHeaderOfItsFirstRecord)
{
    TempDir dir;
    const fs::path file = dir.path / "b.EL3";
    LoadList source(PowerSystem::ThreePhase, 480);
    addDevice(source, "z", 1000, 277, "X-N");
    addDevice(source, "y", 1000, 277, "Y-N");
    saveListFile(file, source, "From file");

    LoadList list(PowerSystem::ThreePhase, 208);
    addDevice(list, "a", 1000, 120, "X-N");
    list.setDescription("Already here");
    list.table().setSort(ColDeviceName); // the file's first record is not the first row
    // The file's two records are appended to the existing one, giving 3. The header comes from the
    // file's first record, not from the list's own description or voltage.
    const ListHeader header = loadListFile(file, list);
    EXPECT_EQ(list.table().totalCount(), 3u);
    EXPECT_EQ(header.description, "From file");
    EXPECT_EQ(header.voltageText, "480");
}

TEST(LoadListFile, MissingOrUnusableVoltageOpensAt208)
{
    TempDir dir;
    // This is the exact header line that a saved list writes.
    const std::string head =
        "\"Device name\",\"Watt\",\"Volt\",\"Pf\",\"Amp\",\"Phase\",\"Amp X\",\"Amp Y\",\"Amp Z\","
        "\"Amp XN\",\"Amp YN\",\"Amp ZN\",\"Amp N\",\"ReportName\",\"VoltagePhasePhase\",\r\n";
    struct Case {
        const char* voltage;
        const char* shown;
    };
    // An empty cell, 0 or a non-integer voltage opens at 208, while "400" is kept.
    const Case cases[] = {{"", "208"}, {"\"0\"", "208"}, {"\"230.5\"", "208"}, {"\"400\"", "400"}};
    for (const Case& c : cases) {
        const fs::path file = dir.path / "v.EL3";
        writeFile(file, head + "\"a\",\"100\",\"120\",\"1\",,\"X-N\",,,,,,,,\"d\"," + c.voltage + ",\r\n");
        LoadList list(PowerSystem::ThreePhase, 208);
        EXPECT_EQ(loadListFile(file, list).voltageText, c.shown) << c.voltage;
        EXPECT_EQ(list.table().totalCount(), 1u);
    }
}

TEST(LoadListFile, SaveFailureMessage)
{
    TempDir dir;
    LoadList list(PowerSystem::ThreePhase, 208);
    addDevice(list, "a", 1000, 120, "X-N");
    try {
        // The missing subdirectory makes opening the file for writing fail.
        saveListFile(dir.path / "missing" / "x.EL3", list, "d");
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The message, then the system's reason on its own line.
        const std::string text = e.what();
        EXPECT_EQ(text.substr(0, text.find('\n')), loadlistmsg::CannotSave);
        EXPECT_EQ(text.substr(text.find('\n') + 1), "No such file or directory");
        EXPECT_EQ(e.reason(), "No such file or directory");
    }
}

TEST(ListFileCheck, HeaderMustNameTheFirstColumn)
{
    const auto fields = loadListFields();
    struct Case {
        const char* name;
        std::string bytes;
        bool isList;
        bool cutShort;
    };
    // The first header cell must be "Device name", in any case, quoted or not. A last line without
    // a line end counts as cut short. A header that begins with another column, even a list column
    // such as Watt, is not a list.
    const Case cases[] = {
        {"list header", "\"Device name\",\"Watt\",\r\n\"a\",\"5\",\r\n", true, false},
        {"unquoted, other case", "device NAME,x\n", true, false},
        {"cut last line", "\"Device name\",\"Watt\",\r\n\"a\",\"5", true, true},
        {"random bytes", std::string("\x01\x9f\xff,\xee\0zz\n\"Watt\"", 15), false, false},
        {"other table", "\"Fixture\",\"Manufacturer\",\r\n", false, false},
        {"other columns only", "\"Watt\",\"Voltage\",\r\n", false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        const ListFileCheck check = checkListText(c.bytes, fields);
        EXPECT_EQ(check.isList, c.isList) << c.name;
        EXPECT_EQ(check.cutShort, c.cutShort) << c.name;
    }
}

// The file check reads only the header, the first record and the last byte:
// it must judge every file as a look at all its bytes does.
TEST(ListFileCheck, AFileIsJudgedAsItsWholeText)
{
    TempDir dir;
    const auto fields = loadListFields();
    const std::string header = "\"Device name\",\"Watt\",\r\n";
    std::string records;
    // The records are built past 200000 bytes so the file is far larger than its header and first
    // record.
    for (int i = 0; records.size() < 200000; ++i)
        records += "\"dev" + std::to_string(i) + "\",\"5\",\r\n";
    const std::string blanks(150000, ' ');
    // The variants cover a whole list, a partial last record, long blank runs around a line end, a
    // lone "\r" before the last text, a header placed after a long first line, and "Device name"
    // appearing late in a long first line.
    const std::string texts[] = {
        header + records,
        header + records + "\"last\",\"5",
        header + blanks + "\r\n" + blanks,
        header + blanks + "\r" + blanks + "x",
        header + blanks + "x\n",
        std::string(100000, 'a') + "\n" + header,
        "\"Watt\"," + std::string(100000, 'a') + ",\"Device name\"\n\"a\"",
        header,
        "",
    };
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        const auto path = dir.path / ("check" + std::to_string(k) + ".EL3");
        std::ofstream(path, std::ios::binary) << texts[k];
        const ListFileCheck fromText = checkListText(texts[k], fields);
        const ListFileCheck fromFile = checkListFile(path, fields);
        EXPECT_EQ(fromFile.isList, fromText.isList) << k;
        EXPECT_EQ(fromFile.cutShort, fromText.cutShort) << k;
    }
    // Both a partial last record and text after a lone carriage return count as cut short.
    EXPECT_TRUE(checkListText(texts[1], fields).cutShort);
    EXPECT_TRUE(checkListText(texts[3], fields).cutShort);
    // A file that cannot be opened throws instead of giving a not-a-list result.
    EXPECT_THROW(checkListFile(dir.path / "missing.EL3", fields), FileError);
}

TEST(LoadListFile, DamagedFilesSayWhereAndKeepWhatCameBefore)
{
    TempDir dir;
    LoadList saved(PowerSystem::ThreePhase, 208);
    for (int i = 0; i < 8; ++i)
        addDevice(saved, "dev" + std::to_string(i), 500, 120, "X-N");
    saveListFile(dir.path / "show.EL3", saved, "Show");
    std::ifstream in(dir.path / "show.EL3", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // A bad number on line 7: the five devices before it stay.
    std::string bad = text;
    std::size_t at = 0;
    for (int line = 1; line < 7; ++line)
        at = bad.find("\r\n", at) + 2;
    // The "x" goes right after the opening quote of the Watt cell, making it "x500".
    bad.insert(bad.find(",\"500\"", at) + 2, "x");
    writeFile(dir.path / "bad.EL3", bad);
    LoadList list(PowerSystem::ThreePhase, 208);
    try {
        loadListFile(dir.path / "bad.EL3", list);
        FAIL() << "no error";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.line(), 7u);
        const std::string told = e.what();
        EXPECT_EQ(told.rfind("'x500' is not a valid floating point value for field 'Watt'\nFile \"", 0), 0u) << told;
        EXPECT_NE(told.find("bad.EL3\", line 7. The 5 records before that line were loaded"), std::string::npos) << told;
    }
    // The five records read before the bad line stay in the list after the error.
    EXPECT_EQ(list.table().totalCount(), 5u);

    // Cut in the middle of the last device: what it holds loads, and the user is told.
    writeFile(dir.path / "cut.EL3", text.substr(0, text.size() - 30));
    LoadList cut(PowerSystem::ThreePhase, 208);
    const ListHeader header = loadListFile(dir.path / "cut.EL3", cut);
    EXPECT_EQ(cut.table().totalCount(), 8u);
    EXPECT_EQ(header.warning.rfind("The file seems cut short", 0), 0u) << header.warning;
    EXPECT_NE(header.warning.find("line 9."), std::string::npos) << header.warning;

    // Random bytes are no load list: nothing is added.
    writeFile(dir.path / "junk.EL3", "\x93\xB7\xF1,\x19\xAC\r\n\x7F\x80\x01,\x02\r\n");
    LoadList junk(PowerSystem::ThreePhase, 208);
    try {
        loadListFile(dir.path / "junk.EL3", junk);
        FAIL() << "no error";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.damage(), TableDamage::NoHeader);
    }
    EXPECT_EQ(junk.table().totalCount(), 0u);
}

} // namespace
