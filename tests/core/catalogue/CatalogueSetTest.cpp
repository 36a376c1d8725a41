/*
 * Tests CatalogueSet, which owns the default and user fixture and manufacturer tables, a road case
 * table and the merged views built from them. The tests write CSV files into a temporary folder
 * and read the tables back. Each fixture test gets its own folder named after the test, writes the
 * files it needs, constructs the set on that folder and calls openAll before using any table. The
 * tests cover the notices openAll returns and how the merged tables are sorted, filtered and
 * rebuilt. They also cover how SaveAllDatabase treats its default flag and a failing file, and how
 * damaged files and imports are reported.
 */
#include "catalogue/CatalogueMessages.h"
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "table/TableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tvx;
using namespace tvx::catalogue;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so saved files can be compared byte for byte with
// writeTableText.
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

// Six quoted columns, each followed by a comma, ending in CR LF; fixtureLine writes rows of the
// same shape.
const std::string FixtureHeader = "\"Fixture Name\",\"Manufacturer\",\"Weight\",\"Beam Min\",\"Beam Max\",\"pf\",\r\n";

// Beam Min 20, Beam Max 40 and pf 0.9 are fixed; the weight is passed as text, so a test can pass
// a value that is not a number.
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

// Lists the field's value for each record the table shows, in order; a value that is not a string,
// such as an empty one, appears as "<empty>".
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
        // The folder is named after the running test, so tests don't share files; removing it
        // first drops anything a previous run left behind.
        dir = fs::temp_directory_path() /
              ("tvx-catalogue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Owner permissions are added back before removal so that the folder can still be deleted
        // if a test changed them.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // Default catalogue: Alpha and Zeta by Acme; user catalogue: Beta by Bolt
    // and a user copy of Alpha.
    void writeStandardFiles()
    {
        // Zeta is written before Alpha, yet the merged tables list Alpha first, so their order
        // comes from sorting, not from file order.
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
    // MFMax is 2 * tan(BeamMax / 2): a 20 degree beam gives 2 * tan(10 degrees) = 0.35265;
    // WeightLbs is 10 kg * 2.20462262 = 22.0462262.
    EXPECT_NEAR(std::get<double>(t.value(fixture::MFMax)), 0.352653961, 1e-9);
    EXPECT_NEAR(std::get<double>(t.value(fixture::WeightLbs)), 22.0462262, 1e-9);
    EXPECT_EQ(std::get<double>(t.value(fixture::MF)), 0.0); // empty BeamMin counts as 0
}

TEST(CatalogueSchema, DipSwitchColumnsAreSwappedBetweenTheTwoOrders)
{
    const auto a = fixtureFields(DipSwitchOrder::OffsetFirst);
    const auto b = fixtureFields(DipSwitchOrder::UseFirst);
    // Both orders hold 27 fields; they differ at the two dip switch fields, shown here at index
    // 25.
    ASSERT_EQ(a.size(), 27u);
    EXPECT_EQ(a[25].name, "DipSwitchOffset");
    EXPECT_EQ(b[25].name, "UseDipSwitch");
    // The stored field name and the shorter label shown to the user are kept apart.
    EXPECT_EQ(a[5].name, "Number  of DMX channel");
    EXPECT_EQ(a[5].displayLabel(), "No. DMX ch.");
}

TEST_F(CatalogueSetTest, FreshFolderCreatesFiveEmptyFilesAndTellsAboutTheDefaults)
{
    CatalogueSet set(dir);
    // In an empty folder, openAll reports the two missing default files, manufacturer first, and
    // creates all five files with no content; the missing user files give no notice.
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
    // Both merged tables sort by fixture name and keep both Alpha records, one from each
    // catalogue.
    const std::vector<std::string> names = {"Alpha", "Alpha", "Beta", "Zeta"};
    EXPECT_EQ(column(set.TableFixtureMerge(), fixture::FixtureName), names);
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::FixtureName), names);
    // Equal names keep default before user.
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::Manufacturer),
              (std::vector<std::string>{"Acme", "Bolt", "Bolt", "Acme"}));
    // One manufacturer comes from each catalogue: Acme from the default file and Bolt from the
    // user file.
    EXPECT_EQ(column(set.TableManufacturerMerge(), manufacturer::Manufacturer),
              (std::vector<std::string>{"Acme", "Bolt"}));
}

