#include "program.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/mimic_hookup.h"
#include "app/windows.h"
#include "emulator/ui/alg_windows.h"
#include "platform/desktop_install.h"
#include "platform/message_box.h"
#include "platform/window_registry.h"

#include <QApplication>

#include <memory>

namespace tolmar {

std::unique_ptr<Config_SCADA> assembleProgram(AppState& state, WindowRegistry& windows)
{
    registerStandardWindows(windows);
    registerAlgWindows(windows, state.alg, state.algBreakpoint);
    auto mainWindow = std::make_unique<Config_SCADA>(state, windows);
    registerCommandWindows(*mainWindow);
    installMimic(*mainWindow);
    return mainWindow;
}

int runProgram()
{
    installMessageBoxes();
    installDesktopServices();
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    auto mainWindow = assembleProgram(*state, windows);
    // The program ends with its main window, whatever else is still on the screen.
    QObject::connect(mainWindow.get(), &Config_SCADA::unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow->show();
    return QApplication::exec();
}

} // namespace tolmar
