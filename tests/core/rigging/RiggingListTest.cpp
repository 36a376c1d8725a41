/*
 * Covers the rigging point list, a RecordTable built from riggingFields(), as the calculator
 * window uses it. getPointValues and addPoint copy a RigSnapshot's inputs and displayed results
 * into the current or a new row. sendPointValues turns a named row back into ordered field edits,
 * and deleteCurrentPoint, clearPoints and storeReportName manage rows and the report name held on
 * the first row. saveRiggingFile and loadRiggingFile write and read .Rig text that must round-trip
 * byte for byte, renumber appended rows and fail with the list's own messages.
 */
#include "rigging/RiggingList.h"

#include "common/Error.h"
#include "table/FieldText.h"
#include "table/TableFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::rigging;
using namespace tvx::rigging::rig;

struct TempDir {
    fs::path path;
    TempDir()
    {
        // The folder name joins the run's random seed and the test name so tests don't collide;
        // any leftover is removed before the folder is created, and the destructor removes it
        // again.
        path = fs::temp_directory_path() /
               ("tvx-rigging-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string readFile(const fs::path& p)
{
    // Binary mode keeps CRLF row ends and single-byte characters exactly as stored, which the byte
    // comparisons rely on.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

RigInputs bridleInputs()
{
    RigInputs in;
    in.ax = 20;
    in.ay = 30;
    in.by = 30;
    in.ax1 = 10;
    in.legA = 15;
    in.legB = 15;
    in.weight = 1000;
    return in;
}

// As the window has it after a calculation: the computed fields hold the
// computed values at full precision.
RigSnapshot shown(RigMode mode, const RigInputs& typed)
{
    const RigGeometry g = calculateRig(mode, typed);
    RigInputs in = typed;
    // Only a valid result is copied back, so an impossible geometry keeps the typed values; bridle
    // mode fills in the legs, position mode the point.
    if (g.valid && mode == RigMode::Bridle) {
        in.legA = g.legA;
        in.legB = g.legB;
    } else if (g.valid) {
        in.ax1 = g.ax1;
        in.height1 = g.height1;
    }
    return makeSnapshot(mode, in, displayRig(mode, g));
}

// text gives "<empty>" for a non-string cell, while number and no use std::get, which throws if
// the cell holds another type.
struct List {
    RecordTable table{riggingFields(), std::string(kRiggingTableName)};

    const Value& at(std::size_t row, std::size_t column) const { return table.valueAt(row, column); }
    std::string text(std::size_t row, std::size_t column) const
    {
        const auto* s = std::get_if<std::string>(&at(row, column));
        return s ? *s : std::string("<empty>");
    }
    double number(std::size_t row, std::size_t column) const { return std::get<double>(at(row, column)); }
    std::int32_t no(std::size_t row) const { return std::get<std::int32_t>(at(row, ColNo)); }
};

} // namespace

TEST(RiggingList, SchemaAndNewRowDefaults)
{
    List l;
    ASSERT_EQ(l.table.fieldCount(), std::size_t(ColumnCount));
    // An empty table writes only its header: every field name is quoted and followed by a comma,
    // and the row ends with CRLF.
    EXPECT_EQ(writeTableText(l.table),
              "\"No\",\"Point\",\"Description\",\"ReportName\",\"PointAx\",\"PointAy\",\"PointBy\",\"PointLegA\","
              "\"PointLegB\",\"PointAx1\",\"PointBx1\",\"PointTM\",\"PointHeight1\",\"PointHeightAvailable\","
              "\"PointStageHeight\",\"BridleAngle\",\"BridleAngleA\",\"BridleAngleB\",\"LookingBridle\",\"LoadA\","
              "\"LoadAx\",\"LoadAy\",\"LoadB\",\"LoadBx\",\"LoadBy\",\"LoadWeight\",\r\n");
    l.table.append();
    l.table.post();
    // A posted blank row gets zero loads, "0" as angle text, false in the bridle flag and an empty
    // point name.
    EXPECT_EQ(l.number(0, ColLoadA), 0.0);
    EXPECT_EQ(l.text(0, ColBridleAngleB), "0");
    EXPECT_EQ(std::get<bool>(l.at(0, ColLookingBridle)), false);
    EXPECT_TRUE(isEmpty(l.at(0, ColPoint)));
}

// The list shows numbers as the calculator does (two decimals at most) while
// its files keep every digit; the list kind carries the list's own texts.
TEST(RiggingList, ShownNumbersAndListTexts)
{
    List l;
    const Field& legA = l.table.field(ColPointLegA);
    // Shown values round to two decimals and drop trailing zeros, while the written file below
    // keeps 15 significant digits.
    EXPECT_EQ(fieldDisplayText(legA, Value(std::sqrt(1000.0))), "31.62");
    EXPECT_EQ(fieldDisplayText(legA, Value(30.0)), "30");
    EXPECT_EQ(fieldDisplayText(legA, Value(0.0)), "0");
    l.table.append();
    l.table.setField(ColPointLegA, std::sqrt(1000.0));
    l.table.post();
    EXPECT_NE(writeTableText(l.table).find("31.6227766016838"), std::string::npos);

    const ListKind& kind = riggingListKind();
    EXPECT_EQ(kind.save.title, "Save Rigging Points List");
    EXPECT_EQ(kind.open.title, "Open Rigging Points List");
    EXPECT_EQ(kind.save.filter, "Rigging Point List (*.Rig)|*.Rig|All (*.*)|*.*");
    EXPECT_EQ(kind.save.defaultExtension, "Rig");
    EXPECT_EQ(kind.exportCsv.filter, "CSV|*.CSV");
    EXPECT_EQ(kind.cannotSave,
              "Cannot save the Rigging Point List, this file must be already open by another application");
    EXPECT_EQ(kind.confirmSaveOnClose, "Do you want to save the Rigging Point list?");
}

TEST(RiggingList, GetAndAddTakeTheCalculatorsValues)
{
    List l;
    // Get on an empty list creates row 1 with the default name "Point: "; loads are parsed from
    // the displayed texts, so LoadAx holds the rounded 166.7.
    getPointValues(l.table, shown(RigMode::Bridle, bridleInputs()));
    ASSERT_EQ(l.table.recordCount(), 1u);
    EXPECT_EQ(l.no(0), 1);
    EXPECT_EQ(l.text(0, ColPoint), "Point: ");
    EXPECT_TRUE(std::get<bool>(l.at(0, ColLookingBridle)));
    EXPECT_EQ(l.number(0, ColPointAx1), 10.0);
    EXPECT_EQ(l.number(0, ColLoadWeight), 1000.0);
    EXPECT_EQ(l.number(0, ColPointHeightAvailable), 30.0);
    EXPECT_EQ(l.number(0, ColPointBx1), 10.0);
    EXPECT_EQ(l.number(0, ColLoadA), 527.0);
    EXPECT_EQ(l.number(0, ColLoadAx), 166.7);
    EXPECT_EQ(l.number(0, ColLoadBy), 500.0);
    EXPECT_EQ(l.text(0, ColBridleAngle), "36.9°");
    EXPECT_EQ(l.text(0, ColBridleAngleA), "18.4°");

    // A named row keeps its name; Get overwrites the current row.
    l.table.edit();
    l.table.setField(ColPoint, std::string("DSL 3"));
    l.table.post();
    RigInputs in = bridleInputs();
    in.ax1 = 0;
    // Ax1 0 is a dead hang under A, so LoadA becomes the full 1000.
    getPointValues(l.table, shown(RigMode::Bridle, in));
    ASSERT_EQ(l.table.recordCount(), 1u);
    EXPECT_EQ(l.text(0, ColPoint), "DSL 3");
    EXPECT_EQ(l.number(0, ColLoadA), 1000.0);

    // Add appends after the last row, numbered after the highest.
    in.legA = 16;
    addPoint(l.table, shown(RigMode::Position, in));
    ASSERT_EQ(l.table.recordCount(), 2u);
    EXPECT_EQ(l.no(1), 2);
    EXPECT_EQ(l.table.currentRow(), 1u);
    // Position mode stores false in the bridle flag and keeps the typed LegA of 16.
    EXPECT_FALSE(std::get<bool>(l.at(1, ColLookingBridle)));
    EXPECT_EQ(l.number(1, ColPointLegA), 16.0);
}

TEST(RiggingList, GetWithImpossibleGeometryStoresNoStaleResults)
{
    List l;
    // A valid Get followed by an impossible one must clear the earlier results: numeric result
    // cells become empty and angle texts N/A, while the typed Ax1 of 30 is kept.
    getPointValues(l.table, shown(RigMode::Bridle, bridleInputs()));
    RigInputs bad = bridleInputs();
    bad.ax1 = 30; // beyond beam B
    getPointValues(l.table, shown(RigMode::Bridle, bad));
    EXPECT_EQ(l.number(0, ColPointAx1), 30.0);
    for (std::size_t c : {ColPointHeightAvailable, ColPointBx1, ColLoadA, ColLoadAx, ColLoadAy, ColLoadB, ColLoadBx,
                          ColLoadBy})
        EXPECT_TRUE(isEmpty(l.at(0, c))) << c;
    for (std::size_t c : {ColBridleAngle, ColBridleAngleA, ColBridleAngleB})
        EXPECT_EQ(l.text(0, c), "N/A");
}

TEST(RiggingList, GetReadsResultsInTheWindowsLocale)
{
    List l;
    const RigInputs in = bridleInputs();
    const RigSnapshot s = makeSnapshot(RigMode::Bridle, in, displayRig(RigMode::Bridle, calculateBridle(in), ","));
    // The displayed "166,7" is read back with the same separator, while the angle is stored as its
    // shown text.
    getPointValues(l.table, s, ",");
    EXPECT_EQ(l.number(0, ColLoadAx), 166.7);
    EXPECT_EQ(l.text(0, ColBridleAngleA), "18,4°");
}

TEST(RiggingList, SendRestoresTheRowsOwnModeInputs)
{
    List l;
    // An empty list has no row to send.
    EXPECT_FALSE(sendPointValues(l.table));
    RigInputs in = bridleInputs();
    in.legA = 17;
    in.legB = 14;
    in.tm = 1.5;
    in.stage = 0.5;
    getPointValues(l.table, shown(RigMode::Position, in));
    auto s = sendPointValues(l.table);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mode, RigMode::Position);
    // A position row sends eight edits, legs first, each carrying the value inputOf reads for that
    // field; a bridle row sends Ax1 and Height1 instead of the legs, in its own order.
    ASSERT_EQ(s->steps.size(), 8u);
    const RigField positionOrder[] = {RigField::LegB, RigField::LegA, RigField::Ay, RigField::Ax,
                                      RigField::By,   RigField::TM,   RigField::Stage, RigField::Weight};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(s->steps[i].field, positionOrder[i]);
        EXPECT_EQ(s->steps[i].value, inputOf(in, positionOrder[i]));
    }

    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    s = sendPointValues(l.table);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mode, RigMode::Bridle);
    const RigField bridleOrder[] = {RigField::Ay, RigField::Ax, RigField::By, RigField::Ax1,
                                    RigField::TM, RigField::Height1, RigField::Stage, RigField::Weight};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(s->steps[i].field, bridleOrder[i]);

