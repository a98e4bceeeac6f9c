/*
 * Runs ControllerLink's serial channel over pseudo-terminal pairs: ComVariable points a COM number
 * at one end, and FakeController or a cat process sits at the other. A send fails until
 * reopenSerialPort opens the port named by Num_COM. sendZAPYT writes the frame, bytesWaiting and
 * takeReceived collect the reply, possibly in parts, and checkAnswer judges it while the TCP send
 * count stays unchanged. Other tests move the port to a new number, lose the device, stall the
 * reader and try numbers that are rejected or name no device.
 */
#include "link/controller_link.h"
#include "tests/support/com_variable.h"
#include "tests/support/fake_controller.h"
#include "tests/support/pty_pair.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using namespace tolmar;
using tolmar::test::ComVariable;
using tolmar::test::FakeController;
using tolmar::test::PtyPair;

namespace {

// Milliseconds each wait may take before the test fails.
constexpr int Deadline = 5000;
// The same payload as in the frame tests, so the request bytes must be 014c0a0503172343.
const QByteArray datePayload = QByteArray::fromHex("0A050317");

TEST(SerialLink, ReportOpeningThenRoundTripOnCom3)
{
    PtyPair pair;
    REQUIRE_PTY_PAIR(pair);
    ComVariable com3(3, pair.endA());
    FakeController fake;
    ASSERT_TRUE(fake.attachSerial(pair.endB()));

    ControllerLink link;
    link.settings.Num_COM = 3;
    EXPECT_EQ(link.sendZAPYT(76, datePayload), SendResult::Failed); // nothing has opened the port yet
    // Reopening resets an input length that was set beforehand back to 0.
    link.MSComm1.setInputLen(5);
    ASSERT_TRUE(link.reopenSerialPort());
    EXPECT_EQ(link.MSComm1.commPort(), 3);
    EXPECT_EQ(link.MSComm1.inputLen(), 0);

    ASSERT_EQ(link.sendZAPYT(76, datePayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 1; }, Deadline));
    EXPECT_EQ(fake.requests().front().toHex(), QByteArray("014c0a0503172343"));
    EXPECT_EQ(fake.badRequests(), 0);

    // The fake's answer is 251 bytes, the length in the layout given to checkAnswer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.bytesWaiting() >= 251; }, Deadline));
    EXPECT_EQ(link.MSComm1.inBufferCount(), 251);
    const QByteArray answer = link.takeReceived();
    EXPECT_EQ(answer, fake.answerFor(fake.requests().front()));
    link.settings.TCP_Send_Count = 7;
    EXPECT_EQ(link.checkAnswer(answer, {251, 246, 249, 250}), AnswerCheck::Good);
    EXPECT_EQ(link.settings.TCP_Send_Count, 7); // the serial channel leaves the TCP count alone
    EXPECT_EQ(link.MSComm1.inBufferCount(), 0);

    // A split answer: the first poll sees part of it.
    fake.setSplit(40, 150);
    fake.setMode(FakeController::Mode::BadCrc);
    ASSERT_EQ(link.sendZAPYT(76, datePayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.bytesWaiting() > 0; }, Deadline));
    QByteArray parts = link.takeReceived();
    EXPECT_LT(parts.size(), 251);
    // Parts are gathered until all 251 bytes are in, and the fake's BadCrc mode makes the
    // assembled answer fail its CRC.
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts.size() + link.bytesWaiting() >= 251; }, Deadline));
    parts += link.takeReceived();
    EXPECT_EQ(link.checkAnswer(parts, {251, 246, 249, 250}), AnswerCheck::BadCrc);
}

// After Num_COM changes from 3 to 5, reopening leaves only COM 5 in use: the request reaches the
// second pair and nothing reaches the first. Silent mode keeps answers out of the way.
TEST(SerialLink, ReopeningMovesThePortToTheNewNumber)
{
    PtyPair first;
    REQUIRE_PTY_PAIR(first);
    PtyPair second;
    REQUIRE_PTY_PAIR(second);
    ComVariable com3(3, first.endA());
    ComVariable com5(5, second.endA());
    FakeController onFirst;
    FakeController onSecond;
    ASSERT_TRUE(onFirst.attachSerial(first.endB()));
    ASSERT_TRUE(onSecond.attachSerial(second.endB()));
    onFirst.setMode(FakeController::Mode::Silent);
    onSecond.setMode(FakeController::Mode::Silent);

    ControllerLink link;
    link.settings.Num_COM = 3;
    ASSERT_TRUE(link.reopenSerialPort());
    link.settings.Num_COM = 5;
    ASSERT_TRUE(link.reopenSerialPort());
    EXPECT_EQ(link.MSComm1.commPort(), 5);
    ASSERT_EQ(link.sendZAPYT(76, datePayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onSecond.requests().size() == 1; }, Deadline));
    EXPECT_TRUE(onFirst.requests().isEmpty());
}

