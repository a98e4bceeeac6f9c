#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// I/O module blocks and the start-pulse block.
void computeAnalogInput(ScanContext& ctx, int b);  // A_I
void computeAnalogOutput(ScanContext& ctx, int b); // A_O
void computeDigitalInput(ScanContext& ctx, int b); // D_I
void computeDigitalOutput(ScanContext& ctx, int b);// D_O
void computeRs485(ScanContext& ctx, int b);        // RS4
void computeSystem(ScanContext& ctx, int b);       // SYS

// Cells of the I/O module blocks, shared with the plant simulator.
namespace io_cell {
constexpr int moduleNumber = 0;
// A_I, channel c = 0..3
constexpr int aiScaleLow(int c) { return 5 + c; }
constexpr int aiScaleHigh(int c) { return 9 + c; }
constexpr int aiAlarmLow(int c) { return 17 + c; }
constexpr int aiAlarmHigh(int c) { return 21 + c; }
constexpr int aiPercent(int c) { return 29 + c; }
constexpr int aiValue(int c) { return 33 + c; }
constexpr int aiLowFlag(int c) { return 37 + c; }
constexpr int aiHighFlag(int c) { return 41 + c; }
// A_O
constexpr int aoPacking = 1;
constexpr int aoOutput(int k) { return 5 + k; } // k = 0..3; output 3 holds the packed high parts
// D_I
constexpr int diInput(int k) { return 9 + k; }
// D_O
constexpr int doMode = 1;
constexpr int doRelay(int k) { return 9 + k; }
constexpr float relayOn = 250.0f;
constexpr float relayOff = 249.0f;
// RS4
constexpr int rsInputCopy(int k) { return 11 + k; }
// SYS
constexpr int sysPulse = 0;
} // namespace io_cell

} // namespace tolmar
