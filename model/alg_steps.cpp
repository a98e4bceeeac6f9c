/*
 * Writes a byte-converted value into field f of step ALG_Step_Num's row.
 */
#include "alg_steps.h"
#include "numeric.h"

namespace tolmar {

void AlgSteps::setField(int f, double v)
{
    uint8_t& cell = ALG_Step_Table(ALG_Step_Num - 1, f);
    cell = toByte(v);
}

} // namespace tolmar
