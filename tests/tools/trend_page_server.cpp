// A controller on 127.0.0.1 that serves one demo trend page to the trend window's download
// and takes the date search's request.
#include "tests/support/demo_trend_page.h"
#include "tests/support/fake_controller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using tolmar::test::FakeController;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Serves a demo trend page as a controller on 127.0.0.1."));
    args.addHelpOption();
    // The port is parsed as unsigned with an ok flag so that text, 0 and anything above 65535 are
    // refused below, before the cast to quint16 at listenTcp.
    args.addOption({QStringLiteral("port"), QStringLiteral("TCP port (default 5020)."), QStringLiteral("port"),
                    QStringLiteral("5020")});
    args.addOption({QStringLiteral("screens"), QStringLiteral("Sample encoding: 8 floats (default), 16 tenths."),
                    QStringLiteral("n"), QStringLiteral("8")});
    args.addOption({QStringLiteral("page"), QStringLiteral("The controller's current page (default 17)."),
                    QStringLiteral("page"), QStringLiteral("17")});
    args.process(app);
    bool ok = false;
    const uint port = args.value(QStringLiteral("port")).toUInt(&ok);
    // screens and page are read without an ok flag, so non-numeric text becomes 0: that fails the
    // 8-or-16 check for screens but passes as page 0.
    const int screens = args.value(QStringLiteral("screens")).toInt();
    const int page = args.value(QStringLiteral("page")).toInt();
    QTextStream err(stderr);
    // Bad arguments exit with 2 and a failed listen with 1, so a calling script can tell the two
    // apart; page must lie in 0..101.
    if (!ok || port == 0 || port > 65535 || (screens != 8 && screens != 16) || page < 0 || page > 101) {
        err << "bad arguments\n";
        return 2;
    }

    FakeController controller;
    tolmar::test::serveTrendImage(controller, tolmar::test::demoTrendImage(screens, page));
    // Each request the controller takes goes to stdout as one line of space-separated hex bytes.
    QObject::connect(&controller, &FakeController::requestReceived, [&](const QByteArray& request) {
        QTextStream(stdout) << request.toHex(' ') << Qt::endl;
    });
    if (!controller.listenTcp(static_cast<quint16>(port))) {
        err << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    QTextStream(stdout) << "serving a trend page on 127.0.0.1:" << controller.tcpPort() << Qt::endl;
    return app.exec();
}