    // A row without a name sends nothing.
    l.table.edit();
    l.table.setField(ColPoint, std::string());
    l.table.post();
    EXPECT_FALSE(sendPointValues(l.table));
}

TEST(RiggingList, DeleteClearAndTheReportName)
{
    List l;
    // Deleting from an empty list reports that nothing was deleted.
    DeleteOutcome none = deleteCurrentPoint(l.table, "Show");
    EXPECT_FALSE(none.deleted);

    storeReportName(l.table, "Arena");
    ASSERT_EQ(l.table.recordCount(), 1u); // an empty list gets a row for the name
    EXPECT_EQ(reportNameOf(l.table), "Arena");
    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    ASSERT_EQ(l.table.recordCount(), 3u);

    // Deleting the first row moves the name onto the new first row.
    l.table.first();
    // The name row was No 1, so the remaining first row is the former No 2.
    DeleteOutcome out = deleteCurrentPoint(l.table, "Arena");
    EXPECT_TRUE(out.deleted);
    EXPECT_FALSE(out.nowEmpty);
    EXPECT_EQ(l.table.recordCount(), 2u);
    EXPECT_EQ(reportNameOf(l.table), "Arena");
    EXPECT_EQ(l.no(0), 2);

    // The list can be emptied by deleting, although a name is set.
    deleteCurrentPoint(l.table, "Arena");
    // The third delete removes the last row and reports the list as empty.
    out = deleteCurrentPoint(l.table, "Arena");
    EXPECT_TRUE(out.deleted);
    EXPECT_TRUE(out.nowEmpty);
    EXPECT_EQ(l.table.recordCount(), 0u);

    // A new row after deleting everything starts again above the highest left.
    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    EXPECT_EQ(l.no(0), 1);

    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    // Clearing removes every row, and the report name with them.
    clearPoints(l.table);
    EXPECT_EQ(l.table.recordCount(), 0u);
    EXPECT_EQ(reportNameOf(l.table), "");

    EXPECT_EQ(proposedRigFileName("Arena"), "Arena.Rig");
    // The extension is appended even to an empty name.
    EXPECT_EQ(proposedRigFileName(""), ".Rig");
}

