#include "output_address.h"

#include <string>

namespace tolmar {

void outputOutOfRange(int k, int type)
{
    throw Fault(Fault::Kind::Index, "Output " + std::to_string(k) + " does not exist on a block of type " +
                                        std::to_string(type));
}

std::optional<long long> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int o, ScreenSource rule)
{
    const int t = m.Block_Type(s);
    if (t <= 0)
        return std::nullopt;
    const long long base = m.Block_Base(s);
    switch (rule) {
    case ScreenSource::Output:
    case ScreenSource::Level:
        // A level bar takes an ALG block's cells from its first; outputs past 7 wrap, but
        // for A_I, whose second eight follow.
        if (t == ALG)
            return base + (rule == ScreenSource::Level ? o : outputOffset(c, ALG, o));
        if (t == A_I)
            return base + analogInputOutputOffset(c, o);
        return base + c.Type_OUT_Cell(o & 7, t);
    case ScreenSource::Direct:
        return base + (t == ALG ? outputOffset(c, ALG, o) : c.Type_OUT_Cell(o, t));
    case ScreenSource::Control:
        return base + c.Type_OUT_Cell(2 * o + 1, t);
    }
    return std::nullopt;
}

int inspectorOutputOffset(const Catalogue& c, int type, int k)
{
    if (type == A_I || type == ALG)
        return outputOffset(c, type, k);
    return c.Type_OUT_Cell(k % 8, type);
}

int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == A_I)
        return m.Block_Base(s) + c.ALG_AI_Cell(k & 15);
    if (k < 0 || k > lastOutput(0))
        outputOutOfRange(k, t);
    return m.Block_Base(s) + c.Type_OUT_Cell(k, t);
}

} // namespace tolmar
