#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Arithmetic blocks: four channels each (SUM by variant); results in extended
// precision, stored as single precision through the checked store.
void computeMul(ScanContext& ctx, int block);
void computeSum(ScanContext& ctx, int block);
void computeDiv(ScanContext& ctx, int block);
void computeSqr(ScanContext& ctx, int block);
void computeAbs(ScanContext& ctx, int block);

} // namespace tolmar
