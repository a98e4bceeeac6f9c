#pragma once
#include "emulator/alg/alg_run.h"

namespace tolmar {

// Operand A by its mode: loads ALG_Value_A from ALG_Arg_A; a mode that loads nothing
// keeps the register. Handled: 0 and 4 (nothing), 16 (0), 17 (1), 18 (2).
void fALGORITM_FUNC_A(AlgRun& run, int16_t mode);

// Operand B by its mode: loads ALG_Value_B from ALG_Arg_B. A failure raises Fault, which
// ends the run with the error stop. Handled: 0 (nothing), 1 (sign and 10-bit magnitude),
// 2 (input b, 0..33).
void fALGORITM_FUNC_B(AlgRun& run, int16_t mode);

// Condition between ALG_Value_A and ALG_Value_B: calls fALGORITM_DIJA once with the
// branch it selects (codes without a branch call nothing). Handled: 0 (equal, or the timer
// condition with operand A mode 4), 1 to 5 (comparisons), 9 (CALL), 10 (RET).
void FUNC_ALGORITM(AlgRun& run, int16_t cond);

} // namespace tolmar
