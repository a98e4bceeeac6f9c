#pragma once
#include <QDateTime>
#include <QString>

namespace tolmar {

// "<title> <date time>" as a file name stem: "/" and "\" become "_".
QString documentStem(const QString& title, const QDateTime& when);

// Moves `source` to "<folder>/<stem>.<extension>", or to "<stem> (2).<extension>",
// "<stem> (3).<extension>", … whichever is free first; an existing file is never
// replaced. The file becomes readable by all (rw-r--r--). Returns the new path, or an empty string when the move failed.
QString moveToNewName(const QString& source, const QString& folder, const QString& stem, const QString& extension);

} // namespace tolmar
