#include "catalogue/CatalogueMessages.h"
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "table/TableFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tvx;
using namespace tvx::catalogue;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

const std::string FixtureHeader = "\"Fixture Name\",\"Manufacturer\",\"Weight\",\"Beam Min\",\"Beam Max\",\"pf\",\r\n";

std::string fixtureLine(const std::string& name, const std::string& maker, const std::string& weight = "10")
{
    return "\"" + name + "\",\"" + maker + "\",\"" + weight + "\",\"20\",\"40\",\"0.9\",\r\n";
}

std::string manufacturerFile(std::initializer_list<const char*> names)
{
    std::string text = "\"Manufacturer\",\"Website\",\r\n";
    for (const char* n : names)
        text += "\"" + std::string(n) + "\",\"-\",\r\n";
    return text;
}

std::vector<std::string> column(RecordTable& t, const char* field)
{
    std::vector<std::string> out;
    const std::size_t f = t.requireIndex(field);
    for (std::size_t row = 0; row < t.recordCount(); ++row) {
        const auto* s = std::get_if<std::string>(&t.valueAt(row, f));
        out.push_back(s ? *s : "<empty>");
    }
    return out;
}

class CatalogueSetTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("tvx-catalogue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // Default catalogue: Alpha and Zeta by Acme; user catalogue: Beta by Bolt
    // and a user copy of Alpha.
    void writeStandardFiles()
    {
        writeBytes(dir / DefaultFixtureFile, FixtureHeader + fixtureLine("Zeta", "Acme") + fixtureLine("Alpha", "Acme"));
        writeBytes(dir / UserFixtureFile, FixtureHeader + fixtureLine("Beta", "Bolt") + fixtureLine("Alpha", "Bolt"));
        writeBytes(dir / DefaultManufacturerFile, manufacturerFile({"Acme"}));
        writeBytes(dir / UserManufacturerFile, manufacturerFile({"Bolt"}));
    }
};

} // namespace

TEST(CatalogueSchema, CalculatedFixtureValues)
{
    RecordTable t(fixtureFields(DipSwitchOrder::UseFirst));
    t.setCalculator(fixtureCalculator(t));
    Record r = t.newRecord();
    r.values[t.requireIndex(fixture::BeamMax)] = 20.0;
    r.values[t.requireIndex(fixture::Weight)] = 10.0;
    t.appendRecord(r);
    t.first();
    EXPECT_NEAR(std::get<double>(t.value(fixture::MFMax)), 0.352653961, 1e-9);
    EXPECT_NEAR(std::get<double>(t.value(fixture::WeightLbs)), 22.0462262, 1e-9);
    EXPECT_EQ(std::get<double>(t.value(fixture::MF)), 0.0); // empty BeamMin counts as 0
}

TEST(CatalogueSchema, DipSwitchColumnsAreSwappedBetweenTheTwoOrders)
{
    const auto a = fixtureFields(DipSwitchOrder::OffsetFirst);
    const auto b = fixtureFields(DipSwitchOrder::UseFirst);
    ASSERT_EQ(a.size(), 27u);
    EXPECT_EQ(a[25].name, "DipSwitchOffset");
    EXPECT_EQ(b[25].name, "UseDipSwitch");
    EXPECT_EQ(a[5].name, "Number  of DMX channel");
    EXPECT_EQ(a[5].displayLabel(), "No. DMX ch.");
}

TEST_F(CatalogueSetTest, FreshFolderCreatesFiveEmptyFilesAndTellsAboutTheDefaults)
{
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].text, "The default manufacturer File was not found");
    EXPECT_EQ(notices[1].text, "The default Fixture File was not found");
    for (const char* f : {DefaultFixtureFile, UserFixtureFile, DefaultManufacturerFile, UserManufacturerFile, RoadCaseFile}) {
        ASSERT_TRUE(fs::exists(dir / f)) << f;
        EXPECT_EQ(fs::file_size(dir / f), 0u) << f;
    }
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 0u);
}

