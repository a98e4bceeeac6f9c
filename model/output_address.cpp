#include "output_address.h"

#include <string>

namespace tolmar {

namespace {

void checkOutput(int k, int hi, int type)
{
    if (k < 0 || k > hi)
        throw Fault(Fault::Kind::Index, "Output " + std::to_string(k) + " outside 0 to " + std::to_string(hi) +
                                            " for block type " + std::to_string(type));
}

int analogInputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    checkOutput(k, 15, A_I);
    return m.Block_Base(s) + c.Type_OUT_Cell(k % 8, A_I) + (k >= 8 ? 2 : 0);
}

int algOutputCell(const BlockModel& m, int s, int k)
{
    checkOutput(k, 31, ALG);
    return m.Block_Base(s) + 129 + k;
}

int tableOutputCell(const BlockModel& m, const Catalogue& c, int s, int t, int k)
{
    checkOutput(k, 8, t);
    return m.Block_Base(s) + c.Type_OUT_Cell(k, t);
}

} // namespace

std::optional<int> scanOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    switch (t) {
    case 0:
        return std::nullopt;
    case A_I:
        return analogInputCell(m, c, s, k);
    case ALG:
        return algOutputCell(m, s, k);
    case TOU:
        checkOutput(k, 255, TOU);
        return m.Block_Base(s) + k;
    default:
        return tableOutputCell(m, c, s, t, k);
    }
}

std::optional<int> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    switch (t) {
    case 0:
        return std::nullopt;
    case A_I:
        return analogInputCell(m, c, s, k);
    case ALG:
        return algOutputCell(m, s, k);
    default:
        return tableOutputCell(m, c, s, t, k);
    }
}

int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == A_I)
        return m.Block_Base(s) + c.ALG_AI_Cell(k & 15);
    return tableOutputCell(m, c, s, t, k);
}

float scanOutputValue(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const auto cell = scanOutputCell(m, c, s, k);
    return cell ? m.Block_Value(*cell) : 0.0f;
}

} // namespace tolmar
