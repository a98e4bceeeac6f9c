/*
 * Runs socat as a child process that joins two pseudo-terminals, reached through symlinks in a
 * private temporary folder. `start` builds both link names, launches socat and polls until both
 * links exist. `stop` and the destructor end the child. Each failure in `start` goes through
 * `stop`, so a failed start leaves no child running.
 */
#include "tests/support/pty_pair.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace tolmar::test {

PtyPair::~PtyPair()
{
    stop();
}

bool PtyPair::socatAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty();
}

bool PtyPair::start(QString* error)
{
    // Each failure path records why, stops socat in case it was already launched, and returns
    // false.
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty())
        return fail(QStringLiteral("socat is not installed"));
    if (!dir_.isValid())
        return fail(QStringLiteral("no temporary folder"));

    // Names unique per pair: the serial port's lock file is named after them.
    const QString stem = dir_.path() + QLatin1Char('/') + QFileInfo(dir_.path()).fileName();
    a_ = stem + QStringLiteral("-a");
    b_ = stem + QStringLiteral("-b");
    socat_.setProgram(socat);
    socat_.setArguments({QStringLiteral("-T30"),
                         QStringLiteral("pty,raw,echo=0,link=") + a_,
                         QStringLiteral("pty,raw,echo=0,link=") + b_});
    socat_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before exec: the kernel sends it SIGKILL when the test process dies.
    socat_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    socat_.start();
    if (!socat_.waitForStarted(5000))
        return fail(QStringLiteral("socat did not start: ") + socat_.errorString());
    // Also ends early if socat exits; the check below tells that apart from success.
    const bool ready = QTest::qWaitFor([&] {
        return socat_.state() != QProcess::Running || (QFileInfo::exists(a_) && QFileInfo::exists(b_));
    }, 5000);
    if (!ready || socat_.state() != QProcess::Running)
        return fail(QStringLiteral("socat made no pseudo-terminal pair"));
    return true;
}

void PtyPair::stop()
{
    if (socat_.state() == QProcess::NotRunning)
        return;
    socat_.terminate();
    // SIGTERM first, then SIGKILL after 3 s, waiting up to 3 s more.
    if (!socat_.waitForFinished(3000)) {
        socat_.kill();
        socat_.waitForFinished(3000);
    }
}

} // namespace tolmar::test
