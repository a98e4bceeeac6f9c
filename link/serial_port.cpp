/*
 * Wraps a SerialLine made by the link module on the first open and kept after close; each read and
 * write checks that the line is open and gives empty, 0 or false otherwise.
 */
#include "link/serial_port.h"

namespace tolmar {

SerialPort::~SerialPort() = default;

QString SerialPort::deviceFor(int n)
{
    // Numbers outside 1..255 give an empty device; n = 3 with no TOLMAR_COM3 set gives /dev/ttyS2.
    if (n < 1 || n > 255)
        return {};
    const QString named = qEnvironmentVariable(QStringLiteral("TOLMAR_COM%1").arg(n).toLatin1().constData());
    if (!named.isEmpty())
        return named;
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

bool SerialPort::setCommPort(int n)
{
    if (portOpen() || n < 1 || n > 255)
        return false;
    commPort_ = n;
    return true;
}

bool SerialPort::open()
{
    if (portOpen())
        return false;
    // The line is created once and reused on a later open; with no link module, open fails.
    if (!line_) {
        const LinkIo* io = linkIo();
        if (!io)
            return false;
        line_ = io->serialLine();
    }
    return line_->open(deviceFor(commPort_), ReceiveBufferSize, BaudRate);
}

void SerialPort::close()
{
    if (line_)
        line_->close();
}

qint64 SerialPort::inBufferCount() const
{
    return portOpen() ? line_->bytesAvailable() : 0;
}

QByteArray SerialPort::input()
{
    if (!portOpen())
        return {};
    return line_->read(inputLen_);
}

bool SerialPort::output(QByteArrayView frame)
{
    return portOpen() && line_->output(frame);
}

} // namespace tolmar
