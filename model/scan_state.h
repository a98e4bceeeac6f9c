#pragma once
#include "checked_array.h"
#include "io_graf.h"

#include <cstdint>

namespace tolmar {

// Run-time data owned by the scan; nothing resets it at START, STOP or project open.
struct ScanState {
    int16_t Cur_Block = 0;                        // block being computed (97 after a scan)
    Array1<float, 0, 33> Block_INP{"Block_INP"};  // input vector of the block being computed
    int16_t Scan_Tick = 0;                        // scan within the controller second
    int16_t Tick_Rate = 0;                        // scans per controller second (100 once running)
    int16_t PRO_Step_Latch = 0;                   // PRO block whose hand step is in progress, 0 = free
    // Per block number: a code translator's input 4 as last computed; the screen refresh reads it.
    Array1<int16_t, 0, 100> COD_Value{"COD_Value", 0};
    IoRecord IO_Record{"IO_Record"}; // recorded I/O samples (channel, sample)
    int16_t IO_Record_Count = 0;
    int16_t IO_Record_On = 0;
};

} // namespace tolmar
