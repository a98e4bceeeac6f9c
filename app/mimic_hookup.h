#pragma once

namespace tolmar {

class Config_SCADA;
class MimicScreens;

// Gives the main window its mimic-screen handlers: the tab change (in place of the one
// the open-project command set), the tab control's double click, the set-point and
// controller-number dialogs (registered with the window registry, the latter unloaded
// when the main window goes) and the element click entry point. Call once, after the
// open-project command is installed.
MimicScreens& installMimic(Config_SCADA& window);

// The window's mimic handlers, or null before they are installed.
MimicScreens* mimicScreensOf(Config_SCADA& window);

// The show command of the mimic screens ("&SCADA", toolbar button 4, block-map icon 1).
void showMimicScreens(Config_SCADA& window);

} // namespace tolmar
