#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "trends/trend_chart.h"

#include <QString>

namespace tolmar {

// "Друк" of the trend window: the shown page on the default printer, or, when none is
// set up, a PDF named after `caption` in the current folder, opened on the desktop.
// A failure ends the job quietly. Returns false when the printer failed.
bool printTrendPageOnPrinter(TrendChart& chart, TrendTables& trends, const BlockModel& blocks, const QString& caption,
                             Reporter& reporter);

} // namespace tolmar
