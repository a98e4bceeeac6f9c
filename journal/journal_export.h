#pragma once
#include "model/block_model.h"
#include "model/journal_tables.h"
#include "platform/workbook.h"
#include "platform/xlsx_writer.h"

#include <QDateTime>

namespace tolmar {

// Last row of the journal sheet: 2 + the active alarms of the page's 32 records.
int journalSheetLastRow(const JournalTables& journal);

// Lays the page held out on a sheet: the title, the header row and one row for each
// active alarm, the record's stamp (blue when valid, grey when not) in the first of its
// rows, the alarm text beside it and column C left for comments.
void fillJournalSheet(Sheet& sheet, const JournalTables& journal, const BlockModel& blocks);

// The export of the journal window: a new workbook with the page and its page setup,
// written to "Журнал <date time>.xlsx" in the current folder and opened with the desktop's
// spreadsheet program. The path, or the failure, is shown in a message. Changes nothing.
SavedWorkbook exportJournalPage(const JournalTables& journal, const BlockModel& blocks, Reporter& reporter,
                                const QDateTime& when = QDateTime::currentDateTime());

} // namespace tolmar
