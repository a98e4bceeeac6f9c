#pragma once

namespace tolmar {

class Config_SCADA;

// Replaces, in the main window's registry, the empty windows that its commands drive
// (project settings, trend, journal, report, report form, block inspector, plant
// simulator) with their own classes; those that disable the main window enable it again
// when they unload. A window class of the main window is added here, as one row.
void registerCommandWindows(Config_SCADA& main);

} // namespace tolmar
