/*
 * Tests `writeFileAtomic` and `removeStaleTemporaries` against a real directory that is created
 * fresh for each test. The tests cover content replacement, failures that leave the target
 * untouched, the reason text a `FileError` carries, kept permission bits, writes through symlink
 * chains, and which leftover temporaries are cleaned up. `TempDir` owns the directory for the
 * test's scope, and `entries()` counts its direct children, so a stray temporary file shows up as
 * an extra entry. `failureReason` turns a thrown `FileError` into its reason string so tests can
 * compare the messages directly.
 */
#include "common/AtomicFile.h"
#include "common/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode so every byte comes back unchanged; if the file cannot be
// opened the stream is failed and the result is an empty string.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir {
    fs::path path;
    TempDir()
    {
        // Joining the gtest random seed and the current test name gives each test its own
        // directory name; `remove_all` first clears anything an earlier run left under that name.
        path = fs::temp_directory_path() /
               ("tvx-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    // Counts only the direct children of the directory, not the contents of subfolders.
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
    }
};

} // namespace

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporary)
{
    TempDir dir;
    const fs::path file = dir.path / "list.EL3";
    // The explicit length 9 keeps the embedded NUL byte; a plain string literal would stop at it
    // and write only "old".
    tvx::writeFileAtomic(file, std::string("old\0bytes", 9));
    tvx::writeFileAtomic(file, "new");
    EXPECT_EQ(readAll(file), "new");
    // A single entry means the second write left no temporary file beside the target.
    EXPECT_EQ(dir.entries(), 1u);
}

TEST(AtomicFile, FailedWriteKeepsTargetAndCleansUp)
{
    TempDir dir;
    // A non-empty folder cannot be replaced by a file: the rename fails.
    const fs::path target = dir.path / "busy";
    // "busy" holds a subfolder, so it is a non-empty directory that the final rename cannot
    // replace.
    fs::create_directories(target / "inside");
    EXPECT_THROW(tvx::writeFileAtomic(target, "data"), tvx::FileError);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // Only "busy" is left, so the temporary made for the failed write was removed.
    EXPECT_EQ(dir.entries(), 1u);

    // A folder that does not exist cannot take the temporary file.
    EXPECT_THROW(tvx::writeFileAtomic(dir.path / "missing" / "x.tvx", "data"), tvx::FileError);
}

namespace {

// Returns "written" when no exception is thrown, so an unexpected success fails the comparison
// instead of passing silently.
std::string failureReason(const fs::path& target, std::string_view bytes)
{
    try {
        tvx::writeFileAtomic(target, bytes);
    } catch (const tvx::FileError& e) {
        return e.reason();
    }
    return "written";
}

} // namespace

TEST(AtomicFile, FailuresCarryTheSystemsReason)
{
    TempDir dir;
    // These are the system's error texts for a missing parent folder and for a target that is a
    // directory.
    EXPECT_EQ(failureReason(dir.path / "missing" / "x.tvx", "data"), "No such file or directory");
    fs::create_directories(dir.path / "folder");
    EXPECT_EQ(failureReason(dir.path / "folder", "data"), "Is a directory");
}

TEST(AtomicFile, KeepsThePermissionBitsAndRefusesAReadOnlyFile)
{
    TempDir dir;
    // The same file is rewritten under each mode, so the second pass starts from a file that still
    // carries the first mode; each pass checks that the new content keeps exactly the mode just
    // set.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        const fs::path file = dir.path / "private.dbu";
        tvx::writeFileAtomic(file, "old");
        fs::permissions(file, mode);
        tvx::writeFileAtomic(file, "new");
        EXPECT_EQ(readAll(file), "new");
        EXPECT_EQ(fs::status(file).permissions(), mode);
    }
    const fs::path locked = dir.path / "locked.dbu";
    tvx::writeFileAtomic(locked, "kept");
    // With no owner write bit the save is refused and reports "Permission denied", even though the
    // directory itself stays writable.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(failureReason(locked, "new"), "Permission denied");
    EXPECT_EQ(readAll(locked), "kept");
    // The two entries are private.dbu and locked.dbu; the refused write left nothing behind.
    EXPECT_EQ(dir.entries(), 2u);
}

TEST(AtomicFile, ASymlinkStaysALinkAndItsTargetIsReplaced)
{
    TempDir dir;
    fs::create_directories(dir.path / "real");
    tvx::writeFileAtomic(dir.path / "real" / "data.dbu", "old");
    // The relative link resolves against its own folder to real/data.dbu; chain.dbu then points at
    // that link with an absolute path, so the write must follow two links.
    fs::create_symlink("real/data.dbu", dir.path / "relative.dbu");
    fs::create_symlink(dir.path / "relative.dbu", dir.path / "chain.dbu");
    tvx::writeFileAtomic(dir.path / "chain.dbu", "through two links");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path / "chain.dbu")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path / "relative.dbu")));
    EXPECT_EQ(readAll(dir.path / "real" / "data.dbu"), "through two links");
    // The folder of the resolved target holds only data.dbu, so no temporary stayed beside the
    // real file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "real"), fs::directory_iterator()), 1);
}

TEST(AtomicFile, StaleTemporariesAreRemovedOnlyWhenTheyAreOurs)
{
    TempDir dir;
    const fs::path file = dir.path / "DataFixtureUser.dbu";
    // A temporary that carries this process's id stands for a save that is still running and must
    // survive.
    const std::string ownPid = std::to_string(::getpid());
    // The bool marks the names expected to be deleted; only the first pairs the right target name
    // and a well-formed pid-counter suffix with a pid not in use, while malformed suffixes, other
    // extensions and another file's temporaries are left alone.
    const std::vector<std::pair<std::string, bool>> names = {
        {"DataFixtureUser.dbu.tvxsave-999999999-3", true},          // its process has ended
        {"DataFixtureUser.dbu.tvxsave-" + ownPid + "-0", false},    // a save running now
        {"DataFixtureUser.dbu.tvxsave-12x-3", false},
        {"DataFixtureUser.dbu.tvxsave-", false},
        {"DataFixtureUser.dbu.tmp123-0", false},
        {"DataFixtureUser.dbu.bak", false},
        {"Other.dbu.tvxsave-999999999-3", false},
    };
    for (const auto& [name, stale] : names)
        std::ofstream(dir.path / name) << "x";
    // The return value is the number of files removed, here only the stale temporary.
    EXPECT_EQ(tvx::removeStaleTemporaries(file), 1u);
    for (const auto& [name, stale] : names)
        EXPECT_EQ(fs::exists(dir.path / name), !stale) << name;
}
