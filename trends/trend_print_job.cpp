/*
 * Runs the trend page print on a Printer built from the caption and reporter; printTrendPage draws
 * the page and ends the document.
 */
#include "trends/trend_print_job.h"

#include "platform/printer.h"
#include "trends/trend_print.h"

namespace tolmar {

bool printTrendPageOnPrinter(TrendChart& chart, TrendTables& trends, const BlockModel& blocks, const QString& caption,
                             Reporter& reporter)
{
    Printer printer(caption, reporter);
    return printTrendPage(printer, chart, trends, blocks);
}

} // namespace tolmar
