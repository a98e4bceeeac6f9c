#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace tolmar::test {

// CRC-16 (FFFF, reflected A001, no final XOR), written apart from the link's own
// so that a round trip checks one against the other.
uint16_t fakeCrc16(const QByteArray& bytes, qsizetype count);

// A Z7 controller as the link sees it, on loopback TCP and/or on one end of a
// pseudo-terminal pair. It cuts the incoming bytes into requests of a fixed
// length, checks each request's CRC (high byte first), and answers a good
// request with a canned frame of the answer shape, CRC stamped at its places.
class FakeController : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Answer,   // answer every good request
        Silent,   // answer nothing
        BadCrc,   // answer with the CRC's low byte flipped
    };

    struct Shape {
        int L = 251;   // answer length
        int N = 246;   // CRC covers the first N bytes
        int pHi = 249; // CRC positions, counted from 1
        int pLo = 250;
    };

    // Builds the answer body for a request; the fake pads or cuts it to L and
    // stamps the CRC. Without one the body is a pattern seeded by the request.
    using Responder = std::function<QByteArray(const QByteArray& request)>;

    explicit FakeController(QObject* parent = nullptr);
    ~FakeController() override;

    bool listenTcp(quint16 port = 0); // 127.0.0.1, a free port by default
    quint16 tcpPort() const;
    bool attachSerial(const QString& device);

    void setRequestLength(int n) { requestLength_ = n; }
    void setShape(const Shape& s) { shape_ = s; }
    const Shape& shape() const { return shape_; }
    void setMode(Mode m) { mode_ = m; }
    void setResponder(Responder r) { responder_ = std::move(r); }
    // Sent length is L + delta (-1 gives 250 bytes, +1 gives 252 for L = 251).
    void setLengthDelta(int delta) { lengthDelta_ = delta; }
    // Answer in two writes: the first `bytes`, the rest `gapMs` later.
    void setSplit(int bytes, int gapMs) { splitAt_ = bytes; splitGapMs_ = gapMs; }
    void setDelayMs(int ms) { delayMs_ = ms; }
    // Requests with this function code are taken and never answered (-1: none).
    void setUnansweredFunction(int code) { unansweredFunction_ = code; }

    // The answer the fake would send for this request (before delay and split).
    QByteArray answerFor(const QByteArray& request) const;

    const QList<QByteArray>& requests() const { return requests_; }
    int badRequests() const { return badRequests_; }
    int answersSent() const { return answersSent_; }
    int connectionsAccepted() const { return connectionsAccepted_; }
    int disconnections() const { return disconnections_; }
    int openConnections() const;

signals:
    void requestReceived(const QByteArray& request);

private:
    void onBytes(QIODevice* device, QByteArray& pending);
    void answer(QIODevice* device, const QByteArray& request);
    void writeAnswer(QPointer<QIODevice> device, const QByteArray& bytes);

    QTcpServer server_;
    QList<QPointer<QTcpSocket>> sockets_;
    QSerialPort serial_;
    QByteArray serialPending_;

    int requestLength_ = 8;
    Shape shape_;
    Mode mode_ = Mode::Answer;
    Responder responder_;
    int lengthDelta_ = 0;
    int splitAt_ = 0;
    int splitGapMs_ = 0;
    int delayMs_ = 0;
    int unansweredFunction_ = -1;

    QList<QByteArray> requests_;
    int badRequests_ = 0;
    int answersSent_ = 0;
    int connectionsAccepted_ = 0;
    int disconnections_ = 0;
};

} // namespace tolmar::test
