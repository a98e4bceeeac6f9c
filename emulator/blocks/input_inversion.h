#pragma once
#include "emulator/scan_context.h"

namespace tolmar {

// In-place inversion of the inputs lo..hi of block b whose bit is set in Input_Invert(b).

// Analog blocks: input u = -input u.
inline void negateInputs(ScanContext& ctx, int b, int lo, int hi)
{
    for (int u = lo; u <= hi; ++u)
        if (ctx.inverted(b, u))
            ctx.inp(u) = -ctx.inp(u);
}

// Digital blocks: input u = 1 when it is 0, else 0.
inline void invertInputsLogically(ScanContext& ctx, int b, int lo, int hi, int step = 1)
{
    for (int u = lo; u <= hi; u += step)
        if (ctx.inverted(b, u))
            ctx.inp(u) = ctx.inp(u) == 0.0f ? 1.0f : 0.0f;
}

// Input u rounded to a 16-bit whole number (faults on NaN or overflow).
inline int16_t inp16(ScanContext& ctx, int u) { return toInt16(ctx.inp(u)); }

} // namespace tolmar
