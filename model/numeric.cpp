#include "numeric.h"
#include "fault.h"

#include <cmath>
#include <limits>
#include <string>

namespace tolmar {

double roundHalfEven(double v)
{
    return std::nearbyint(v); // default rounding mode is to nearest, ties to even
}

namespace {
double checkedWhole(double v, double lo, double hi, const char* typeName)
{
    if (!std::isfinite(v))
        throw Fault(Fault::Kind::Overflow, std::string("Overflow: not a number for ") + typeName);
    const double r = roundHalfEven(v);
    if (r < lo || r > hi)
        throw Fault(Fault::Kind::Overflow,
                    std::string("Overflow: ") + std::to_string(v) + " does not fit " + typeName);
    return r;
}
} // namespace

uint8_t toByte(double v) { return static_cast<uint8_t>(checkedWhole(v, 0, 255, "Byte")); }

int16_t toInt16(double v) { return static_cast<int16_t>(checkedWhole(v, -32768, 32767, "Integer")); }

int32_t toInt32(double v)
{
    return static_cast<int32_t>(checkedWhole(v, -2147483648.0, 2147483647.0, "Long"));
}

float toSingle(double v)
{
    if (std::isnan(v))
        throw Fault(Fault::Kind::Overflow, "Overflow: not a number for Single");
    if (std::isinf(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Fault(Fault::Kind::Overflow, "Overflow: " + std::to_string(v) + " does not fit Single");
    return static_cast<float>(v);
}

} // namespace tolmar
