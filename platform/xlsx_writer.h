#pragma once
#include "platform/reporter.h"
#include "platform/workbook.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tolmar {

// Writes the workbook as an .xlsx file at `path`. Returns an empty string, or what went wrong.
QString writeXlsx(const Workbook& book, const QString& path);

// The writer itself (libxlsxwriter), in a module loaded on first use.
class XlsxModule {
public:
    virtual QString write(const Workbook& book, const QString& path) const = 0;

protected:
    ~XlsxModule() = default;
};

// The module; null when it cannot be loaded.
const XlsxModule* xlsxModule();

struct SavedWorkbook {
    QString path;    // the file written
    QString error;   // empty when it was written
    bool ok() const { return error.isEmpty(); }
};

// Writes the workbook to a new file "<stem>.xlsx" in the reporter's documentFolder() (another name
// when that one is taken; nothing is ever replaced and a failed write leaves no file)
// and opens it with the desktop's default application.
SavedWorkbook saveNewWorkbook(const Workbook& book, const QString& stem, Reporter& reporter);

// An export: a new workbook whose one sheet gets EXCEL_Page_Setup and then `fill`, saved
// as "<title> <date time>.xlsx" by saveNewWorkbook. The path, or the failure, is shown in
// a message.
SavedWorkbook exportNewWorkbook(const QString& title, const QDateTime& when, const std::function<void(Sheet&)>& fill,
                                Reporter& reporter);

} // namespace tolmar
