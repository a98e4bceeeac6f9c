#include "link/controller_link.h"
#include "tests/support/fake_controller.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;
using tolmar::test::FakeController;

namespace {

constexpr int Deadline = 5000;
const QByteArray trendPayload = QByteArray::fromHex("016200C8");

class TcpLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listenTcp());
        link.settings.Num_COM = 9;
        link.settings.TCP_Host = QStringLiteral("127.0.0.1");
        link.settings.TCP_Port = fake.tcpPort();
        link.connectTcp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.isConnected() && fake.openConnections() == 1; },
                                    Deadline));
    }

    AnswerLayout layout() const
    {
        const auto& s = fake.shape();
        return {s.L, s.N, s.pHi, s.pLo};
    }

    // Waits until at least `count` bytes are waiting or the deadline passes.
    bool waitForBytes(qint64 count, int ms = Deadline)
    {
        return QTest::qWaitFor([&] { return link.bytesWaiting() >= count; }, ms);
    }

    FakeController fake;
    ControllerLink link;
};

TEST_F(TcpLink, RoundTripDeliversACheckedAnswer)
{
    ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 1; }, Deadline));
    EXPECT_EQ(fake.requests().front().toHex(), QByteArray("0146016200c8b129"));
    EXPECT_EQ(fake.badRequests(), 0);

    ASSERT_TRUE(waitForBytes(251));
    const QByteArray answer = link.takeReceived();
    EXPECT_EQ(answer, fake.answerFor(fake.requests().front()));
    link.settings.TCP_Send_Count = 5;
    EXPECT_EQ(link.checkAnswer(answer, layout()), AnswerCheck::Good);
    EXPECT_EQ(link.settings.TCP_Send_Count, 0);
    EXPECT_EQ(link.bytesWaiting(), 0);
    EXPECT_TRUE(link.takeReceived().isEmpty());
}

TEST_F(TcpLink, FaultyAnswersAreNotGood)
{
    struct Case { const char* what; FakeController::Mode mode; int delta; AnswerCheck expected; };
    const Case cases[] = {
        {"bad CRC", FakeController::Mode::BadCrc, 0, AnswerCheck::BadCrc},
        {"250 bytes", FakeController::Mode::Answer, -1, AnswerCheck::WrongLength},
        {"252 bytes", FakeController::Mode::Answer, +1, AnswerCheck::WrongLength},
    };
    for (const Case& c : cases) {
        fake.setMode(c.mode);
        fake.setLengthDelta(c.delta);
        ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent) << c.what;
        const qint64 expected = 251 + c.delta;
        ASSERT_TRUE(waitForBytes(expected)) << c.what;
        const QByteArray answer = link.takeReceived();
        EXPECT_EQ(answer.size(), expected) << c.what;
        EXPECT_EQ(link.checkAnswer(answer, layout()), c.expected) << c.what;
    }
}

TEST_F(TcpLink, SplitAndLateAnswersArriveOnLaterPolls)
{
    fake.setSplit(100, 150);
    ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(waitForBytes(1));
    const QByteArray first = link.takeReceived();
    EXPECT_EQ(first.size(), 100);
    EXPECT_EQ(link.checkAnswer(first, layout()), AnswerCheck::WrongLength);
    ASSERT_TRUE(waitForBytes(151));
    EXPECT_EQ(link.checkAnswer(first + link.takeReceived(), layout()), AnswerCheck::Good);

    fake.setSplit(0, 0);
    fake.setDelayMs(300);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 2; }, Deadline));
    EXPECT_EQ(link.bytesWaiting(), 0);
    ASSERT_TRUE(waitForBytes(251));
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(link.checkAnswer(link.takeReceived(), layout()), AnswerCheck::Good);
}

TEST_F(TcpLink, SilentControllerLeavesNothingToTake)
{
    fake.setMode(FakeController::Mode::Silent);
    ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 1; }, Deadline));
    EXPECT_FALSE(waitForBytes(1, 200));
    EXPECT_TRUE(link.takeReceived().isEmpty());
}

