#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tolmar {

namespace {

// The socket's address; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

int localSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent), socketPath_(QDir(folder).filePath(name + QStringLiteral(".socket"))),
      lock_(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    // Only a dead owner makes the lock stale, however long the program has been running.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (listener_ >= 0) {
        delete heard_;
        ::close(listener_);
        QFile::remove(socketPath_);
    }
}

bool SingleInstance::claim()
{
    if (claimed_)
        return true;
    if (!lock_.tryLock(0))
        return false;
    claimed_ = true;
    // Without the socket the program still runs; it only cannot be called to the front.
    sockaddr_un address;
    if (!socketAddress(socketPath_, address))
        return true;
    const int fd = localSocket();
    if (fd < 0)
        return true;
    QFile::remove(socketPath_); // left behind by a program that died
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return true;
    }
    listener_ = fd;
    heard_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(heard_, &QSocketNotifier::activated, this, &SingleInstance::acceptCalls);
    return true;
}

void SingleInstance::acceptCalls()
{
    int caller;
    while ((caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        ::close(caller);
        emit called();
    }
}

bool SingleInstance::callRunning(int timeoutMs) const
{
    sockaddr_un address;
    if (!socketAddress(socketPath_, address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int fd = localSocket();
        if (fd < 0)
            return false;
        const int done = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const int error = errno;
        ::close(fd);
        if (done == 0)
            return true;
        // A full queue of calls empties soon; anything else means no one listens.
        if ((error != EAGAIN && error != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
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
