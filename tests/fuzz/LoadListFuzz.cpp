// Feeds arbitrary bytes to the electrical load list reader as a ".EL1" or
// ".EL3" file (the first byte chooses), applies the file's system and voltage
// as the window does, balances and totals the list, saves it and reads it
// back: the saved file must load without complaint, and once written a list
// reads back to the very same text.
#include "FuzzScratch.h"

#include "common/Error.h"
#include "electrical/LoadBalance.h"
#include "electrical/LoadList.h"
#include "electrical/LoadListFile.h"
#include "table/TableFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace tvx;
using namespace tvx::electrical;

std::string saveAndReload(const std::string& name, LoadList& list, const std::string& description,
                          std::size_t expected)
{
    const std::filesystem::path path = tvxfuzz::scratchFolder() / name;
    saveListFile(path, list, description);
    LoadList again(systemOfListFile(path));
    loadListFile(path, again); // must not throw
    if (again.table().totalCount() != expected)
        std::abort();
    return writeTableText(again.table());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvxfuzz::freshScratch();
    const bool threePhase = size > 0 && (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path path = tvxfuzz::writeScratch(threePhase ? "list.EL3" : "list.EL1", bytes);

    LoadList list(threePhase ? PowerSystem::ThreePhase : PowerSystem::SinglePhase);
    ListHeader header;
    try {
        header = loadListFile(path, list);
    } catch (const Error&) {
    }
    list.setSystem(systemOfListFile(path), header.voltageText);
    if (size > 1 && (data[1] & 1) != 0)
        balanceByCurrent(list);
    else if (size > 1 && (data[1] & 2) != 0)
        balanceByDevice(list);
    (void)list.footer();

    const std::size_t count = list.table().totalCount();
    const std::string once = saveAndReload(threePhase ? "once.EL3" : "once.EL1", list, header.description, count);
    LoadList second(list.system(), list.voltage());
    {
        LoadList::CalculationPause pause(second);
        loadTableText(second.table(), once, TableFileDialect);
    }
    if (saveAndReload(threePhase ? "twice.EL3" : "twice.EL1", second, header.description, count) != once && count > 0)
        std::abort();
    return 0;
}
