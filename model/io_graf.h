#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// The I/O recording: channels 0..39 digital, 40..45 analog; samples 0..5000.
constexpr int kIoChannels = 46;
constexpr int kIoDigitalChannels = 40;
constexpr int kIoLastSample = 5000;
// The oscilloscope's value boxes and the name labels beside them: box k shows channel
// 45 - k (and channel c is shown by box 45 - c).
constexpr int kIoValueBoxes = 6;
constexpr int ioBoxChannel(int k) { return kIoChannels - 1 - k; }

// The I/O recording as the scan keeps it: (channel, sample).
using IoRecord = Array2<float, 0, kIoChannels - 1, 0, kIoLastSample>;

// Channel settings and drawing state of the I/O oscilloscope. They outlive its window.
struct IoGrafTables {
    Array1<int32_t, 0, kIoChannels - 1> IO_Graf_Color{"IO_Graf_Color"}; // by channel, &HBBGGRR
    Array1<float, 0, kIoChannels - 1> IO_Graf_Max{"IO_Graf_Max"};       // upper scale by channel
    Array1<float, 0, kIoChannels - 1> IO_Graf_Min{"IO_Graf_Min"};       // lower scale by channel
    Array1<QString, 0, kIoChannels - 1> IO_Graf_Name{"IO_Graf_Name"}; // by name label k (channel ioBoxChannel(k))
    int16_t IO_Graf_Channel = 0;   // selected channel
    int16_t IO_Graf_Edit = 0;      // name label being edited

    int16_t IO_Graf_Step_X = 3;    // pixels per sample
    int16_t IO_Graf_Y_Top = 520;   // analog band
    int16_t IO_Graf_Y_Bottom = 620;
    float IO_Graf_X = 0;           // x of the sample being drawn
    Array1<float, 0, kIoChannels - 1> IO_Graf_Y_Prev{"IO_Graf_Y_Prev"}; // last y of each analog trace
    int16_t IO_Graf_Cursor = 0;    // sample under the cursor line
    Array1<int16_t, 0, 1> IO_Graf_Down_XY{"IO_Graf_Down_XY"}; // press point on the handle
    int16_t IO_Graf_Drag = 0;      // 1 while the handle is held
    int16_t IO_Graf_Blink = 0;     // blink counter 0..20

    uint8_t IO_Graf_State = 0;     // file bytes: kept from the file last read
    uint8_t IO_Graf_Port = 0;
    QString IO_Graf_Path;          // where this run last saved
};

} // namespace tolmar
