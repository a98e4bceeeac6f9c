#pragma once
#include "platform/reporter.h"

#include <QString>

namespace tolmar {

// How the read or the save of a data file ended. A refused file carries the message its
// window shows (with the icon); a file read line by line names the first line that failed.
struct FileOutcome {
    bool ok = false;
    QString message; // for the user, shown when not empty
    MsgIcon icon = MsgIcon::Critical;
    int failedLine = 0; // 0 when no line is to blame

    static FileOutcome done() { return {true, QString(), MsgIcon::None, 0}; }
    // "Помилка файлу <kind>!!! Рядок <line>"; `kind` names the file ("журналу", "звіту", ...).
    static FileOutcome badLine(const QString& kind, int line);
    // "Помилка у файлі <kind>\n<path>\nрядок <line>: <reason>": a file whose reader says
    // why the line failed.
    static FileOutcome badLine(const QString& kind, const QString& path, int line, const QString& reason);
    // "Помилка читання файлу <kind>\n<path>\n<reason>": a file that could not be read.
    static FileOutcome unreadable(const QString& kind, const QString& path, const QString& reason);
    // "Помилка файлу <kind>!!! Файл не відкривається"
    static FileOutcome notOpened(const QString& kind);
    // "Файл заблоковано!!!": the file could not be written.
    static FileOutcome locked();
    static FileOutcome refused(const QString& message, MsgIcon icon = MsgIcon::Critical)
    {
        return {false, message, icon, 0};
    }
};

// Shows the outcome's message, when it has one.
void reportFileOutcome(Reporter& reporter, const FileOutcome& outcome);

} // namespace tolmar
