#include "emulator/alg/alg_operands.h"
#include "emulator/alg/alg_actions.h"
#include "model/numeric.h"

namespace tolmar {

namespace {

constexpr uint8_t kThen = 0;
constexpr uint8_t kElse = 1;
constexpr int16_t kJustReturned = 30000;
constexpr int kModeTimer = 4;
constexpr int kLastMaskedTimer = 30;

void branch(AlgRun& r, bool holds) { fALGORITM_DIJA(r, holds ? kThen : kElse); }

// Condition 0 with operand A mode 4: timer ALG_Arg_A has run out once it reaches B;
// until then it advances by one scan's time and the step takes ELSE.
void timerCondition(AlgRun& r)
{
    AlgState& s = r.st;
    const int16_t t = toInt16(s.ALG_Arg_A);
    float& timer = s.ALG_Timer(t);
    if (t <= kLastMaskedTimer)
        s.ALG_Timer_Used.mask |= int32_t{1} << t;
    else
        s.ALG_Timer_Used.mark = 1;
    if (timer >= s.ALG_Value_B) {
        branch(r, true);
        return;
    }
    const int16_t rate = r.ctx.scan.Tick_Rate;
    if (rate == 0)
        throw Fault(Fault::Kind::Overflow, "Timer step with no scan rate");
    timer = toSingle(timer + 1.0f / static_cast<float>(rate));
    branch(r, false);
}

void call(AlgRun& r)
{
    AlgState& s = r.st;
    if (s.ALG_Return_Pos == 0 || s.ALG_Return_Pos == s.ALG_Step_Pos) {
        s.ALG_Return_Pos = s.ALG_Step_Pos;
        branch(r, true);
    } else {
        s.ALG_Return_Pos = 0; // calls do not nest: the ELSE branch continues after the call
        branch(r, false);
    }
}

void ret(AlgRun& r)
{
    AlgState& s = r.st;
    branch(r, true);
    s.ALG_Step_Pos = s.ALG_Return_Pos;
    s.ALG_Return_Pos = kJustReturned;
}

} // namespace

void fALGORITM_FUNC_A(AlgRun& r, int16_t mode)
{
    AlgState& s = r.st;
    switch (mode) {
    case 16: // RDY_PROG
        s.ALG_Value_A = 0.0f;
        break;
    case 17: // CALL
        s.ALG_Value_A = 1.0f;
        break;
    case 18: // RET
        s.ALG_Value_A = 2.0f;
        break;
    default: // 0, 4 (the timer's number) and the modes not handled here load nothing
        break;
    }
}

void fALGORITM_FUNC_B(AlgRun& r, int16_t mode)
{
    AlgState& s = r.st;
    const int32_t b = s.ALG_Arg_B;
    switch (mode) {
    case 1: { // a number: sign bit 1024, magnitude in bits 0..9
        const float magnitude = static_cast<float>(b & 1023);
        s.ALG_Value_B = (b & 1024) ? -magnitude : magnitude;
        break;
    }
    case 2: // INP
        s.ALG_Value_B = r.input(b);
        break;
    default: // 0 and the modes not handled here load nothing
        break;
    }
}

void FUNC_ALGORITM(AlgRun& r, int16_t cond)
{
    const AlgState& s = r.st;
    const float a = s.ALG_Value_A;
    const float b = s.ALG_Value_B;
    switch (cond) {
    case 0:
        if (s.ALG_Mode_A == kModeTimer)
            timerCondition(r);
        else
            branch(r, a == b);
        break;
    case 1:
        branch(r, a < b);
        break;
    case 2:
        branch(r, a > b);
        break;
    case 3:
        branch(r, a <= b);
        break;
    case 4:
        branch(r, a >= b);
        break;
    case 5:
        branch(r, a != b);
        break;
    case 9:
        call(r);
        break;
    case 10:
        ret(r);
        break;
    default: // 6 to 8 are not handled here; 11 and above select no branch, so the step keeps its position
        break;
    }
}

} // namespace tolmar
