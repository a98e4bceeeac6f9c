#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Universal block, by the mode in cell 0: step sequencer (0), menu selector (1), number to
// bits (5), date and time (8), four spike filters (9), inputs to parameters (11), parameters
// to outputs (12), command-driven copy (13). The other modes compute nothing.
void computeUni(ScanContext& ctx, int block);

namespace uni_cell {
constexpr int Mode = 0;
constexpr int param(int i) { return 1 + i; } // P1..P8 (i = 0 to 7), set-points 0 to 7
constexpr int Left = 9;                      // step sequencer: seconds left in the step
constexpr int Step = 10;                     // step sequencer: current step 0 to 8
constexpr int out(int k) { return 21 + k; }  // outputs 0 to 7
constexpr int Outputs = 8;

// Menu selector.
constexpr int NumOut = 27;
constexpr int Selected = 28;
// Spike filter f (0 to 3).
constexpr int band(int f) { return 2 * f + 1; }
constexpr int delay(int f) { return 2 * f + 2; }
constexpr int outside(int f) { return 25 + f; }
} // namespace uni_cell

} // namespace tolmar