TEST_F(CatalogueSetTest, MergedTablesListBothCataloguesWithoutDeduplication)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    EXPECT_TRUE(set.openAll().empty());
    const std::vector<std::string> names = {"Alpha", "Alpha", "Beta", "Zeta"};
    EXPECT_EQ(column(set.TableFixtureMerge(), fixture::FixtureName), names);
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::FixtureName), names);
    // Equal names keep default before user.
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::Manufacturer),
              (std::vector<std::string>{"Acme", "Bolt", "Bolt", "Acme"}));
    EXPECT_EQ(column(set.TableManufacturerMerge(), manufacturer::Manufacturer),
              (std::vector<std::string>{"Acme", "Bolt"}));
}

TEST_F(CatalogueSetTest, DefaultDatabaseOffKeepsOnlyUserRecords)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    set.setDefaultExcluded(true);
    set.openAll();
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(column(set.TableManufacturerMerge(), manufacturer::Manufacturer), std::vector<std::string>{"Bolt"});

    // Back on: manufacturers at once, fixtures at their next rebuild.
    set.setDefaultExcluded(false);
    EXPECT_EQ(set.TableManufacturerMerge().recordCount(), 2u);
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 2u);
    RecordTable& user = set.TableFixtureUser();
    user.first();
    user.edit();
    user.setField(fixture::Description, std::string("rebuilt"));
    user.post();
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 4u);
}

TEST_F(CatalogueSetTest, DeletingAUserFixtureRemovesItFromBothMergedTables)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    set.openAll();
    RecordTable& user = set.TableFixtureUser();
    user.first(); // Alpha (sorted)
    user.deleteCurrent();
    EXPECT_EQ(column(set.TableFixtureMerge(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Beta", "Zeta"}));
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::Manufacturer),
              (std::vector<std::string>{"Acme", "Bolt", "Acme"}));
}

TEST_F(CatalogueSetTest, FiltersShowOneManufacturer)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    set.openAll();
    set.setCatalogueFilterText("Nobody");
    set.setCatalogueFilterOn(true);
    EXPECT_EQ(set.TableFixture().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureUser().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 4u); // the module filter is separate
    set.setCatalogueFilterText("Bolt");
    EXPECT_EQ(column(set.TableFixtureMerge(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Beta"}));
    set.setCatalogueFilterOn(false);
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 4u);

    // The module filter ticked with no manufacturer chosen keeps every fixture.
    set.setModuleFilterOn(true);
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 4u);
    set.setModuleFilterText("Acme");
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Zeta"}));
    // A rebuild keeps the filter.
    set.UpdateMergeTable();
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 2u);
}

TEST_F(CatalogueSetTest, SaveWithoutSaveDefaultDataLeavesDefaultFilesUntouched)
{
    writeStandardFiles();
    writeBytes(dir / "import.csv", FixtureHeader + fixtureLine("Gamma", "Acme") + fixtureLine("Delta", "Acme"));
    const std::string defaultFixtures = readBytes(dir / DefaultFixtureFile);
    const std::string defaultMakers = readBytes(dir / DefaultManufacturerFile);
    CatalogueSet set(dir);
    set.openAll();
    const ImportResult imported = set.importFixtures(dir / "import.csv");
    EXPECT_EQ(imported.added, 2u);
    EXPECT_TRUE(imported.error.empty());
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 6u);

    EXPECT_TRUE(set.SaveAllDatabase(false).empty());
    EXPECT_EQ(readBytes(dir / DefaultFixtureFile), defaultFixtures);
    EXPECT_EQ(readBytes(dir / DefaultManufacturerFile), defaultMakers);
    EXPECT_EQ(readBytes(dir / UserFixtureFile), writeTableText(set.TableFixtureUser()));

    EXPECT_TRUE(set.SaveAllDatabase(true).empty());
    EXPECT_EQ(readBytes(dir / DefaultFixtureFile), writeTableText(set.TableFixture()));
    EXPECT_NE(readBytes(dir / DefaultFixtureFile).find("Gamma"), std::string::npos);
}

