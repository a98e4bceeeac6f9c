#pragma once
#include "model/catalogue_tables.h"
#include "model/journal_tables.h"
#include "platform/file_outcome.h"
#include "platform/text_file.h"

#include <QString>

namespace tolmar {

// The journal page file ("*.jur"): line 1 the page + 1, line 2 a title, then the 330
// page bytes in JURNAL_Order's order.
constexpr int kJournalFileLines = 332;
QString journalFileTitle();

void writeJournalFile(const JournalTables& j, const CatalogueTables& c, TextFileWriter& out);
// Saves through a temporary file: a failure leaves an existing file as it was.
FileOutcome saveJournalFile(const QString& path, const JournalTables& j, const CatalogueTables& c);

// Reads the 332 lines (more are ignored) and checks every one before anything is
// stored; then sets JURNAL_Page (line 1 - 1) and the page bytes. On a failure nothing
// changes and the message names the first bad line. Decoding is the caller's.
FileOutcome readJournalFile(TextLineReader& in, JournalTables& j, const CatalogueTables& c);
FileOutcome loadJournalFile(const QString& path, JournalTables& j, const CatalogueTables& c);

} // namespace tolmar
