#include "emulator/ui/alg_windows.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"

namespace tolmar {

void registerAlgWindows(WindowRegistry& registry, AlgState& state, AlgBreakpoint& breakpoint)
{
    registry.add(QStringLiteral("ALGORITM_Step"), [&state] { return std::make_unique<ALGORITM_Step>(state); });
    registry.add(QStringLiteral("Debug_ALG"),
                 [&state, &breakpoint] { return std::make_unique<Debug_ALG>(state, breakpoint); });
}

void refreshAlgTraceWindow(const WindowRegistry& registry)
{
    if (Form* w = registry.find(QStringLiteral("ALGORITM_Step")); w && w->isVisible())
        w->update();
}

} // namespace tolmar
