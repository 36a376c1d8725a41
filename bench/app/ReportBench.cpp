// The printed three-phase load list of a long show: layout, the preview's
// time to its first page on screen, and PDF export, at 1 000 and 10 000
// devices.
#include "electrical/LoadList.h"
#include "electrical/TFormElectricalLoadPrint3ph.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreviewWindow.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

using namespace tvx;
using namespace tvx::electrical;

// Built once in main(), before the benchmarks run.
struct Shared {
    // Members are destroyed in reverse order, so the context goes before the prompts and the
    // folder it was built with.
    QTemporaryDir folder;
    QtPrompts prompts;
    std::unique_ptr<AppContext> context;
};
// Set in main() before RunSpecifiedBenchmarks and cleared after it; every benchmark dereferences
// it.
Shared* shared = nullptr;

std::unique_ptr<LoadList> makeList(int devices)
{
    auto list = std::make_unique<LoadList>(PowerSystem::ThreePhase, 208);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> watts(100.0, 5000.0);
    const char* phases[] = {"X-N", "Y-N", "Z-N", "X-Y", "Y-Z", "Z-X"};
    for (int i = 0; i < devices; ++i) {
        Record r = list->table().newRecord();
        // Names are unique and the only random value is the wattage, drawn from a seed of 42, so
        // each call yields the same list.
        r[elecl::ColDeviceName] = "Device " + std::to_string(i);
        r[elecl::ColWatts] = watts(rng);
        r[elecl::ColPowerFactor] = 0.95;
        r[elecl::ColVoltage] = i % 2 == 0 ? 120.0 : 208.0;
        r[elecl::ColUsedPhase] = std::string(phases[i % 6]);
        list->table().appendRecord(std::move(r));
    }
    return list;
}

LaidOutReport layOut(LoadList& list)
{
    // The print form is built afresh on every call, with the list's current footer and a fixed
    // title, so each layout run includes building it.
    TFormElectricalLoadPrint3ph print(*shared->context, list.table(), list.footer(), QStringLiteral("Arena rig"));
    return layoutReport(print.report());
}

void BM_ReportLayout(benchmark::State& state)
{
    auto list = makeList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(layOut(*list).pageCount());
}
BENCHMARK(BM_ReportLayout)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// From the print command to the first page drawn in the shown preview:
// layout, the window, and its first paint.
void BM_PreviewFirstPage(benchmark::State& state)
{
    auto list = makeList(int(state.range(0)));
    for (auto _ : state) {
        ReportPreviewWindow window(ReportDocument(layOut(*list)), shared->prompts, shared->folder.path());
        window.show();
        // grab() renders the shown window into a pixmap, which forces the first paint to happen
        // inside the timed part.
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.close();
        // Runs the events queued by close() before the next window is made.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewFirstPage)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_PdfExport(benchmark::State& state)
{
    auto list = makeList(int(state.range(0)));
    // Layout happens once, outside the loop; each run only exports, overwriting the same file in
    // the temporary folder.
    const ReportDocument document(layOut(*list));
    const QString path = shared->folder.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.exportPdf(path));
    state.counters["pages"] = document.pageCount();
}
BENCHMARK(BM_PdfExport)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a platform set, Qt runs offscreen, so the benchmarks need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Shared state;
    state.context = std::make_unique<AppContext>(state.folder.path(), state.prompts);
    shared = &state;
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over ends the program with
    // status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before `state` goes out of scope, so the pointer never refers to a destroyed object.
    shared = nullptr;
    return 0;
}
