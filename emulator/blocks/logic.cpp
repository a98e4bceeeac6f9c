#include "emulator/blocks/logic.h"
#include "emulator/blocks/input_inversion.h"

namespace tolmar {

namespace {
// AND and OR_: cell 0 holds the variant, cells 1..4 the outputs.
constexpr int kGateVariant = 0;
constexpr int kGateOut = 1;

// Bitwise combination of the inputs first..last, each rounded to W bits, stored in cell.
template <typename W, W (*Round)(double), typename Op>
void combine(ScanContext& ctx, int b, int cell, int first, int last, Op op)
{
    W acc = Round(ctx.inp(first));
    for (int u = first + 1; u <= last; ++u)
        acc = op(acc, Round(ctx.inp(u)));
    ctx.cell(b, cell) = static_cast<float>(acc);
}

// Gate layout by variant: 0 four gates of two, 1 two of four, 2 one of eight;
// any other variant leaves the outputs as they are.
template <typename W, W (*Round)(double), typename Op>
void gate(ScanContext& ctx, int b, Op op)
{
    const float variant = ctx.cell(b, kGateVariant);
    int width = 0;
    if (variant == 0.0f) // -0 counts as 0
        width = 2;
    else if (variant == 1.0f)
        width = 4;
    else if (variant == 2.0f)
        width = 8;
    else
        return;
    for (int g = 0; g < 8 / width; ++g)
        combine<W, Round>(ctx, b, kGateOut + g, g * width, g * width + width - 1, op);
}

// REG: register s has its value in cell 3s + 1 and its last control input in cell 3s + 2.
constexpr int kRegMode = 0;
int regValue(int s) { return 3 * s + 1; }
int regMemory(int s) { return 3 * s + 2; }

// S_P: set-points in cells 0..7, the selected one in cell 8.
constexpr int kSpSelected = 8;
} // namespace

void computeAnd(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 7);
    gate<int16_t, toInt16>(ctx, b, [](int16_t x, int16_t y) { return int16_t(x & y); });
}

void computeOr(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 7);
    gate<int32_t, toInt32>(ctx, b, [](int32_t x, int32_t y) { return int32_t(x | y); });
}

void computeXor(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 7);
    for (int s = 0; s < 4; ++s) {
        const int16_t r = int16_t(inp16(ctx, 2 * s + 1) ^ inp16(ctx, 2 * s));
        ctx.cell(b, s) = static_cast<float>(r);
    }
}

void computeTri(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 7);
    for (int s = 0; s < 4; ++s) {
        if (inp16(ctx, 2 * s + 1) == 1) // reset wins
            ctx.cell(b, s) = 0.0f;
        else if (inp16(ctx, 2 * s) == 1)
            ctx.cell(b, s) = 1.0f;
    }
}

void computeReg(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 6, 2); // data inputs only
    const int16_t mode = toInt16(ctx.cell(b, kRegMode));
    if (mode != 0 && mode != 1)
        return;
    for (int s = 0; s < 4; ++s) {
        const float data = ctx.inp(2 * s);
        const float control = ctx.inp(2 * s + 1);
        const int16_t c = toInt16(control);
        float& value = ctx.cell(b, regValue(s));
        if (mode == 1) { // level-triggered
            if (c == 1)
                value = data;
            else if (c == 2)
                value = 0.0f;
        } else { // edge-triggered: acts only when the last control input was 0
            float& memory = ctx.cell(b, regMemory(s));
            if (memory == 0.0f) {
                if (c == 1)
                    value = data;
                else if (c == 2)
                    value = 0.0f;
            }
            memory = control;
        }
    }
}

void computeSp(ScanContext& ctx, int b)
{
    const float select = ctx.inp(0);
    if (select >= 8.0f) // clears every set-point for good
        for (int k = 0; k < 8; ++k)
            ctx.cell(b, k) = 0.0f;
    const int k = toInt32(select) & 7;
    ctx.cell(b, kSpSelected) = ctx.cell(b, k);
}

} // namespace tolmar
