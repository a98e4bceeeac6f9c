#pragma once
#include "platform/message_sink.h"

namespace tolmar {

// Makes OK-only message boxes (non-blocking, application-modal) the default sink.
void installMessageBoxes();

} // namespace tolmar