TEST(SerialLink, UnpluggedDeviceFailsQuietly)
{
    PtyPair pair;
    REQUIRE_PTY_PAIR(pair);
    ComVariable com3(3, pair.endA());
    ControllerLink link;
    link.settings.Num_COM = 3;
    ASSERT_TRUE(link.reopenSerialPort());

    pair.stop();
    // Writes fail and reads give nothing once the device is gone; no crash, no wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return link.sendZAPYT(76, datePayload) == SendResult::Failed; }, Deadline));
    EXPECT_EQ(link.bytesWaiting(), 0);
    EXPECT_TRUE(link.takeReceived().isEmpty());
}

TEST(SerialLink, StalledPeerRefusesWritesWithoutClosingThePort)
{
    PtyPair pair;
    REQUIRE_PTY_PAIR(pair);
    ComVariable com3(3, pair.endA());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString received = dir.filePath(QStringLiteral("received"));
    // The far end: a reader that copies what arrives into a file.
    QProcess reader;
    reader.setStandardInputFile(pair.endB());
    reader.setStandardOutputFile(received);
    reader.start(QStringLiteral("cat"), {});
    ASSERT_TRUE(reader.waitForStarted(Deadline));
    // Resumes and kills the reader on every exit, including an assertion that fails while the
    // reader is stopped.
    const auto stopReader = qScopeGuard([&] {
        ::kill(static_cast<pid_t>(reader.processId()), SIGCONT);
        reader.kill();
        reader.waitForFinished(Deadline);
    });

    ControllerLink link;
    link.settings.Num_COM = 3;
    ASSERT_TRUE(link.reopenSerialPort());

    // The reader stops: every buffer on the way fills until a write is refused.
    ASSERT_EQ(::kill(static_cast<pid_t>(reader.processId()), SIGSTOP), 0);
    // Up to 2000 chunks of 4096 bytes, about 8 MB, with events processed between writes; output
    // returning false counts as refused.
    const QByteArray chunk(4096, 'x');
    bool refused = false;
    for (int k = 0; k < 2000 && !refused; ++k) {
        refused = !link.MSComm1.output(chunk);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(refused);
    EXPECT_TRUE(link.MSComm1.portOpen());

    // It reads again: later writes are taken on the same open port and arrive.
    ASSERT_EQ(::kill(static_cast<pid_t>(reader.processId()), SIGCONT), 0);
    const QByteArray marker("end of the stall");
    // Retried until the port takes the marker; the file must then end with it, so bytes written
    // after the stall reach the reader.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.MSComm1.output(marker); }, Deadline));
    EXPECT_TRUE(link.MSComm1.portOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile f(received);
        return f.open(QIODevice::ReadOnly) && f.readAll().endsWith(marker);
    }, Deadline));
}

// COM 3 and COM 9 point at paths that do not exist, so every open fails. Numbers that have a
// device still set the port number (3, then 9), while 0, -2 and 300 are rejected and leave it at
// 9.
TEST(SerialPortStandIn, MissingDevicesAndRejectedNumbers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ComVariable com3(3, dir.filePath(QStringLiteral("no-such-device")));
    ComVariable com9(9, dir.filePath(QStringLiteral("no-such-device-either")));

    EXPECT_EQ(SerialPort::deviceFor(3), dir.filePath(QStringLiteral("no-such-device")));
    EXPECT_EQ(SerialPort::deviceFor(0), QString());

    struct Case { int16_t numCom; int portAfter; };
    const Case cases[] = {{3, 3}, {9, 9}, {0, 9}, {-2, 9}, {300, 9}};
    ControllerLink link;
    for (const Case& c : cases) {
        link.settings.Num_COM = c.numCom;
        EXPECT_FALSE(link.reopenSerialPort()) << c.numCom;
        EXPECT_FALSE(link.MSComm1.portOpen()) << c.numCom;
        EXPECT_EQ(link.MSComm1.commPort(), c.portAfter) << c.numCom;
    }
    link.settings.Num_COM = 3;
    // With no port open, sending fails and nothing can be received.
    EXPECT_EQ(link.sendZAPYT(76, datePayload), SendResult::Failed);
    EXPECT_EQ(link.bytesWaiting(), 0);
    EXPECT_TRUE(link.takeReceived().isEmpty());
}

// Without an override, COM n maps to /dev/ttyS(n − 1); the test is skipped when the environment
// sets COM 1 or COM 8.
TEST(SerialPortStandIn, ComNumbersMapToTtyS)
{
    if (qEnvironmentVariableIsSet("TOLMAR_COM1") || qEnvironmentVariableIsSet("TOLMAR_COM8"))
        GTEST_SKIP() << "TOLMAR_COM1 or TOLMAR_COM8 is set in this environment";
    EXPECT_EQ(SerialPort::deviceFor(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SerialPort::deviceFor(8), QStringLiteral("/dev/ttyS7"));
}

} // namespace
