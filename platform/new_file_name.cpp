/*
 * Builds a file-name stem from a title and a timestamp, replacing slashes, backslashes and control
 * characters with "_". It then moves a file into a folder under the first free name: the plain
 * name, then " (2)", " (3)" and so on, for up to 1000 tries.
 */
#include "platform/new_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolmar {

QString documentStem(const QString& title, const QDateTime& when)
{
    QString stem = title + QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    for (QChar& c : stem)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return stem;
}

QString moveToNewName(const QString& source, const QString& folder, const QString& stem, const QString& extension)
{
    const QDir dir(folder);
    constexpr int maxTries = 1000;
    for (int n = 1; n <= maxTries; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1.%2").arg(stem, extension)
                                    : QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(extension);
        const QString target = dir.absoluteFilePath(name);
        if (QFileInfo::exists(target))
            continue;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(source, target)) {
            // A temporary file is private to its owner; the document is not.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);
            return target;
        }
        // The rename failed, yet no file holds the name, so the failure has another cause and
        // higher numbers would not help. If a file appeared there meanwhile, the next number is
        // tried.
        if (!QFileInfo::exists(target))
            return QString();
    }
    return QString();
}

} // namespace tolmar
