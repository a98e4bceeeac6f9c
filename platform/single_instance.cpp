#include "single_instance.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

namespace tolmar {

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent), socketPath_(QDir(folder).filePath(name + QStringLiteral(".socket"))),
      lock_(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    // Only a dead owner makes the lock stale, however long the program has been running.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

bool SingleInstance::claim()
{
    if (server_)
        return true;
    if (!lock_.tryLock(0))
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath_); // left behind by a program that died
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_->nextPendingConnection()) {
            c->disconnectFromServer();
            c->deleteLater();
            emit called();
        }
    });
    // Without the socket the program still runs; it only cannot be called to the front.
    server_->listen(socketPath_);
    return true;
}

bool SingleInstance::callRunning(int timeoutMs) const
{
    QLocalSocket s;
    s.connectToServer(socketPath_);
    if (!s.waitForConnected(timeoutMs))
        return false;
    s.disconnectFromServer();
    return true;
}

QString SingleInstance::desktopName(const QString& program)
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return desktopName(program, platform, display);
}

QString SingleInstance::desktopName(const QString& program, const QString& platform, const QString& display)
{
    QString name = program + QLatin1Char('-') + platform + QLatin1Char('-') + display;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

} // namespace tolmar
