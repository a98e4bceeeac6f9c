#include "program.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/mimic_hookup.h"
#include "app/windows.h"
#include "emulator/ui/alg_windows.h"
#include "platform/message_box.h"
#include "platform/window_registry.h"

#include <QApplication>

#include <memory>

namespace tolmar {

int runProgram()
{
    installMessageBoxes();
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    registerStandardWindows(windows);
    registerAlgWindows(windows, state->alg, state->algBreakpoint);

    auto mainWindow = std::make_unique<Config_SCADA>(*state, windows);
    registerCommandWindows(*mainWindow);
    // The program ends with its main window, whatever else is still on the screen.
    QObject::connect(mainWindow.get(), &Config_SCADA::unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    installMimic(*mainWindow);
    mainWindow->show();
    return QApplication::exec();
}

} // namespace tolmar
