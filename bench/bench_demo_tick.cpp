#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "emulator/obs_file.h"
#include "platform/file_dialog.h"
#include "platform/window_registry.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

using namespace tolmar;

namespace {

enum class Paint { None, Pending, Whole, Animated };

// Counts the paint events the widgets get.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// One whole tick (scan, plant step, refresh of the shown screen) of the demo project;
// with Paint::Pending, also the repaint the tick asked for, as the event loop runs it;
// with Paint::Whole, a full drawing of the main window (grab), the most a repaint can cost.
void demoTick(benchmark::State& s, Paint paint)
{
    auto state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
    w->show();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.prt"));
        w->menus().item("mnuLoad").trigger();
    }
    loadObsFile(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.obs"), state->plant);
    program.commands->Toolbar1_ButtonClick(11);
    if (state->run.Project_Loaded != 1 || !w->MICRO_START.enabled()) {
        s.SkipWithError("the demo does not run");
        return;
    }
    QCoreApplication::sendPostedEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : s) {
        w->MICRO_START.fire();
        if (paint == Paint::Animated)
            w->Timer_Vent.fire();
        if (paint == Paint::Pending || paint == Paint::Animated)
            QCoreApplication::processEvents();
        else if (paint == Paint::Whole)
            benchmark::DoNotOptimize(w->grab());
    }
    qApp->removeEventFilter(&counter);
    s.counters["paints"] = benchmark::Counter(double(counter.paints), benchmark::Counter::kAvgIterations);
    windows.unloadAll();
}
void BM_DemoTick(benchmark::State& s) { demoTick(s, Paint::None); }
void BM_DemoTickRepainted(benchmark::State& s) { demoTick(s, Paint::Pending); }
void BM_DemoTickPainted(benchmark::State& s) { demoTick(s, Paint::Whole); }
// The tick and one frame of the mechanisms' animation, with the repaint they ask for.
void BM_DemoTickAnimated(benchmark::State& s) { demoTick(s, Paint::Animated); }
BENCHMARK(BM_DemoTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoTickRepainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoTickPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoTickAnimated)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY, 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