TEST(RiggingList, FileSavedAndReopenedByteForByte)
{
    TempDir dir;
    List l;
    addPoint(l.table, shown(RigMode::Bridle, bridleInputs()));
    RigInputs pos = bridleInputs();
    pos.legA = 16.25;
    addPoint(l.table, shown(RigMode::Position, pos));
    l.table.edit();
    l.table.setField(ColPoint, std::string("USR \"pipe\", 2"));
    l.table.setField(ColDescription, std::string("50% over stage"));
    l.table.post();

    const fs::path file = dir.path / "show.Rig";
    // The report name is written into the ReportName column of the first row.
    saveRiggingFile(file, l.table, "Tour 2026");
    const std::string bytes = readFile(file);
    // "°" is one Windows-1252 byte.
    EXPECT_NE(bytes.find("\"18.4\xB0\""), std::string::npos);
    EXPECT_EQ(bytes.find("\xC2\xB0"), std::string::npos);
    // The empty Description cell is written unquoted, and LegA keeps 15 significant digits.
    EXPECT_NE(bytes.find("\"1\",\"Point: \",,\"Tour 2026\",\"20\",\"30\",\"30\",\"31.6227766016838\""),
              std::string::npos);

    List reopened;
    // Loading returns the number of rows read and turns the degree byte back into "°", so saving
    // the reopened list must give identical bytes.
    EXPECT_EQ(loadRiggingFile(file, reopened.table), 2u);
    EXPECT_EQ(reportNameOf(reopened.table), "Tour 2026");
    EXPECT_EQ(reopened.text(0, ColBridleAngleA), "18.4°");
    const fs::path again = dir.path / "again.Rig";
    saveRiggingFile(again, reopened.table, "Tour 2026");
    EXPECT_EQ(readFile(again), bytes);
}

