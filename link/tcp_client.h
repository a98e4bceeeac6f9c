#pragma once
#include "link/link_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QAbstractSocket>
#include <QString>

#include <memory>

namespace tolmar {

// TCP client of the main window: non-blocking, polled (nothing reacts to
// incoming data). Failures are reported by the result, never raised.
class TcpClient {
public:
    TcpClient() = default;
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    void setRemoteHost(const QString& host) { host_ = host; }
    const QString& remoteHost() const { return host_; }
    void setRemotePort(int32_t port) { port_ = port; }
    int32_t remotePort() const { return port_; }

    // Drops any connection, then starts connecting to the remote host and port.
    // False (nothing started) for an empty host or a port outside 1..65535.
    bool connectToRemote();
    // The same, after the peer dropped the link: a frame sent before the connection
    // is made waits for it (sendOnConnect), later sends see reconnecting().
    bool reconnectToRemote();
    void close();

    // A connection was started and not closed here, and the socket is unconnected: the
    // peer closed or reset it, or refused the connection.
    bool lostByPeer() const { return wanted_ && state() == QAbstractSocket::UnconnectedState; }
    // A reconnect after such a loss is still under way.
    bool reconnecting() const;

    bool isConnected() const { return state() == QAbstractSocket::ConnectedState; }
    QAbstractSocket::SocketState state() const
    {
        return socket_ ? static_cast<QAbstractSocket::SocketState>(socket_->state()) : QAbstractSocket::UnconnectedState;
    }

    // Fails unless connected: nothing is held for a connection under way.
    bool sendData(QByteArrayView frame);
    // Sends now, or once the connection under way is made (dropped if it fails).
    bool sendOnConnect(QByteArrayView frame);
    qint64 bytesReceived() const;
    QByteArray getData(); // takes everything received so far

private:
    std::unique_ptr<TcpLine> socket_; // made by the link's module on the first connect
    QString host_;
    int32_t port_ = 0;
    bool wanted_ = false;       // a connection was started and not closed since
    bool reconnected_ = false;  // that start was a reconnect after a loss
};

} // namespace tolmar
