#pragma once
#include <cstdint>

namespace tolmar {

// The controller's 32-bit word as an IEEE-754 single. A word whose exponent bits
// are all ones (infinity, NaN) gives the largest finite single with its sign.
float Decode_FLOAT(int32_t word);

} // namespace tolmar
