/*
 * Starts the Qt application, sets its name, interface icons, fonts and translation, then returns
 * what runProgram returns.
 */
#include "app/program.h"
#include "platform/interface_setup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmar"));
    tolmar::deferStyleIcons();
    tolmar::installInterfaceFonts();
    tolmar::installQtTranslation(app);
    return tolmar::runProgram();
}
