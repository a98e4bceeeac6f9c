#include "emulator/alg/alg_run.h"
#include "emulator/alg/alg_operands.h"
#include "emulator/alg/alg_record.h"
#include "emulator/alg/alg_sp_functions.h"
#include "model/numeric.h"

namespace tolmar {

namespace {

constexpr int kStepLimit = 498; // the run ends once the count exceeds it: 499 steps
constexpr int kLastResetTimer = 30;

const AlgBreakpoint kNoBreakpoint{};

// Reads the head of the step at ALG_Step_Pos. The step number comes first, so that a
// failure in the other fields names this step.
void readStep(AlgRun& r)
{
    AlgState& s = r.st;
    s.ALG_Step_No = r.fieldInt16(10);
    uint8_t modeA, modeB;
    int32_t argA, argB;
    splitOperand(r.field(0), r.field(1), modeA, argA);
    splitOperand(r.field(2), r.field(3), modeB, argB);
    const uint8_t cond = toByte(r.field(4));
    s.ALG_Mode_A = modeA;
    s.ALG_Arg_A = argA;
    s.ALG_Mode_B = modeB;
    s.ALG_Arg_B = argB;
    s.ALG_Cond = cond;
}

bool breakpointHit(const AlgRun& r)
{
    return r.breakpoint.STOP && recordNumber(r.breakpoint.PAUSE) == r.st.ALG_Step_No + 1.0;
}

void endRun(AlgState& s)
{
    s.ALG_Return_Pos = 0;
    s.ALG_Trace(s.ALG_Trace_Count) = 0;
    for (int t = 0; t <= kLastResetTimer; ++t)
        if (!((s.ALG_Timer_Used.mask >> t) & 1))
            s.ALG_Timer(t) = 0.0f;
    if (s.ALG_Timer_Used.mark == 0)
        s.ALG_Timer(31) = 0.0f;
}

} // namespace

QString algStopMessage(int stepNo)
{
    return QStringLiteral("СТОП програми!!!. Помилка крок А") + QString::number(stepNo + 1);
}

void runAlg(AlgRun& r)
{
    AlgState& s = r.st;
    if (s.ALG_Pause != 0)
        return;
    // The trace window (loaded hidden when it is not) now shows this run.
    s.traceView.loaded = true;
    s.traceView.runView = true;
    s.ALG_Step_Pos = 0;
    s.ALG_Step_Count = 0;
    s.ALG_Trace_Count = 0;
    s.ALG_Timer_Used = {};
    try {
        for (;;) {
            readStep(r);
            s.ALG_Trace(s.ALG_Trace_Count) = s.ALG_Step_No;
            ++s.ALG_Trace_Count;
            if (breakpointHit(r)) {
                s.ALG_Pause = 1;
                return; // held: no end-of-run work
            }
            fALGORITM_FUNC_A(r, s.ALG_Mode_A);
            fALGORITM_FUNC_B(r, s.ALG_Mode_B);
            FUNC_ALGORITM(r, s.ALG_Cond);
            ++s.ALG_Step_Count;
            if (s.ALG_Step_Pos == 0 || s.ALG_Step_Count > kStepLimit)
                break;
        }
    } catch (const Fault&) {
        r.ctx.requestStop(algStopMessage(s.ALG_Step_No));
    }
    endRun(s);
}

void computeAlg(ScanContext& ctx, int block)
{
    if (!ctx.alg)
        throw Fault(Fault::Kind::BadValue, "No ALGORITM state attached to the scan");
    AlgRun run{ctx, *ctx.alg, ctx.algBreakpoint ? *ctx.algBreakpoint : kNoBreakpoint, block,
               fALGORITM_FUNC_SP_OUT};
    runAlg(run);
}

} // namespace tolmar
