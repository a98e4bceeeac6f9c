#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/paint_target.h"

namespace tolmar {

// The report graph's empty frame for the trend window's group and page: the chart's
// header, time mark, grid and axes, the trend block's title and the pen names, with the
// blue digits 8..0 in place of a scale. Fixes GRAFIK_Zero_Y. Draws over what is there.
void drawReportGraphFrame(PaintTarget& surface, TrendTables& trends, const BlockModel& blocks);

} // namespace tolmar
