#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "mimic/ui/mimic_elements.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"
#include "platform/text_file.h"
#include "project/project_load.h"
#include "bench/full_screens.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

using namespace tolmar;

namespace {

// The project of `full` full screens, written into dir.
QString writeProject(const QTemporaryDir& dir, int full, const Catalogue& cat)
{
    const PrtFixture f = fullScreensProject(full);
    const QString path = dir.filePath(QStringLiteral("p%1.prt").arg(full));
    if (!writeLines(dir.filePath(QStringLiteral("scheme.net")), sumSchemeNetlist()) || !f.write(path, cat))
        return {};
    return path;
}

// Opening the project through the main window's command, offscreen, windows shown; each
// opening after the first replaces the elements of the one before.
void BM_OpenProject(benchmark::State& s)
{
    const int full = static_cast<int>(s.range(0));
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    auto state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
    w->show();
    QCoreApplication::sendPostedEvents();
    const QString path = writeProject(dir, full, state->catalogue);
    if (path.isEmpty()) {
        s.SkipWithError("cannot write the project");
        return;
    }
    RecordingReporter& messages = reporter.cleared();
    for (auto _ : s) {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        w->menus().item("mnuLoad").trigger();
        // What the event loop does next counts toward the open: the events the open posted
        // (the shown screen's repaint among them) and the deferred deletes.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!messages.messages.empty()) {
        const std::string text = messages.messages.front().text.toStdString();
        s.SkipWithError(text.c_str());
    }
    // Elements made by the last opening (192 a full screen).
    s.counters["elements"] = static_cast<double>(program.elements->elements().keys().size());
    windows.unloadAll();
    QDir::setCurrent(saved);
}
BENCHMARK(BM_OpenProject)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The project file of `full` full screens as it lies on disk.
QByteArray projectBytes(int full, const Catalogue& cat)
{
    QString text;
    for (const QString& line : fullScreensProject(full).lines(cat))
        text += line + QStringLiteral("\r\n");
    return encode1251(text);
}

// Reading the project file alone, from memory, into a staging copy: its lines under the
// reading rules, no windows and no tables.
void BM_ReadProjectFile(benchmark::State& s)
{
    StartedTables tables;
    const QByteArray bytes = projectBytes(static_cast<int>(s.range(0)), *tables.catalogue);
    const ProjectModel model = tables.model();
    for (auto _ : s) {
        auto staged = std::make_unique<StagedProject>();
        readProjectFile(QStringLiteral("p.prt"), bytes, model, *staged);
        benchmark::DoNotOptimize(staged.get());
    }
}
BENCHMARK(BM_ReadProjectFile)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// Opening the project without windows: the file read, its netlist compiled, the tables
// written.
void BM_LoadProjectTables(benchmark::State& s)
{
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    StartedTables tables;
    const QString path = writeProject(dir, static_cast<int>(s.range(0)), *tables.catalogue);
    if (path.isEmpty()) {
        s.SkipWithError("cannot write the project");
        return;
    }
    QDir::setCurrent(dir.path());
    ProjectModel model = tables.model();
    RecordingReporter reporter;
    for (auto _ : s) {
        QString message;
        if (!loadProject(path, model, reporter, &message)) {
            s.SkipWithError(message.toStdString().c_str());
            break;
        }
    }
    QDir::setCurrent(saved);
}
BENCHMARK(BM_LoadProjectTables)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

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
