// The open fixture library (Debian package qlcplus-data): reading every
// definition into catalogue tables, and the start-up of the catalogues with
// the default catalogue made from it. Target: the whole library in under 2 s.
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "catalogue/FixtureLibraryImport.h"
#include "catalogue/QxfReader.h"
#include "common/TextOrder.h"
#include "table/TableFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::catalogue;

namespace {

const fs::path Library = "/usr/share/qlcplus/fixtures";

// Reads every definition into a fixture and a manufacturer table, as the
// default catalogue is made (listing the folder included).
void BM_ReadWholeLibrary(benchmark::State& state)
{
    if (!fs::is_directory(Library)) {
        state.SkipWithError("qlcplus-data is not installed");
        return;
    }
    std::size_t fixtures = 0, files = 0;
    for (auto _ : state) {
        RecordTable fixtureTable(fixtureFields(DipSwitchOrder::OffsetFirst));
        fixtureTable.setCalculator(fixtureCalculator(fixtureTable));
        RecordTable makers(manufacturerFields());
        {
            FixtureLibraryImport import(fixtureTable, makers);
            const std::vector<fs::path> list = qxfFilesIn(Library);
            for (const fs::path& f : list)
                import.addFile(f);
            files = list.size();
        }
        fixtureTable.setSort(fixture::FixtureName);
        fixtures = fixtureTable.recordCount();
    }
    state.counters["files"] = double(files);
    state.counters["fixtures"] = double(fixtures);
}
BENCHMARK(BM_ReadWholeLibrary)->Unit(benchmark::kMillisecond);

// A data folder holding the default catalogues made from the library.
fs::path defaultFolder()
{
    const fs::path dir = fs::temp_directory_path() / "tvx-fixture-library-bench";
    if (fs::exists(dir / DefaultFixtureFile))
        return dir;
    fs::create_directories(dir);
    RecordTable fixtures(fixtureFields(DipSwitchOrder::OffsetFirst));
    fixtures.setCalculator(fixtureCalculator(fixtures));
    RecordTable makers(manufacturerFields());
    {
        FixtureLibraryImport import(fixtures, makers);
        for (const fs::path& f : qxfFilesIn(Library))
            import.addFile(f);
    }
    saveTableFile(dir / DefaultFixtureFile, fixtures);
    saveTableFile(dir / DefaultManufacturerFile, makers);
    return dir;
}

// What the toolbar window does with the catalogues at start-up: the user's
// collation, open every file, build the merged tables.
void BM_StartUpWithLibraryCatalogue(benchmark::State& state)
{
    if (!fs::is_directory(Library)) {
        state.SkipWithError("qlcplus-data is not installed");
        return;
    }
    const fs::path dir = defaultFolder();
    const TextOrder order = systemTextOrder();
    std::size_t merged = 0;
    for (auto _ : state) {
        CatalogueSet set(dir);
        set.setTextOrder(order);
        benchmark::DoNotOptimize(set.openAll());
        merged = set.TableFixtureMerge2().recordCount();
    }
    state.counters["fixtures"] = double(merged);
}
BENCHMARK(BM_StartUpWithLibraryCatalogue)->Unit(benchmark::kMillisecond);

// The user's import of the whole library through the menu command, into an
// empty user catalogue beside the default one (left out of the merge, so
// every fixture is added), merged tables rebuilt at the end.
void BM_ImportWholeLibraryAsUser(benchmark::State& state)
{
    if (!fs::is_directory(Library)) {
        state.SkipWithError("qlcplus-data is not installed");
        return;
    }
    const fs::path dir = defaultFolder();
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(dir / UserFixtureFile);
        fs::remove(dir / UserManufacturerFile);
        auto set = std::make_unique<CatalogueSet>(dir);
        set->openAll();
        set->setDefaultExcluded(true);
        state.ResumeTiming();
        const FixtureImportSummary s = importFixtureDefinitions(*set, qxfFilesIn(Library));
        added = s.fixturesAdded;
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    fs::remove(dir / UserFixtureFile);
    fs::remove(dir / UserManufacturerFile);
    state.counters["added"] = double(added);
}
BENCHMARK(BM_ImportWholeLibraryAsUser)->Unit(benchmark::kMillisecond);

} // namespace