TEST_F(TcpLink, BrokenRequestCrcIsSeenByTheController)
{
    QByteArray frame = QByteArray::fromHex("0146016200C8B129");
    frame[7] = static_cast<char>(frame[7] ^ 1);
    ASSERT_EQ(link.sendFrame(frame), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 1; }, Deadline));
    EXPECT_EQ(fake.badRequests(), 1);
    EXPECT_EQ(fake.answersSent(), 0);
}

TEST_F(TcpLink, HundredSendsWithoutAnswerReconnect)
{
    fake.setMode(FakeController::Mode::Silent);
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent) << i;
        EXPECT_EQ(link.settings.TCP_Send_Count, i);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 100; }, Deadline));

    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld);
    EXPECT_EQ(link.settings.TCP_Send_Count, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return fake.connectionsAccepted() == 2 && fake.disconnections() == 1 && link.tcpClient.isConnected();
    }, Deadline));
    EXPECT_EQ(fake.requests().size(), 100);

    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    EXPECT_EQ(link.settings.TCP_Send_Count, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.requests().size() == 101; }, Deadline));
    EXPECT_EQ(fake.badRequests(), 0);
}

TEST_F(TcpLink, AboveNineTheClientIsOnlyClosed)
{
    fake.setMode(FakeController::Mode::Silent);
    link.settings.Num_COM = 10;
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent) << i;
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld);
    EXPECT_EQ(link.settings.TCP_Send_Count, 101);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.disconnections() == 1; }, Deadline));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld);
    EXPECT_GT(link.settings.TCP_Send_Count, 100);
    EXPECT_FALSE(QTest::qWaitFor([&] { return fake.connectionsAccepted() > 1; }, 200));
    EXPECT_EQ(fake.requests().size(), 100);
    EXPECT_FALSE(link.tcpClient.isConnected());
}

// The controller goes away and comes back on the same port: the send after each loss
// connects again first, and the frame it carries is the one it would have sent anyway.
TEST(TcpLinkPeer, AClosedOrRefusedLinkIsConnectedAgainBeforeTheNextSend)
{
    auto fake = std::make_unique<FakeController>();
    ASSERT_TRUE(fake->listenTcp());
    const quint16 port = fake->tcpPort();
    ControllerLink link;
    link.settings.Num_COM = 9;
    link.settings.TCP_Host = QStringLiteral("127.0.0.1");
    link.settings.TCP_Port = port;
    link.connectTcp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.isConnected(); }, Deadline));
    ASSERT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->requests().size() == 1; }, Deadline));

    // Stopped: the peer closes the connection.
    fake.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline));
    // Still down at the next send: the connection is refused and the frame goes nowhere,
    // but the link is tried again at the send after.
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline));

    // Restarted: the next send reaches it; one sent while that connection is still being
    // made is held back instead of failing.
    fake = std::make_unique<FakeController>();
    ASSERT_TRUE(fake->listenTcp(port));
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->requests().size() == 1; }, Deadline));
    EXPECT_EQ(fake->requests().front().toHex(), QByteArray("0146016200c8b129"));
    ASSERT_TRUE(link.tcpClient.isConnected());
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->requests().size() == 2; }, Deadline));
    EXPECT_EQ(fake->connectionsAccepted(), 1);
    EXPECT_EQ(fake->badRequests(), 0);
    EXPECT_EQ(link.settings.TCP_Send_Count, 5); // no answer taken: the hundred-send count goes on

    // Closed here rather than by the peer: nothing reconnects.
    link.tcpClient.close();
    EXPECT_FALSE(link.tcpClient.lostByPeer());
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Failed);
}

