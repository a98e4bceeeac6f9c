#include "emulator/blocks/codes.h"
#include "emulator/blocks/input_inversion.h"
#include "model/fault.h"

#include <string>

namespace tolmar {

namespace {
using namespace cod_cell;

constexpr int kTableModes = 4; // modes 0 to 3
constexpr int kLastCodeMode = 7;

int16_t whole(float v) { return toInt16(v); }

// Outputs take inputs 1 to 3 unchanged (addresses below this block's slice).
void passThrough(ScanContext& ctx, int b)
{
    for (int t = 1; t <= Tables; ++t)
        ctx.cell(b, out(t)) = ctx.inp(t);
}

// Outputs take entry i of their tables.
void lookUp(ScanContext& ctx, int b, int i)
{
    for (int t = 1; t <= Tables; ++t)
        ctx.cell(b, out(t)) = ctx.cell(b, entry(t, i));
}

// Table entry of a float address inside the slice; an address that rounds up to the
// slice's end reads the last entry.
int entryOf(float a)
{
    const int i = whole(a);
    return i > TableSize - 1 ? TableSize - 1 : (i < 0 ? 0 : i);
}

void firstTable(ScanContext& ctx, int b, float a)
{
    if (a >= TableSize)
        return;
    if (a < 0)
        a = 0;
    const int i = entryOf(a);
    for (int t = 1; t <= Tables; ++t)
        ctx.cell(b, out(t)) = inp16(ctx, t) != 0 ? 0.0f : ctx.cell(b, entry(t, i));
}

void laterTable(ScanContext& ctx, int b, float a, int slice)
{
    const float first = float(slice * TableSize);
    if (a >= first && a < first + TableSize) {
        float rel = a - first; // exact: both lie in [first, 2 * first)
        if (rel > TableSize - 1)
            rel = TableSize - 1;
        lookUp(ctx, b, entryOf(rel));
    } else {
        passThrough(ctx, b);
    }
}

void codeSlice(ScanContext& ctx, int b, int address, int slice)
{
    const int first = slice * CodeAddresses;
    if (address >= first && address < first + CodeAddresses)
        CODE_AUTO(ctx, b, address - first);
    else if (address < first && slice > 0)
        passThrough(ctx, b);
    else if (address < first) // the first slice has nothing below it: a negative address is 0
        CODE_AUTO(ctx, b, 0);
}
} // namespace

void CODE_AUTO(ScanContext& ctx, int b, int c)
{
    if (c < 0 || c >= CodeAddresses)
        throw Fault(Fault::Kind::Index, "Code address " + std::to_string(c) + " outside 0 to 127");
    const int shift = 2 * (c & 3);
    for (int t = 1; t <= Tables; ++t) {
        const int v = whole(ctx.cell(b, entry(t, c / 4)));
        const int code = (v / (1 << shift)) & 3; // whole-number division, as on negative entries
        if (code == 1)
            ctx.cell(b, out(t)) = 1.0f;
        else if (code == 2)
            ctx.cell(b, out(t)) = 0.0f;
    }
}

void computeCod(ScanContext& ctx, int b)
{
    const float a = ctx.inp(0);
    const int16_t address = whole(a);
    ctx.scan.COD_Value(b) = inp16(ctx, 4);

    const int16_t m = whole(ctx.cell(b, Mode));
    if (m == 0)
        firstTable(ctx, b, a);
    else if (m > 0 && m < kTableModes)
        laterTable(ctx, b, a, m);
    else if (m >= kTableModes && m <= kLastCodeMode)
        codeSlice(ctx, b, address, m - kTableModes);
}

} // namespace tolmar
