#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Block computations, one family per file under emulator/blocks/.
// The scan's dispatch table (emulator/dispatch.cpp) names each one against its Type_Code.

} // namespace tolmar
