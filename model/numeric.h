#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace tolmar {

// Conversions as the controller's language did them: round halves to even,
// then check the range; overflow, NaN and infinity raise Fault(Overflow).
// The checks pass inline; only a failing conversion calls out to build its fault.

namespace numeric_detail {

[[noreturn]] void throwWholeFault(double v, const char* typeName);
[[noreturn]] void throwSingleFault(double v);

// Nearest whole number, halves to even, in the default rounding mode: adding and
// taking away 2^52 leaves no fraction bits. Larger magnitudes are whole already.
inline double nearestEven(double v)
{
    constexpr double k2p52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < k2p52))
        return v; // whole, infinite or NaN
    return std::copysign((a + k2p52) - k2p52, v);
}

inline double checkedWhole(double v, double lo, double hi, const char* typeName)
{
    const double r = nearestEven(v);
    if (!(r >= lo && r <= hi)) // NaN fails too
        throwWholeFault(v, typeName);
    return r;
}

} // namespace numeric_detail

inline double roundHalfEven(double v) { return numeric_detail::nearestEven(v); }

inline uint8_t toByte(double v)
{
    return static_cast<uint8_t>(numeric_detail::checkedWhole(v, 0, 255, "Byte"));
}

inline int16_t toInt16(double v)
{
    return static_cast<int16_t>(numeric_detail::checkedWhole(v, -32768, 32767, "Integer"));
}

inline int32_t toInt32(double v)
{
    return static_cast<int32_t>(numeric_detail::checkedWhole(v, -2147483648.0, 2147483647.0, "Long"));
}

inline float toSingle(double v)
{
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) // NaN fails too
        numeric_detail::throwSingleFault(v);
    return static_cast<float>(v);
}

} // namespace tolmar
