#include "link/tcp_client.h"

namespace tolmar {

bool TcpClient::connectToRemote()
{
    socket_.abort();
    if (host_.isEmpty() || port_ < 1 || port_ > 65535)
        return false;
    socket_.connectToHost(host_, static_cast<quint16>(port_));
    return true;
}

void TcpClient::close()
{
    socket_.close();
}

bool TcpClient::sendData(QByteArrayView frame)
{
    if (!isConnected())
        return false;
    if (socket_.write(frame.data(), frame.size()) != frame.size())
        return false;
    socket_.flush(); // hands over what the kernel takes now; never waits
    return true;
}

qint64 TcpClient::bytesReceived() const
{
    return socket_.isOpen() ? socket_.bytesAvailable() : 0;
}

QByteArray TcpClient::getData()
{
    return socket_.isOpen() ? socket_.readAll() : QByteArray();
}

} // namespace tolmar
