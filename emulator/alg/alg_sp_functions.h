#pragma once
#include "emulator/alg/alg_run_context.h"

namespace tolmar {

// Set-point function `code` of the current step, its four entries at field
// 11 + ALG_Data_Offset: codes 1 to 29 but 22 and 23 set ALG_SP_Target, reload operand B
// from the entries, fetch it and store it by the code's rule; the others do nothing.
// A bad target or a failing fetch raises Fault (the run's error stop) before any store.
void fALGORITM_FUNC_SP_OUT(AlgRun& run, int16_t code);

} // namespace tolmar
