#pragma once
#include <QString>
#include <cstdint>

namespace tolmar {

// Channel and controller selection. Set at start, by opening a project, by the
// project settings dialog and by loading a report settings file; never saved.
struct LinkSettings {
    int16_t Num_COM = 1;        // 1..8 serial COM1..COM8, 9 TCP/IP, above 9 a TCP client never connected
    int16_t Num_Net = 1;        // controller number, byte 1 of every request
    QString TCP_Host;
    int32_t TCP_Port = 0;
    int16_t TCP_Send_Count = 0; // TCP sends since an answer of the expected length last arrived

    bool usesTcp() const { return Num_COM > 8; }
};

} // namespace tolmar
