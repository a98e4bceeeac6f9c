/*
 * Sends controller requests over the serial port or the TCP client, as settings.usesTcp chooses,
 * and takes answers back from the same channel. Requests are framed with the shared CRC variables
 * and go out through sendFrame. On TCP, sendFrame counts sends and checkAnswer resets that count
 * whenever an answer of the right length arrives.
 */
#include "link/controller_link.h"

#include <limits>

namespace tolmar {

SendResult ControllerLink::sendZAPYT(uint8_t functionCode, QByteArrayView payload)
{
    // buildZAPYT gives no frame for a Num_Net outside 0..255 or an oversized payload; then nothing
    // is sent.
    const auto frame = buildZAPYT(crc, settings.Num_Net, functionCode, payload);
    if (!frame)
        return SendResult::Failed;
    return sendFrame(*frame);
}

SendResult ControllerLink::sendFrame(QByteArrayView frame)
{
    if (!usesTcp())
        return MSComm1.output(frame) ? SendResult::Sent : SendResult::Failed;

    // The counter stops at the int16 maximum, so it cannot overflow while answers keep failing.
    if (settings.TCP_Send_Count < std::numeric_limits<int16_t>::max())
        ++settings.TCP_Send_Count;
    // Example: the 101st send without an answer of the right length closes the client and
    // withholds the frame. With Num_COM 9 the link connects again and the count restarts at 0;
    // otherwise the count stays above 100 and later sends are withheld until checkAnswer resets
    // it.
    if (settings.TCP_Send_Count > 100) {
        tcpClient.close();
        if (settings.Num_COM == 9) {
            connectTcp();
            settings.TCP_Send_Count = 0;
        }
        return SendResult::Withheld;
    }
    if (settings.Num_COM == 9) {
        // A controller that closed or reset the connection is connected again first;
        // the frame goes out as soon as the connection is made.
        if (tcpClient.lostByPeer()) {
            reconnectTcp();
            return tcpClient.sendOnConnect(frame) ? SendResult::Sent : SendResult::Failed;
        }
        if (tcpClient.reconnecting())
            return SendResult::Withheld;
    }
    return tcpClient.sendData(frame) ? SendResult::Sent : SendResult::Failed;
}

qint64 ControllerLink::bytesWaiting() const
{
    return usesTcp() ? tcpClient.bytesReceived() : MSComm1.inBufferCount();
}

QByteArray ControllerLink::takeReceived()
{
    if (usesTcp())
        return tcpClient.getData();
    // A read length of 0 makes the next input take everything waiting.
    MSComm1.setInputLen(0);
    return MSComm1.input();
}

AnswerCheck ControllerLink::checkAnswer(const QByteArray& answer, const AnswerLayout& layout)
{
    // Only the length is tested here, so an answer of the right length resets the counter even
    // when its CRC turns out bad.
    if (usesTcp() && answer.size() == layout.L)
        settings.TCP_Send_Count = 0;
    return checkVIDPOVID(crc, answer, layout);
}

void ControllerLink::connectTcp()
{
    tcpClient.setRemoteHost(settings.TCP_Host);
    tcpClient.setRemotePort(settings.TCP_Port);
    tcpClient.connectToRemote();
}

void ControllerLink::reconnectTcp()
{
    tcpClient.setRemoteHost(settings.TCP_Host);
    tcpClient.setRemotePort(settings.TCP_Port);
    tcpClient.reconnectToRemote();
}

bool ControllerLink::reopenSerialPort()
{
    // The port is closed first so that it can be moved to another port number. A refused number
    // leaves the port closed.
    MSComm1.close();
    if (!MSComm1.setCommPort(settings.Num_COM))
        return false;
    MSComm1.setInputLen(0);
    return MSComm1.open();
}

} // namespace tolmar