TEST_F(CatalogueSetTest, OneFailedSaveDoesNotStopTheOthers)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    set.openAll();
    fs::remove(dir / UserFixtureFile);
    fs::create_directories(dir / UserFixtureFile / "blocked"); // cannot be replaced by a file
    const std::vector<Notice> failures = set.SaveAllDatabase(true);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text, "Cannot Save \"User Fixture  Data File\"\nIs a directory");
    EXPECT_EQ(readBytes(dir / RoadCaseFile), writeTableText(set.TableRoadCase()));
    EXPECT_EQ(readBytes(dir / UserManufacturerFile), writeTableText(set.TableManufacturerUser()));
}

// The ways a damaged user catalogue used to be lost. Each leaves the file as
// it was, keeps a copy, tells the user with the file's name and the line, and
// only a deliberate save writes over it.
TEST_F(CatalogueSetTest, DamagedCataloguesAreReportedKeptAndNotWrittenAtExit)
{
    std::string good;
    for (int i = 0; i < 20; ++i)
        good += fixtureLine("Fixture " + std::to_string(100 + i), "Bolt");
    struct Case {
        const char* what;
        std::string bytes;
        std::string toldStart;
        std::string where;
        std::size_t kept;
    };
    const Case cases[] = {
        {"a garbled header", "\"Fixtur Nme\",\"Manufacturer\",\r\n" + good, "This is not a table file of this kind",
         "line 1. Nothing was loaded.", 0},
        {"another table's header", manufacturerFile({"Acme", "Bolt"}), "This is not a table file of this kind",
         "line 1. Nothing was loaded.", 0},
        {"random bytes", "\x8F\x13\xE2\x7Fz,\"\x01\r\n\xFE\xFD\n" + good, "This is not a table file", "line 1.", 0},
        {"UTF-16", "\xFF\xFE\"\0F\0i\0x\0"s, "The file holds zero bytes", "line 1.", 0},
        {"an infinite weight", FixtureHeader + good.substr(0, 5 * fixtureLine("Fixture 100", "Bolt").size()) +
                                   fixtureLine("Huge", "Bolt", "1E309") + good,
         "'1E309' is not a valid floating point value for field 'Weight'", "line 7. The 5 records before", 5},
        {"4 KB of zero bytes", FixtureHeader + good.substr(0, 200) + std::string(4096, '\0') + good,
         "The file holds zero bytes", "line 6. The 4 records before that line were loaded", 4},
        {"a record cut in the middle", FixtureHeader + good + "\"Ghost\",\"Bo", "The file seems cut short",
         "line 22. The 20 records before that line were loaded", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeStandardFiles();
        writeBytes(dir / UserFixtureFile, c.bytes);
        CatalogueSet set(dir);
        const std::vector<Notice> notices = set.openAll();
        ASSERT_EQ(notices.size(), 1u);
        const std::string& told = notices[0].text;
        EXPECT_EQ(notices[0].kind, Notice::Kind::Error);
        EXPECT_EQ(told.rfind(c.toldStart, 0), 0u) << told;
        EXPECT_NE(told.find((dir / UserFixtureFile).string()), std::string::npos) << told;
        EXPECT_NE(told.find(c.where), std::string::npos) << told;
        EXPECT_NE(told.find("kept as \"DataFixtureUser.dbu.bak\""), std::string::npos) << told;
        EXPECT_EQ(readBytes(dir / (std::string(UserFixtureFile) + ".bak")), c.bytes);
        EXPECT_EQ(set.TableFixtureUser().totalCount(), c.kept);

        // The exit save leaves the file alone, the others are written.
        EXPECT_TRUE(set.SaveAllDatabase(false).empty());
        EXPECT_EQ(readBytes(dir / UserFixtureFile), c.bytes);
        EXPECT_EQ(readBytes(dir / RoadCaseFile), writeTableText(set.TableRoadCase()));
        EXPECT_TRUE(set.heldBackFiles(false).empty());

        // Once the user changed it, the exit save says it did not write it.
        set.TableFixtureUser().append();
        set.TableFixtureUser().setField(fixture::FixtureName, "New"s);
        set.TableFixtureUser().post();
        EXPECT_EQ(set.heldBackFiles(false), std::vector<std::string>{UserFixtureFile});
        const std::vector<Notice> held = set.SaveAllDatabase(false);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].text.rfind("Cannot Save \"User Fixture  Data File\"\nThe file did not load cleanly", 0), 0u);
        EXPECT_EQ(readBytes(dir / UserFixtureFile), c.bytes);

        // A deliberate save writes what is held; the copy stays.
        EXPECT_TRUE(set.SaveAllDatabase(false, CatalogueSet::SaveMode::Deliberate).empty());
        EXPECT_EQ(readBytes(dir / UserFixtureFile), writeTableText(set.TableFixtureUser()));
        EXPECT_EQ(readBytes(dir / (std::string(UserFixtureFile) + ".bak")), c.bytes);
        EXPECT_FALSE(set.isHeldBack(UserFixtureFile));
    }
}

