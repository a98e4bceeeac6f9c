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

int outputCell(const BlockModel& m, const Catalogue& c, int s, int t, int k, TouOutputs tou)
{
    checkOutput(k, t == TOU && tou == TouOutputs::ByTable ? lastOutput(0) : lastOutput(t), t);
    return m.Block_Base(s) + outputOffset(c, t, k, tou);
}

} // namespace

std::optional<int> scanOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == 0)
        return std::nullopt;
    return outputCell(m, c, s, t, k, TouOutputs::ByCell);
}

std::optional<int> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == 0)
        return std::nullopt;
    return outputCell(m, c, s, t, k, TouOutputs::ByTable);
}

int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == A_I)
        return m.Block_Base(s) + c.ALG_AI_Cell(k & 15);
    checkOutput(k, lastOutput(0), t);
    return m.Block_Base(s) + c.Type_OUT_Cell(k, t);
}

float scanOutputValue(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const auto cell = scanOutputCell(m, c, s, k);
    return cell ? m.Block_Value(*cell) : 0.0f;
}

} // namespace tolmar
