#pragma once
#include "link/crc.h"
#include "link/frame.h"
#include "link/link_settings.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tolmar {

enum class SendResult {
    Sent,     // handed to the channel
    Withheld, // TCP: more than 100 sends without an answer, the client closed (and reconnected for Num_COM 9);
              // or a reconnect after the peer dropped the link is still under way
    Failed    // not sent: port closed, not connected, write refused, or a controller number outside 0..255
};

// The controller link the application owns: settings, CRC working variables,
// the serial port MSComm1 and the TCP client tcpClient. Owns no timer: the
// exchanges send on one tick and take what has arrived on a later one.
class ControllerLink {
public:
    LinkSettings settings;
    CrcWork crc;
    SerialPort MSComm1;
    TcpClient tcpClient;

    ControllerLink() = default;
    ControllerLink(const ControllerLink&) = delete;
    ControllerLink& operator=(const ControllerLink&) = delete;

    bool usesTcp() const { return settings.usesTcp(); }

    // Builds ZAPYT from Num_Net, the function code and the payload and sends it.
    SendResult sendZAPYT(uint8_t functionCode, QByteArrayView payload);
    // Sends a built frame on the channel Num_COM chooses, with the TCP send counter.
    SendResult sendFrame(QByteArrayView frame);

    // Bytes waiting on the chosen channel, and taking all of them.
    qint64 bytesWaiting() const;
    QByteArray takeReceived();

    // Answer check; on TCP an answer of exactly L bytes sets TCP_Send_Count to 0.
    AnswerCheck checkAnswer(const QByteArray& answer, const AnswerLayout& layout);

    // Project loading with Num_COM 9: remote host and port from the settings, connect.
    void connectTcp();
    // The same after the peer closed, reset or refused the connection.
    void reconnectTcp();

    // The report window's opening of the serial port: close if open, port =
    // Num_COM, read length 0, open; a failing step skips the rest silently.
    // Returns whether the port is open afterwards.
    bool reopenSerialPort();
};

} // namespace tolmar
