#pragma once
#include "emulator/alg/alg_run.h"

namespace tolmar {

// Set-point function `code` of the current step, its four entries at field
// 11 + ALG_Data_Offset. A failing operand B fetch raises Fault (the run's error stop).
void fALGORITM_FUNC_SP_OUT(AlgRun& run, int16_t code);

} // namespace tolmar
