#include "single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
      lockPath_(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
}

SingleInstance::~SingleInstance()
{
    if (listener_ >= 0) {
        delete heard_;
        ::close(listener_);
        QFile::remove(socketPath_);
    }
    if (lockFd_ >= 0) {
        // Removed while still held, so no later start can lock the file being removed.
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(lockFd_);
    }
}

namespace {

// Who holds the lock, in the lines a lock file of Qt's holds (process id, program, host,
// machine and boot), so that an earlier version of the program, which reads them, takes a
// file left by a program that died for stale. Not flushed to the disk: after a crash of
// the machine the boot differs anyway.
void writeOwner(int fd)
{
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QString();
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
                             + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                             + QSysInfo::bootUniqueId() + '\n';
    // Written over what a dead owner left, and cut only where that was longer: truncating
    // first would make the file system free and allocate its block again.
    qsizetype done = 0;
    while (done < owner.size()) {
        const ssize_t n = ::pwrite(fd, owner.constData() + done, static_cast<size_t>(owner.size() - done), done);
        if (n <= 0)
            return;
        done += n;
    }
    struct stat written;
    if (::fstat(fd, &written) == 0 && written.st_size > done)
        (void)::ftruncate(fd, done);
}

} // namespace

// An exclusive lock on the lock file's open description, taken without a disk flush. A
// later start opening the same file is refused while it is held.
bool SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(lockPath_);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0)
            return false;
        // Held by another start; a file system without such locks leaves the file unguarded.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return false;
        }
        // An owner that was ending may have removed the file between the open and the
        // lock: the lock counts only on the file that the name still names.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            lockFd_ = fd;
            writeOwner(fd);
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool SingleInstance::claim()
{
    if (claimed_)
        return true;
    if (!takeLock())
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
    const QString raw = program + QLatin1Char('-') + platform + QLatin1Char('-') + display;
    // Letters, digits, '_', '.' and '-' stay; any other character (a pair of surrogates
    // being one) becomes '_'.
    QString name;
    name.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t u = raw.at(i).unicode();
        const bool plain = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
                           || u == u'_' || u == u'.' || u == u'-';
        name += plain ? QChar(u) : QChar(u'_');
        if (QChar::isHighSurrogate(u) && i + 1 < raw.size() && raw.at(i + 1).isLowSurrogate())
            ++i;
    }
    return name;
}

} // namespace tolmar
