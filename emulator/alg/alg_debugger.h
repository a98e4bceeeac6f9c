#pragma once
#include "model/alg_state.h"

namespace tolmar {

// The debugger's commands on the shared state and its breakpoint settings.

// A click on "ПАУЗА" (ticking or unticking it): the programs run again from the next scan.
void algPauseClicked(AlgState& st);

// "КРОК+": the breakpoint moves to the next entry of the recorded trace and the hold is
// released. At the terminator (or past the table) the index restarts at 1, so the text
// shows "1" and the next click takes entry 2.
void algStepForward(AlgState& st, AlgBreakpoint& brk);

// "ЦИКЛ+": the next "КРОК+" takes entry 1 again; breakpoint and hold stay.
void algCycleRestart(AlgState& st);

// Closing the debugger: the settings return to unticked and "1". The hold, the trace and
// the index stay as they are.
void algDebuggerUnloaded(AlgBreakpoint& brk);

} // namespace tolmar
