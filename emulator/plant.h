#pragma once
#include "emulator/scan.h"
#include "model/block_model.h"
#include "model/plant_tables.h"

namespace tolmar {

// Column meanings of SIM_Table.
namespace sim_col {
constexpr int aoBlock = 1, aoOutput = 2;
constexpr int doUpBlock = 3, doUpOutput = 4, doDownBlock = 5, doDownOutput = 6;
constexpr int step = 7, decay = 8, minimum = 9, maximum = 10;
constexpr int aiBlock = 11, aiInput = 12, diBlock = 13, diInput = 14;
constexpr int window1On = 15, window1Off = 16, window2On = 17, window2Off = 18;
} // namespace sim_col

// Text shown when plant row `row` addresses a block or cell that does not exist.
QString plantFaultMessage(int row);

// One step of the plant simulator over rows 1..32: drives the A_I and D_I cells
// from the A_O and D_O outputs. A row addressing a block outside 0..100 or a cell
// outside the memory stops the step at that row (earlier rows keep their effect).
StopResult plantStep(BlockModel& model, PlantTables& plant);

} // namespace tolmar
