#pragma once
#include <QString>

namespace tolmar {

// A name from a project file taken relative to the current folder: the current folder
// followed directly by the name (which carries its own leading separator), with every
// "\" read as "/".
QString projectPath(const QString& name);

} // namespace tolmar
