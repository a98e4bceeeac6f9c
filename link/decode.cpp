/*
 * Turns a controller word into a float, replacing infinities and NaNs with the largest finite
 * float of the same sign.
 */
#include "link/decode.h"

#include <bit>
#include <limits>

namespace tolmar {

float Decode_FLOAT(int32_t word)
{
    const auto bits = std::bit_cast<uint32_t>(word);
    if ((bits & 0x7F800000u) == 0x7F800000u) {
        const float largest = std::numeric_limits<float>::max();
        return (bits & 0x80000000u) ? -largest : largest;
    }
    return std::bit_cast<float>(bits);
}

} // namespace tolmar