TEST_F(CatalogueSetTest, ADamagedFileLeftAsItIsIsCopiedOnlyOnce)
{
    writeStandardFiles();
    const std::string damaged = FixtureHeader + fixtureLine("Beta", "Bolt") + fixtureLine("Broken", "Bolt", "heavy");
    writeBytes(dir / UserFixtureFile, damaged);
    for (int start = 0; start < 3; ++start) {
        CatalogueSet set(dir);
        set.openAll();
        set.SaveAllDatabase(false);
    }
    EXPECT_EQ(readBytes(dir / (std::string(UserFixtureFile) + ".bak")), damaged);
    EXPECT_FALSE(fs::exists(dir / (std::string(UserFixtureFile) + ".bak1")));
    // A different damage gets a copy of its own.
    writeBytes(dir / UserFixtureFile, damaged + "\"x");
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].text.find("kept as \"DataFixtureUser.dbu.bak1\""), std::string::npos);
}

TEST_F(CatalogueSetTest, AnUnreadableCatalogueIsNeverWritten)
{
    writeStandardFiles();
    const std::string before = readBytes(dir / UserFixtureFile);
    fs::permissions(dir / UserFixtureFile, fs::perms::none);
    if (::geteuid() == 0) {
        // root reads anything: make it unreadable another way.
        fs::remove(dir / UserFixtureFile);
        fs::create_directory(dir / UserFixtureFile);
    }
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text.rfind("Cannot ", 0), 0u) << notices[0].text;
    EXPECT_NE(notices[0].text.find("will not write this file"), std::string::npos);
    EXPECT_TRUE(set.SaveAllDatabase(false, CatalogueSet::SaveMode::Deliberate).empty());
    set.TableFixtureUser().append();
    set.TableFixtureUser().setField(fixture::FixtureName, "New"s);
    set.TableFixtureUser().post();
    const std::vector<Notice> failures = set.SaveAllDatabase(false, CatalogueSet::SaveMode::Deliberate);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text.rfind("Cannot Save \"User Fixture  Data File\"\nThe file could not be read", 0), 0u);
    if (::geteuid() != 0) {
        fs::permissions(dir / UserFixtureFile, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readBytes(dir / UserFixtureFile), before);
    } else {
        EXPECT_TRUE(fs::is_directory(dir / UserFixtureFile));
    }
}

TEST_F(CatalogueSetTest, TemporariesOfAnInterruptedSaveGoAtTheNextStart)
{
    writeStandardFiles();
    const fs::path stale = dir / (std::string(UserFixtureFile) + ".tvxsave-999999999-0");
    const fs::path foreign = dir / (std::string(UserFixtureFile) + ".tmp1");
    const fs::path other = dir / "MyList.EL3.tvxsave-999999999-0";
    for (const fs::path& p : {stale, foreign, other})
        writeBytes(p, "half");
    CatalogueSet set(dir);
    set.openAll();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(foreign)); // not ours
    EXPECT_TRUE(fs::exists(other));   // not beside a catalogue
}

