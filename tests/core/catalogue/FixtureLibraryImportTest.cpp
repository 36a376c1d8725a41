/*
 * Tests reading fixture definition files (.qxf) and importing them into fixture and manufacturer
 * tables. readQxfText and readQxfFile either give a definition or give an error whose start names
 * the reason. fixtureRecord turns one mode of a definition into a record. FixtureLibraryImport
 * adds the records of whole files or definitions to a pair of tables and counts additions and
 * skips. importFixtureDefinitions runs this over a list of files for a CatalogueSet, and
 * importSummaryText turns the resulting counts and refused files into the text the user reads.
 */
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "catalogue/FixtureImportMessages.h"
#include "catalogue/FixtureLibraryImport.h"
#include "catalogue/QxfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace tvx;
using namespace tvx::catalogue;
namespace fs = std::filesystem;

namespace {

const fs::path Data = fs::path(TVX_TEST_DATA_DIR) / "qxf";
const fs::path TwoModes = Data / "TwoModes.qxf";
const fs::path NotXml = Data / "NotXml.qxf";
const fs::path NotFixture = Data / "NotFixture.qxf";

// Windows-1252 has ü but neither Ł nor Ś.
const std::string Maker = "\xC5\x81una \xC5\x9A" "wiat\xC5\x82o M\xC3\xBCller";

class TempFolder {
public:
    // The folder is named after the running test and emptied on creation and on destruction, so
    // each test starts with an empty folder of its own.
    TempFolder()
    {
        path_ = fs::temp_directory_path() /
                ("tvx-qxf-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The value of a field of the record whose DMX mode is `mode`.
const Value& valueOf(const RecordTable& t, const std::string& mode, const char* field)
{
    // Scans physicalRecords and returns the value from the first record whose DMX mode equals
    // mode; throws when none does, so a missing mode fails the test instead of reading another
    // record.
    const std::size_t modeField = t.requireIndex(fixture::DMXMode);
    for (const Record& r : t.physicalRecords())
        if (r.values[modeField] == Value(mode))
            return r.values[t.requireIndex(field)];
    throw std::runtime_error("no record of mode " + mode);
}

std::string summaryOf(const FixtureImportSummary& s)
{
    return importSummaryText(s);
}

} // namespace

// Both modes of the sample, field by field: the second mode has physical data
// of its own, where its zeros and gaps fall back to the fixture's; zeros and
// gaps of both stay empty; texts are cut to the field sizes.
TEST(FixtureLibraryImport, MapsEveryFieldOfEachMode)
{
    RecordTable fixtures(fixtureFields(DipSwitchOrder::UseFirst));
    fixtures.setCalculator(fixtureCalculator(fixtures));
    RecordTable makers(manufacturerFields());
    {
        // The importer writes into the two tables it is given; after the block only those tables
        // are checked.
        FixtureLibraryImport import(fixtures, makers);
        const QxfFileOutcome outcome = import.addFile(TwoModes);
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.added, 2u);
    }
    // One record per mode of the sample.
    ASSERT_EQ(fixtures.totalCount(), 2u);

    const Value none;
    const std::string cutName = "Test Spot 300 with a model name too long for the f"; // 50 characters
    const std::string longMode = "Extended with fine p";                                  // 20 characters
    struct Case {
        const char* field;
        Value standard;
        Value extended;
    };
    // Description joins the type and the full mode name, while DMXMode keeps only the first 20
    // characters of that name.
    const std::vector<Case> cases = {
        {fixture::FixtureName, cutName, cutName},
        {fixture::Manufacturer, Maker, Maker},
        {fixture::Description, std::string("Moving Head, Standard"),
         std::string("Moving Head, Extended with fine pan and tilt")},
        {fixture::FixtureType, std::string("Moving Head"), std::string("Moving Head")},
        {fixture::DMXMode, std::string("Standard"), longMode},
        {fixture::DmxChannels, std::int32_t(3), std::int32_t(5)},
        {fixture::BeamMin, 12.0, 12.0},
        {fixture::BeamMax, 36.0, 36.0},
        {fixture::CandelaMin, none, none},
        {fixture::CandelaMax, none, none},
        {fixture::Lumens, none, 9000.0},
        {fixture::ColorTemp, 6500.0, 6500.0},
        {fixture::LampType, std::string("LED"), std::string("LED")},
        {fixture::Watts, 300.0, 350.0},
        {fixture::PowerFactor, none, none},
        {fixture::Weight, none, 18.5},
        {fixture::Length, none, 220.0},
        {fixture::Width, 300.0, 300.0},
        {fixture::Height, 450.0, 460.0},
        {fixture::GoboSize, none, none},
        {fixture::GelSize, none, none},
        {fixture::LumensMin, none, none},
        {fixture::UseDipSwitch, false, false},
        {fixture::DipSwitchOffset, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valueOf(fixtures, "Standard", c.field), c.standard) << c.field;
        EXPECT_EQ(valueOf(fixtures, longMode, c.field), c.extended) << c.field;
    }
    // The calculated fields follow the mapped values.
    EXPECT_NEAR(std::get<double>(valueOf(fixtures, longMode, fixture::WeightLbs)), 18.5 * 2.20462262, 1e-9);
    // MFMax is 2 * tan(BeamMax / 2): the Standard mode's 36 degree beam gives 2 * tan(18 degrees).
    EXPECT_NEAR(std::get<double>(valueOf(fixtures, "Standard", fixture::MFMax)), 2 * std::tan(18 * M_PI / 180), 1e-12);

    ASSERT_EQ(makers.totalCount(), 1u);
    // The import creates one manufacturer record, with Website set to "-" and Phone left empty.
    const Record& maker = makers.physicalRecords().front();
    EXPECT_EQ(maker.values[makers.requireIndex(manufacturer::Manufacturer)], Value(Maker));
    EXPECT_EQ(maker.values[makers.requireIndex(manufacturer::Website)], Value(std::string("-")));
    EXPECT_EQ(maker.values[makers.requireIndex(manufacturer::Phone)], none);
}

// What is refused, and why; nothing of a refused text becomes a definition.
TEST(FixtureLibraryImport, RefusesWhatIsNoFixtureDefinition)
{
    // A mode with one channel, so each failing case fails for the reason named rather than for a
    // missing mode.
    const std::string mode = "<Mode Name=\"A\"><Channel Number=\"0\">D</Channel></Mode>";
    struct Case {
        const char* name;
        std::string text;
        std::string reason; // the start of the reason
    };
    const std::vector<Case> cases = {
        {"empty", "", qxfmsg::NotXml},
        {"plain text", "Par 64, 1000 W\n", qxfmsg::NotXml},
        {"broken XML", "<FixtureDefinition><Manufacturer>A</Model>", qxfmsg::NotXml},
        {"binary", std::string("\x00\xFF\xFE<\x01", 5), qxfmsg::NotXml},
        {"other XML", "<?xml version=\"1.0\"?><InputProfile><Model>x</Model></InputProfile>", qxfmsg::NotFixture},
        {"no maker", "<FixtureDefinition><Model>M</Model>" + mode + "</FixtureDefinition>", qxfmsg::NoManufacturer},
        {"blank maker",
         "<FixtureDefinition><Manufacturer> \n </Manufacturer><Model>M</Model>" + mode + "</FixtureDefinition>",
         qxfmsg::NoManufacturer},
        {"no model", "<FixtureDefinition><Manufacturer>A</Manufacturer>" + mode + "</FixtureDefinition>",
         qxfmsg::NoModel},
        {"no mode", "<FixtureDefinition><Manufacturer>A</Manufacturer><Model>M</Model></FixtureDefinition>",
         qxfmsg::NoMode},
    };
    // Only the start of the error is compared; the reason may carry more text after it.
    for (const Case& c : cases) {
        const QxfReadResult r = readQxfText(c.text);
        EXPECT_FALSE(r.definition.has_value()) << c.name;
        EXPECT_EQ(r.error.rfind(c.reason, 0), 0u) << c.name << ": " << r.error;
    }
    // A file that cannot be opened gives CannotRead as the whole error.
    EXPECT_EQ(readQxfFile(Data / "NoSuchFile.qxf").error, qxfmsg::CannotRead);
}

// Odd values: negative, text, infinite, and a mode without channels.
TEST(FixtureLibraryImport, OddValuesStayEmpty)
{
    // None of these values reads as a usable number: negative lumens, a word for the colour
    // temperature, a weight too large for a double, and a comma decimal.
    const QxfReadResult r = readQxfText(
        "<FixtureDefinition><Manufacturer>A</Manufacturer><Model>M</Model><Type>Dimmer</Type>"
        "<Mode Name=\"\"/>"
        "<Physical><Bulb Lumens=\"-5\" ColourTemperature=\"warm\"/><Dimensions Weight=\"1e999\" Width=\" 12.5 \"/>"
        "<Technical PowerConsumption=\"2,5\"/></Physical></FixtureDefinition>");
    ASSERT_TRUE(r.definition.has_value()) << r.error;
    RecordTable fixtures(fixtureFields(DipSwitchOrder::OffsetFirst));
    const Record rec = fixtureRecord(fixtures, *r.definition, r.definition->modes.front());
    for (const char* f : {fixture::Lumens, fixture::ColorTemp, fixture::Weight, fixture::Watts, fixture::DmxChannels,
                          fixture::DMXMode})
        EXPECT_TRUE(isEmpty(rec.values[fixtures.requireIndex(f)])) << f;
    // Spaces around a number are trimmed, so " 12.5 " reads as 12.5.
    EXPECT_EQ(rec.values[fixtures.requireIndex(fixture::Width)], Value(12.5));
    // With an empty mode name, the description is the type alone, without the ", mode" part the
    // sample shows.
    EXPECT_EQ(rec.values[fixtures.requireIndex(fixture::Description)], Value(std::string("Dimmer")));
}

// Files into the user catalogues: refused files named with their reason, a
// second import adds nothing, not even after the catalogues were saved and
// read again (where Ł and Ś became "?").
TEST(FixtureLibraryImport, ImportsIntoTheUserCatalogueOnce)
{
    TempFolder folder;
    {
        CatalogueSet set(folder.path());
        set.openAll();
        // files counts all three given files, refused ones included; the refusals keep the order
        // of the list.
        const FixtureImportSummary first = importFixtureDefinitions(set, {TwoModes, NotXml, NotFixture});
        EXPECT_EQ(first.files, 3u);
        EXPECT_EQ(first.fixturesAdded, 2u);
        EXPECT_EQ(first.fixturesSkipped, 0u);
        EXPECT_EQ(first.manufacturersAdded, 1u);
        ASSERT_EQ(first.refused.size(), 2u);
        EXPECT_EQ(first.refused[0].file, NotXml);
        EXPECT_EQ(first.refused[1].file, NotFixture);
        EXPECT_EQ(first.refused[1].error, qxfmsg::NotFixture);
        const std::string text = summaryOf(first);
        EXPECT_NE(text.find("2 fixtures added"), std::string::npos) << text;
        EXPECT_NE(text.find("2 files refused"), std::string::npos) << text;
        EXPECT_NE(text.find("NotXml.qxf: is not an XML file"), std::string::npos) << text;
        EXPECT_NE(text.find("NotFixture.qxf: is not a fixture definition"), std::string::npos) << text;

        // Imported fixtures go to the user table only; the default table stays empty.
        EXPECT_EQ(set.TableFixtureUser().totalCount(), 2u);
        EXPECT_EQ(set.TableFixture().totalCount(), 0u);
        EXPECT_EQ(set.TableFixtureMerge2().totalCount(), 2u);
        EXPECT_EQ(set.TableManufacturerMerge().totalCount(), 1u);

        // Importing the same file again finds both modes already present: 2 are skipped and no
        // manufacturer is added.
        const FixtureImportSummary second = importFixtureDefinitions(set, {TwoModes});
        EXPECT_EQ(second.fixturesAdded, 0u);
        EXPECT_EQ(second.fixturesSkipped, 2u);
        EXPECT_EQ(second.manufacturersAdded, 0u);
        EXPECT_EQ(set.TableFixtureMerge2().totalCount(), 2u);
        EXPECT_TRUE(set.SaveAllDatabase(false).empty());
    }
    CatalogueSet again(folder.path());
    again.openAll();
    ASSERT_EQ(again.TableFixtureUser().totalCount(), 2u);
    // Read back from disk, the fixtures and the manufacturer still match the sample, so nothing is
    // added twice.
    const FixtureImportSummary third = importFixtureDefinitions(again, {TwoModes});
    EXPECT_EQ(third.fixturesAdded, 0u);
    EXPECT_EQ(third.manufacturersAdded, 0u);
    EXPECT_EQ(again.TableManufacturerUser().totalCount(), 1u);
}

// A fixture of the default catalogue counts as present, unless the default
// catalogues are left out of the merged tables.
TEST(FixtureLibraryImport, DefaultCatalogueCountsUnlessExcluded)
{
    // Each pass uses a fresh folder and a fresh set.
    for (const bool excluded : {false, true}) {
        TempFolder folder;
        CatalogueSet set(folder.path());
        set.openAll();
        {
            // Loads the sample straight into the default tables, as if it came with the default
            // catalogue.
            FixtureLibraryImport defaults(set.TableFixture(), set.TableManufacturer());
            defaults.addFile(TwoModes);
        }
        set.setDefaultExcluded(excluded);
        const FixtureImportSummary s = importFixtureDefinitions(set, {TwoModes});
        // When the default catalogue is excluded, its copies are not in the merged tables, so both
        // modes and the manufacturer count as new.
        EXPECT_EQ(s.fixturesAdded, excluded ? 2u : 0u) << excluded;
        EXPECT_EQ(s.manufacturersAdded, excluded ? 1u : 0u) << excluded;
    }
}

// Modes whose names differ only after the 20 characters the DMX Mode field
// holds stay two records; the same long mode twice is still one.
TEST(FixtureLibraryImport, LongModeNamesThatBeginAlikeStayApart)
{
    // The first two mode names share their first 20 characters, "35 Channels (FULL) (", so
    // matching on the cut DMXMode alone would merge them; the third name repeats the second.
    const std::string text = "<FixtureDefinition><Manufacturer>A</Manufacturer><Model>M</Model><Type>Laser</Type>"
                             "<Mode Name=\"35 Channels (FULL) (Special Strobe)\"/>"
                             "<Mode Name=\"35 Channels (FULL) (Classic Strobe)\"/>"
                             "<Mode Name=\"35 Channels (FULL) (Classic Strobe)\"/></FixtureDefinition>";
    const QxfReadResult r = readQxfText(text);
    ASSERT_TRUE(r.definition.has_value());
    RecordTable fixtures(fixtureFields(DipSwitchOrder::UseFirst));
    RecordTable makers(manufacturerFields());
    FixtureLibraryImport import(fixtures, makers);
    const QxfFileOutcome outcome = import.addDefinition(*r.definition);
    EXPECT_EQ(outcome.added, 2u);
    EXPECT_EQ(outcome.skipped, 1u);
}

TEST(FixtureLibraryImport, FolderListsDefinitionFilesOnly)
{
    TempFolder folder;
    fs::create_directories(folder.path() / "Maker");
    // Two definitions in different folders and letter cases, and two files with other extensions.
    for (const char* name : {"b.qxf", "Maker/a.QXF", "notes.txt", "Maker/c.xml"})
        std::ofstream(folder.path() / name) << "x";
    const std::vector<fs::path> files = qxfFilesIn(folder.path());
    // Only .qxf files are listed, found in subfolders too and with the extension in any case;
    // sorted by path, "Maker/a.QXF" comes before "b.qxf".
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], folder.path() / "Maker/a.QXF");
    EXPECT_EQ(files[1], folder.path() / "b.qxf");
    // A folder that doesn't exist gives an empty list.
    EXPECT_TRUE(qxfFilesIn(folder.path() / "missing").empty());
}

