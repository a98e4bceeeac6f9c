#pragma once
#include "model/block_model.h"

#include <QStringView>
#include <cstdint>

namespace tolmar {

// The number a text starts with (blanks before it skipped; sign, digits, fraction,
// exponent); 0 for a text that starts with none.
double recordNumber(QStringView text);

// Entry k of the step record at position pos of ALG block b, read by its leading number.
// A negative position or an entry outside Block_Text raises Fault(Index).
double algEntry(const BlockModel& m, int b, long long pos, int k);

// Operand head (mode x 8 + argument bits 8..10) and argument low byte -> mode and argument.
void splitOperand(double head, double low, uint8_t& mode, int32_t& arg);

// Next position from its high and low byte, rounded into 16 bits.
int16_t algNextPosition(double high, double low);

} // namespace tolmar
