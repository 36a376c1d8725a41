// Writing and reading a fixture catalogue of 100 000 records.
#include "table/RecordTable.h"
#include "table/TableFile.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using tvx::Field;
using tvx::Record;
using tvx::RecordTable;

// The read benchmarks check each load against this count and skip with an error when it adds any
// other number.
constexpr int RecordCount = 100'000;

// The calculator in makeTable and the filler in makeFilledTable address these fields by position
// (FixtureName is 0, mF 11, Weight 16, WeightLbs 22, mFMax 23, DipSwitchOffset 26), so inserting
// or reordering a field here shifts every index they use.
std::vector<Field> fixtureFields()
{
    return {
        Field::text("FixtureName", 50).withLabel("Fixture Name"),
        Field::text("Manufacturer", 50),
        Field::text("Description", 50),
        Field::text("FixtureType", 50),
        Field::text("DMXMode", 20).withLabel("DMX Mode"),
        Field::integer("Number  of DMX channel").withLabel("No. DMX ch."),
        Field::floating("BeamMin").withLabel("Beam Min"),
        Field::floating("BeamMax").withLabel("Beam Max"),
        Field::floating("CandelaMin").withLabel("Candela Min"),
        Field::floating("CandelaMax").withLabel("Candela Max"),
        Field::floating("Lumens"),
        Field::floating("mF").withLabel("mF Min").calculated(),
        Field::floating("ColorTemp"),
        Field::text("LampType", 50),
        Field::floating("Watts"),
        Field::floating("Power Factor").withLabel("pf").withRange(0, 1),
        Field::floating("Weight"),
        Field::floating("Lenght").withLabel("Length"),
        Field::floating("Width"),
        Field::floating("Height"),
        Field::text("Gobo Size", 50),
        Field::text("Dichroic Gel Size", 50).withLabel("Gel Size"),
        Field::floating("WeightLbs").calculated(),
        Field::floating("mFMax").withLabel("mF Max").calculated(),
        Field::floating("LumensMin"),
        Field::boolean("UseDipSwitch"),
        Field::boolean("DipSwitchOffset"),
    };
}

// Reads a field as a double; a value holding any other alternative, such as an integer, counts as
// 0.
double number(const tvx::Value& v)
{
    const double* d = std::get_if<double>(&v);
    return d ? *d : 0.0;
}

std::unique_ptr<RecordTable> makeTable()
{
    auto table = std::make_unique<RecordTable>(fixtureFields(), "TableFixture");
    table->setSort("FixtureName");
    // Derived fields: mF and mFMax are 2·tan(angle/2) of BeamMin and BeamMax, the beam's width per
    // unit of throw; for BeamMin 20 that is 2·tan(10°) ≈ 0.353. WeightLbs is Weight times
    // 2.20462262.
    table->setCalculator([](Record& r) {
        constexpr double degToRad = 0.017453292519943295769;
        r.values[11] = 2 * std::tan(number(r.values[6]) / 2 * degToRad);
        r.values[22] = number(r.values[16]) * 2.20462262;
        r.values[23] = 2 * std::tan(number(r.values[7]) / 2 * degToRad);
    });
    return table;
}

