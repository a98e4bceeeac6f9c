#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Logic, flip-flop, register and set-point selector blocks.
void computeAnd(ScanContext& ctx, int block);
void computeOr(ScanContext& ctx, int block);
void computeXor(ScanContext& ctx, int block);
void computeTri(ScanContext& ctx, int block);
void computeReg(ScanContext& ctx, int block);
void computeSp(ScanContext& ctx, int block);

} // namespace tolmar
