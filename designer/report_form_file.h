#pragma once
#include "model/block_model.h"
#include "model/designer_tables.h"
#include "model/trend_tables.h"
#include "platform/file_outcome.h"
#include "platform/text_file.h"
#include "trends/trend_record.h"

#include <QString>

#include <memory>

namespace tolmar {

// The report form file ("*.ref"): every slot of every element kind, the graph with the
// trend page it shows, the date/time stamp and the table values, one value a line.

constexpr int kReportFormPlainLines = 5072; // with every text one line long

// One form as read, before anything of the page changes.
struct ReportForm {
    // The current tables with every field the file carries read over them.
    DesignerTables tables;
    TrendPageRecord trend;
    QString stampCaption; // the caption of Data_Time
};

// How the read ended, and the form read (none when the file was refused).
struct ReportFormRead : FileOutcome {
    std::unique_ptr<ReportForm> form;
};

// Reads a whole form from `in`. Fields the file does not carry are copied from `current`;
// the trend page's title and pen names are checked against block 98 of `blocks`.
ReportFormRead readReportForm(TextLineReader& in, const DesignerTables& current, const BlockModel& blocks);
// The same from a file; a file that cannot be read is refused with its own message.
ReportFormRead loadReportForm(const QString& path, const DesignerTables& current, const BlockModel& blocks);

// The base name a stored picture name stands for: the text after its last "\" or "/".
QString reportPictureBaseName(const QString& name);
// Where the picture of a stored name is looked up: the base name in the current folder;
// empty when the base name is empty, "." or "..".
QString reportPicturePath(const QString& name);

// A text slot whose text has a line after the first that is exactly the end mark, or -1.
int textWithEndMark(const DesignerTables& d);
// Every unset or empty parameter value becomes "8" x (digits + 1), used slots or not.
void fillParameterPlaceholders(DesignerTables& d);
// Appends the whole form. Line breaks inside one-line fields become blanks.
void writeReportForm(const DesignerTables& d, const QString& stampCaption, const TrendTables& trends,
                     const BlockModel& blocks, TextFileWriter& out);

// Refuses a text holding the end mark; otherwise fills the placeholders, writes the form
// to `path` and replaces the file only when all of it was written.
FileOutcome saveReportForm(const QString& path, DesignerTables& d, const QString& stampCaption,
                           const TrendTables& trends, const BlockModel& blocks);

} // namespace tolmar
