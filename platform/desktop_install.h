#pragma once
#include "platform/desktop.h"

namespace tolmar {

// Makes the desktop's default applications open documents and the system beep sound.
void installDesktopServices();

} // namespace tolmar