TEST(RiggingList, RowsAppendedFromAFileAreNumberedAfterTheExistingOnes)
{
    TempDir dir;
    const fs::path file = dir.path / "two.Rig";
    const std::string header = writeTableText(List().table);
    // Row A carries No 7, Ax 1 and True in the bridle flag, row B stops after its name, and row C
    // has no number, so short rows must load.
    writeFile(file, header + "\"7\",\"A\",,,\"1\",,,,,,,,,,,,,,\"True\",\r\n\"9\",\"B\",\r\n,\"C\",\r\n");

    List into;
    EXPECT_EQ(loadRiggingFile(file, into.table), 3u);
    // Loaded into an empty list: the file's numbers stay, a missing one is filled.
    EXPECT_EQ(into.no(0), 7);
    EXPECT_EQ(into.no(1), 9);
    EXPECT_EQ(into.no(2), 10);

    // Loading into a non-empty list ignores the file's numbers and continues from the highest
    // existing one, 10.
    loadRiggingFile(file, into.table);
    ASSERT_EQ(into.table.recordCount(), 6u);
    EXPECT_EQ(into.no(3), 11);
    EXPECT_EQ(into.no(4), 12);
    EXPECT_EQ(into.no(5), 13);
    EXPECT_EQ(into.text(5, ColPoint), "C");
}

TEST(RiggingList, BadFilesKeepWhatWasReadAndSavesFailWithTheListsMessage)
{
    TempDir dir;
    const fs::path file = dir.path / "bad.Rig";
    // The second row's No "x" cannot be read; the load throws but keeps the first row already
    // read.
    writeFile(file, writeTableText(List().table) + "\"1\",\"A\",\r\n\"x\",\"B\",\r\n");
    List l;
    EXPECT_THROW(loadRiggingFile(file, l.table), Error);
    EXPECT_EQ(l.table.recordCount(), 1u);

    try {
        // A missing folder makes the save throw a FileError whose text is the list's cannot-save
        // message.
        saveRiggingFile(dir.path / "missing" / "x.Rig", l.table, "");
        FAIL() << "saving into a missing folder must fail";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), riglistmsg::CannotSave);
    }
}
