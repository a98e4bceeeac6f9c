#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace tolmar {

struct AppState;
class WindowRegistry;

// The secondary windows, in the order the main window unloads them when the program ends.
const QStringList& exitUnloadOrder();
// A secondary window's caption (empty for an unknown name).
QString windowCaption(const QString& name);

// Registers every secondary window (each an empty window with its caption until its own
// class replaces it).
void registerStandardWindows(WindowRegistry& registry);

// Replaces the empty windows that the main window's commands drive (trend, journal,
// report, report form, plant simulator) with their own classes; those enable
// `mainWindow` again when they unload.
void registerCommandWindows(WindowRegistry& registry, AppState& state, QWidget& mainWindow);

} // namespace tolmar
