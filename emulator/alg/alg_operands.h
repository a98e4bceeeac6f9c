#pragma once
#include "emulator/alg/alg_run_context.h"

namespace tolmar {

// Operand A by its mode (0..22 and above): loads ALG_Value_A from ALG_Arg_A; a mode that
// loads nothing (0, 4, 22 and above) keeps the register. A bad address or conversion
// raises Fault, which ends the run with the error stop; the register keeps its value.
void fALGORITM_FUNC_A(AlgRun& run, int16_t mode);

// Operand B by its mode (0..31 and above): loads ALG_Value_B from ALG_Arg_B. Mode 27
// changes a set-point lock and loads nothing; modes 28 and 29 also write the number of
// the set-point found into own set-point ALG_SP_Target + 1. A failure raises Fault
// before anything is loaded or written.
void fALGORITM_FUNC_B(AlgRun& run, int16_t mode);

// Condition between ALG_Value_A and ALG_Value_B: calls fALGORITM_DIJA once with the
// branch it selects (codes 11 and above call nothing). Code 0 with operand A mode 4 is
// the timer condition, code 6 with operand A mode 21 the edge condition.
void FUNC_ALGORITM(AlgRun& run, int16_t cond);

// Block named by an operand argument: a / 16 + 1, which must be 1..100.
int algArgBlock(long long a);
// Output k of block n as ALGORITM operands address it: an A_I block through
// ALG_AI_Cell(k & 15), any other type through Type_OUT_Cell(k, type), k 0..8.
float& algBlockOutput(AlgRun& run, int n, int k);
// Set-point k of block n: cell Type_SP_Cell(type) + k of the block.
float& algBlockSetPoint(AlgRun& run, int n, int k);
// Cell `offset` of block n (0..10000 overall).
float& algBlockCell(AlgRun& run, int n, long long offset);

// Set-point lock n (0..127): bit n & 7 of ALG_Flag_Mem byte 902 + n / 8.
bool algLock(const AlgState& st, int n);
void setAlgLock(AlgState& st, int n, bool on);

// Single-precision result of one operation; infinity or NaN raises Fault(Overflow).
float algChecked(float v);

} // namespace tolmar
