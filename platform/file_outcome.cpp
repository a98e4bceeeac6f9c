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
    return {false, fileError(kind) + QStringLiteral("Рядок ") + QString::number(line), MsgIcon::Critical, line};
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
    if (!outcome.message.isEmpty())
        reporter.showMessage(outcome.message, outcome.icon);
}

} // namespace tolmar
