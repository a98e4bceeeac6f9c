#pragma once
#include "emulator/alg/alg_run_context.h"

namespace tolmar {

// Branch of the current step (thenElse 0 = THEN, else ELSE): runs the actions its flag
// bits select, then stores the branch's next position in ALG_Step_Pos.
void fALGORITM_DIJA(AlgRun& run, uint8_t thenElse);

// The actions; each reads its data at field 11 + ALG_Data_Offset of the current step.
void fOn_Off_OUT(AlgRun& run);
void fSet_Clr_Flag(AlgRun& run);
void fOut_Sp_1(AlgRun& run);

// Flag n (0..31) is bit n & 7 of ALG_Flag_Mem byte 958 + n / 8.
bool algFlag(const AlgState& st, int n);

} // namespace tolmar
