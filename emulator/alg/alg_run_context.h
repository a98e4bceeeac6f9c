#pragma once
#include "emulator/alg/alg_record.h"
#include "emulator/scan_context.h"

#include <span>

namespace tolmar {

struct AlgRun;

// Executor of one set-point function; code is the function's first entry divided by 8.
using AlgSpFunction = void (*)(AlgRun& run, int16_t code);

// One run of an ALG block: the scan it belongs to, the shared state and the block.
struct AlgRun {
    ScanContext& ctx;
    AlgState& st;
    const AlgBreakpoint& breakpoint;
    int block;
    AlgSpFunction spFunction;

    // Entry k of the step at ALG_Step_Pos, by its leading number.
    double field(int k) const { return algEntry(ctx.model, block, st.ALG_Step_Pos, k); }
    // toInt16(field(k)), quicker.
    int16_t fieldInt16(int k) const { return algEntryInt16(ctx.model, block, st.ALG_Step_Pos, k); }
    // Own output n (0..31, cell 129 + n) and own set-point n (0..127, cell 1 + n); a number
    // outside its range raises Fault(Index).
    float& output(long long n);
    float& setPoint(long long n);
    // The texts of entries k..k + n - 1 of the step when all of them lie inside Block_Text,
    // else none.
    std::span<const QString> entriesInside(int k, int n) const;
    // Own outputs 0..31 when all of them lie inside Block_Value, else none.
    std::span<float> outputsInside();
    // Input k of the block (0..33).
    float& input(int k) { return ctx.inp(k); }
};

} // namespace tolmar
