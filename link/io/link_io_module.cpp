// The link's devices on Qt Serial Port and Qt Network, in a module of their own.
#include "link/link_io.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QTcpSocket>

#include <cerrno>
#include <utility>
#include <poll.h>

namespace tolmar {

namespace {

class QtSerialLine final : public SerialLine {
public:
    QtSerialLine()
    {
        // A resource error is also what a full transmit buffer gives: close only when the
        // device is gone (an unplugged adapter), so that writes fail and reads give nothing.
        QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError e) {
            if (e != QSerialPort::ResourceError || !port_.isOpen())
                return;
            if (deviceGone())
                port_.close();
            else
                port_.clearError();
        });
    }

    bool open(const QString& device, qint64 readBufferSize, qint32 baudRate) override
    {
        device_ = device;
        port_.setPortName(device_);
        port_.setReadBufferSize(readBufferSize);
        if (!port_.open(QIODevice::ReadWrite))
            return false;
        const bool configured = port_.setBaudRate(baudRate) && port_.setDataBits(QSerialPort::Data8)
            && port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop)
            && port_.setFlowControl(QSerialPort::NoFlowControl);
        if (!configured) {
            port_.close();
            return false;
        }
        return true;
    }

    bool isOpen() const override { return port_.isOpen(); }

    void close() override
    {
        if (port_.isOpen())
            port_.close();
    }

    qint64 bytesAvailable() const override { return port_.bytesAvailable(); }

    QByteArray read(qint64 max) override { return max == 0 ? port_.readAll() : port_.read(max); }

    bool output(QByteArrayView frame) override
    {
        // While the device has not taken the last frame whole (the peer does not read),
        // a new one is refused; what is queued goes out when the peer reads again.
        if (port_.bytesToWrite() > 0) {
            port_.flush();
            if (port_.bytesToWrite() > 0)
                return false;
        }
        if (port_.write(frame.data(), frame.size()) != frame.size())
            return false;
        port_.flush(); // hands over what the device takes now; never waits
        return port_.isOpen();
    }

private:
    // The device node has vanished or the line has hung up.
    bool deviceGone() const
    {
        if (!QFileInfo::exists(device_))
            return true;
        pollfd p{static_cast<int>(port_.handle()), POLLOUT, 0};
        int r;
        do
            r = ::poll(&p, 1, 0);
        while (r < 0 && errno == EINTR);
        if (r < 0)
            return true;
        return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    QSerialPort port_;
    QString device_;
};

class QtTcpLine final : public TcpLine {
public:
    QtTcpLine()
    {
        // The socket itself is never written before it is connected: what it buffered then
        // it would try to write when a refused connection ends, on a socket not connected.
        QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] {
            const QByteArray held = std::exchange(held_, {});
            if (!held.isEmpty())
                writeNow(held);
        });
        QObject::connect(&socket_, &QAbstractSocket::stateChanged, &socket_, [this](QAbstractSocket::SocketState s) {
            if (s == QAbstractSocket::UnconnectedState)
                held_.clear();
        });
    }

    int state() const override { return socket_.state(); }
    void connectToHost(const QString& host, quint16 port) override
    {
        held_.clear();
        socket_.connectToHost(host, port);
    }
    void abort() override
    {
        held_.clear();
        socket_.abort();
    }
    void close() override
    {
        held_.clear();
        socket_.close();
    }
    bool isOpen() const override { return socket_.isOpen(); }
    bool send(QByteArrayView data) override
    {
        switch (socket_.state()) {
        case QAbstractSocket::ConnectedState:
            return writeNow(data);
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
            held_.append(data);
            return true;
        default:
            return false;
        }
    }
    qint64 bytesAvailable() const override { return socket_.bytesAvailable(); }
    QByteArray readAll() override { return socket_.readAll(); }

private:
    bool writeNow(QByteArrayView data)
    {
        if (socket_.write(data.data(), data.size()) != data.size())
            return false;
        socket_.flush();
        return true;
    }

    QByteArray held_; // sent while connecting; outlives the socket, whose end may signal
    QTcpSocket socket_;
};

class QtLinkIo final : public LinkIo {
public:
    std::unique_ptr<SerialLine> serialLine() const override { return std::make_unique<QtSerialLine>(); }
    std::unique_ptr<TcpLine> tcpLine() const override { return std::make_unique<QtTcpLine>(); }
};

} // namespace

} // namespace tolmar

extern "C" Q_DECL_EXPORT const tolmar::LinkIo* tolmar_link_io()
{
    static const tolmar::QtLinkIo io;
    return &io;
}
