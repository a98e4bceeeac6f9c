#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/print_target.h"
#include "trends/trend_chart.h"

namespace tolmar {

// Prints the shown trend page on one landscape sheet, in twips at 25 a chart pixel:
// header, grid, axes, title, pen names, Y scale, time stamps and date, then the pen
// lines from a print pass of `chart`, which leaves the window as it is.
// A printer failure at any step ends the job there with an end of document (what was
// drawn prints) and leaves the print pass flag clear. The trend page is not changed.
// Returns false when the printer failed.
bool printTrendPage(PrintTarget& printer, TrendChart& chart, TrendTables& trends, const BlockModel& blocks);

} // namespace tolmar