TEST_F(CatalogueSetTest, DefaultDatabaseOffKeepsOnlyUserRecords)
{
    writeStandardFiles();
    CatalogueSet set(dir);
    // The default catalogue is excluded before openAll, so the first build of the merged tables
    // already leaves the default records out.
    set.setDefaultExcluded(true);
    set.openAll();
    EXPECT_EQ(column(set.TableFixtureMerge2(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(column(set.TableManufacturerMerge(), manufacturer::Manufacturer), std::vector<std::string>{"Bolt"});

    // Back on: manufacturers at once, fixtures at their next rebuild.
    set.setDefaultExcluded(false);
    EXPECT_EQ(set.TableManufacturerMerge().recordCount(), 2u);
    // The fixture merge still holds only the two user records; setDefaultExcluded(false) does not
    // rebuild it.
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 2u);
    RecordTable& user = set.TableFixtureUser();
    user.first();
    // Editing and posting a user record triggers the rebuild, after which the two default fixtures
    // are back, giving 4 records.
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
    // Deleting the user Alpha leaves Acme's Alpha, Bolt's Beta and Acme's Zeta in both merged
    // tables.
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
    // The catalogue filter on an unknown maker empties the default, user and first merged tables.
    EXPECT_EQ(set.TableFixture().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureUser().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 0u);
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 4u); // the module filter is separate
    set.setCatalogueFilterText("Bolt");
    // With "Bolt", only the user records remain: its Alpha and its Beta.
    EXPECT_EQ(column(set.TableFixtureMerge(), fixture::FixtureName), (std::vector<std::string>{"Alpha", "Beta"}));
    set.setCatalogueFilterOn(false);
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 4u);

    set.setModuleFilterText("Acme");
    set.setModuleFilterOn(true);
    // The module filter acts on TableFixtureMerge2 only and keeps Acme's Alpha and Zeta.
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
    // Imported rows go into the default fixture table: after SaveAllDatabase(true), the default
    // file holds Gamma.
    const ImportResult imported = set.importFixtures(dir / "import.csv");
    EXPECT_EQ(imported.added, 2u);
    EXPECT_TRUE(imported.error.empty());
    // The 4 merged records plus the 2 imported ones give 6.
    EXPECT_EQ(set.TableFixtureMerge2().recordCount(), 6u);

    // With false, the default files are not written, so their bytes still match what was read
    // before opening; the user files are written.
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
    // A non-empty folder now stands at the user fixture file's path, so saving that file fails.
    fs::create_directories(dir / UserFixtureFile / "blocked"); // cannot be replaced by a file
    const std::vector<Notice> failures = set.SaveAllDatabase(true);
    // Exactly one notice, for that file; the road case and user manufacturer files are still
    // written after it.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text, "Cannot Save \"User Fixture  Data File\"");
    EXPECT_EQ(readBytes(dir / RoadCaseFile), writeTableText(set.TableRoadCase()));
    EXPECT_EQ(readBytes(dir / UserManufacturerFile), writeTableText(set.TableManufacturerUser()));
}

TEST_F(CatalogueSetTest, DamagedFileKeepsEarlierRecordsAndIsBackedUpBeforeBeingOverwritten)
{
    writeStandardFiles();
    const std::string damaged = FixtureHeader + fixtureLine("Beta", "Bolt") + fixtureLine("Broken", "Bolt", "heavy") +
                                fixtureLine("Lost", "Bolt");
    writeBytes(dir / UserFixtureFile, damaged);
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    // Loading stops at the first bad value: Beta is kept, Broken and Lost after it are not, and
    // one notice names the value and the field.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text.rfind("'heavy' is not a valid floating point value for field 'Weight'", 0), 0u);
    EXPECT_EQ(column(set.TableFixtureUser(), fixture::FixtureName), std::vector<std::string>{"Beta"});

    EXPECT_TRUE(set.SaveAllDatabase(false).empty());
    // The first save after a damaged load copies the file, as it was read, to a .bak file before
    // overwriting it.
    EXPECT_EQ(readBytes(dir / (std::string(UserFixtureFile) + ".bak")), damaged);
    EXPECT_EQ(readBytes(dir / UserFixtureFile), writeTableText(set.TableFixtureUser()));
    // Only the first save makes a copy.
    EXPECT_TRUE(set.SaveAllDatabase(false).empty());
    // After a second save, no numbered copy .bak1 appears.
    EXPECT_FALSE(fs::exists(dir / (std::string(UserFixtureFile) + ".bak1")));
}

TEST_F(CatalogueSetTest, PowerFactorOutOfRangeStopsTheLoad)
{
    // The second line's pf is 1.5, outside the allowed range of 0 to 1.
    writeBytes(dir / UserFixtureFile, FixtureHeader + fixtureLine("Beta", "Bolt") +
                                          "\"Bad\",\"Bolt\",\"1\",\"1\",\"1\",\"1.5\",\r\n");
    CatalogueSet set(dir);
    const std::vector<Notice> notices = set.openAll();
    // The first two notices are the missing default files, as in a fresh folder; the third is the
    // range error, and only Beta was loaded.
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
    // The count is taken after openAll, so the check shows that the failed import added nothing.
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
    // The import stops at the line whose weight is "x": Gamma, read before it, stays, and the
    // merged table grows from 4 to 5.
    EXPECT_EQ(imported.added, 1u);
    EXPECT_EQ(imported.error, "'x' is not a valid floating point value for field 'Weight'");
    EXPECT_EQ(set.TableFixtureMerge().recordCount(), 5u);
}
