/*
 * Turns what a file dialog returned into a request's answer, and handles the pipe-separated filter
 * strings. qtFileFilter rewrites a filter for Qt's dialogs, filterExtension picks the extension a
 * saved name gets, and withExtension adds it. fileAnswer ties these together and, for an open,
 * changes the process's current folder.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace tolmar {

OpenFileResult fileAnswer(FilePurpose purpose, const OpenFileRequest& request, const QString& chosen)
{
    OpenFileResult r;
    if (chosen.isEmpty()) {
        // An empty choice is a cancel; with CancelMode::EmptyName the result is neither failed nor
        // named.
        r.failed = request.cancel == CancelMode::Failure;
        return r;
    }
    const QString name = purpose == FilePurpose::Save ? withExtension(chosen, filterExtension(request.filter)) : chosen;
    const QFileInfo info(name);
    r.fileName = info.absoluteFilePath();
    if (purpose == FilePurpose::Open)
        QDir::setCurrent(info.absolutePath());
    return r;
}

QString filterExtension(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return QString();
    // Only the first pattern of the first pair counts: "pic|*.BMP;*.png" gives "BMP", while "*.*"
    // does not match and gives an empty extension.
    const QString first = parts[1].split(QLatin1Char(';')).first().trimmed();
    const QRegularExpressionMatch m = pattern.match(first);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString withExtension(const QString& name, const QString& extension)
{
    if (name.isEmpty() || extension.isEmpty())
        return name;
    const QString dotted = QLatin1Char('.') + extension;
    if (name.endsWith(dotted, Qt::CaseInsensitive))
        return name;
    // "name." takes the extension after its own dot.
    return name.endsWith(QLatin1Char('.')) ? name + extension : name + dotted;
}

void enterFolderOf(const QString& file)
{
    QDir::setCurrent(QFileInfo(file).absolutePath());
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, so a trailing description with no pattern is dropped: "a|*.x|b"
    // gives "a (*.x)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates patterns with spaces, so "*.a;*.b" becomes "*.a *.b".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace tolmar
