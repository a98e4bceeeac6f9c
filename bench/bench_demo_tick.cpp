#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/windows.h"
#include "emulator/obs_file.h"
#include "platform/file_dialog.h"
#include "platform/window_registry.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

using namespace tolmar;

namespace {

// One whole tick (scan, plant step, refresh of the shown screen) of the demo project.
void BM_DemoTick(benchmark::State& s)
{
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    registerStandardWindows(windows);
    auto w = std::make_unique<Config_SCADA>(*state, windows);
    registerCommandWindows(*w);
    {
        OpenFileScript files;
        files.answer(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.prt"));
        w->menus().item("mnuLoad").trigger();
    }
    loadObsFile(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.obs"), state->plant);
    w->Toolbar1_ButtonClick(11);
    for (auto _ : s)
        w->MICRO_START.fire();
    windows.unloadAll(windows.names());
}
BENCHMARK(BM_DemoTick);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