// Every definition of the installed library reads, and every mode becomes a
// record the fixture table accepts.
TEST(FixtureLibraryImport, EveryInstalledDefinitionReads)
{
    // Runs only where the library folder exists; otherwise the test is skipped.
    const fs::path library = "/usr/share/qlcplus/fixtures";
    if (!fs::is_directory(library))
        GTEST_SKIP() << "the open fixture library (Debian package qlcplus-data) is not installed";
    const std::vector<fs::path> files = qxfFilesIn(library);
    EXPECT_GE(files.size(), 1000u);
    RecordTable fixtures(fixtureFields(DipSwitchOrder::UseFirst));
    fixtures.setCalculator(fixtureCalculator(fixtures));
    RecordTable makers(manufacturerFields());
    FixtureLibraryImport import(fixtures, makers);
    std::size_t modes = 0;
    for (const fs::path& f : files) {
        const QxfReadResult r = readQxfFile(f);
        ASSERT_TRUE(r.definition.has_value()) << f << ": " << r.error;
        modes += r.definition->modes.size();
        import.addDefinition(*r.definition);
    }
    // Every mode read is either added or skipped, so none is lost.
    EXPECT_EQ(import.fixturesAdded() + import.fixturesSkipped(), modes);
    EXPECT_GE(import.manufacturersAdded(), 100u);
}

