#pragma once
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tolmar {

// One program per user and desktop. The first start holds a lock file and listens on a
// local socket beside it; a later start finds the lock, calls the running program (which
// then comes to the front) and ends instead of showing a second main window. The lock is
// the system's lock on the open file, so it ends with its owner however the owner ends: a
// file left by a program that died is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `name`: the lock's and the socket's name inside `folder`.
    SingleInstance(const QString& name, const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other instance runs: the lock is now held and calls are heard.
    bool claim();
    // Tells the running instance to come to the front; false when none answers.
    bool callRunning(int timeoutMs = 1000) const;

    // The name for this user's desktop: the program, the window system and its display.
    static QString desktopName(const QString& program, const QString& platform, const QString& display);
    // The same for the desktop this program shows on.
    static QString desktopName(const QString& program);

signals:
    // A later start asked this instance to come to the front.
    void called();

private:
    void acceptCalls();
    bool takeLock();

    QString socketPath_;
    QString lockPath_;
    int lockFd_ = -1;
    bool claimed_ = false;
    int listener_ = -1;                 // the local socket calls come in on
    QSocketNotifier* heard_ = nullptr;
};

} // namespace tolmar