// Fails the running test on every Qt warning given while it lives, such as Qt's word
// that a socket not connected was written.
class NoQtWarnings {
public:
    NoQtWarnings()
    {
        warnings().clear();
        previous_ = qInstallMessageHandler(&collect);
    }
    ~NoQtWarnings()
    {
        qInstallMessageHandler(previous_);
        for (const QString& w : warnings())
            ADD_FAILURE() << "Qt warning: " << w.toStdString();
    }
    NoQtWarnings(const NoQtWarnings&) = delete;
    NoQtWarnings& operator=(const NoQtWarnings&) = delete;

private:
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// An outage as a page fetch meets it: the controller is down when the project opens, comes
// up, falls silent, and goes away mid-page. Every send is held or failed; none is written
// on a socket that is not connected, and none reaches a controller twice or late.
TEST(TcpLinkPeer, OutagesNeverWriteOnASocketNotConnected)
{
    const NoQtWarnings noWarnings;
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    ControllerLink link;
    link.settings.Num_COM = 9;
    link.settings.TCP_Host = QStringLiteral("127.0.0.1");
    link.settings.TCP_Port = port;
    link.connectTcp();
    // Down: each send starts a connection that is refused; the frame it held goes nowhere.
    // The sends come a tick apart, time for the socket to act on what it was given.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline)) << i;
        QTest::qWait(20);
        EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent) << i;
        EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld) << i;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline));

    // Up: the frame held while connecting goes out once, when the connection is made.
    auto fake = std::make_unique<FakeController>();
    ASSERT_TRUE(fake->listenTcp(port));
    fake->setMode(FakeController::Mode::Silent);
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->requests().size() == 1; }, Deadline));
    // Silent: the hundred-send reconnect closes and connects again.
    link.settings.TCP_Send_Count = 100;
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Withheld);
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Failed); // not connected yet
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.isConnected(); }, Deadline));

    // Gone: sends right after the controller went and while it stays away.
    fake.reset();
    (void)link.sendZAPYT(70, trendPayload);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline)) << i;
        QTest::qWait(20);
        EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent) << i;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.lostByPeer(); }, Deadline));
    QTest::qWait(50);

    fake = std::make_unique<FakeController>();
    ASSERT_TRUE(fake->listenTcp(port));
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->requests().size() == 1; }, Deadline));
    QTest::qWait(50);
    EXPECT_EQ(fake->requests().size(), 1);
    EXPECT_EQ(fake->badRequests(), 0);
}

TEST(TcpClientStandIn, SendFailsUnlessConnected)
{
    ControllerLink link;
    link.settings.Num_COM = 9;
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Failed); // never connected
    EXPECT_EQ(link.settings.TCP_Send_Count, 1);

    // A port outside the TCP range starts nothing.
    link.settings.TCP_Host = QStringLiteral("127.0.0.1");
    for (int32_t port : {0, -1, 65536, 70000}) {
        link.settings.TCP_Port = port;
        link.connectTcp();
        EXPECT_EQ(link.tcpClient.state(), QAbstractSocket::UnconnectedState) << port;
    }
    EXPECT_TRUE(link.takeReceived().isEmpty());
    EXPECT_EQ(link.bytesWaiting(), 0);
}

TEST(TcpClientStandIn, ConnectingAgainDropsTheOldHost)
{
    FakeController first;
    FakeController second;
    ASSERT_TRUE(first.listenTcp());
    ASSERT_TRUE(second.listenTcp());
    ControllerLink link;
    link.settings.Num_COM = 9;
    link.settings.TCP_Host = QStringLiteral("127.0.0.1");
    link.settings.TCP_Port = first.tcpPort();
    link.connectTcp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.isConnected(); }, Deadline));

    // Sending while still connecting fails instead of queueing for the new host.
    link.settings.TCP_Port = second.tcpPort();
    link.connectTcp();
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Failed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.tcpClient.isConnected() && first.disconnections() == 1; },
                                Deadline));
    EXPECT_EQ(link.sendZAPYT(70, trendPayload), SendResult::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.requests().size() == 1; }, Deadline));
    EXPECT_TRUE(first.requests().isEmpty());
}

} // namespace
