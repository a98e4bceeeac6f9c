#pragma once
#include "emulator/alg/alg_run_context.h"

#include <QString>

namespace tolmar {

// Text of the error stop at the step numbered stepNo (shown as stepNo + 1).
QString algStopMessage(int stepNo);

// Runs the program of block run.block from its first step (nothing while ALG_Pause is
// set). A Fault inside the run ends it at that step with the error stop: the message
// goes to run.ctx.requestStop and the end-of-run work is done.
void runAlg(AlgRun& run);

// The scan's computation of an ALG block: runAlg with the context's state and breakpoint
// and the standard set-point functions. Without ctx.alg it raises Fault.
void computeAlg(ScanContext& ctx, int block);

} // namespace tolmar
