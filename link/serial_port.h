#pragma once
#include "link/link_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace tolmar {

// Serial port of the main window: 115200 baud, 8N1, 32000-byte receive buffer.
// COMn is /dev/ttyS(n-1) unless the environment variable TOLMAR_COMn names
// another device. Polled only: nothing here reacts to incoming data. No call
// blocks; failures are reported by the result, never raised.
class SerialPort {
public:
    static constexpr qint32 BaudRate = 115200;
    static constexpr qint64 ReceiveBufferSize = 32000;

    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Device that port number n stands for (empty for a number no port has).
    static QString deviceFor(int n);

    int commPort() const { return commPort_; }
    // Refused while the port is open and for numbers below 1 or above 255.
    bool setCommPort(int n);

    bool portOpen() const { return line_ && line_->isOpen(); }
    bool open();
    void close();

    // 0: a read takes everything waiting; n > 0: at most n bytes.
    void setInputLen(int n) { inputLen_ = n < 0 ? 0 : n; }
    int inputLen() const { return inputLen_; }

    qint64 inBufferCount() const;   // bytes waiting
    QByteArray input();             // takes (and removes) what is waiting, up to InputLen
    bool output(QByteArrayView frame); // whole frame queued; false when closed or refused

private:
    std::unique_ptr<SerialLine> line_; // made by the link's module on the first open
    int commPort_ = 1;
    int inputLen_ = 0;
};

} // namespace tolmar
