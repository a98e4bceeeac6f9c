/*
 * Keeps a TcpLine made on the first connect, plus two flags: wanted_ marks a connection started
 * and not closed here, and reconnected_ marks that start as a reconnect. lostByPeer and
 * reconnecting read these flags with the socket state, so a drop by the peer is told apart from a
 * local close.
 */
#include "link/tcp_client.h"

namespace tolmar {

TcpClient::~TcpClient() = default;

bool TcpClient::connectToRemote()
{
    if (socket_)
        socket_->abort();
    // Cleared before the checks, so a plain connect never reads as a reconnect; reconnectToRemote
    // sets it after a successful start.
    reconnected_ = false;
    wanted_ = !host_.isEmpty() && port_ >= 1 && port_ <= 65535;
    if (!wanted_)
        return false;
    if (!socket_) {
        const LinkIo* io = linkIo();
        if (!io) {
            // With no module nothing is started, so the connection is not counted as wanted.
            wanted_ = false;
            return false;
        }
        socket_ = io->tcpLine();
    }
    socket_->connectToHost(host_, static_cast<quint16>(port_));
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
    const auto s = state();
    return reconnected_ && (s == QAbstractSocket::HostLookupState || s == QAbstractSocket::ConnectingState);
}

void TcpClient::close()
{
    wanted_ = false;
    reconnected_ = false;
    if (socket_)
        socket_->close();
}

bool TcpClient::sendData(QByteArrayView frame)
{
    return isConnected() && socket_->send(frame);
}

bool TcpClient::sendOnConnect(QByteArrayView frame)
{
    // Unlike sendData it needs no connected state, only a socket.
    return socket_ && socket_->send(frame);
}

qint64 TcpClient::bytesReceived() const
{
    return socket_ && socket_->isOpen() ? socket_->bytesAvailable() : 0;
}

QByteArray TcpClient::getData()
{
    return socket_ && socket_->isOpen() ? socket_->readAll() : QByteArray();
}

} // namespace tolmar
