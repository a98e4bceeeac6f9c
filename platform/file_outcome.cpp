/*
 * Builds the FileOutcome values that describe a failed read or write of a data file. Each value
 * carries its message for the user and a critical icon. reportFileOutcome shows that message
 * through a Reporter.
 */
#include "platform/file_outcome.h"

namespace tolmar {

namespace {

QString fileError(const QString& kind)
{
    return QStringLiteral("Помилка файлу ") + kind + QStringLiteral("!!! ");
}

} // namespace

FileOutcome FileOutcome::badLine(const QString& kind, int line)
{
    // The line number goes both into the text and into failedLine, so callers can also point at
    // that line.
    return {false, fileError(kind) + QStringLiteral("Рядок ") + QString::number(line), MsgIcon::Critical, line};
}

FileOutcome FileOutcome::badLine(const QString& kind, const QString& path, int line, const QString& reason)
{
    return {false, QStringLiteral("Помилка у файлі %1\n%2\nрядок %3: %4").arg(kind, path, QString::number(line), reason),
            MsgIcon::Critical, line};
}

FileOutcome FileOutcome::unreadable(const QString& kind, const QString& path, const QString& reason)
{
    return refused(QStringLiteral("Помилка читання файлу %1\n%2\n%3").arg(kind, path, reason));
}

FileOutcome FileOutcome::notOpened(const QString& kind)
{
    return refused(fileError(kind) + QStringLiteral("Файл не відкривається"));
}

FileOutcome FileOutcome::locked()
{
    return refused(QStringLiteral("Файл заблоковано!!!"));
}

void reportFileOutcome(Reporter& reporter, const FileOutcome& outcome)
{
    // done() carries an empty message, so a successful outcome shows nothing.
    if (!outcome.message.isEmpty())
        reporter.showMessage(outcome.message, outcome.icon);
}

} // namespace tolmar
