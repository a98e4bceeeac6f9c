#include "link/serial_port.h"

#include <QFileInfo>

#include <cerrno>
#include <poll.h>

namespace tolmar {

SerialPort::SerialPort()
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

bool SerialPort::deviceGone() const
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

QString SerialPort::deviceFor(int n)
{
    if (n < 1 || n > 255)
        return {};
    const QString named = qEnvironmentVariable(QStringLiteral("TOLMAR_COM%1").arg(n).toLatin1().constData());
    if (!named.isEmpty())
        return named;
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

bool SerialPort::setCommPort(int n)
{
    if (port_.isOpen() || n < 1 || n > 255)
        return false;
    commPort_ = n;
    return true;
}

bool SerialPort::open()
{
    if (port_.isOpen())
        return false;
    device_ = deviceFor(commPort_);
    port_.setPortName(device_);
    port_.setReadBufferSize(ReceiveBufferSize);
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    const bool configured = port_.setBaudRate(BaudRate) && port_.setDataBits(QSerialPort::Data8)
        && port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop)
        && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        port_.close();
        return false;
    }
    return true;
}

void SerialPort::close()
{
    if (port_.isOpen())
        port_.close();
}

qint64 SerialPort::inBufferCount() const
{
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

QByteArray SerialPort::input()
{
    if (!port_.isOpen())
        return {};
    return inputLen_ == 0 ? port_.readAll() : port_.read(inputLen_);
}

bool SerialPort::output(QByteArrayView frame)
{
    if (!port_.isOpen())
        return false;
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

} // namespace tolmar
