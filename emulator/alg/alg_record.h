#pragma once
#include "model/block_model.h"
#include "model/number_text.h"
#include "model/numeric.h"

#include <QStringView>
#include <cstdint>

namespace tolmar {

namespace alg_record_detail {
[[noreturn]] void throwNegativePosition(long long pos);
} // namespace alg_record_detail

// The number a text starts with (blanks before it skipped; sign, digits, fraction,
// exponent); 0 for a text that starts with none.
inline double recordNumber(QStringView text) { return leadingNumber(text, kStepRecordReading); }

// Entry k of the step record at position pos of ALG block b, read by its leading number.
// A negative position or an entry outside Block_Text raises Fault(Index).
inline double algEntry(const BlockModel& m, int b, long long pos, int k)
{
    if (pos < 0)
        alg_record_detail::throwNegativePosition(pos);
    return recordNumber(m.Block_Text(static_cast<long long>(m.Block_Text_Base(b)) + pos + k));
}

// toInt16(recordNumber(text)), without the double for a short whole number.
inline int16_t algEntryInt16(const QString& text)
{
    const std::int64_t whole = plainWholeNumber(text);
    return whole >= 0 && whole <= 32767 ? static_cast<int16_t>(whole) : toInt16(recordNumber(text));
}

// toInt16(algEntry(m, b, pos, k)), the same way.
inline int16_t algEntryInt16(const BlockModel& m, int b, long long pos, int k)
{
    if (pos < 0)
        alg_record_detail::throwNegativePosition(pos);
    return algEntryInt16(m.Block_Text(static_cast<long long>(m.Block_Text_Base(b)) + pos + k));
}

// Operand head (mode x 8 + argument bits 8..10) and argument low byte -> mode and argument.
void splitOperand(double head, double low, uint8_t& mode, int32_t& arg);

// Next position from its high and low byte, rounded into 16 bits.
int16_t algNextPosition(double high, double low);

} // namespace tolmar
