#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolmar::test {

// Two pseudo-terminals joined in raw mode by a socat child process. The child
// dies with the test process and after 30 s without traffic, so an aborted test
// leaves nothing running.
class PtyPair {
public:
    PtyPair() = default;
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;
    ~PtyPair();

    static bool socatAvailable();

    // Starts socat and waits (spinning the event loop, bounded) until both ends
    // exist. On failure `error` says why.
    bool start(QString* error = nullptr);
    // Ends socat (bounded); both ends go away, as an unplugged adapter does.
    void stop();

    QString endA() const { return a_; }
    QString endB() const { return b_; }

private:
    QTemporaryDir dir_;
    QProcess socat_;
    QString a_;
    QString b_;
};

} // namespace tolmar::test

// Starts `pair`, or skips the test where socat is missing.
#define REQUIRE_PTY_PAIR(pair)                                                          \
    do {                                                                               \
        if (!tolmar::test::PtyPair::socatAvailable())                                  \
            GTEST_SKIP() << "socat is not installed: serial test skipped";             \
        QString why;                                                                   \
        ASSERT_TRUE((pair).start(&why)) << why.toStdString();                          \
    } while (false)
