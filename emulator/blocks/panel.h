#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Operator-panel block: four channels of two cells each, switched by the panel keys;
// modes 1, 2, 3 and 5 add logic driven by the inputs. Writes only cells 2 to 9.
void computePan(ScanContext& ctx, int block);

// Cells of a panel block; the panel keys use the same map.
namespace pan_cell {
constexpr int Mode = 0;
constexpr int Channels = 4;
constexpr int chanA(int k) { return 2 * k + 2; } // first cell of channel k
constexpr int chanB(int k) { return 2 * k + 3; } // second cell of channel k
constexpr int limit(int k) { return 10 + k; }    // upper limit of channel k's value (mode 4)
constexpr int out(int j) { return 2 + j; }       // output j
constexpr int StartStop = 2;                     // mode 3
} // namespace pan_cell

} // namespace tolmar
