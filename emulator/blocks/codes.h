#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Code translator: an address on input 0 is looked up in three 32-entry tables (modes 0 to 3)
// or decoded from two-bit codes, 128 addresses per block (modes 4 to 7). Chained blocks each
// take their slice of the addresses and pass the previous block's outputs through below it.
// Every computation first sets COD_Value(block) from input 4.
void computeCod(ScanContext& ctx, int block);

// Applies the two-bit codes of code address `address` (0 to 127) to the three outputs of
// COD block `block`: code 1 sets the output to 1, code 2 to 0, codes 0 and 3 leave it.
void CODE_AUTO(ScanContext& ctx, int block, int address);

namespace cod_cell {
constexpr int Mode = 0;  // also the block's output 3
constexpr int Tables = 3;
constexpr int TableSize = 32;
constexpr int CodeAddresses = 4 * TableSize; // four two-bit codes per entry
constexpr int out(int t) { return t; }                                 // OUT1..OUT3 (t = 1 to 3)
constexpr int entry(int t, int i) { return 4 + TableSize * (t - 1) + i; } // entry i of table t
} // namespace cod_cell

} // namespace tolmar
