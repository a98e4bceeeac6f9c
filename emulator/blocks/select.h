#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Selector, limiter and comparator blocks. Each works in place in the block's cells
// and in Block_INP; a mode, address or group beyond 16 bits raises Fault.
void computeMux(ScanContext& ctx, int block); // multiplexer / demultiplexer, mode in cell 0
void computeMin(ScanContext& ctx, int block); // minimum (cell 0 = 0) or maximum of eight inputs
void computeLim(ScanContext& ctx, int block); // two limiters
void computeCmp(ScanContext& ctx, int block); // two comparators with band and hysteresis

// Cells of each type.
namespace mux_cell {
constexpr int Mode = 0;
constexpr int Out0 = 1; // outputs 0 to 7: cells 1 to 8
} // namespace mux_cell

namespace min_cell {
constexpr int Mode = 0;  // 0 minimum, anything else maximum
constexpr int Value = 9; // selected value
constexpr int Index = 10; // number of the selected input
} // namespace min_cell

namespace lim_cell {
constexpr int low(int c) { return 2 * c; }
constexpr int high(int c) { return 2 * c + 1; }
constexpr int value(int c) { return 4 + c; }
constexpr int lowFlag(int c) { return 6 + c; }
constexpr int highFlag(int c) { return 8 + c; }
} // namespace lim_cell

namespace cmp_cell {
constexpr int offset(int c) { return 3 * c; }
constexpr int band(int c) { return 3 * c + 1; }
constexpr int hysteresis(int c) { return 3 * c + 2; }
constexpr int less(int c) { return 6 + 3 * c; }
constexpr int equal(int c) { return 7 + 3 * c; }
constexpr int greater(int c) { return 8 + 3 * c; }
} // namespace cmp_cell

} // namespace tolmar
