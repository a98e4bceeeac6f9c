/*
 * Emulates the controller end of a request/answer link over loopback TCP connections and one
 * serial port. Bytes from each source collect in their own buffer. onBytes cuts that buffer into
 * fixed-length requests, records each one and checks its trailing CRC. answer then builds the
 * reply through answerFor, and writeAnswer sends it, either at once, after a delay or in two
 * parts. Counters for requests, bad CRCs, answers and connection events are left for tests to
 * read.
 */
#include "tests/support/fake_controller.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

namespace tolmar::test {

namespace {

// One table entry per byte value, each shifted eight times through the reflected polynomial
// 0xA001.
std::array<uint16_t, 256> makeTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned v = i;
        for (int k = 0; k < 8; ++k)
            v = (v >> 1) ^ ((v & 1u) ? 0xA001u : 0u);
        table[i] = static_cast<uint16_t>(v);
    }
    return table;
}

} // namespace

uint16_t fakeCrc16(const QByteArray& bytes, qsizetype count)
{
    // Built once, on the first call.
    static const auto table = makeTable();
    unsigned crc = 0xFFFF;
    // Only the first count bytes are covered, and never past the end of the buffer.
    for (qsizetype i = 0; i < count && i < bytes.size(); ++i)
        crc = (crc >> 8) ^ table[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFFu];
    return static_cast<uint16_t>(crc);
}

FakeController::FakeController(QObject* parent) : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            ++connectionsAccepted_;
            sockets_.append(s);
            // Each socket gets its own buffer, kept alive by the capturing lambda, so partial
            // requests from different connections never mix.
            auto pending = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, this, [this, s, pending] { onBytes(s, *pending); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                ++disconnections_;
                // sockets_ holds QPointers, which become null once the socket is deleted, so later
                // loops skip it.
                s->deleteLater();
            });
        }
    });
    connect(&serial_, &QSerialPort::readyRead, this, [this] { onBytes(&serial_, serialPending_); });
}

FakeController::~FakeController()
{
    for (const auto& s : sockets_)
        if (s)
            s->abort();
    if (serial_.isOpen())
        serial_.close();
}

bool FakeController::listenTcp(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

quint16 FakeController::tcpPort() const
{
    return server_.serverPort();
}

bool FakeController::attachSerial(const QString& device)
{
    serial_.setPortName(device);
    if (!serial_.open(QIODevice::ReadWrite))
        return false;
    // The line settings are applied after a successful open: 115200 baud, 8 data bits, no parity,
    // one stop bit, no flow control.
    serial_.setBaudRate(115200);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

int FakeController::openConnections() const
{
    int n = 0;
    for (const auto& s : sockets_)
        if (s && s->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void FakeController::onBytes(QIODevice* device, QByteArray& pending)
{
    pending.append(device->readAll());
    // A request length of zero or less cuts nothing, and the bytes stay buffered.
    while (requestLength_ > 0 && pending.size() >= requestLength_) {
        const QByteArray request = pending.first(requestLength_);
        pending.remove(0, requestLength_);
        requests_.append(request);
        // The last two bytes are the CRC, high byte first; with a one-byte request n is -1, and
        // the request counts as bad.
        const qsizetype n = request.size() - 2;
        const uint16_t crc = fakeCrc16(request, n);
        const bool good = n >= 0 && static_cast<uint8_t>(request[n]) == (crc >> 8)
            && static_cast<uint8_t>(request[n + 1]) == (crc & 0xFFu);
        // Fires for every request, good or bad, before any answer is sent.
        emit requestReceived(request);
        if (!good) {
            ++badRequests_;
            continue;
        }
        answer(device, request);
    }
}

QByteArray FakeController::answerFor(const QByteArray& request) const
{
    QByteArray body;
    if (responder_) {
        body = responder_(request);
    } else {
        // Default body byte i is (seed*31 + i*7) & 0xFF, with the request's third byte as seed;
        // seed 2, i 3 gives 83.
        const int seed = request.size() > 2 ? static_cast<uint8_t>(request[2]) : 0;
        body.resize(shape_.L);
        for (int i = 0; i < shape_.L; ++i)
            body[i] = static_cast<char>((seed * 31 + i * 7) & 0xFF);
    }
    // A responder's body is padded with zeros or cut to L before the CRC over its first N bytes is
    // stamped.
    body.resize(shape_.L, '\0');
    const uint16_t crc = fakeCrc16(body, shape_.N);
    // CRC positions are 1-based and skipped when they fall outside the body.
    if (shape_.pHi >= 1 && shape_.pHi <= body.size())
        body[shape_.pHi - 1] = static_cast<char>(crc >> 8);
    if (shape_.pLo >= 1 && shape_.pLo <= body.size())
        body[shape_.pLo - 1] = static_cast<char>(crc & 0xFF);
    if (mode_ == Mode::BadCrc && shape_.pLo >= 1 && shape_.pLo <= body.size())
        body[shape_.pLo - 1] = static_cast<char>(body[shape_.pLo - 1] ^ 0x5A);
    // The length change comes last: bytes are added as 0x55 or cut from the end, so L 251 with
    // delta -1 sends 250 bytes; the result never goes below zero.
    const int sent = std::max(0, shape_.L + lengthDelta_);
    body.resize(sent, '\x55');
    return body;
}

void FakeController::answer(QIODevice* device, const QByteArray& request)
{
    if (mode_ == Mode::Silent)
        return;
    // The function code is the request's second byte.
    if (request.size() > 1 && static_cast<uint8_t>(request[1]) == unansweredFunction_)
        return;
    const QByteArray bytes = answerFor(request);
    // The QPointer lets a delayed write notice that the device was deleted in the meantime.
    QPointer<QIODevice> target(device);
    if (delayMs_ > 0)
        QTimer::singleShot(delayMs_, this, [this, target, bytes] { writeAnswer(target, bytes); });
    else
        writeAnswer(target, bytes);
}

void FakeController::writeAnswer(QPointer<QIODevice> device, const QByteArray& bytes)
{
    if (!device || !device->isOpen())
        return;
    // Counted once per answer, even when it is sent in two writes.
    ++answersSent_;
    // A split point outside 1..size-1 sends everything in one write.
    if (splitAt_ <= 0 || splitAt_ >= bytes.size()) {
        device->write(bytes);
        return;
    }
    device->write(bytes.first(splitAt_));
    const QByteArray rest = bytes.sliced(splitAt_);
    QTimer::singleShot(splitGapMs_, this, [device, rest] {
        if (device && device->isOpen())
            device->write(rest);
    });
}

} // namespace tolmar::test
