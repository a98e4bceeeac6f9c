#pragma once
#include "emulator/scan.h"
#include "model/plant_tables.h"

#include <functional>

namespace tolmar {

// One simulation tick: the scan, then the plant step, then `refresh` (the mimic refresh).
// - A fault in the scan or the plant step ends the tick there (nothing after it runs) and
//   its message is the one returned.
// - A stop that a computation requested (the step program's error stop) lets the scan, the
//   plant step and the refresh finish; its message is returned when no fault followed.
// When the result says stopped, the caller switches MICRO_START off, shows START, then
// shows result.message.
StopResult simulationTick(ScanContext& ctx, PlantTables& plant, const std::function<void()>& refresh);

} // namespace tolmar
