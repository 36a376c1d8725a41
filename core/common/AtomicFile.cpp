/*
 * Replaces a file's contents so that readers see either the old bytes or the new ones.
 * writeFileAtomic follows symbolic links to the real target and checks it. It then writes the
 * bytes to an exclusively created sibling named from TempMarker, the process id and a counter,
 * copies the old owner and mode, flushes, renames over the target and flushes the folder. Any
 * failure removes the sibling and throws FileError. isTemporaryOf holds the naming rule, and
 * removeStaleTemporaries uses it, with the same link resolution, to delete siblings left by
 * processes that no longer run.
 */
#include "common/AtomicFile.h"

#include "common/Error.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvx {

namespace fs = std::filesystem;

namespace {

// Both createTemporary and isTemporaryOf build or parse names from this marker, so the two must
// change together.
constexpr std::string_view TempMarker = ".tvxsave-";

std::string describe(const fs::path& path, int err)
{
    return "Cannot write file \"" + path.string() + "\": " + std::strerror(err);
}

[[noreturn]] void fail(const fs::path& path, int err)
{
    // The full message names the path, and reason() carries only the strerror text.
    throw FileError(describe(path, err), std::strerror(err));
}

// The file a save really replaces: a symbolic link is followed to its target
// (relative links from the link's folder), so the link stays a link.
fs::path resolveLinks(const fs::path& path)
{
    fs::path p = path;
    // Each hop replaces the path by its link target. After 40 hops the chain is treated as a loop
    // and ELOOP is thrown. A link whose target cannot be read stops the walk at that link.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            return p;
        // A relative target is taken from the link's folder. Example: "/a/show" pointing to
        // "../b/show" gives "/a/../b/show".
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    fail(path, ELOOP);
}

// Empty text is not a number here, so a name such as "x.tvxsave--1" is rejected.
bool allDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Creates "<target>.tvxsave-<pid>-<n>" exclusively, so an existing file (or a
// link someone put there) is never written through.
int createTemporary(const fs::path& target, fs::path& tmp)
{
    // The counter is shared by every thread in the process, and the pid separates processes, so
    // concurrent saves get different names. O_EXCL still guards against a name that already
    // exists.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target;
        tmp += std::string(TempMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Success, or any error other than EEXIST, returns at once with errno set for the caller.
        // A name that already exists is retried with the next counter value, up to 100 times.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may store fewer bytes than asked, so the loop goes on from where it stopped. EINTR
        // is retried, and a zero result becomes EIO so that the loop cannot spin forever.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename reaches the disk with its folder.
void syncFolder(const fs::path& folder)
{
    // An empty folder means the target sits in the current directory. Failures are ignored because
    // the rename has already taken place by this point.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void writeFileAtomic(const fs::path& path, std::string_view bytes)
{
    // Every later step works on the resolved path, so the rename replaces the link's target and
    // the link itself survives.
    const fs::path target = resolveLinks(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            fail(path, EISDIR);
        // A file its owner made read-only stays as it is, even for root.
        if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            fail(path, EACCES);
    }

    fs::path tmp;
    // The temporary sits beside the target, so the rename stays within one file system and can
    // replace the target in one step.
    const int fd = createTemporary(target, tmp);
    if (fd < 0)
        fail(path, errno);

    bool ok = writeAll(fd, bytes);
    // errno is saved at once, before later system calls overwrite it.
    int err = ok ? 0 : errno;
    if (ok && exists) {
        // Keep who may read the file: a private 0600 file stays private.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // A failed chown is ignored, and the save goes ahead with the new file owned by this
            // process.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        // The copied bits include setuid, setgid and sticky. A new file keeps the 0666 it was
        // created with, less the umask.
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            ok = false;
            err = errno;
        }
    }
    // The data is flushed before the rename, so the target name never points at bytes that have
    // not reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close is always called so the descriptor is never leaked, but its error is recorded only
    // when nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // The rename is skipped after any earlier failure, so the old file stays untouched.
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        // EIO stands in when no errno was captured, so the thrown message always has a reason.
        fail(path, err != 0 ? err : EIO);
    }
    // The folder is flushed only after a successful rename.
    syncFolder(target.parent_path());
}

// The length test demands at least one character after the marker. Example: with target
// "show.tvx", "show.tvx.tvxsave-123-4" matches, while "show.tvx.tvxsave-123" has no dash and does
// not.
bool isTemporaryOf(std::string_view name, std::string_view target)
{
    if (name.size() <= target.size() + TempMarker.size() || name.substr(0, target.size()) != target)
        return false;
    name.remove_prefix(target.size());
    if (name.substr(0, TempMarker.size()) != TempMarker)
        return false;
    name.remove_prefix(TempMarker.size());
    const std::size_t dash = name.find('-');
    // The text is split at the first dash and both sides must be all digits, so "12-3-4" fails
    // because "3-4" is not.
    return dash != std::string_view::npos && allDigits(name.substr(0, dash)) && allDigits(name.substr(dash + 1));
}

std::size_t removeStaleTemporaries(const fs::path& file)
{
    fs::path resolved;
    try {
        // Links are resolved the same way as in writeFileAtomic, so the search runs in the folder
        // where the temporaries were actually created.
        resolved = resolveLinks(file);
    } catch (const FileError&) {
        return 0; // a loop of links: nothing of ours beside it
    }
    const std::string target = resolved.filename().string();
    std::size_t removed = 0;
    std::error_code ec;
    // A bare file name has an empty parent, so the current directory is searched.
    fs::directory_iterator it(resolved.parent_path().empty() ? fs::path(".") : resolved.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryOf(name, target))
            continue;
        const std::string_view rest = std::string_view(name).substr(target.size() + TempMarker.size());
        const std::string pidText(rest.substr(0, rest.find('-')));
        // More than nine digits gives -1, which skips the liveness check and leads to removal.
        // Nine digits always fit in a long, so stol cannot overflow.
        const long pid = pidText.size() > 9 ? -1 : std::stol(pidText);
        // A save of a running process (another start racing this one) is left alone.
        if (pid > 0 && (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code rmError;
        // Only regular files are removed. Errors are ignored, and such an entry is simply not
        // counted.
        if (it->is_regular_file(rmError) && fs::remove(it->path(), rmError))
            ++removed;
    }
    return removed;
}

} // namespace tvx
