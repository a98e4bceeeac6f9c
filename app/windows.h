#pragma once
#include <QString>
#include <QStringList>

namespace tolmar {

class Config_SCADA;
class WindowRegistry;

// The secondary windows, in the order the main window unloads them when the program ends.
const QStringList& exitUnloadOrder();
// A secondary window's caption (empty for an unknown name).
QString windowCaption(const QString& name);

// Registers every secondary window (each an empty window with its caption until its own
// class replaces it).
void registerStandardWindows(WindowRegistry& registry);

// Replaces, in the main window's registry, the empty windows that its commands drive
// (project settings, trend, journal, report, report form, plant simulator) with their own
// classes; those that disable the main window enable it again when they unload.
void registerCommandWindows(Config_SCADA& main);

} // namespace tolmar
