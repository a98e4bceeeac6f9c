#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/workbook.h"
#include "platform/xlsx_writer.h"

#include <QDateTime>
#include <QString>

namespace tolmar {

// Lays the shown trend page out on a sheet: the title, the header row, the names of the
// group's four pens in their colours, the time stamps (and running seconds on an
// elapsed-seconds page) and the 480 values of each pen rounded to three decimals.
void fillTrendSheet(Sheet& sheet, const TrendTables& trends, const BlockModel& blocks);

// A pen value as the sheet shows it: rounded to three decimals, halves up.
double trendSheetValue(float v);

// The text the sheet's column A shows for stamp k (0..7): the page's date, seven blanks
// and the stamp's label.
QString trendStampCell(const QString& timeStr, int k);

// The export of the trend window: a new workbook with the page and its page setup,
// written to "Графік <date time>.xlsx" in the current folder and opened with the desktop's
// spreadsheet program. The path, or the failure, is shown in a message. Changes nothing.
SavedWorkbook exportTrendPage(const TrendTables& trends, const BlockModel& blocks, Reporter& reporter,
                              const QDateTime& when = QDateTime::currentDateTime());

} // namespace tolmar
