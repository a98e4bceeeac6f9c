#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace tolmar {

// The serial device behind SerialPort (a QSerialPort). Polled only; no call blocks.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    // Opens `device` for reading and writing at `baudRate`, 8N1, no flow control.
    virtual bool open(const QString& device, qint64 readBufferSize, qint32 baudRate) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual qint64 bytesAvailable() const = 0;
    // Takes up to `max` waiting bytes; 0: everything waiting.
    virtual QByteArray read(qint64 max) = 0;
    // The whole frame queued and handed on; false when closed or refused.
    virtual bool output(QByteArrayView frame) = 0;
};

// The socket behind TcpClient (a QTcpSocket); states are QAbstractSocket::SocketState's.
class TcpLine {
public:
    virtual ~TcpLine() = default;
    virtual int state() const = 0;
    virtual void connectToHost(const QString& host, quint16 port) = 0;
    virtual void abort() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Connected: writes the data and hands on what the kernel takes now, never waiting.
    // Connecting: holds the data and writes it once connected (dropped if that fails).
    // Unconnected or closing: false, nothing written.
    virtual bool send(QByteArrayView data) = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
};

// What the link's module (Qt Network and Qt Serial Port) makes.
class LinkIo {
public:
    virtual std::unique_ptr<SerialLine> serialLine() const = 0;
    virtual std::unique_ptr<TcpLine> tcpLine() const = 0;

protected:
    ~LinkIo() = default;
};

// The module, loaded on the first call; null when it cannot be loaded.
const LinkIo* linkIo();

} // namespace tolmar
