#include "app/app_state.h"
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

// One whole tick (scan, plant step, refresh of the shown screen) of the demo project;
// with `painted`, also a full drawing of the main window (grab), the most a repaint can cost.
void demoTick(benchmark::State& s, bool painted)
{
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows);
    std::unique_ptr<Config_SCADA>& w = program.window;
    w->show();
    {
        OpenFileScript files;
        files.answer(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.prt"));
        w->menus().item("mnuLoad").trigger();
    }
    loadObsFile(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.obs"), state->plant);
    w->Toolbar1_ButtonClick(11);
    for (auto _ : s) {
        w->MICRO_START.fire();
        if (painted)
            benchmark::DoNotOptimize(w->grab());
    }
    windows.unloadAll(windows.names());
}
void BM_DemoTick(benchmark::State& s) { demoTick(s, false); }
void BM_DemoTickPainted(benchmark::State& s) { demoTick(s, true); }
BENCHMARK(BM_DemoTick);
BENCHMARK(BM_DemoTickPainted);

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
