// How the long list operations grow with the size of a show: 1 000, 5 000,
// 20 000 and 100 000 devices or records. Each operation should grow linearly
// (or n log n) from the smallest to the largest size.
//
// Run from a Release build, for example:
//   build-rel/bench/ScalingBench --benchmark_min_time=0.2
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "common/TextOrder.h"
#include "electrical/LoadBalance.h"
#include "electrical/LoadList.h"
#include "electrical/LoadListFile.h"
#include "table/ListKind.h"
#include "table/TableFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::electrical;

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {1'000, 5'000, 20'000, 100'000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// A three-phase list at 208 V: devices of 100 W to 5 kW, two thirds
// phase-neutral, the rest phase-phase, one in fifty balanced three-phase,
// one in a hundred at a foreign voltage.
std::unique_ptr<LoadList> makeList(int count)
{
    auto list = std::make_unique<LoadList>(PowerSystem::ThreePhase, 208);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> watts(100.0, 5000.0);
    std::uniform_real_distribution<double> pf(0.8, 1.0);
    const char* neutral[] = {"X-N", "Y-N", "Z-N"};
    const char* delta[] = {"X-Y", "Y-Z", "Z-X"};
    BulkUpdate bulk(list->table());
    for (int i = 0; i < count; ++i) {
        Record r = list->table().newRecord();
        r[elecl::ColDeviceName] = "Device " + std::to_string(rng() % 100000);
        r[elecl::ColWatts] = watts(rng);
        r[elecl::ColPowerFactor] = pf(rng);
        if (i % 100 == 99) {
            r[elecl::ColVoltage] = 230.0;
            r[elecl::ColUsedPhase] = std::string("Y-Z");
        } else if (i % 50 == 7) {
            r[elecl::ColVoltage] = 208.0;
            r[elecl::ColUsedPhase] = std::string("X-Y-Z");
        } else if (i % 3 != 0) {
            r[elecl::ColVoltage] = 120.0;
            r[elecl::ColUsedPhase] = std::string(neutral[i % 3]);
        } else {
            r[elecl::ColVoltage] = 208.0;
            r[elecl::ColUsedPhase] = std::string(delta[(i / 3) % 3]);
        }
        list->table().appendRecord(std::move(r));
    }
    return list;
}

// The voltage change: every device goes to the new V or Vpn and is posted.
void BM_LoadListRevisit(benchmark::State& state)
{
    auto list = makeList(static_cast<int>(state.range(0)));
    list->table().setSort(elecl::ColDeviceName);
    bool high = false;
    for (auto _ : state) {
        high = !high;
        benchmark::DoNotOptimize(list->applyVoltage(high ? "400" : "208"));
    }
}
BENCHMARK(BM_LoadListRevisit)->Apply(sizes);

// Opening a saved list as the list window does: the file is looked at, the
// records are read, the file's voltage is applied (every device revisited)
// and the totals shown.
void BM_OpenLoadList(benchmark::State& state)
{
    const bool sorted = state.range(1) != 0; // the user sorted the grid by device name
    const fs::path path = fs::temp_directory_path() / ("tvx_bench_open_" + std::to_string(state.range(0)) + ".EL3");
    {
        auto list = makeList(static_cast<int>(state.range(0)));
        saveListFile(path, *list, "Arena rig");
    }
    for (auto _ : state) {
        LoadList list(PowerSystem::ThreePhase, 208);
        if (sorted)
            list.table().setSort(elecl::ColDeviceName);
        if (!checkListFile(path, list.table().fields()).isList)
            state.SkipWithError("not a list");
        const ListHeader header = loadListFile(path, list);
        benchmark::DoNotOptimize(list.applyVoltage(header.voltageText, false));
        benchmark::DoNotOptimize(list.footer(".").amperage);
        if (list.table().totalCount() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("devices lost");
    }
    fs::remove(path);
}
BENCHMARK(BM_OpenLoadList)
    ->ArgNames({"devices", "sorted"})
    ->ArgsProduct({{1'000, 5'000, 20'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// "Balance phases": sorted by current, then each device to the least loaded line.
void BM_BalancePhases(benchmark::State& state)
{
    auto list = makeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        list->table().clearSort(); // each run starts from the unsorted list
        state.ResumeTiming();
        balanceByCurrent(*list);
    }
}
BENCHMARK(BM_BalancePhases)->Apply(sizes);

// "Balance device": dealt out in turn; sorted by connection, so without the
// edit run's own handling every post would move its record.
void BM_BalanceDevice(benchmark::State& state)
{
    auto list = makeList(static_cast<int>(state.range(0)));
    list->table().setSort(elecl::ColUsedPhase);
    for (auto _ : state)
        balanceByDevice(*list);
}
BENCHMARK(BM_BalanceDevice)->Apply(sizes);

// The edit row applied to every selected device: name, watts, voltage, power
// factor and connection, on a list sorted by name.
void BM_EditAllSelected(benchmark::State& state)
{
    auto list = makeList(static_cast<int>(state.range(0)));
    RecordTable& t = list->table();
    t.setSort(elecl::ColDeviceName);
    const std::vector<RecordId> selected = recordOrder(t);
    int n = 0;
    for (auto _ : state) {
        const std::string name = "Wash " + std::to_string(n++ % 7);
        const double watts = 500.0 + n % 5;
        editRecords(t, selected, [&](RecordTable& table) {
            table.setField(elecl::ColDeviceName, name);
            table.setField(elecl::ColWatts, watts);
            table.setField(elecl::ColVoltage, 120.0);
            table.setField(elecl::ColPowerFactor, 0.95);
            table.setField(elecl::ColUsedPhase, std::string("Y-N"));
            return true;
        });
    }
}
BENCHMARK(BM_EditAllSelected)->Apply(sizes);

// Fixture catalogues: `count` default fixtures (and a quarter as many user
// fixtures for the start-up).
void fillFixtures(RecordTable& t, int count, unsigned seed, const char* prefix)
{
    using namespace catalogue;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> beam(5, 60), watts(50, 2000), weight(2, 40);
    const char* makers[] = {"Acme Lighting", "Bolt Stage", "Corona", "Delta Beam", "Eclipse"};
    BulkUpdate bulk(t);
    for (int i = 0; i < count; ++i) {
        Record r = t.newRecord();
        r.values[t.requireIndex(fixture::FixtureName)] = std::string(prefix) + std::to_string(rng() % 1000000);
        r.values[t.requireIndex(fixture::Manufacturer)] = std::string(makers[rng() % 5]);
        r.values[t.requireIndex(fixture::Description)] = std::string("Profile spot with zoom optics");
        r.values[t.requireIndex(fixture::FixtureType)] = std::string("Moving Spot");
        r.values[t.requireIndex(fixture::DMXMode)] = std::string("Standard");
        r.values[t.requireIndex(fixture::DmxChannels)] = std::int32_t(rng() % 40 + 1);
        r.values[t.requireIndex(fixture::BeamMin)] = beam(rng);
        r.values[t.requireIndex(fixture::BeamMax)] = beam(rng);
        r.values[t.requireIndex(fixture::CandelaMin)] = 12500.0;
        r.values[t.requireIndex(fixture::Lumens)] = 9800.0;
        r.values[t.requireIndex(fixture::ColorTemp)] = 5600.0;
        r.values[t.requireIndex(fixture::LampType)] = std::string("MSD 575");
        r.values[t.requireIndex(fixture::Watts)] = watts(rng);
        r.values[t.requireIndex(fixture::PowerFactor)] = 0.95;
        r.values[t.requireIndex(fixture::Weight)] = weight(rng);
        r.values[t.requireIndex(fixture::GoboSize)] = std::string("B size");
        r.values[t.requireIndex(fixture::UseDipSwitch)] = false;
        r.values[t.requireIndex(fixture::DipSwitchOffset)] = false;
        t.appendRecord(std::move(r));
    }
}

std::unique_ptr<RecordTable> fixtureTable(catalogue::DipSwitchOrder order)
{
    auto t = std::make_unique<RecordTable>(catalogue::fixtureFields(order), "TableFixture");
    t->setCalculator(catalogue::fixtureCalculator(*t));
    t->setSort(catalogue::fixture::FixtureName);
    return t;
}

void BM_TableFileWrite(benchmark::State& state)
{
    auto table = fixtureTable(catalogue::DipSwitchOrder::OffsetFirst);
    fillFixtures(*table, static_cast<int>(state.range(0)), 1, "Default ");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = writeTableText(*table);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TableFileWrite)->Apply(sizes);

void BM_TableFileRead(benchmark::State& state)
{
    auto source = fixtureTable(catalogue::DipSwitchOrder::OffsetFirst);
    fillFixtures(*source, static_cast<int>(state.range(0)), 1, "Default ");
    const std::string text = writeTableText(*source);
    source.reset();
    for (auto _ : state) {
        auto table = fixtureTable(catalogue::DipSwitchOrder::OffsetFirst);
        benchmark::DoNotOptimize(loadTableText(*table, text, TableFileDialect).recordsAdded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TableFileRead)->Apply(sizes);

// A data folder with `count` default and count / 4 user fixtures.
fs::path catalogueFolder(int count)
{
    using namespace catalogue;
    const fs::path dir = fs::temp_directory_path() / ("tvx-scaling-bench-" + std::to_string(count));
    if (fs::exists(dir / UserFixtureFile))
        return dir;
    fs::create_directories(dir);
    auto defaults = fixtureTable(DipSwitchOrder::OffsetFirst);
    fillFixtures(*defaults, count, 1, "Default ");
    saveTableFile(dir / DefaultFixtureFile, *defaults);
    auto user = fixtureTable(DipSwitchOrder::UseFirst);
    fillFixtures(*user, count / 4, 2, "User ");
    saveTableFile(dir / UserFixtureFile, *user);
    return dir;
}

// What the toolbar window does at start: every catalogue file read, the
// locale's text order installed, the merged tables built.
void BM_StartUpLoadAndMerge(benchmark::State& state)
{
    const fs::path dir = catalogueFolder(static_cast<int>(state.range(0)));
    const TextOrder order = systemTextOrder();
    for (auto _ : state) {
        catalogue::CatalogueSet set(dir);
        set.setTextOrder(order);
        benchmark::DoNotOptimize(set.openAll());
        benchmark::DoNotOptimize(set.TableFixtureMerge2().recordCount());
    }
}
BENCHMARK(BM_StartUpLoadAndMerge)->Apply(sizes);

} // namespace