// A stopped import keeps what it read and says so; a long list of refused
// files is cut short with a count.
TEST(FixtureLibraryImport, StoppedImportAndLongRefusalListAreReported)
{
    TempFolder folder;
    CatalogueSet set(folder.path());
    set.openAll();
    std::vector<std::size_t> calls;
    // The callback receives the number of files done and the total, and returns whether to go on.
    const FixtureImportSummary s = importFixtureDefinitions(
        set, {NotXml, NotFixture, Data / "Missing.qxf", TwoModes}, [&calls](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, 4u);
            calls.push_back(done);
            return done < 3;
        });
    EXPECT_EQ(s.files, 3u);
    EXPECT_EQ(s.fixturesAdded, 0u);
    EXPECT_EQ(set.TableFixtureUser().totalCount(), 0u);
    // The callback returns true for 0, 1 and 2, so the first three files are read; at 3 it returns
    // false, TwoModes is never read, nothing is added and files is 3.
    EXPECT_EQ(calls, (std::vector<std::size_t>{0, 1, 2, 3, 3}));
    // With a limit of 2, NotXml and NotFixture are listed; the third refused file, Missing.qxf, is
    // only counted in the last line.
    const std::string text = importSummaryText(s, 2);
    EXPECT_NE(text.find("stopped after 3 of 4 files"), std::string::npos) << text;
    EXPECT_NE(text.find("NotFixture.qxf"), std::string::npos) << text;
    EXPECT_EQ(text.find("Missing.qxf"), std::string::npos) << text;
    EXPECT_NE(text.find("... and 1 more file."), std::string::npos) << text;
}
