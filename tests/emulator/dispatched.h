#pragma once
#include "emulator/dispatch.h"

#include <gtest/gtest.h>

namespace tolmar::test {

// Computes block b as the scan does: by the dispatch table's row for the block's type.
inline void computeDispatched(ScanContext& ctx, int b)
{
    const int type = ctx.model.Block_Type(b);
    const BlockComputation compute = computationFor(type);
    ASSERT_NE(compute, nullptr) << "the dispatch table computes nothing for type " << type;
    compute(ctx, b);
}

} // namespace tolmar::test
