/*
 * Writes a Workbook to a new .xlsx file in the reporter's document folder, through a writer module
 * that is loaded once, on first use. saveNewWorkbook writes into a hidden temporary file and only
 * then moves it to a free name. exportNewWorkbook builds and fills the workbook, catches its
 * faults and reports the outcome in a message.
 */
#include "platform/xlsx_writer.h"

#include "link/program_module.h"
#include "model/fault.h"
#include "platform/reporter.h"
#include "platform/new_file_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>
#include <new>

namespace tolmar {

QString writeXlsx(const Workbook& book, const QString& path)
{
    const XlsxModule* module = xlsxModule();
    // With no module the write fails with a message naming the path, so callers treat it like any
    // other write error.
    return module ? module->write(book, path) : QStringLiteral("%1: the workbook writer is not installed").arg(path);
}

const XlsxModule* xlsxModule()
{
    // The function-local static loads the module on the first call only; a null result is kept as
    // well, so a missing module is not tried again.
    static const XlsxModule* const module = programModule<XlsxModule>("tolmar_xlsx", "tolmar_xlsx");
    return module;
}

SavedWorkbook saveNewWorkbook(const Workbook& book, const QString& stem, Reporter& reporter)
{
    SavedWorkbook saved;
    const QString folder = reporter.documentFolder();
    QTemporaryFile temp(QDir(folder).filePath(QStringLiteral(".tolmar-XXXXXX.xlsx")));
    if (!temp.open()) {
        saved.path = QDir(folder).filePath(stem + QStringLiteral(".xlsx"));
        saved.error = temp.errorString();
        return saved;
    }
    // Closed so the module can open the path itself. The QTemporaryFile still owns the name and
    // deletes the file when it goes out of scope, which is what removes a failed write.
    temp.close();
    saved.error = writeXlsx(book, temp.fileName());
    if (saved.ok()) {
        saved.path = moveToNewName(temp.fileName(), folder, stem, QStringLiteral("xlsx"));
        if (saved.path.isEmpty()) {
            saved.path = QDir(folder).filePath(stem + QStringLiteral(".xlsx"));
            saved.error = QStringLiteral("cannot name %1").arg(saved.path);
        }
    } else {
        saved.path = QDir(folder).filePath(stem + QStringLiteral(".xlsx"));
    }
    if (saved.ok())
        reporter.openDocument(saved.path);
    return saved;
}

SavedWorkbook exportNewWorkbook(const QString& title, const QDateTime& when, const std::function<void(Sheet&)>& fill,
                                Reporter& reporter)
{
    const QString stem = documentStem(title, when);
    SavedWorkbook saved;
    try {
        Workbook book;
        EXCEL_Page_Setup(book.activeSheet());
        fill(book.activeSheet());
        saved = saveNewWorkbook(book, stem, reporter);
    } catch (const Fault& f) {
        saved.error = QString::fromUtf8(f.what());
    } catch (const std::bad_alloc&) {
        saved.error = QStringLiteral("out of memory");
    }
    // An exception thrown before saveNewWorkbook returns leaves path empty; the intended name
    // fills it so the message still names the file.
    if (saved.path.isEmpty())
        saved.path = QDir(reporter.documentFolder()).filePath(stem + QStringLiteral(".xlsx"));
    if (saved.ok())
        reporter.showMessage(QStringLiteral("Файл Excel: ") + saved.path, MsgIcon::Information);
    else
        reporter.showMessage(QStringLiteral("Помилка запису файла Excel!!! ") + saved.path, MsgIcon::Critical);
    return saved;
}

} // namespace tolmar
