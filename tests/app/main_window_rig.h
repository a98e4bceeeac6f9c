#pragma once
#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QCoreApplication>

#include <memory>

namespace tolmar::test {

// The program over its own tables, as the assembler builds it; what it shows goes to a
// recorder of type R.
template <class R>
struct MainWindowRigOf {
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    R reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;

    MainWindowRigOf() = default;
    ~MainWindowRigOf()
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Block b of type t whose cells start at `base`.
    void place(int b, int type, int base)
    {
        state->blocks.Block_Type(b) = static_cast<int16_t>(type);
        state->blocks.Block_Base(b) = static_cast<int16_t>(base);
    }
    // Whether `window` is loaded and shown.
    static bool visible(const Form* window) { return window && window->isVisible(); }
};

// The loaded window that catalogue member M opens, or null: for tables of cases.
using FindWindow = Form* (*)(const WindowCatalogue&);
template <auto M>
Form* findWindow(const WindowCatalogue& windows)
{
    return (windows.*M).find();
}

using MainWindowRig = MainWindowRigOf<RecordingReporter>;

} // namespace tolmar::test
