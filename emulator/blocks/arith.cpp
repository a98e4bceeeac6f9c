#include "emulator/blocks/arith.h"
#include "emulator/blocks/input_inversion.h"

#include <cmath>

namespace tolmar {

namespace {
// MUL, DIV, SQR: cells 0..3 hold the factor of channel s, cells 4..7 its output.
double factor(ScanContext& ctx, int b, int s) { return ctx.cell(b, s); }
constexpr int kProductOut = 4;

// SUM cells.
constexpr int kSumOffset = 8;
constexpr int kSumVariant = 9;
constexpr int kSumOut = 10;
} // namespace

void computeMul(ScanContext& ctx, int b)
{
    negateInputs(ctx, b, 0, 7);
    for (int s = 0; s < 4; ++s)
        ctx.put(b, kProductOut + s, factor(ctx, b, s) * ctx.inp(2 * s) * ctx.inp(2 * s + 1));
}

void computeSum(ScanContext& ctx, int b)
{
    negateInputs(ctx, b, 0, 7);
    for (int s = 0; s < 4; ++s)
        ctx.cell(b, kSumOut + s) = 0.0f;

    auto weigh = [&](int u) { ctx.putInp(u, double(ctx.cell(b, u)) * ctx.inp(u)); };
    auto in = [&](int u) { return double(ctx.inp(u)); };
    const float variant = ctx.cell(b, kSumVariant);

    if (variant == 0.0f) { // four sums of two (-0 counts as 0)
        for (int u = 0; u < 8; ++u)
            weigh(u);
        for (int s = 0; s < 4; ++s)
            ctx.put(b, kSumOut + s, in(2 * s + 1) + in(2 * s) + ctx.cell(b, kSumOffset));
    } else if (variant == 1.0f) { // three sums of two; cells 2 and 5 are the offsets of sums 1 and 2
        for (int u : {0, 1, 3, 4, 6, 7})
            weigh(u);
        ctx.put(b, kSumOut + 0, in(1) + in(0) + ctx.cell(b, kSumOffset));
        ctx.put(b, kSumOut + 1, in(4) + in(3) + ctx.cell(b, 2));
        ctx.put(b, kSumOut + 2, in(7) + in(6) + ctx.cell(b, 5));
    } else if (variant == 2.0f) { // one sum of eight, accumulated in the output cell
        for (int u = 0; u < 8; ++u) {
            weigh(u);
            ctx.put(b, kSumOut, double(ctx.cell(b, kSumOut)) + in(u));
        }
        ctx.put(b, kSumOut, double(ctx.cell(b, kSumOut)) + ctx.cell(b, kSumOffset));
    }
    // Any other variant leaves the four outputs at 0.
}

void computeDiv(ScanContext& ctx, int b)
{
    negateInputs(ctx, b, 0, 7);
    for (int s = 0; s < 4; ++s) {
        const float divisor = ctx.inp(2 * s + 1);
        if (divisor == 0.0f)
            ctx.cell(b, kProductOut + s) = 0.0f;
        else
            ctx.put(b, kProductOut + s, factor(ctx, b, s) * ctx.inp(2 * s) / divisor);
    }
}

void computeSqr(ScanContext& ctx, int b)
{
    for (int s = 0; s < 4; ++s) {
        const float x = ctx.inp(s);
        if (x < 0.0f)
            continue; // a negative input keeps the previous output
        // A NaN input reaches the checked store and faults there.
        ctx.put(b, kProductOut + s, std::sqrt(double(x)) * factor(ctx, b, s));
    }
}

void computeAbs(ScanContext& ctx, int b)
{
    for (int s = 0; s < 4; ++s)
        ctx.put(b, s, std::fabs(double(ctx.inp(s))));
}

} // namespace tolmar
