#include "app/program.h"
#include "project/ui/config_project_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolmar"));
    return tolmar::runProgram([](tolmar::Config_SCADA& main) { tolmar::installConfigProject(main); });
}
