/*
 * Chains the scan, the plant step and the refresh, and returns early on the first fault.
 */
#include "emulator/tick.h"
#include "emulator/plant.h"

namespace tolmar {

StopResult simulationTick(ScanContext& ctx, PlantTables& plant, const std::function<void()>& refresh)
{
    const StopResult scan = MICROCONTROLLER_START(ctx);
    if (scan.fault)
        return scan;
    const StopResult step = plantStep(ctx.model, plant);
    if (step.fault)
        return step;
    if (refresh)
        refresh();
    // Carries any stop that a computation requested during the scan.
    return scan;
}

} // namespace tolmar
