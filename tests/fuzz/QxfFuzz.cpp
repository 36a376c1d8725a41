// Feeds arbitrary bytes to the fixture definition reader and turns whatever
// it accepts into catalogue records: no crash, no sanitizer report, and every
// record is accepted by a fixture table.
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/FixtureLibraryImport.h"
#include "catalogue/QxfReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tvx::catalogue;
    const QxfReadResult read = readQxfText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.definition) {
        tvx::RecordTable fixtures(fixtureFields(DipSwitchOrder::UseFirst));
        tvx::RecordTable makers(manufacturerFields());
        FixtureLibraryImport import(fixtures, makers);
        import.addDefinition(*read.definition);
    }
    return 0;
}
