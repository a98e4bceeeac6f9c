/*
 * Runs one scan pass of the controller. It advances the scan tick, then for each typed block
 * 1..MAX_BLOCK loads its inputs into `ctx.inp`, runs the computation chosen by its type, and calls
 * the inspector hook. `ScanState` records the current block throughout. A Fault anywhere in a
 * block's handling stops the pass with a message naming that block. A stop request set by any
 * computation is returned only after every block has run.
 */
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

// Link_ALG_REP holds pairs per input: entry 2u+1 is the source block, entry 2u its output. Input 3
// reads entries 7 and 6.
void fetchAlgRep(ScanContext& ctx, int column)
{
    for (int u = 0; u < kAlgRepInputs; ++u) {
        const int src = ctx.model.Link_ALG_REP(column, 2 * u + 1);
        const int out = ctx.model.Link_ALG_REP(column, 2 * u);
        ctx.inp(u) = scanOutputValue(ctx.model, ctx.cat, src, out);
    }
}

} // namespace

QString blockFaultMessage(const Catalogue& cat, int block, int typeCode)
{
    // A type code missing from Type_Name is shown as its number.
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
    for (int u = 0; u < count; ++u) {
        // Link_Table is indexed (entry, block), the reverse of Link_ALG_REP's (column, entry).
        const int src = ctx.model.Link_Table(2 * u + 1, b);
        const int out = ctx.model.Link_Table(2 * u, b);
        ctx.inp(u) = scanOutputValue(ctx.model, ctx.cat, src, out);
    }
}

StopResult MICROCONTROLLER_START(ScanContext& ctx)
{
    ScanState& s = ctx.scan;
    // Cleared first, so a request from an earlier pass is not reported again.
    ctx.stopRequest.clear();

    s.Scan_Tick = static_cast<int16_t>(s.Scan_Tick + 1);
    // Compared with the Tick_Rate left by the previous pass: 100, unless a computation changed it
    // after its block's reset.
    if (s.Scan_Tick >= s.Tick_Rate)
        s.Scan_Tick = 0;

    for (int b = 1; b <= MAX_BLOCK; ++b) {
        s.Cur_Block = static_cast<int16_t>(b);
        const int type = ctx.model.Block_Type(b);
        // Untyped blocks get no inputs, no computation and no hook call.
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
            // Blocks before `b` keep this pass's results; Cur_Block stays at `b`, and the tick
            // count and stop request are skipped.
            return StopResult::onFault(blockFaultMessage(ctx.cat, b, type));
        }
    }
    // MAX_BLOCK + 1 marks a finished pass.
    s.Cur_Block = MAX_BLOCK + 1;

    // While recording, the sample count advances once per completed pass and stops at
    // kIoLastSample.
    if (s.IO_Record_On > 0 && s.IO_Record_Count < kIoLastSample)
        ++s.IO_Record_Count;

    if (!ctx.stopRequest.isEmpty())
        return StopResult::requested(ctx.stopRequest);
    return {};
}

} // namespace tolmar
