#pragma once
#include <cstdint>

namespace tolmar {

// Conversions as the controller's language did them: round halves to even,
// then check the range; overflow, NaN and infinity raise Fault(Overflow).
double roundHalfEven(double v);
uint8_t toByte(double v);
int16_t toInt16(double v);
int32_t toInt32(double v);
float toSingle(double v);

} // namespace tolmar
