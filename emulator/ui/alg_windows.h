#pragma once

namespace tolmar {

class ALGORITM_Step;

// After a scan: repaints the trace window when it is on the screen. Costs nothing while
// the window is hidden or not loaded (null).
void refreshAlgTraceWindow(ALGORITM_Step* window);

} // namespace tolmar
