/*
 * Checks that weight and truck lists save to comma-separated files byte for byte, reopen into a
 * list that saves the same bytes again, and carry a list description. Each test builds rows with
 * helpers that run the table's append, setField and post cycle. It saves into a scratch directory
 * for that test and compares the raw file contents read back in binary. The description travels in
 * the ReportName column of the first row only, as the expected bytes show. A failed save must
 * throw FileError with that list's own message and leave the list's rows in place, and the dialog
 * filters, titles and proposed names are checked as fixed strings.
 */
#include "loadplan/LoadPlanFiles.h"
#include "loadplan/LoadPlanMessages.h"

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
using namespace tvx::loadplan;

// Scratch directory named from the run's random seed and the current test's name, so tests in one
// run never share a directory; it is removed when the object goes out of scope.
struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() /
               ("tvx-loadplan-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same seed and test name, so stale files
        // cannot turn up in a byte comparison.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Binary mode keeps the \r\n line ends exactly as written, which the exact-bytes checks depend on.
std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets only the quantity, name, manufacturer and weight, so both total columns in the saved file
// must come from the list itself.
void addWeightRow(WeightList& list, std::int32_t qty, const std::string& name, double weight)
{
    RecordTable& t = list.table();
    t.append();
    t.setField(weightl::ColQuantity, qty);
    t.setField(weightl::ColFixtureName, name);
    t.setField(weightl::ColManufacturer, std::string("Acme"));
    t.setField(weightl::ColWeight, weight);
    t.post();
}

// No is always "7" and Description is never set, which is why the expected bytes show Description
// as a bare empty field.
void addTruckRow(TruckList& list, std::int32_t qty, const std::string& name, double l, double w, double h, double kg)
{
    RecordTable& t = list.table();
    t.append();
    t.setField(truckl::ColQty, qty);
    t.setField(truckl::ColNo, std::string("7"));
    t.setField(truckl::ColName, name);
    t.setField(truckl::ColLength, l);
    t.setField(truckl::ColWidth, w);
    t.setField(truckl::ColHeight, h);
    t.setField(truckl::ColWeight, kg);
    t.post();
}

TEST(LoadPlanFiles, WeightListFileExactBytesAndReopen)
{
    TempDir dir;
    const fs::path file = dir.path / "rig.TVW";
    WeightList list;
    // The embedded quote and comma test the escaping: the quote is doubled inside the quoted
    // field, and the comma stays inside its quotes.
    addWeightRow(list, 4, "Spot \"700\"", 12.5);
    addWeightRow(list, 2, "Par, 64", 0.3);
    saveWeightListFile(file, list, "Main stage");
    const std::string bytes = readBytes(file);
    // Each field that has a value is quoted, an empty one is bare, and every line ends with a
    // comma before \r\n. Row one: 4 x 12.5 = 50 kg, which is 110.231131 lbs. The description "Main
    // stage" appears on row one only.
    EXPECT_EQ(bytes,
              "\"Qty\",\"Fixture Name\",\"Manufacturer\",\"Weight (Kg)\",\"Total Weight (Lbs)\","
              "\"Total Weight (Kg)\",\"ReportName\",\r\n"
              "\"4\",\"Spot \"\"700\"\"\",\"Acme\",\"12.5\",\"110.231131\",\"50\",\"Main stage\",\r\n"
              "\"2\",\"Par, 64\",\"Acme\",\"0.3\",\"1.322773572\",\"0.6\",,\r\n");

    // Reopening returns the description and leaves the cursor on row 0; saving the reopened list
    // must give identical bytes, so the round trip loses nothing.
    WeightList reopened;
    EXPECT_EQ(loadWeightListFile(file, reopened), "Main stage");
    EXPECT_EQ(reopened.table().currentRow(), 0u);
    saveWeightListFile(dir.path / "again.TVW", reopened, "Main stage");
    EXPECT_EQ(readBytes(dir.path / "again.TVW"), bytes);
    // 110.231131 + 1.322773572 = 111.553904572 lbs, shown to one decimal as 111.6.
    EXPECT_EQ(reopened.footer().pounds, "Total: 111.6 Lbs");

    // Opening into a list that keeps its rows appends after them.
    loadWeightListFile(file, reopened);
    // Loading the same file a second time gives 2 + 2 rows, and the footer counts 4 + 2 + 4 + 2 =
    // 12 devices.
    EXPECT_EQ(reopened.table().totalCount(), 4u);
    EXPECT_EQ(reopened.footer().quantity, "Qty of Device(s): 12");
}

TEST(LoadPlanFiles, TruckListFileExactBytesAndReopen)
{
    TempDir dir;
    const fs::path file = dir.path / "tour.TLL";
    TruckList list(MeasurementSystem::Imperial);
    addTruckRow(list, 2, "Dimmer rack", 48, 24, 30, 150);
    addTruckRow(list, 1, "Cable trunk", 40, 20, 20, 85.25);
    saveTruckListFile(file, list, "Truck 1");
    // Row one: 48 x 24 x 30 = 34560 in3 per case, 20 ft3, times 2 cases = 40, and 2 x 150 = 300.
    // Row two: 16000 in3 is 9.259 ft3 to three decimals, and 85.25 is written as 85.3 to one
    // decimal.
    const std::string bytes = readBytes(file);
    // The header keeps "Total Volume" / "Total Weight" whatever the units.
    EXPECT_EQ(bytes,
              "\"Qty\",\"No\",\"Name\",\"Description\",\"Length\",\"Width\",\"Height\",\"Weight\","
              "\"Total Volume\",\"Total Weight\",\"ReportName\",\r\n"
              "\"2\",\"7\",\"Dimmer rack\",,\"48\",\"24\",\"30\",\"150\",\"40\",\"300\",\"Truck 1\",\r\n"
              "\"1\",\"7\",\"Cable trunk\",,\"40\",\"20\",\"20\",\"85.25\",\"9.259\",\"85.3\",,\r\n");

    TruckList reopened(MeasurementSystem::Imperial);
    // Reopening under the same system gives the same totals, so saving again reproduces the bytes.
    EXPECT_EQ(loadTruckListFile(file, reopened), "Truck 1");
    saveTruckListFile(dir.path / "again.TLL", reopened, "Truck 1");
    EXPECT_EQ(readBytes(dir.path / "again.TLL"), bytes);

    // Opened under the other system, the rows are calculated with its factor.
    TruckList metric(MeasurementSystem::Metric);
    // The file holds 40 for row 0, but the metric list recalculates on load: 34560 cm3 x 2 =
    // 0.06912 m3, kept as 0.069.
    loadTruckListFile(file, metric);
    EXPECT_EQ(std::get<double>(metric.table().recordAt(0)[truckl::ColTotalVolume]), 0.069);
}

// The first row means first in the current sort order: after sorting by name, "a" is at row 0 and
// is the row that carries the description. On an empty table the description reads as "" and
// storing one adds no row.
TEST(LoadPlanFiles, DescriptionRidesOnTheFirstRow)
{
    TruckList list(MeasurementSystem::Metric);
    EXPECT_EQ(listDescription(list.table(), truckl::ColReportName), "");
    storeListDescription(list.table(), truckl::ColReportName, "ignored"); // no rows: nothing
    EXPECT_EQ(list.table().totalCount(), 0u);
    addTruckRow(list, 1, "b", 1, 1, 1, 1);
    addTruckRow(list, 1, "a", 1, 1, 1, 1);
    list.table().setSort(truckl::ColName);
    storeListDescription(list.table(), truckl::ColReportName, "Van");
    // Storing the description leaves the cursor on row 0.
    EXPECT_EQ(list.table().currentRow(), 0u);
    EXPECT_EQ(std::get<std::string>(list.table().recordAt(0)[truckl::ColName]), "a");
    EXPECT_EQ(listDescription(list.table(), truckl::ColReportName), "Van");
}

TEST(LoadPlanFiles, SaveFailureKeepsTheListAndGivesItsMessage)
{
    TempDir dir;
    WeightList weights;
    addWeightRow(weights, 1, "a", 1);
    TruckList trucks;
    addTruckRow(trucks, 1, "a", 1, 1, 1, 1);
    // The parent directory "missing" is never created, so both saves fail when they open the file.
    const fs::path bad = dir.path / "missing" / "x";
    try {
        saveWeightListFile(bad, weights, "d");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), msg::WeightCannotSave);
    }
    try {
        saveTruckListFile(bad, trucks, "d");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), msg::TruckCannotSave);
    }
    // The failed save did not drop or change the list's single row.
    EXPECT_EQ(weights.table().totalCount(), 1u);
}

TEST(LoadPlanFiles, DialogsAndProposedNames)
{
    // The strings are compared verbatim, spacing and spelling included, so any change to the
    // dialog texts must also be made here.
    EXPECT_EQ(weightSaveDialog().filter, "Weight Load  Calculator File|*.TVW|All|*.*");
    EXPECT_EQ(weightSaveDialog().title, "Save Weight Load List");
    EXPECT_EQ(weightOpenDialog().filter, "Weight Load List|*.TVW|All|*.*");
    EXPECT_EQ(weightOpenDialog().title, "Open Weight Load List");
    EXPECT_EQ(truckSaveDialog().filter, "Truack Load List|*.TLL|All|*.*");
    EXPECT_EQ(truckOpenDialog().filter, "Truack Load List|*.TLL|All|*.*");
    // proposedFileName appends the extension to the description as given; an empty description
    // yields the bare extension.
    EXPECT_EQ(proposedFileName("Truck 1", kTruckListExtension), "Truck 1.TLL");
    EXPECT_EQ(proposedFileName("", kWeightListExtension), ".TVW");
}

} // namespace
