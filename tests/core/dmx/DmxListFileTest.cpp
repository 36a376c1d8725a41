/*
 * Tests saving and loading DMX list files: quoted, comma-separated text with a fixed header of 14
 * columns and CRLF line ends. The list description goes in the ReportName column of the first row.
 * A save followed by a load must give back every field and, when saved again, the same bytes.
 * Loading appends to the table, clamps numbers into range and re-derives range and DIP texts. It
 * reports a range message naming the file or a read error naming the line, and throws FileError
 * when a file cannot be opened or written.
 */
#include "DmxListFixture.h"

#include "common/Error.h"
#include "dmx/DipSwitch.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxListFile.h"
#include "dmx/DmxListSchema.h"
#include "dmx/DmxMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::dmx;
using namespace tvx::dmx::dmxl;

struct TempDir {
    fs::path path;
    TempDir()
    {
        // The name joins the run's random seed and the test name, so each test gets its own
        // folder. It is wiped before use and removed on destruction.
        path = fs::temp_directory_path() /
               ("tvx-dmxlist-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string readBytes(const fs::path& p)
{
    // Binary mode keeps the CRLF line ends, so the bytes can be compared exactly.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// Every header field is quoted and followed by a comma, the last one too, before the CRLF; rows
// follow the same pattern.
const char* const kHeader = "\"ID\",\"Fixture name\",\"Manufacturer\",\"# of Ch\",\"Channel\",\"Virtual Addr\",\"Port\","
                            "\"Fixture Addr.\",\"Addr. Range\",\"DIP Switch Setting\",\"Addr-1\",\"ReportName\","
                            "\"UseDipSwitch\",\"DipSwitchOffset\",\r\n";

TEST(DmxListFile, DialogsAndProposedName)
{
    EXPECT_EQ(saveDmxListDialog().title, "Save DMX List");
    EXPECT_EQ(openDmxListDialog().title, "Open DMX List");
    EXPECT_EQ(saveDmxListDialog().filter, "DMX Calculator File|*.TVD");
    EXPECT_EQ(saveDmxListDialog().defaultExtension, "TVD");
    EXPECT_EQ(proposedDmxListFileName("Main rig"), "Main rig.TVD");
}

TEST(DmxListFile, SavedListReopensWithAll14FieldsByteForByte)
{
    TempDir dir;
    DmxListFixture list;
    list.add(1, 257, 12, true, false, "0001");
    // The second row's ID holds quotes, a comma and a percent sign, which must come back unchanged
    // after the round trip.
    list.add(2, 1, 4, true, true, "A \"quoted\", 50%");
    list.add(3, 100, 1, false, false, "");
    storeDescription(list.table, "Main rig, stage left");
    const fs::path file = dir.path / "rig.TVD";
    saveDmxListFile(file, list.table);
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.substr(0, std::string(kHeader).size()), kHeader);
    // 12 channels at 257 give "257 to 268", and the DIP text lists switches 1 and 9. Flags are
    // written as "True" or "False", and the description appears in the ReportName column of this
    // first row.
    EXPECT_NE(bytes.find("\"0001\",\"Spot 1\",\"Maker\",\"12\",\"1\",\"257\",\"1\",\"257\",\"257 to 268\","
                         "\"257 =Sw 1,9 ON\",\"False\",\"Main rig, stage left\",\"True\",\"False\",\r\n"),
              std::string::npos)
        << bytes;
    // A row without DIP switches writes no DIP text at all.
    EXPECT_NE(bytes.find("\"100 to 100\",,\"False\",,\"False\",\"False\",\r\n"), std::string::npos) << bytes;

    DmxListFixture reopened;
    const DmxListLoad load = loadDmxListFile(file, reopened.table);
    EXPECT_EQ(load.rowsAdded, 3u);
    EXPECT_EQ(load.description, "Main rig, stage left");
    EXPECT_FALSE(load.rangeMessage);
    EXPECT_FALSE(load.readError);
    ASSERT_EQ(reopened.table.totalCount(), 3u);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < ColumnCount; ++c)
            EXPECT_EQ(reopened.table.recordAt(r)[c], list.table.recordAt(r)[c]) << "row " << r << " field " << c;
    const fs::path again = dir.path / "again.TVD";
    // Saving the reopened table must reproduce the first file byte for byte.
    saveDmxListFile(again, reopened.table);
    EXPECT_EQ(readBytes(again), bytes);
}

TEST(DmxListFile, EmptyListKeepsItsDescription)
{
    TempDir dir;
    DmxListFixture list;
    const fs::path file = dir.path / "empty.TVD";
    saveDmxListFile(file, list.table, "Spare rig");
    EXPECT_EQ(list.table.totalCount(), 0u);
    // With no rows, a line of empty fields carries only the description in its ReportName
    // position. Loading that line adds no row. With an empty description only the header is
    // written.
    EXPECT_EQ(readBytes(file), std::string(kHeader) + ",,,,,,,,,,,\"Spare rig\",,,\r\n");
    DmxListFixture reopened;
    const DmxListLoad load = loadDmxListFile(file, reopened.table);
    EXPECT_EQ(load.description, "Spare rig");
    EXPECT_EQ(load.rowsAdded, 0u);
    EXPECT_EQ(reopened.table.totalCount(), 0u);

    saveDmxListFile(file, list.table, "");
    EXPECT_EQ(readBytes(file), kHeader);
}

TEST(DmxListFile, LoadingAppendsToTheList)
{
    TempDir dir;
    DmxListFixture list;
    list.add(1, 1, 4);
    const fs::path file = dir.path / "one.TVD";
    saveDmxListFile(file, list.table);
    // Loading the file saved from this same list adds its row again, giving 1 + 1 = 2.
    loadDmxListFile(file, list.table);
    EXPECT_EQ(list.table.totalCount(), 2u);
}

TEST(DmxListFile, OutOfRangeValuesAreClampedAndTheFileNamed)
{
    TempDir dir;
    const fs::path file = dir.path / "old.TVD";
    // N 0, V 70000, port 200, address 0, channel 0; an old faulty DIP text on
    // a row that uses DIP switches, and a DIP text on one that does not.
    writeBytes(file, std::string(kHeader) +
                         "\"1\",\"Spot\",\"Maker\",\"0\",\"0\",\"70000\",\"200\",\"0\",\"x\",\"old\",\"False\",\"Rig\","
                         "\"True\",\"False\",\r\n"
                         "\"2\",\"Spot\",\"Maker\",\"4\",\"1\",\"257\",\"1\",\"257\",\"257 to 260\",\"257 =Sw 9 ON\","
                         "\"False\",,\"True\",\"False\",\r\n"
                         "\"3\",\"Spot\",\"Maker\",\"4\",\"1\",\"300\",\"1\",\"300\",\"300 to 303\",\"300 =Sw 3,4,6,9 ON\","
                         "\"False\",,\"False\",\"False\",\r\n");
    DmxListFixture list;
    const DmxListLoad load = loadDmxListFile(file, list.table);
    ASSERT_TRUE(load.rangeMessage);
    EXPECT_EQ(*load.rangeMessage,
              "Some values in \"old.TVD\" were outside their ranges and were brought into range: # of Ch 1 to 512, "
              "Virtual Addr 1 to 65536, Port 1 to 128, Fixture Addr. 1 to 512, Channel 1 to 65536.");
    ASSERT_EQ(list.table.totalCount(), 3u);
    const Record& first = list.table.recordAt(0);
    // Row 1 is clamped field by field: count 0 to 1, virtual 70000 to 65536, port 200 to 128,
    // address 0 to 1 and channel 0 to 1. Its range and DIP text are then rebuilt from address 1
    // and count 1.
    EXPECT_EQ(intField(first, ColChannelPerFixture), 1);
    EXPECT_EQ(intField(first, ColVirtualAddress), 65536);
    EXPECT_EQ(intField(first, ColPort), 128);
    EXPECT_EQ(intField(first, ColFixtureAddress), 1);
    EXPECT_EQ(intField(first, ColChannel), 1);
    EXPECT_EQ(textField(first, ColAddressRange), "1 to 1");
    EXPECT_EQ(textField(first, ColDipSwitchSetting), "1 =Sw 1, ON");
    // The stored DIP text is replaced by one derived from the address, and a row without DIP
    // switches loses its text.
    EXPECT_EQ(textField(list.table.recordAt(1), ColDipSwitchSetting), "257 =Sw 1,9 ON");
    EXPECT_TRUE(isEmpty(list.table.recordAt(2)[ColDipSwitchSetting]));
}

TEST(DmxListFile, BadValueKeepsTheRowsReadBefore)
{
    TempDir dir;
    const fs::path file = dir.path / "bad.TVD";
    writeBytes(file, std::string(kHeader) +
                         "\"1\",\"Spot\",\"Maker\",\"4\",\"1\",\"1\",\"1\",\"1\",\"1 to 4\",,\"False\",\"Rig\",\"False\","
                         "\"False\",\r\n"
                         "\"2\",\"Spot\",\"Maker\",\"four\",\"1\",\"5\",\"1\",\"5\",\"5 to 8\",,\"False\",,\"False\","
                         "\"False\",\r\n");
    DmxListFixture list;
    const DmxListLoad load = loadDmxListFile(file, list.table);
    ASSERT_TRUE(load.readError);
    // The reader's message first, then where the load stopped.
    EXPECT_EQ(load.readError->substr(0, load.readError->find('\n')),
              "'four' is not a valid integer value for field '# of Ch'");
    EXPECT_NE(load.readError->find("line 3"), std::string::npos);
    // The row read before the bad one stays added, along with the description it carried.
    EXPECT_EQ(load.rowsAdded, 1u);
    EXPECT_EQ(load.description, "Rig");
}

TEST(DmxListFile, FileErrors)
{
    TempDir dir;
    DmxListFixture list;
    // A missing file throws FileError. Saving into a folder that does not exist throws FileError
    // with the dmxmsg::CannotSave text.
    EXPECT_THROW(loadDmxListFile(dir.path / "missing.TVD", list.table), FileError);
    try {
        saveDmxListFile(dir.path / "no" / "such" / "folder.TVD", list.table, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), dmxmsg::CannotSave);
    }
}

// Whatever numbers a damaged file holds, every row that joins the list is
// within the window's ranges and its texts agree with its address.
TEST(DmxListFile, DamagedNumbersNeverLeaveTheirRanges)
{
    TempDir dir;
    DmxListFixture list;
    // Six rows with varied port, address, count and flags make the undamaged source.
    for (int k = 0; k < 6; ++k)
        list.add(1 + k, 1 + 80 * k, 1 + 20 * k, k % 2 == 0, k % 3 == 0);
    const fs::path file = dir.path / "good.TVD";
    saveDmxListFile(file, list.table);
    const std::string good = readBytes(file);
    const std::string header = kHeader;

    // A fixed-seed linear congruential generator makes every damaged file the same from run to
    // run.
    unsigned seed = 2024;
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // '9' appears twice, so it is drawn twice as often as any other digit; '-' can turn a number
    // negative.
    const char replacements[] = "0123456789-9";
    for (int round = 0; round < 120; ++round) {
        std::string bytes = good;
        for (int m = 0; m < 6; ++m) {
            // Six positions after the header are picked each round. Only digit bytes are changed,
            // so quotes and commas keep their places.
            const std::size_t at = header.size() + next(static_cast<unsigned>(bytes.size() - header.size()));
            if (bytes[at] >= '0' && bytes[at] <= '9')
                bytes[at] = replacements[next(sizeof(replacements) - 1)];
        }
        const fs::path damaged = dir.path / "damaged.TVD";
        writeBytes(damaged, bytes);
        DmxListFixture reopened;
        loadDmxListFile(damaged, reopened.table);
        // Whether or not the load stopped early, each row that joined must hold in-range numbers.
        for (const Record& r : reopened.table.physicalRecords()) {
            const int n = intField(r, ColChannelPerFixture);
            const int a = intField(r, ColFixtureAddress);
            ASSERT_TRUE(n >= 1 && n <= 512) << bytes;
            ASSERT_TRUE(a >= 1 && a <= 512) << bytes;
            ASSERT_TRUE(intField(r, ColPort) >= 1 && intField(r, ColPort) <= 128) << bytes;
            const int v = intField(r, ColVirtualAddress);
            ASSERT_TRUE(v >= 1 && v <= 65536) << bytes;
            ASSERT_TRUE(intField(r, ColChannel) >= 1 && intField(r, ColChannel) <= 65536) << bytes;
            // The range text must match the clamped address and count. The DIP text must match the
            // address when DIP switches are used, and be empty otherwise.
            ASSERT_EQ(textField(r, ColAddressRange), CalcAddressRangeString(a, n));
            if (boolField(r, ColUseDipSwitch))
                ASSERT_EQ(textField(r, ColDipSwitchSetting), CalcDMXDipSwitch(a, boolField(r, ColAddressMinusOne)));
            else
                ASSERT_TRUE(isEmpty(r[ColDipSwitchSetting]));
        }
    }
}

TEST(DmxMessages, TableError)
{
    // The message is the fixed sentence followed straight away by the table name, then a newline
    // and the detail.
    EXPECT_EQ(dmxmsg::tableError(kDmxTableName, "disk full"),
              "An Unexpected error occured in the DMX address listTableDMX\ndisk full");
}

} // namespace
