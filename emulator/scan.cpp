#include "emulator/scan.h"
#include "emulator/dispatch.h"
#include "model/output_address.h"

#include <algorithm>
#include <string>

namespace tolmar {

namespace {

// Link_Table holds rows 0..16: at most 8 inputs per block outside ALG and REP.
constexpr int kLinkTableInputs = 8;
constexpr int kAlgRepInputs = 32;
constexpr int kAlgLinkColumn = 2;
constexpr int kRepLinkColumn = 0;
constexpr int kRecordSamples = 5000;

[[noreturn]] void badOutput(int out, int type)
{
    throw Fault(Fault::Kind::Index,
                "Output " + std::to_string(out) + " does not exist on a block of type " + std::to_string(type));
}

// Value that output `out` of block `src` delivers to an input; 0 when the block is absent.
inline float linkedValue(const BlockModel& m, const Catalogue& c, int src, int out)
{
    const int t = m.Block_Type(src);
    if (t == 0)
        return 0.0f;
    if (out > lastOutput(t))
        badOutput(out, t);
    return m.Block_Value(static_cast<long long>(m.Block_Base(src)) + outputOffset(c, t, out));
}

// The same for a link whose source and output are bytes, as the link tables hold them:
// reads the tables in place wherever the bytes are inside them, and leaves every other
// case (and each fault) to linkedValue.
inline float linkedByteValue(const BlockModel& m, const Catalogue& c, uint8_t src, uint8_t out)
{
    using Types = decltype(m.Block_Type);
    using OutCells = decltype(c.Type_OUT_Cell);
    static_assert(Types::lo == 0 && decltype(m.Block_Base)::lo == 0 && OutCells::lo1 == 0 && OutCells::lo2 == 0);
    if (src > Types::hi)
        return linkedValue(m, c, src, out);
    const int t = m.Block_Type.data()[src];
    if (t == 0)
        return 0.0f;
    // Types with outputs of their own numbering, and types outside the table.
    constexpr uint64_t kOwnNumbering = (uint64_t{1} << A_I) | (uint64_t{1} << ALG) | (uint64_t{1} << TOU);
    static_assert(OutCells::hi2 < 64);
    if (static_cast<unsigned>(t) > OutCells::hi2 || ((kOwnNumbering >> t) & 1) || out > lastOutput(0))
        return linkedValue(m, c, src, out);
    const int offset = c.Type_OUT_Cell.data()[static_cast<std::size_t>(out) * OutCells::rowLength + static_cast<std::size_t>(t)];
    return m.Block_Value(static_cast<long long>(m.Block_Base.data()[src]) + offset);
}

void fetchAlgRep(ScanContext& ctx, int column)
{
    for (int u = 0; u < kAlgRepInputs; ++u) {
        const int src = ctx.model.Link_ALG_REP(column, 2 * u + 1);
        const int out = ctx.model.Link_ALG_REP(column, 2 * u);
        ctx.inp(u) = linkedValue(ctx.model, ctx.cat, src, out);
    }
}

} // namespace

QString blockFaultMessage(const Catalogue& cat, int block, int typeCode)
{
    const QString mnemonic = cat.Type_Name.contains(typeCode) ? cat.Type_Name(typeCode) : QString::number(typeCode);
    return QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №") + QString::number(block) +
           QStringLiteral(" (") + mnemonic + QStringLiteral(")");
}

void fetchInputs(ScanContext& ctx, int b)
{
    const int type = ctx.model.Block_Type(b);
    if (type == ALG) {
        fetchAlgRep(ctx, kAlgLinkColumn);
        return;
    }
    if (type == REP) {
        fetchAlgRep(ctx, kRepLinkColumn);
        return;
    }
    // GRA and JUR declare 32 inputs, but only the first 8 have rows in Link_Table.
    const int count = std::min<int>(ctx.cat.Type_Max_INP(type - 1) + 1, kLinkTableInputs);
    if (count <= 0)
        return;
    // Rows 0..2 * count - 1 of column b and inputs 0..count - 1: checked once at both ends.
    using Links = decltype(ctx.model.Link_Table);
    const uint8_t* links = &ctx.model.Link_Table(0, b);
    (void)ctx.model.Link_Table(2 * count - 1, b);
    float* inp = &ctx.inp(0);
    (void)ctx.inp(count - 1);
    for (int u = 0; u < count; ++u) {
        const uint8_t out = links[(2 * u) * Links::rowLength];
        const uint8_t src = links[(2 * u + 1) * Links::rowLength];
        inp[u] = linkedByteValue(ctx.model, ctx.cat, src, out);
    }
}

StopResult MICROCONTROLLER_START(ScanContext& ctx)
{
    ScanState& s = ctx.scan;
    ctx.stopRequest.clear();

    s.Scan_Tick = static_cast<int16_t>(s.Scan_Tick + 1);
    if (s.Scan_Tick >= s.Tick_Rate)
        s.Scan_Tick = 0;

    for (int b = 1; b <= MAX_BLOCK; ++b) {
        s.Cur_Block = static_cast<int16_t>(b);
        const int type = ctx.model.Block_Type(b);
        if (type <= 0)
            continue;
        try {
            fetchInputs(ctx, b);
            s.Tick_Rate = 100;
            if (const BlockComputation compute = computationFor(type))
                compute(ctx, b);
            if (ctx.inspectorHook)
                ctx.inspectorHook(static_cast<uint8_t>(b));
        } catch (const Fault&) {
            return StopResult::onFault(blockFaultMessage(ctx.cat, b, type));
        }
    }
    s.Cur_Block = MAX_BLOCK + 1;

    if (s.IO_Record_On > 0 && s.IO_Record_Count < kRecordSamples)
        ++s.IO_Record_Count;

    if (!ctx.stopRequest.isEmpty())
        return StopResult::requested(ctx.stopRequest);
    return {};
}

} // namespace tolmar
