#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Time-of-day switch, timers, up/down counter and pulse generators.
void computeRtc(ScanContext& ctx, int block);
void computeTim(ScanContext& ctx, int block);
void computeCou(ScanContext& ctx, int block);
void computeOsc(ScanContext& ctx, int block);

// One tick of a phase clock: t = round(Tick_Rate * t + 1) / Tick_Rate, in single precision.
// The whole-number step is 32-bit, so phases far beyond 327.67 s keep counting.
float advancePhase(const ScanContext& ctx, float t);

// Whether phase time t has reached x: single(t + 0.001) >= x.
bool phaseReaches(float t, float x);

} // namespace tolmar
