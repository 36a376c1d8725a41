#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tvx {

// Writes the bytes to a temporary file beside the target and renames it over
// the target only once everything reached the disk, so a failed write leaves
// the old file intact. The file keeps its permission bits (a new file gets the
// usual ones); a symbolic link stays a link and its target is replaced; a file
// nobody may write (0444) is refused rather than replaced. Throws FileError,
// whose reason() holds the system's words for the failure.
void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The temporary files writeFileAtomic leaves beside `file` when the program
// was stopped mid-save: "<name>.tvxsave-<pid>-<n>". Only names of that form
// whose process has ended are removed; returns how many were. Never throws
// for a file problem.
std::size_t removeStaleTemporaries(const std::filesystem::path& file);

// True when `name` (a bare file name) is a temporary of `target` (a bare file name).
bool isTemporaryOf(std::string_view name, std::string_view target);

} // namespace tvx
