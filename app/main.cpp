#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/windows.h"
#include "platform/window_registry.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmar"));

    auto state = std::make_unique<tolmar::AppState>();
    tolmar::WindowRegistry windows;
    tolmar::registerStandardWindows(windows);

    auto mainWindow = std::make_unique<tolmar::Config_SCADA>(*state, windows);
    QObject::connect(mainWindow.get(), &tolmar::Config_SCADA::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow->show();
    return QApplication::exec();
}
