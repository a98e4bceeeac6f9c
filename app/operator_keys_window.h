#pragma once

namespace tolmar {

class Config_SCADA;
class MimicElements;
class OperatorKeys;

// Gives the main window its operator keys: the press and release of the shown screen's
// operator controls (any mouse button), the repeat by Timer_Key_Pause, and the release of
// a held key whose release cannot come: when the main window is disabled, when the
// application loses focus, or when the control goes away. The tab change, which also
// ends a hold, is the caller's to connect.
OperatorKeys& installOperatorKeys(Config_SCADA& window, MimicElements& elements);

} // namespace tolmar
