/*
 * Computes four selection block types from the scan's input vector and writes their results into
 * the block's cells. computeMux selects or distributes inputs by rounded address and group.
 * computeMin finds the minimum or maximum of eight inputs and its index. computeLim clamps two
 * channels with flags, and computeCmp gives two three-way comparisons with band and hysteresis.
 * computeMin, computeLim and computeCmp negate inverted inputs first.
 */
#include "emulator/blocks/select.h"

namespace tolmar {

namespace {

int whole16(float v) { return toInt16(v); }

// Analog inversion: negate each input whose inversion bit is set.
void negateInverted(ScanContext& ctx, int b, int count)
{
    for (int u = 0; u < count; ++u)
        if (ctx.inverted(b, u))
            ctx.putInp(u, -static_cast<double>(ctx.inp(u)));
}

// A sum compared with an input is taken in single precision first.
float single(double v) { return toSingle(v); }

// Output k is cell Out0 + k.
void setOut(ScanContext& ctx, int b, int out, float v) { ctx.put(b, mux_cell::Out0 + out, v); }

} // namespace

// All eight outputs are cleared first, so every output that is not selected reads 0 after the
// call.
void computeMux(ScanContext& ctx, int b)
{
    // Inversion bits are ignored by this type.
    for (int k = 0; k < 8; ++k)
        setOut(ctx, b, k, 0.0f);

    const int mode = whole16(ctx.cell(b, mux_cell::Mode));
    switch (mode) {
    case 0: { // one 6-way multiplexer, cascaded by group
        int a = whole16(ctx.inp(0));
        // An address of 24 or more is written back into input 0 as 5. Only group 0 serves it.
        if (a >= 24) {
            ctx.putInp(0, 5.0);
            a = 5;
        }
        // Group g serves addresses 6g to 6g+5 from input a-6g+2. For example, group 1 with address
        // 8 routes input 4 to output 0.
        const int g = whole16(ctx.inp(1));
        if (g < 0 || g > 3)
            return;
        // A negative address lies below every group and selects nothing.
        if (a >= 6 * g && a <= 6 * g + 5)
            setOut(ctx, b, 0, ctx.inp(a - 6 * g + 2));
        return;
    }
    case 1: { // two 3-way multiplexers
        const int a = whole16(ctx.inp(0));
        // An address outside 0..2 leaves that multiplexer's output at 0.
        if (a >= 0 && a < 3)
            setOut(ctx, b, 0, ctx.inp(a + 2));
        const int c = whole16(ctx.inp(1));
        if (c >= 0 && c < 3)
            setOut(ctx, b, 1, ctx.inp(c + 5));
        return;
    }
    case 2: { // one 1-to-8 demultiplexer, cascaded by group
        const int a = whole16(ctx.inp(0));
        const int g = whole16(ctx.inp(1));
        if (g < 0 || g > 3)
            return;
        // Group 0 tests only a < 8, so a negative address lands on output a & 7; for example, -1
        // goes to output 7. In group 2, address 19 goes to output 3.
        const bool served = g == 0 ? a < 8 : (a >= 8 * g && a < 8 * g + 8);
        if (served)
            setOut(ctx, b, a & 7, ctx.inp(2));
        return;
    }
    case 3: { // two 1-to-4 demultiplexers, enables active at 0
        // The address is masked to two bits, so any address picks an output; for example, 5 picks
        // output 1, and the second demultiplexer writes outputs 4 to 7.
        if (whole16(ctx.inp(4)) == 0) {
            const int a = whole16(ctx.inp(0));
            setOut(ctx, b, a & 3, ctx.inp(2));
        }
        if (whole16(ctx.inp(5)) == 0) {
            const int c = whole16(ctx.inp(1));
            setOut(ctx, b, 4 + (c & 3), ctx.inp(3));
        }
        return;
    }
    default:
        return;
    }
}

void computeMin(ScanContext& ctx, int b)
{
    negateInverted(ctx, b, 8);
    float best = ctx.inp(0);
    int index = 0;
    // Any nonzero mode picks the maximum. The strict comparison keeps the first index among equal
    // values.
    const bool maximum = ctx.cell(b, min_cell::Mode) != 0.0f;
    for (int k = 0; k < 8; ++k) {
        const float x = ctx.inp(k);
        if (maximum ? best < x : best > x) {
            best = x;
            index = k;
        }
    }
    ctx.put(b, min_cell::Value, best);
    ctx.put(b, min_cell::Index, index);
}

void computeLim(ScanContext& ctx, int b)
{
    negateInverted(ctx, b, 2);
    for (int c = 0; c < 2; ++c) {
        const float x = ctx.inp(c);
        const float lo = ctx.cell(b, lim_cell::low(c));
        const float hi = ctx.cell(b, lim_cell::high(c));
        auto set = [&](float v, float lowFlag, float highFlag) {
            ctx.put(b, lim_cell::value(c), v);
            ctx.put(b, lim_cell::lowFlag(c), lowFlag);
            ctx.put(b, lim_cell::highFlag(c), highFlag);
        };
        // A value inside the band passes with both flags 0. At or beyond a bound, the output is
        // the bound and its flag is set.
        if (lo < x && x < hi)
            set(x, 0, 0);
        if (x <= lo)
            set(lo, 1, 0);
        if (x >= hi) // with low >= high the high side wins
            set(hi, 0, 1);
    }
}

void computeCmp(ScanContext& ctx, int b)
{
    negateInverted(ctx, b, 4);
    for (int c = 0; c < 2; ++c) {
        const double a = ctx.inp(2 * c);
        const double ref = ctx.inp(2 * c + 1);
        const double p0 = ctx.cell(b, cmp_cell::offset(c));
        const double p1 = ctx.cell(b, cmp_cell::band(c));
        const double p2 = ctx.cell(b, cmp_cell::hysteresis(c));
        // For example, with reference 50, band 5 and hysteresis 2: 44 gives less, 56 gives
        // greater, 52 gives equal, and 54 keeps the previous outputs.
        const double r = single(ref + p0);
        auto set = [&](float less, float equal, float greater) {
            ctx.put(b, cmp_cell::less(c), less);
            ctx.put(b, cmp_cell::equal(c), equal);
            ctx.put(b, cmp_cell::greater(c), greater);
        };
        if (single(r - p1) > a) {
            set(1, 0, 0);
            // The less case skips the equality test.
            continue;
        }
        if (single(r + p1) < a)
            set(0, 0, 1);
        if ((r < a && single(r + p1 - p2) > a) || (r > a && single(r - p1 + p2) < a) || r == a)
            set(0, 1, 0);
        // Otherwise the outputs hold inside the hysteresis zones.
    }
}

} // namespace tolmar
