#pragma once

namespace tolmar {

class Config_SCADA;
class MimicScreens;
class OperatorKeys;

// Gives the main window its operator keys: the press and release of the shown screen's
// operator controls (any mouse button), the repeat by Timer_Key_Pause, and the release of
// a held key whose release cannot come: on a tab change, when the main window is disabled,
// when the application loses focus, or when the control goes away.
OperatorKeys& installOperatorKeys(Config_SCADA& window, MimicScreens& screens);

// The window's operator keys, or null before they are installed.
OperatorKeys* operatorKeysOf(Config_SCADA& window);

} // namespace tolmar