TEST_F(CatalogueSetTest, PowerFactorOutOfRangeStopsTheLoad)
{
    writeBytes(dir / UserFixtureFile, FixtureHeader + fixtureLine("Beta", "Bolt") +
                                          "\"Bad\",\"Bolt\",\"1\",\"1\",\"1\",\"1.5\",\r\n");
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2].text.rfind("1.5 is not a valid value for field 'pf'. The allowed range is 0 to 1", 0), 0u);
    EXPECT_EQ(set.TableFixtureUser().totalCount(), 1u);
}

TEST_F(CatalogueSetTest, ImportOfAFileWithoutFixtureColumnsAddsNothing)
{
    writeStandardFiles();
    // A load list: none of its columns is a fixture column.
    writeBytes(dir / "list.csv", "\"Device name\",\"Watt\",\"Volt\",\r\n\"Par\",\"500\",\"120\",\r\n");
    CatalogueSet set(dir);
    set.openAll();
    const std::size_t before = set.TableFixtureMerge().recordCount();
    const ImportResult imported = set.importFixtures(dir / "list.csv");
    EXPECT_EQ(imported.added, 0u);
    EXPECT_EQ(imported.error, "list.csv is not a fixture list: no fixture was imported");
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), before);
}

TEST_F(CatalogueSetTest, ImportStoppedByABadLineKeepsWhatItRead)
{
    writeStandardFiles();
    writeBytes(dir / "import.csv", FixtureHeader + fixtureLine("Gamma", "Acme") + fixtureLine("Bad", "Acme", "x"));
    CatalogueSet set(dir);
    set.openAll();
    const ImportResult imported = set.importFixtures(dir / "import.csv");
    EXPECT_EQ(imported.added, 1u);
    EXPECT_EQ(imported.error.rfind("'x' is not a valid floating point value for field 'Weight'\nFile \"", 0), 0u);
    EXPECT_NE(imported.error.find("import.csv\", line 3. The record before that line was loaded"), std::string::npos);
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 5u);
}

TEST_F(CatalogueSetTest, SavingKeepsWhatTheFileIs)
{
    writeStandardFiles();
    // The user catalogue is a private file reached through a link; a huge
    // weight overflows its pound value.
    fs::create_directories(dir / "real");
    fs::rename(dir / UserFixtureFile, dir / "real" / "fixtures.dbu");
    writeBytes(dir / "real" / "fixtures.dbu", FixtureHeader + fixtureLine("Heavy", "Bolt", "8.2E307"));
    fs::permissions(dir / "real" / "fixtures.dbu", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/fixtures.dbu", dir / UserFixtureFile);
    // The road-case file is read-only.
    writeBytes(dir / RoadCaseFile, "\"No\",\"Name\",\r\n\"1\",\"Case\",\r\n");
    fs::permissions(dir / RoadCaseFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    CatalogueSet set(dir);
    EXPECT_TRUE(set.openAll().empty());
    EXPECT_TRUE(isEmpty(set.TableFixtureUser().valueAt(0, set.TableFixtureUser().requireIndex(fixture::WeightLbs))));
    const std::vector<Notice> failures = set.SaveAllDatabase(false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text, "Cannot Save \"User Roadcase Data File\"\nPermission denied");
    EXPECT_EQ(readBytes(dir / RoadCaseFile), "\"No\",\"Name\",\r\n\"1\",\"Case\",\r\n");

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / UserFixtureFile)));
    EXPECT_EQ(fs::status(dir / "real" / "fixtures.dbu").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string saved = readBytes(dir / "real" / "fixtures.dbu");
    EXPECT_EQ(saved.find("INF"), std::string::npos);

    CatalogueSet again(dir); // what was written loads cleanly, every record of it
    EXPECT_TRUE(again.openAll().empty());
    EXPECT_EQ(again.TableFixtureUser().totalCount(), 1u);
}
