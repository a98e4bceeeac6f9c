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

const QString* AlgRun::entriesInPlace(int k, int n) const
{
    const long long pos = st.ALG_Step_Pos;
    if (pos < 0 || n < 1)
        return nullptr;
    const BlockModel& m = ctx.model;
    const long long first = static_cast<long long>(m.Block_Text_Base(block)) + pos + k;
    using Texts = decltype(m.Block_Text);
    if (first < Texts::lo || first + n - 1 > Texts::hi)
        return nullptr;
    return &m.Block_Text(first);
}

float* AlgRun::outputsInPlace()
{
    BlockModel& m = ctx.model;
    const long long first = static_cast<long long>(m.Block_Base(block)) + kAlgFirstOutputCell;
    using Values = decltype(m.Block_Value);
    if (first < Values::lo || first + kLastOutput > Values::hi)
        return nullptr;
    return &m.Block_Value(first);
}

float& AlgRun::setPoint(long long n)
{
    if (n < 0 || n > kLastSetPoint)
        throwIndexFault("ALG set-point", n, 0, kLastSetPoint);
    return ctx.cell(block, kFirstSetPointCell + static_cast<int>(n));
}

} // namespace tolmar
