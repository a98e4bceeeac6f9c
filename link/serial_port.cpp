#include "link/serial_port.h"

namespace tolmar {

SerialPort::SerialPort()
{
    // An unplugged adapter or a vanished device: close, so writes fail and
    // reads give nothing.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && port_.isOpen())
            port_.close();
    });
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
    port_.setPortName(deviceFor(commPort_));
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
    if (port_.write(frame.data(), frame.size()) != frame.size())
        return false;
    port_.flush(); // hands over what the device takes now; never waits
    return true;
}

} // namespace tolmar
