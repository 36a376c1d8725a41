#pragma once

// A scratch folder for fuzz targets whose reader takes a path: in memory
// (/dev/shm) where there is one, one per process, emptied before each input.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace tvxfuzz {

inline const std::filesystem::path& scratchFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return base / ("tvx-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

inline void freshScratch()
{
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder(), ec);
    std::filesystem::create_directories(scratchFolder());
}

inline std::filesystem::path writeScratch(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path file = scratchFolder() / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace tvxfuzz
