#pragma once
#include "emulator/scan_context.h"

#include <cstdint>

namespace tolmar {

// Cells of a PID block, counted from its Block_Base. Names follow the meaning in modes 0, 2 and 3;
// the aliases below name the same cells where mode 1 or the pulse modes use them otherwise.
enum PidCell : int {
    PidMode = 0,
    PidKp = 1,
    PidTi = 2,                 // no integral action when 0 or less
    PidTd = 3,                 // derivative hold time
    PidHighDeviation = 4,      // mode 0
    PidOutput = 5,
    PidPosition = 6,           // modes 2, 3: actuator position 0..100
    PidRampTime = 7,           // 0 = no ramp
    PidPrevError = 8,
    PidDerivative = 9,
    PidIntegral = 10,
    PidLowDeviation = 11,      // mode 0
    PidRange = 12,             // mode 0: measuring range
    PidTrackValue = 13,
    PidBias = 14,
    PidErrorPercent = 15,
    PidLowLimit = 16,
    PidHighLimit = 17,
    PidPulse = 18,             // modes 2, 3: remaining pulse (+ open, - close)
    PidSettledSetPoint = 19,
    PidWorkingSetPoint = 20,
    PidRampStepsLeft = 21,
    PidDerivativeHold = 22,
    PidRampStep = 23,
    PidRampRunning = 24,
    PidBumplessState = 25,     // 0 none, 1 armed in manual, 2 running
    PidBumplessOffset = 26,
    PidHighFlag = 27,          // mode 0
    PidLowFlag = 28,           // mode 0

    // Modes 2 and 3.
    PidStrokeTime = 4,
    PidPulseRange = 11,
    PidDeadBand = 12,
    PidOpenRelay = 27,
    PidCloseRelay = 28,

    // Mode 1, two loops.
    PidErrorLimit = 11,
    PidOutput2 = 6,
    PidKp2 = 12,
    PidTi2 = 13,
    PidKd2 = 14,
    PidIntegral2 = 18,
    PidPrevError2 = 27,
    PidDerivative2 = 28,
};

constexpr int PID_CELL_COUNT = 29;
constexpr int PID_SET_POINTS = 11;

// Cell that holds set-point n (0..10) of a PID block; Fault for any other n.
int pidSetPointCell(int n);

inline float& pidCell(BlockModel& m, int block, PidCell c) { return m.cell(block, c); }
inline float& pidSetPoint(BlockModel& m, int block, int n) { return m.cell(block, pidSetPointCell(n)); }
inline float& pidOutput(BlockModel& m, int block) { return m.cell(block, PidOutput); }
inline float& pidWorkingSetPoint(BlockModel& m, int block) { return m.cell(block, PidWorkingSetPoint); }

// Set-point ramp of a PID block: one call per controller second with the new set-point and
// its change since the last settled one. Changes cells 20, 21, 23, 24 and 25 only.
void PID_Balance_NEW(BlockModel& m, float SP_NEW_PID, float delta, int16_t count_programm_BLOCKmic);

// The PID block's computation (Type_Code PID), in place in its cells and in Block_INP.
void computePid(ScanContext& ctx, int block);

} // namespace tolmar
