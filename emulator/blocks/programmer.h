#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Set-point programmer: four programs of eight entries, ramps and holds timed in
// whole minutes of controller time. State lives in the block's cells and in
// ScanState::PRO_Step_Latch.
void computePro(ScanContext& ctx, int block);

namespace pro_cell {
constexpr int Prog = 1;          // output 0: current set-point
constexpr int Step = 2;          // output 1: step counter (2j ramp of entry j, 2j + 1 its hold)
constexpr int Time = 3;          // output 2: whole minutes left in the step
constexpr int Entries = 32;      // entries per table, eight per program
constexpr int ramp(int e) { return 4 + e; }
constexpr int hold(int e) { return 36 + e; }
constexpr int target(int e) { return 68 + e; }
constexpr int kind(int e) { return 100 + e; }
constexpr int MinuteScans = 132; // scans counted in the current minute
constexpr int On = 133;          // output 3: 1 while running
constexpr int LastData = 134;    // DATA at the end of the last computation
constexpr int Increment = 135;   // ramp increment per minute
constexpr int Program = 136;     // program selector
} // namespace pro_cell

// Entry kinds.
constexpr float PRO_KIND_END = 3.0f;  // exactly 3 ends the program
constexpr int PRO_KIND_WAIT = 1;      // rounded 1: the ramp step waits for a hand step

} // namespace tolmar
