/*
 * Out-of-line parts of the output-cell rules: the Index fault for a bad output number, the block
 * inspector's row offset and the ALGORITM operand cell.
 */
#include "output_address.h"

#include <string>

namespace tolmar {

void outputOutOfRange(int k, int type)
{
    throw Fault(Fault::Kind::Index, "Output " + std::to_string(k) + " does not exist on a block of type " +
                                        std::to_string(type));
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
    // lastOutput(0) is 8, so every type but A_I, ALG and TOU included, is held to outputs 0..8.
    if (k < 0 || k > lastOutput(0))
        outputOutOfRange(k, t);
    return m.Block_Base(s) + c.Type_OUT_Cell(k, t);
}

} // namespace tolmar
