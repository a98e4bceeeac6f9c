#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// Computation of a block type, or nullptr for types that compute nothing.
BlockComputation computationFor(int typeCode);

} // namespace tolmar
