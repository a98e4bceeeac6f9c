// The yardstick for start-up: an empty Qt Widgets main window of the program's size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Qt"));
    w.resize(806, 600);
    w.show();
    return QApplication::exec();
}
