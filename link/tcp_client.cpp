#include "link/tcp_client.h"

namespace tolmar {

bool TcpClient::connectToRemote()
{
    socket_.abort();
    reconnected_ = false;
    wanted_ = !host_.isEmpty() && port_ >= 1 && port_ <= 65535;
    if (!wanted_)
        return false;
    socket_.connectToHost(host_, static_cast<quint16>(port_));
    return true;
}

bool TcpClient::reconnectToRemote()
{
    const bool started = connectToRemote();
    reconnected_ = started;
    return started;
}

bool TcpClient::reconnecting() const
{
    const auto s = socket_.state();
    return reconnected_ && (s == QAbstractSocket::HostLookupState || s == QAbstractSocket::ConnectingState);
}

void TcpClient::close()
{
    wanted_ = false;
    reconnected_ = false;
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

bool TcpClient::sendOnConnect(QByteArrayView frame)
{
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        return false;
    if (socket_.write(frame.data(), frame.size()) != frame.size())
        return false;
    if (isConnected())
        socket_.flush();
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
