#pragma once
#include "model/alg_state.h"

namespace tolmar {

class WindowRegistry;

// Registers ALGORITM_Step and Debug_ALG over the shared step-program state and the
// debugger's breakpoint settings (both outlive the registry).
void registerAlgWindows(WindowRegistry& registry, AlgState& state, AlgBreakpoint& breakpoint);

// After a scan: repaints the trace window when it is on the screen. Loads nothing and
// costs nothing while the window is hidden or not loaded.
void refreshAlgTraceWindow(const WindowRegistry& registry);

} // namespace tolmar
