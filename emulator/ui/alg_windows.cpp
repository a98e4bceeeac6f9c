/*
 * Repaints the step trace window only when it exists and is visible.
 */
#include "emulator/ui/alg_windows.h"
#include "emulator/ui/algoritm_step.h"

namespace tolmar {

void refreshAlgTraceWindow(ALGORITM_Step* window)
{
    if (window && window->isVisible())
        window->update();
}

} // namespace tolmar
