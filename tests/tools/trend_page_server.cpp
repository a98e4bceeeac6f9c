// A controller on 127.0.0.1 that serves one demo trend page to the trend window's download
// and takes the date search's request.
#include "link/crc.h"
#include "tests/support/fake_controller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cmath>
#include <cstring>

using tolmar::test::FakeController;

namespace {

constexpr int kImageSize = 7874;
constexpr int kPoints = 480;

void put(QByteArray& image, int at, std::initializer_list<int> values)
{
    for (int v : values)
        image[at++ - 1] = static_cast<char>(v);
}

void putSample(QByteArray& image, int point, int pen, double v, int screensMax)
{
    const int at = 3 + 4 * (4 * point + pen);
    if (screensMax == 8) {
        const float f = static_cast<float>(v);
        uint32_t word = 0;
        std::memcpy(&word, &f, sizeof word);
        put(image, at, {int(word & 0xFF), int(word >> 8 & 0xFF), int(word >> 16 & 0xFF), int(word >> 24)});
    } else {
        const int tenths = std::min(32767, int(std::lround(std::fabs(v) * 10)));
        put(image, at, {tenths & 0xFF, (tenths >> 8) | (v < 0 ? 0x80 : 0), 0, 0});
    }
}

// Four slow waves over 480 points, stamped every minute from 5 March 2024, 09:00.
QByteArray demoImage(int screensMax, int page)
{
    QByteArray image(kImageSize, '\0');
    put(image, 1, {1, 70});
    for (int n = 0; n < kPoints; ++n) {
        putSample(image, n, 0, 55 + 10 * std::sin(n / 40.0), screensMax);
        putSample(image, n, 1, 50 + 30 * std::sin(n / 75.0 + 1), screensMax);
        putSample(image, n, 2, 60, screensMax);
        putSample(image, n, 3, 40 + 20 * std::cos(n / 25.0), screensMax);
    }
    for (int k = 0; k < 8; ++k)
        put(image, 7701 + 6 * k, {9 + k / 60, k % 60, 0, 24, 3, 5});
    put(image, 7801, {page});
    put(image, 7802, {1});
    put(image, 7803, {1, 2, 4, 5});
    put(image, 7807, {kPoints >> 8, kPoints & 0xFF});
    put(image, 7809, {page});
    for (int c = 0; c < 32; ++c)
        put(image, 7811 + c, {c});
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Serves a demo trend page as a controller on 127.0.0.1."));
    args.addHelpOption();
    args.addOption({QStringLiteral("port"), QStringLiteral("TCP port (default 5020)."), QStringLiteral("port"),
                    QStringLiteral("5020")});
    args.addOption({QStringLiteral("screens"), QStringLiteral("Sample encoding: 8 floats (default), 16 tenths."),
                    QStringLiteral("n"), QStringLiteral("8")});
    args.addOption({QStringLiteral("page"), QStringLiteral("The controller's current page (default 17)."),
                    QStringLiteral("page"), QStringLiteral("17")});
    args.process(app);
    bool ok = false;
    const uint port = args.value(QStringLiteral("port")).toUInt(&ok);
    const int screens = args.value(QStringLiteral("screens")).toInt();
    const int page = args.value(QStringLiteral("page")).toInt();
    QTextStream err(stderr);
    if (!ok || port == 0 || port > 65535 || (screens != 8 && screens != 16) || page < 0 || page > 101) {
        err << "bad arguments\n";
        return 2;
    }

    const QByteArray image = demoImage(screens, page);
    FakeController controller;
    controller.setUnansweredFunction(76); // the date search's request is taken, not answered
    controller.setResponder([&](const QByteArray& request) {
        const int k = static_cast<uint8_t>(request[2]);
        if (request.size() < 6 || request[1] != 70 || k < 1 || k > 32)
            return QByteArray();
        QByteArray body = image.mid(0, 2);
        body += image.mid(2 + 246 * (k - 1), 246);
        return body;
    });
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
