#pragma once
#include "model/block_model.h"
#include "model/journal_tables.h"
#include "platform/print_target.h"

namespace tolmar {

// Prints the page held on one portrait copy in twips: the heading "Журнал подій" with the
// page number, then every record with active alarms, its stamp (black when valid, grey
// when not) on the line of its first alarm and one alarm text a line. A record starts a
// new page when more than 60 lines stand above it, and is never split. A printer failure
// ends the job there with an end of document (what was drawn prints). Returns false when
// the printer failed. The page is not changed.
bool printJournalPage(PrintTarget& printer, const JournalTables& journal, const BlockModel& blocks);

} // namespace tolmar
