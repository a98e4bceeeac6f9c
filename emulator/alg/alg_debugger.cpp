/*
 * Debugger commands that release the pause hold and walk the breakpoint through the recorded
 * trace, entries 1..500, where a zero entry ends it.
 */
#include "emulator/alg/alg_debugger.h"

namespace tolmar {

namespace {

constexpr int kLastEntry = 500;

} // namespace

void algPauseClicked(AlgState& st) { st.ALG_Pause = 0; }

void algStepForward(AlgState& st, AlgBreakpoint& brk)
{
    int index = st.ALG_Trace_Index + 1;
    if (index < 0 || index > kLastEntry)
        index = 1;
    st.ALG_Trace_Index = static_cast<int16_t>(index);
    st.ALG_Pause = 0;
    const int16_t step = st.ALG_Trace(index);
    // The text is the stored step plus one, so a stored 4 shows "5".
    brk.PAUSE = QString::number(step + 1);
    if (step == 0)
        st.ALG_Trace_Index = 1;
}

void algCycleRestart(AlgState& st) { st.ALG_Trace_Index = 0; }

void algDebuggerUnloaded(AlgBreakpoint& brk) { brk = AlgBreakpoint{}; }

} // namespace tolmar
