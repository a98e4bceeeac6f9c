/*
 * Turns the numbers of a step record into an operand's mode and argument and into a next position.
 */
#include "emulator/alg/alg_record.h"
#include "model/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolmar {

namespace alg_record_detail {

void throwNegativePosition(long long pos)
{
    throw Fault(Fault::Kind::Index, "Step position " + std::to_string(pos) + " is negative");
}

} // namespace alg_record_detail

void splitOperand(double head, double low, uint8_t& mode, int32_t& arg)
{
    const int32_t h = toInt32(head);
    mode = toByte(h / 8); // truncates toward zero
    // Example: head 21 gives mode 2 and argument 5 * 256 + low, since 21 / 8 = 2 and 21 & 7 = 5.
    arg = toInt32(static_cast<double>(h & 7) * 256.0 + low);
}

// High 1 and low 44 give position 300.
int16_t algNextPosition(double high, double low) { return toInt16(high * 256.0 + low); }

} // namespace tolmar
