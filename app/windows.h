#pragma once
#include <QString>
#include <QStringList>

namespace tolmar {

class WindowRegistry;

// The secondary windows, in the order the main window unloads them when the program ends.
const QStringList& exitUnloadOrder();
// A secondary window's caption (empty for an unknown name).
QString windowCaption(const QString& name);

// Registers every secondary window (each an empty window with its caption until its own
// class replaces it).
void registerStandardWindows(WindowRegistry& registry);

} // namespace tolmar
