/*
 * Builds a path by putting the current folder before a project-file name and turning backslashes
 * into slashes.
 */
#include "project/project_path.h"

#include <QDir>

namespace tolmar {

QString projectPath(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::currentPath() + n;
}

} // namespace tolmar
