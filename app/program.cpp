#include "program.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/mimic_hookup.h"
#include "app/windows.h"
#include "emulator/ui/alg_windows.h"
#include "platform/control_host/control_host.h"
#include "platform/desktop_install.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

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

QStringList besideRegistryFolders(const QString& programFolder)
{
    const QDir dir(programFolder);
    return {QDir::cleanPath(dir.filePath(QStringLiteral(TOLMAR_REGISTRY_FROM_BUILD))),
            QDir::cleanPath(dir.filePath(QStringLiteral(TOLMAR_REGISTRY_FROM_INSTALL)))};
}

int runProgram()
{
    // One main window per desktop: a second start brings the running program to the front.
    SingleInstance instance(SingleInstance::desktopName(QStringLiteral("tolmar")),
                            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.claim()) {
        instance.callRunning();
        std::fputs("Tolmar вже працює на цьому екрані.\n", stderr);
        return 0;
    }
    installMessageBoxes();
    setBesideRegistryFolders(besideRegistryFolders(QCoreApplication::applicationDirPath()));
    installDesktopServices();
    auto state = std::make_unique<AppState>();
    WindowRegistry windows;
    auto mainWindow = assembleProgram(*state, windows);
    // The program ends with its main window, whatever else is still on the screen.
    QObject::connect(mainWindow.get(), &Config_SCADA::unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    Config_SCADA* main = mainWindow.get();
    QObject::connect(&instance, &SingleInstance::called, main, [main] {
        main->showNormal();
        main->raise();
        main->activateWindow();
    });
    mainWindow->show();
    return QApplication::exec();
}

} // namespace tolmar
