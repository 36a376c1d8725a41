// Feeds arbitrary bytes to the setup file reader as the file "TvxSetup.tvx",
// reads every kind of value the windows read from it (counted strings, window
// geometry with its restore rules, numbers), then writes the record and reads
// it back: the bytes must come back the same.
#include "FuzzScratch.h"

#include "setup/SetupFile.h"
#include "setup/SetupLayout.h"
#include "setup/WindowGeometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tvx;
    tvxfuzz::freshScratch();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SetupLoadResult loaded = loadSetupFile(tvxfuzz::writeScratch("TvxSetup.tvx", bytes));
    if (size >= setup::RecordSize && loaded.status != SetupLoadStatus::Loaded)
        std::abort();
    if (size < setup::RecordSize && loaded.status != SetupLoadStatus::Short)
        std::abort();

    const SetupRecord& record = loaded.record;
    std::size_t seen = 0;
    for (const setup::CountedStringAt at : {setup::LastListFolder, setup::UserName, setup::UserDataFolder,
                                            setup::PhotometricManufacturerFilter, setup::LoadListManufacturerFilter,
                                            setup::WeightListManufacturerFilter, setup::DmxManufacturerFilter,
                                            setup::FixtureDatabaseFilter})
        seen += record.get(at).size();
    for (const setup::GeometryAt at : {setup::LoadListGeometry, setup::WeightListGeometry}) {
        const GeometryRestore restore = restoreGeometry(record, at);
        (void)restore;
    }
    seen += static_cast<std::size_t>(record.get(setup::ToolbarLeft) & 1);
    if (seen > setup::RecordSize * 4)
        std::abort();

    const std::filesystem::path again = tvxfuzz::scratchFolder() / "again.tvx";
    saveSetupFile(again, record);
    if (loadSetupFile(again).record.bytes() != record.bytes())
        std::abort();
    return 0;
}
