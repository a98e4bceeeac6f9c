/*
 * Tests SingleInstance, which claims a lock under a given name in a folder and creates a socket
 * file beside it, so that a later start with the same name fails to claim and calls the running
 * one instead, which then emits called. Each test builds its instances in a fresh QTemporaryDir.
 * callRunning succeeds only while a claimed owner is alive. Other cases cover removal of the files
 * when an owner is destroyed, lock and socket files left by a dead process, compatibility with
 * QLockFile readers, and how desktopName turns a platform and display into a plain name.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace tolmar;

TEST(SingleInstance, ALaterStartCallsTheRunningOneAndGetsNoLock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstance first(QStringLiteral("tolmar-test"), dir.path());
    // Before any claim there is no socket to reach, so the call fails within the given wait.
    EXPECT_FALSE(first.callRunning(200)) << "nothing runs yet";
    ASSERT_TRUE(first.claim());
    // Only this user may call it.
    const QFileInfo socket(dir.filePath(QStringLiteral("tolmar-test.socket")));
    ASSERT_TRUE(socket.exists());
    // Masks out every group and other read and write bit; an empty Permissions result means only
    // the owner's bits remain.
    EXPECT_EQ(socket.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QSignalSpy called(&first, &SingleInstance::called);
    {
        SingleInstance later(QStringLiteral("tolmar-test"), dir.path());
        EXPECT_FALSE(later.claim());
        EXPECT_TRUE(later.callRunning());
        // The owner learns of the call only while the spy's wait spins the event loop, so the test
        // allows up to two seconds.
        EXPECT_TRUE(called.wait(2000));
        EXPECT_EQ(called.count(), 1);
    }
    // Another desktop has a name of its own.
    SingleInstance other(QStringLiteral("tolmar-other"), dir.path());
    EXPECT_TRUE(other.claim());
}

TEST(SingleInstance, TheSocketGoesWithItsOwner)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        SingleInstance first(QStringLiteral("tolmar-test"), dir.path());
        ASSERT_TRUE(first.claim());
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tolmar-test.socket"))));
    }
    // Destroying the claimed owner removes its socket file, so the next callRunning has nothing to
    // connect to.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tolmar-test.socket"))));
    SingleInstance later(QStringLiteral("tolmar-test"), dir.path());
    EXPECT_FALSE(later.callRunning(100));
}

TEST(SingleInstance, TheLockIsFreeWhenItsOwnerIsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        SingleInstance ended(QStringLiteral("tolmar-test"), dir.path());
        ASSERT_TRUE(ended.claim());
    }
    SingleInstance next(QStringLiteral("tolmar-test"), dir.path());
    EXPECT_TRUE(next.claim());

    // A lock and a socket file left by a program that died.
    QFile lock(dir.filePath(QStringLiteral("tolmar-crashed.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The record follows the layout the later test reads back from a claimed lock: process id,
    // program name, host name, one per line, on this machine so the id is the part that is
    // checked.
    lock.write("2147480000\ntolmar\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(dir.filePath(QStringLiteral("tolmar-crashed.socket")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    // An empty socket file is left behind as well; the claim must replace it with a live one,
    // which the callRunning below proves.
    socket.close();
    SingleInstance after(QStringLiteral("tolmar-crashed"), dir.path());
    EXPECT_TRUE(after.claim());
    SingleInstance later(QStringLiteral("tolmar-crashed"), dir.path());
    EXPECT_TRUE(later.callRunning());
}

// Earlier versions of the program took the lock with Qt's lock file and read the owner
// from the file.
TEST(SingleInstance, AnEarlierVersionSeesTheOwnerAndTakesAFileLeftByADeadOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tolmar-test.lock"));
    {
        // A longer file left by an owner that died: nothing of it stays.
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        // Filler longer than any owner record, so the check below can tell whether the claim
        // truncated the file or only overwrote its start.
        left.write(QByteArray(1000, 'x'));
        left.close();
    }
    {
        SingleInstance running(QStringLiteral("tolmar-test"), dir.path());
        ASSERT_TRUE(running.claim());
        QLockFile earlier(path);
        // With a stale time of 0 the file's age never counts, so only a recorded owner that is no
        // longer running frees the lock.
        earlier.setStaleLockTime(0);
        EXPECT_FALSE(earlier.tryLock(0)) << "the owner runs";

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray owner = file.readAll();
        // Any leftover filler would show that the owner record did not replace the whole file.
        EXPECT_FALSE(owner.contains('x')) << owner.constData();
        QList<QByteArray> lines = owner.split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0].toLongLong(), QCoreApplication::applicationPid());
        // The same lines with an owner that is gone.
        lines[0] = "2147480000";
        QFile left(dir.filePath(QStringLiteral("tolmar-dead.lock")));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(lines.join('\n'));
        left.close();
        QLockFile afterCrash(left.fileName());
        afterCrash.setStaleLockTime(0);
        // The same record, naming an owner that is not running, is taken over by a QLockFile user,
        // so such a reader recovers from a crashed owner.
        EXPECT_TRUE(afterCrash.tryLock(0));
    }
    EXPECT_FALSE(QFile::exists(path)) << "an ending owner removes its file";
    QLockFile earlier(path);
    earlier.setStaleLockTime(0);
    EXPECT_TRUE(earlier.tryLock(0));
}

TEST(SingleInstance, OneNamePerDesktopAndAPlainFileName)
{
    struct Case {
        const char* platform;
        const char* display;
        const char* name;
    };
    const Case cases[] = {
        {"xcb", ":13", "tolmar-xcb-_13"},
        {"xcb", "host/unix:0.1", "tolmar-xcb-host_unix_0.1"},
        {"wayland", "wayland-1", "tolmar-wayland-wayland-1"},
        {"offscreen", "", "tolmar-offscreen-"},
        // One '_' for each character that is not plain, a pair of surrogates being one.
        {"xcb", "дисплей:0", "tolmar-xcb-________0"},
        {"wayland", "w\xF0\x9F\x98\x80 1", "tolmar-wayland-w__1"},
    };
    // Each case traces desktopName: the prefix, '-', the platform, '-', then the display with each
    // character outside the plain set turned into '_'. For example ':13' becomes '_13', and '.'
    // and '-' are kept. In the fifth case the seven Cyrillic letters and ':' give eight '_' before
    // '0'. In the sixth, the four-byte character becomes one '_' and the space another, giving
    // 'w__1'.
    for (const Case& c : cases)
        EXPECT_EQ(SingleInstance::desktopName(QStringLiteral("tolmar"), QString::fromLatin1(c.platform),
                                              QString::fromUtf8(c.display)),
                  QString::fromUtf8(c.name))
            << c.display;
}
