#pragma once
#include "link/link_settings.h"
#include "model/project_tables.h"
#include "platform/file_outcome.h"
#include "platform/text_file.h"

namespace tolmar {

// The report settings file ("*.rep"): a header line, Num_COM, Num_Net, REPORT_Round,
// REPORT_Signal, then REPORT_Names 0..16, one line each.
constexpr int kReportFileLines = 22;
extern const QString kReportFileHeader;
// File dialogs' filter.
extern const QString kReportFileFilter;

// The report title a file gives: its name after the last "\" or "/", without its last
// four characters; empty when fewer are left.
QString reportTitle(const QString& path);

void writeReportFile(const ProjectTables& project, const LinkSettings& link, TextFileWriter& out);

// Reads a settings file from `in`. Only a complete file with whole numbers, a rounding
// of 0..3 (its sign dropped) and a signal of -1..32 changes anything: then Num_COM,
// REPORT_Round, REPORT_Signal and the title (REPORT_Names 0, from `path`) are stored.
// The controller number and the names in the file are not taken. A refused file names
// the line that is wrong or missing.
FileOutcome readReportFile(TextLineReader& in, const QString& path, ProjectTables& project, LinkSettings& link);

// The window's commands on a chosen file; not ok when nothing was read or written.
FileOutcome loadReportFile(const QString& path, ProjectTables& project, LinkSettings& link);
FileOutcome saveReportFile(const QString& path, const ProjectTables& project, const LinkSettings& link);

// The mimic refresh saw text-signal item `item` of the shown screen show its ON text.
void noteReportSignal(ProjectTables& project, int item);

} // namespace tolmar