std::unique_ptr<RecordTable> makeFilledTable()
{
    static const char* makers[] = {"Robe", "Clay Paky", "Martin", "ETC", "High End Systems",
                                   "Ayrton", "Chauvet Professional", "GLP", "Elation", "Vari-Lite"};
    static const char* types[] = {"Moving Head Spot", "Moving Head Wash", "Profile", "Fresnel", "PAR", "LED Batten"};
    static const char* lamps[] = {"LED", "MSR 1200", "HPL 750", "Discharge 575W", "Halogen"};
    // A fixed seed on a local engine makes every call build the same 100 000 records, so the write
    // and read benchmarks work on identical data.
    std::mt19937 rng(42);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // A random whole part below `whole` plus 0, 0.25, 0.5 or 0.75; with 15 it gives 0 to 14.75, so
    // BeamMin lies between 2.5 and 17.25.
    auto decimals = [&pick](int whole) { return pick(whole) + pick(4) * 0.25; };

    auto table = makeTable();
    tvx::BulkUpdate bulk(*table);
    for (int i = 0; i < RecordCount; ++i) {
        Record r = table->newRecord();
        // Names repeat, because the number cycles every 9 000 records and the maker is random, so
        // the FixtureName sort sees many equal keys.
        r.values[0] = std::string(makers[pick(10)]) + " Spot " + std::to_string(100 + i % 9000) + " Mk" + std::to_string(i % 4 + 1);
        r.values[1] = std::string(makers[pick(10)]);
        r.values[2] = std::string("Moving head, 14 colours, ") + std::to_string(pick(3) + 1) + " gobo wheels";
        r.values[3] = std::string(types[pick(6)]);
        r.values[4] = std::string(pick(2) ? "16 bit" : "Mode ") + std::to_string(pick(5));
        r.values[5] = static_cast<std::int32_t>(1 + pick(40));
        r.values[6] = 2.5 + decimals(15);
        r.values[7] = 20.0 + decimals(40);
        r.values[8] = 1000.0 + pick(90000);
        r.values[9] = 100.0 + pick(9000) + 0.5;
        r.values[10] = 500.0 + pick(40000);
        // The conditional takes 3200, or 5600 plus 0 to 990 in steps of 10; pick(100) draws only
        // in the second case.
        r.values[12] = pick(2) ? 3200.0 : 5600.0 + pick(100) * 10;
        r.values[13] = std::string(lamps[pick(5)]);
        r.values[14] = 50.0 + pick(1500);
        r.values[15] = 0.9 + pick(10) / 100.0;
        r.values[16] = 5.0 + pick(500) / 10.0;
        r.values[17] = 200.0 + pick(600);
        r.values[18] = 200.0 + pick(400);
        r.values[19] = 300.0 + pick(500) + 0.5;
        r.values[20] = std::string(pick(2) ? "M" : "E") + " (" + std::to_string(20 + pick(50)) + " mm)";
        r.values[21] = std::string("165 x 165 mm");
        r.values[24] = 400.0 + pick(20000);
        r.values[25] = pick(4) == 0;
        r.values[26] = pick(8) == 0;
        table->appendRecord(std::move(r));
    }
    return table;
}

void BM_WriteTable(benchmark::State& state)
{
    const auto table = makeFilledTable();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tvx::writeTableText(*table);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The table never changes between runs, so the size of the last text stands for each one;
    // file_MB gives it in millions of bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadTable(benchmark::State& state)
{
    // The source table is a temporary, freed once the text is made, so only the text stays alive
    // during the runs.
    const std::string text = tvx::writeTableText(*makeFilledTable());
    for (auto _ : state) {
        auto table = makeTable(); // sorted by name, with the calculator, as the catalogue has it
        const auto result = tvx::loadTableText(*table, text, tvx::TableFileDialect);
        // Each run starts from an empty table, so a full load adds exactly RecordCount records.
        if (result.recordsAdded != RecordCount)
            state.SkipWithError("records lost");
        benchmark::DoNotOptimize(table.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A memory figure of this process in kB (VmRSS: resident now), from
// /proc/self/status (Linux); zero elsewhere.
long statusKb(const std::string& key)
{
    // The prefix test matches `key:` only at the start of a line; std::stol skips the spaces after
    // the colon and stops at the unit, so "VmRSS:   51200 kB" gives 51200. Without the file or the
    // key the result is 0.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0); // hand freed memory back, so what the next read takes shows
#endif
}

// Reading from disk: speed, and the memory the loaded table takes. The
// kernel updates its peak resident figure only now and then, and the table
// this benchmark writes first is larger than the read's peak anyway: that
// peak is measured apart, with /usr/bin/time on a program that only reads.
void BM_ReadTableFile(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / "tvx_bench_fixtures.dbu";
    std::size_t size = 0;
    {
        // The text lives only in this block, so its memory is freed before the measured loop.
        const std::string text = tvx::writeTableText(*makeFilledTable());
        std::ofstream(path, std::ios::binary) << text;
        size = text.size();
    }
    double tableMb = 0;
    for (auto _ : state) {
        auto table = makeTable();
        // Trimming before the baseline keeps memory freed by the previous run's table out of the
        // difference taken after the load.
        releaseFreedMemory();
        const long before = statusKb("VmRSS");
        const auto result = tvx::loadTableFile(path, *table, tvx::TableFileDialect);
        state.PauseTiming();
        // The change in resident kB over the load, divided by 1024 to give MiB; only the last
        // run's figure is kept for the counter.
        tableMb = static_cast<double>(statusKb("VmRSS") - before) / 1024;
        if (result.recordsAdded != RecordCount)
            state.SkipWithError("records lost");
        benchmark::DoNotOptimize(table.get());
        // Freeing the table while timing is paused keeps its teardown out of the measured time.
        table.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["table_MiB"] = tableMb;
}
BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
