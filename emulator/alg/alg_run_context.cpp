/*
 * Gives an ALG run checked access to its own block. output and setPoint map a number onto a cell
 * through ctx.cell and raise an Index fault outside their range. entriesInside and outputsInside
 * return spans into Block_Text and Block_Value only when every element lies in the table,
 * otherwise an empty span.
 */
#include "emulator/alg/alg_run_context.h"
#include "emulator/alg/alg_record.h"
#include "model/fault.h"
#include "model/output_address.h"

namespace tolmar {

namespace {

constexpr int kFirstSetPointCell = 1;
constexpr int kLastSetPoint = 127;
constexpr int kLastOutput = lastOutput(ALG);

} // namespace

float& AlgRun::output(long long n)
{
    if (n < 0 || n > kLastOutput)
        throwIndexFault("ALG output", n, 0, kLastOutput);
    return ctx.cell(block, kAlgFirstOutputCell + static_cast<int>(n));
}

std::span<const QString> AlgRun::entriesInside(int k, int n) const
{
    const long long pos = st.ALG_Step_Pos;
    const BlockModel& m = ctx.model;
    const long long first = static_cast<long long>(m.Block_Text_Base(block)) + pos + k;
    // Testing the first and last indices is enough for a contiguous slice; a negative step
    // position or an n below 1 also gives no span.
    if (pos < 0 || n < 1 || !m.Block_Text.contains(first) || !m.Block_Text.contains(first + n - 1))
        return {};
    return m.Block_Text.slice(first, static_cast<std::size_t>(n));
}

std::span<float> AlgRun::outputsInside()
{
    BlockModel& m = ctx.model;
    const long long first = static_cast<long long>(m.Block_Base(block)) + kAlgFirstOutputCell;
    if (!m.Block_Value.contains(first) || !m.Block_Value.contains(first + kLastOutput))
        return {};
    return m.Block_Value.slice(first, kLastOutput + 1);
}

float& AlgRun::setPoint(long long n)
{
    if (n < 0 || n > kLastSetPoint)
        throwIndexFault("ALG set-point", n, 0, kLastSetPoint);
    return ctx.cell(block, kFirstSetPointCell + static_cast<int>(n));
}

} // namespace tolmar
