// Feeds arbitrary bytes to the fixture catalogue as a file loaded at start or
// imported: the fixture record with its power-factor range and calculated
// fields, the name column required. Whatever loads must be written and read
// back without complaint, and once written it reads back to the same text.
#include "catalogue/CatalogueSchemas.h"
#include "common/Error.h"
#include "table/RecordTable.h"
#include "table/TableFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace tvx;
using namespace tvx::catalogue;

std::unique_ptr<RecordTable> fixtureTable(DipSwitchOrder order)
{
    auto t = std::make_unique<RecordTable>(fixtureFields(order), "TableFixtureUser");
    t->setCalculator(fixtureCalculator(*t));
    t->setSort(fixture::FixtureName);
    return t;
}

const LoadOptions Options{"DataFixtureUser.dbu", fixture::FixtureName};

std::string reload(const std::string& text, std::size_t expected, DipSwitchOrder order)
{
    auto t = fixtureTable(order);
    const LoadResult r = loadTableText(*t, text, TableFileDialect, Options); // must not throw
    if (!r.clean() || t->totalCount() != expected)
        std::abort();
    return writeTableText(*t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DipSwitchOrder order = size > 0 && (data[0] & 1) != 0 ? DipSwitchOrder::OffsetFirst : DipSwitchOrder::UseFirst;
    auto table = fixtureTable(order);
    try {
        loadTableText(*table, bytes, TableFileDialect, Options);
    } catch (const TableLoadError& e) {
        if (table->totalCount() != e.recordsKept())
            std::abort();
    } catch (const Error&) {
        std::abort(); // every stop names its line
    }
    const std::size_t count = table->totalCount();
    const DipSwitchOrder other = order == DipSwitchOrder::UseFirst ? DipSwitchOrder::OffsetFirst : DipSwitchOrder::UseFirst;
    const std::string once = reload(writeTableText(*table), count, other);
    if (reload(once, count, other) != once)
        std::abort();
    return 0;
}
