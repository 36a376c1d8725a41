/*
 * Tests loading and saving of the setup file: loadSetupFile returns a SetupLoadResult whose
 * status, message, record and damagedCopy describe what it found, while saveSetupFile writes one
 * record and throws FileError on failure. Each test runs in its own fresh temporary folder made by
 * the fixture, with file naming TvxSetup.tvx inside it. The tests cover the following rules. A
 * missing file is created from newSetupRecord. Loading never rewrites an existing file. A short
 * file is padded with zeros and copied aside. Bytes the program does not use survive a load and a
 * save.
 */
#include "setup/SetupFile.h"

#include "common/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace setup = tvx::setup;
using tvx::SetupLoadStatus;

class SetupFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name plus a random number keeps the folders of different tests, and of runs
        // going at the same time, apart.
        dir = fs::temp_directory_path()
              / ("tvx-setup-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
        // Clears anything an earlier run left under the same name, so every test starts from an
        // empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "TvxSetup.tvx";
    }
    void TearDown() override
    {
        std::error_code ec;
        // Gives the owner full rights on the folder again before removing it, so a test that took
        // permissions away cannot leave the folder behind; the error_code overloads keep teardown
        // from throwing when cleanup fails.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    static std::string readAll(const fs::path& p)
    {
        // Reads the whole file as raw bytes, zero bytes included, so it can be compared byte for
        // byte with what was written.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeAll(const fs::path& p, const std::string& bytes)
    {
        // Truncates and then writes the bytes exactly, which is how the tests build short, long
        // and odd files.
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // A whole record with a recognisable value in every byte.
    static std::string patternRecord(std::size_t size = setup::RecordSize)
    {
        std::string bytes(size, '\0');
        // Byte i holds (i * 7 + 3) % 251, so byte 0 is 3, byte 1 is 10 and byte 2 is 17; any byte
        // the code moved or zeroed shows up in a comparison.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + 3) % 251);
        return bytes;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(SetupFileTest, MissingFileIsCreatedAsANewRecord)
{
    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    EXPECT_EQ(r.status, SetupLoadStatus::CreatedNew);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.record, tvx::newSetupRecord());
    // Zero but for "Confirm save list when closing a module", which is on.
    EXPECT_EQ(r.record.get(setup::ConfirmSaveList), 1);
    // The created file is exactly RecordSize bytes, all zero except a single 1 at the
    // ConfirmSaveList offset.
    std::string expected(setup::RecordSize, '\0');
    expected[setup::ConfirmSaveList.offset] = '\x01';
    EXPECT_EQ(readAll(file), expected);
}

TEST_F(SetupFileTest, ExistingFilesKeepTheUsersConfirmChoice)
{
    // A whole record with the preference off keeps it off.
    tvx::SetupRecord off;
    tvx::saveSetupFile(file, off);
    EXPECT_EQ(tvx::loadSetupFile(file).record.get(setup::ConfirmSaveList), 0);
    // A short file that holds the preference keeps it; one cut before it
    // starts from the new record's default.
    writeAll(file, std::string(40, '\0'));
    // 40 bytes reach past the preference, so its stored zero is kept; 36 bytes stop before it, so
    // the value falls back to the new record's 1.
    EXPECT_EQ(tvx::loadSetupFile(file).record.get(setup::ConfirmSaveList), 0);
    writeAll(file, std::string(36, '\0'));
    EXPECT_EQ(tvx::loadSetupFile(file).record.get(setup::ConfirmSaveList), 1);
}

TEST_F(SetupFileTest, MissingFileInMissingFolderReportsCreateFailure)
{
    // The parent folder does not exist, so the load cannot create the file: it reports
    // CreateFailed with the file name in the message, still hands back a new record, and creates
    // no folder on the way.
    const fs::path nowhere = dir / "no-such-folder" / "TvxSetup.tvx";
    const tvx::SetupLoadResult r = tvx::loadSetupFile(nowhere);
    EXPECT_EQ(r.status, SetupLoadStatus::CreateFailed);
    EXPECT_NE(r.message.find("TvxSetup.tvx"), std::string::npos) << r.message;
    EXPECT_EQ(r.record, tvx::newSetupRecord());
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(SetupFileTest, UnusedBytesSurviveLoadAndSave)
{
    // Another tool wrote every byte, including the ones the program never uses.
    const std::string original = patternRecord();
    writeAll(file, original);

    tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    ASSERT_EQ(r.status, SetupLoadStatus::Loaded);
    // Changing the name and marking the record saved are the only edits, so every other byte must
    // still match the pattern after the save.
    r.record.set(setup::UserName, "XY");
    r.record.markSaved();
    tvx::saveSetupFile(file, r.record);

    const std::string saved = readAll(file);
    ASSERT_EQ(saved.size(), setup::RecordSize);
    // These ranges, and the tail from UnusedTailOffset, must come back exactly as the pattern
    // wrote them.
    EXPECT_EQ(saved.substr(8, 4), original.substr(8, 4));
    EXPECT_EQ(saved.substr(32, 4), original.substr(32, 4));
    EXPECT_EQ(saved.substr(52, 76), original.substr(52, 76));
    EXPECT_EQ(saved.substr(setup::UnusedTailOffset), original.substr(setup::UnusedTailOffset));
    // Only the marker, the length byte and the two characters changed.
    EXPECT_EQ(saved.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    // The length byte 2 is followed by the two characters of the new name.
    EXPECT_EQ(saved.substr(776, 3), "\x02XY");
    EXPECT_EQ(saved.substr(779), original.substr(779));
    // With the checks before it, this covers bytes 4 to 775 and everything from 779 on, so only
    // bytes 0 to 3 and 776 to 778 may differ.
    EXPECT_EQ(saved.substr(4, 772), original.substr(4, 772));
}

TEST_F(SetupFileTest, LongerFileGivesItsFirstRecord)
{
    // A record plus 1000 extra bytes: only the first RecordSize bytes form the loaded record.
    const std::string bytes = patternRecord(setup::RecordSize + 1000);
    writeAll(file, bytes);

    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    EXPECT_EQ(r.status, SetupLoadStatus::Loaded);
    EXPECT_EQ(r.record.byteView(), bytes.substr(0, setup::RecordSize));
    EXPECT_EQ(readAll(file), bytes); // loading never rewrites an existing file

    // Saving cuts the file back to exactly one record, dropping the extra bytes.
    tvx::saveSetupFile(file, r.record);
    EXPECT_EQ(readAll(file).size(), setup::RecordSize);
}

TEST_F(SetupFileTest, ShortFileKeepsItsBytesAndIsCopiedAside)
{
    const std::string bytes = patternRecord(1000);
    writeAll(file, bytes);
    // With the plain .bad name already taken, the copy must go to the next free name.
    writeAll(dir / "TvxSetup.tvx.bad", "older copy");

    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    EXPECT_EQ(r.status, SetupLoadStatus::Short);
    // The 1000 bytes that were read stay in place, and the rest of the record is filled with
    // zeros.
    EXPECT_EQ(r.record.byteView().substr(0, 1000), bytes);
    EXPECT_EQ(r.record.byteView().substr(1000), std::string(setup::RecordSize - 1000, '\0'));

    // An earlier copy is never replaced.
    EXPECT_EQ(r.damagedCopy, dir / "TvxSetup.tvx.bad1");
    EXPECT_EQ(readAll(r.damagedCopy), bytes);
    EXPECT_EQ(readAll(dir / "TvxSetup.tvx.bad"), "older copy");
    EXPECT_NE(r.message.find(r.damagedCopy.string()), std::string::npos) << r.message;
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(SetupFileTest, EmptyFileCountsAsShort)
{
    // Zero bytes still count as short, so the file is copied aside even though it holds nothing;
    // with no earlier copy, it takes the plain .bad name.
    writeAll(file, "");
    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    EXPECT_EQ(r.status, SetupLoadStatus::Short);
    EXPECT_EQ(r.record, tvx::newSetupRecord());
    EXPECT_EQ(r.damagedCopy, dir / "TvxSetup.tvx.bad");
    EXPECT_TRUE(fs::exists(r.damagedCopy));
}

TEST_F(SetupFileTest, UnreadableFileIsReportedAndLeftAlone)
{
    fs::create_directory(file); // a folder where the file should be
    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    // Opening a folder as the file fails with ReadFailed and a message; the folder is neither
    // removed nor replaced by a new file.
    EXPECT_EQ(r.status, SetupLoadStatus::ReadFailed);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(r.record, tvx::newSetupRecord());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SetupFileTest, FileWithoutReadPermission)
{
    const std::string bytes = patternRecord();
    writeAll(file, bytes);
    // Removes every permission; where the user can still read the file anyway, no failure can be
    // shown and the test is skipped.
    fs::permissions(file, fs::perms::none);
    if (std::ifstream(file, std::ios::binary).good())
        GTEST_SKIP() << "permissions are not enforced for this user";

    const tvx::SetupLoadResult r = tvx::loadSetupFile(file);
    EXPECT_EQ(r.status, SetupLoadStatus::ReadFailed);
    EXPECT_NE(r.message.find("TvxSetup.tvx"), std::string::npos);
    // Permissions are given back only so readAll can prove the failed load left the bytes
    // untouched.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(SetupFileTest, SaveWritesExactlyOneRecordOrThrows)
{
    tvx::SetupRecord rec;
    rec.set(setup::RoadCaseUnits, 1);
    // The existing file is 5 bytes longer than a record, so the save must also truncate it.
    writeAll(file, patternRecord(setup::RecordSize + 5));
    tvx::saveSetupFile(file, rec);
    EXPECT_EQ(readAll(file), std::string(rec.byteView()));
    // The record is written as it is: marking it saved is the caller's step.
    EXPECT_EQ(rec.get(setup::SaveMarker), 0);

    // Unlike loading, which reports failures in its status, saving into a missing folder throws
    // FileError.
    EXPECT_THROW(tvx::saveSetupFile(dir / "missing" / "TvxSetup.tvx", rec), tvx::FileError);
}

} // namespace
