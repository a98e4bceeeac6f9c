#include "emulator/alg/alg_operands.h"
#include "emulator/alg/alg_actions.h"
#include "model/numeric.h"
#include "model/output_address.h"

#include <cmath>
#include <optional>

namespace tolmar {

namespace {

constexpr uint8_t kThen = 0;
constexpr uint8_t kElse = 1;
constexpr int16_t kJustReturned = 30000;
constexpr int kModeTimer = 4;
constexpr int kModeEdge = 21;
constexpr int kLastMaskedTimer = 30;
constexpr int kLastBlock = 100;
constexpr int kLastFlag = 31;
constexpr int kLastLock = 127;
constexpr int kLockByte = 902;
constexpr int kLockBytes = 16;
constexpr int16_t kCodeIndirectSetPoint = 14; // set-point function "SI(SP" =

int16_t round16(float v) { return toInt16(v); }
int32_t round32(float v) { return toInt32(v); }

// Own set-point whose number set-point h holds: cell BB + round16(set-point h + 1).
float& indirectSetPoint(AlgRun& r, int h)
{
    return r.setPoint(round16(algChecked(r.setPoint(h) + 1.0f)) - 1);
}

bool flag(const AlgState& s, int n)
{
    if (n < 0 || n > kLastFlag)
        throwIndexFault("ALG flag", n, 0, kLastFlag);
    return algFlag(s, n);
}

float bit(bool on) { return on ? 1.0f : 0.0f; }

// Operand A by mode; std::nullopt for a mode that loads nothing.
std::optional<float> operandA(AlgRun& r, int mode, int32_t a)
{
    const AlgState& s = r.st;
    switch (mode) {
    case 1: // INP
        return r.input(a);
    case 2: // OUT
        return r.output(a);
    case 3: // FLAG
        return bit(flag(s, a));
    case 5: // SP
        return r.setPoint(a);
    case 6: // INI(SP
        return r.input(round16(r.setPoint(a)) & 31);
    case 7: // OUI(SP
        return r.output(round16(r.setPoint(a)) & 31);
    case 8: // SI(SP
        return r.setPoint(round16(r.setPoint(a)) & 127);
    case 9: // INI(INP
        return r.input(round16(r.input(a)) & 31);
    case 10: // OUI(INP
        return r.output(round16(r.input(a)) & 31);
    case 11: // SI(INP
        return r.setPoint(round16(r.input(a)) & 127);
    case 12: // FB.._OUT
        return algBlockOutput(r, algArgBlock(a), a & 15);
    case 13: // FB.._SP
        return algBlockSetPoint(r, algArgBlock(a), a & 15);
    case 14: { // FB.._OUI(SP
        const int n = algArgBlock(a);
        return algBlockOutput(r, n, round16(r.setPoint(a & 15)));
    }
    case 15: { // FB.._SI(SP
        const int n = algArgBlock(a);
        return algBlockCell(r, n, round16(r.setPoint(a & 15)));
    }
    case 16: // RDY_PROG
        return 0.0f;
    case 17: // CALL
        return 1.0f;
    case 18: // RET
        return 2.0f;
    case 19: // LOCK_SP
        return bit(algLock(s, a));
    case 20: // LOCK_SI(SP
        return bit(algLock(s, round16(r.setPoint(a)) & 127));
    case 21: // D_INP: the input as a whole number
        return static_cast<float>(round16(r.input(a)));
    default: // 0, 4 (the timer's number), 22 and above
        return std::nullopt;
    }
}

// Lock operation (operand B mode 27) on lock ALG_SP_Target, or with set-point function 14
// on the lock whose number own set-point (target & 127) holds.
void lockOperation(AlgRun& r, int32_t b)
{
    AlgState& s = r.st;
    int32_t t = s.ALG_SP_Target;
    if (s.ALG_SP_Code == kCodeIndirectSetPoint) {
        t = round16(r.setPoint(t & 127)) & 127;
        s.ALG_SP_Target = t;
    }
    switch (b) {
    case 0:
        setAlgLock(s, t, false);
        break;
    case 1:
        setAlgLock(s, t, true);
        break;
    case 2:
        for (int i = 0; i < kLockBytes; ++i)
            s.ALG_Flag_Mem(kLockByte + i) = 0;
        break;
    default:
        break;
    }
}

// Minimum (lowest) or maximum search over the unlocked own set-points b / 16 to
// b / 16 + (b & 15). Each candidate that wins writes its number into own set-point
// ALG_SP_Target + 1 as it is found; every index is checked before the first write.
std::optional<float> extremum(AlgRun& r, int32_t b, bool lowest)
{
    const int first = b / 16;
    const int last = first + (b & 15);
    bool any = false;
    for (int n = first; n <= last; ++n) {
        r.setPoint(n); // checks the range
        any = any || !algLock(r.st, n);
    }
    if (!any)
        return std::nullopt;
    float& index = r.setPoint(static_cast<long long>(r.st.ALG_SP_Target) + 1);
    std::optional<float> best;
    for (int n = first; n <= last; ++n) {
        if (algLock(r.st, n))
            continue;
        const float v = r.setPoint(n);
        if (!best || (lowest ? v < *best : v > *best)) {
            best = v;
            index = static_cast<float>(n);
        }
    }
    return best;
}

// Operand B by mode; std::nullopt for a mode that loads nothing.
std::optional<float> operandB(AlgRun& r, int mode, int32_t b)
{
    const int h = b / 64;
    const int l = b & 63;
    switch (mode) {
    case 1: { // a number: sign bit 1024, magnitude in bits 0..9
        const float magnitude = static_cast<float>(b & 1023);
        return (b & 1024) ? -magnitude : magnitude;
    }
    case 2: // INP
        return r.input(b);
    case 3: // OUT
        return r.output(b);
    case 4: // SP
        return r.setPoint(b);
    case 5: // SI(INP
        return r.setPoint(round16(r.input(b)) & 127);
    case 6: // SI(SP
        return r.setPoint(round16(r.setPoint(b)) & 127);
    case 7: // INI(INP
        return r.input(round16(r.input(b)) & 127);
    case 8: // INI(SP
        return r.input(round16(r.setPoint(b)) & 127);
    case 9: // INP h + SP l
        return algChecked(r.setPoint(l) + r.input(h));
    case 10: // INP h - SP l
        return algChecked(r.input(h) - r.setPoint(l));
    case 11: // SP h + SP l
        return algChecked(r.setPoint(l) + r.setPoint(h));
    case 12: // SP h - SP l
        return algChecked(r.setPoint(h) - r.setPoint(l));
    case 13: // SI(SP h + SP l
        return algChecked(r.setPoint(l) + indirectSetPoint(r, h));
    case 14: // SI(SP h - SP l
        return algChecked(indirectSetPoint(r, h) - r.setPoint(l));
    case 15: // FB.._OUT
        return algBlockOutput(r, algArgBlock(b), b & 15);
    case 16: // FB.._SP
        return algBlockSetPoint(r, algArgBlock(b), b & 15);
    case 17: { // FB.._OUI(SP
        const int n = algArgBlock(b);
        return algBlockOutput(r, n, round16(r.setPoint(b & 15)));
    }
    case 18: { // FB.._SI(SP
        const int n = algArgBlock(b);
        return algBlockCell(r, n, round16(r.setPoint(b & 15)));
    }
    case 20: // SP h * SP l
        return algChecked(r.setPoint(l) * r.setPoint(h));
    case 21: { // SP h / SP l; nothing for a zero divisor
        const float d = r.setPoint(l);
        if (d == 0.0f)
            return std::nullopt;
        return algChecked(r.setPoint(h) / d);
    }
    case 22: // SI(SP h * SP l
        return algChecked(r.setPoint(l) * indirectSetPoint(r, h));
    case 23: { // SI(SP h / SP l; nothing for a zero divisor
        const float d = r.setPoint(l);
        if (d == 0.0f)
            return std::nullopt;
        return algChecked(indirectSetPoint(r, h) / d);
    }
    case 24: { // TIMER h in seconds, minutes or hours
        const int unit = b & 3;
        if (unit == 3)
            return std::nullopt;
        const float t = r.st.ALG_Timer(h);
        if (unit == 0)
            return t;
        return algChecked(t / (unit == 1 ? 60.0f : 3600.0f));
    }
    case 25: // ABS_SP
        return std::fabs(r.setPoint(b));
    case 26: { // SQRT_SP
        const float v = r.setPoint(b);
        if (v < 0.0f)
            throw Fault(Fault::Kind::Overflow, "Square root of a negative set-point");
        return std::sqrt(v);
    }
    case 27: // LOCK_
        lockOperation(r, b);
        return std::nullopt;
    case 28: // MIN_SP
        return extremum(r, b, true);
    case 29: // MAX_SP
        return extremum(r, b, false);
    case 30: { // SUM_SP; locks do not matter
        const int first = b / 16;
        float sum = 0.0f;
        for (int n = first; n <= first + (b & 15); ++n)
            sum = algChecked(sum + r.setPoint(n));
        return sum;
    }
    case 31: // BYTE: (b & 255) shifted by 0, 8, 16 or 24 bits
        return static_cast<float>(b & 255) * static_cast<float>(1 << (8 * ((b / 256) & 3)));
    default: // 0, 19, 32 and above
        return std::nullopt;
    }
}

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
    timer = algChecked(timer + 1.0f / static_cast<float>(rate));
    branch(r, false);
}

// Condition 6 with operand A mode 21: a rising edge of input ALG_Arg_A when B is 0, a
// falling one when B is 1, against the value the last test of that input stored.
void edgeCondition(AlgRun& r)
{
    AlgState& s = r.st;
    const float a = s.ALG_Value_A;
    const float b = s.ALG_Value_B;
    uint8_t& memory = s.ALG_Edge_Mem(s.ALG_Arg_A);
    const uint8_t now = toByte(a); // checked before the branch writes anything
    const bool holds = (a == 1.0f && b == 0.0f && memory == 0) || (a == 0.0f && b == 1.0f && memory != 0);
    branch(r, holds);
    memory = now;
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

float algChecked(float v)
{
    if (!std::isfinite(v))
        throw Fault(Fault::Kind::Overflow, "Overflow in a step operation");
    return v;
}

int algArgBlock(long long a)
{
    const long long n = a / 16 + 1;
    if (n < 1 || n > kLastBlock)
        throwIndexFault("ALG operand block", n, 1, kLastBlock);
    return static_cast<int>(n);
}

float& algBlockOutput(AlgRun& r, int n, int k)
{
    return r.ctx.model.Block_Value(algOperandOutputCell(r.ctx.model, r.ctx.cat, n, k));
}

float& algBlockSetPoint(AlgRun& r, int n, int k)
{
    return algBlockCell(r, n, static_cast<long long>(r.ctx.cat.Type_SP_Cell(r.ctx.model.Block_Type(n))) + k);
}

float& algBlockCell(AlgRun& r, int n, long long offset)
{
    return r.ctx.model.Block_Value(r.ctx.model.Block_Base(n) + offset);
}

bool algLock(const AlgState& s, int n)
{
    if (n < 0 || n > kLastLock)
        throwIndexFault("ALG set-point lock", n, 0, kLastLock);
    return (s.ALG_Flag_Mem(kLockByte + n / 8) >> (n & 7)) & 1;
}

void setAlgLock(AlgState& s, int n, bool on)
{
    if (n < 0 || n > kLastLock)
        throwIndexFault("ALG set-point lock", n, 0, kLastLock);
    uint8_t& byte = s.ALG_Flag_Mem(kLockByte + n / 8);
    const uint8_t mask = static_cast<uint8_t>(1u << (n & 7));
    byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

void fALGORITM_FUNC_A(AlgRun& r, int16_t mode)
{
    if (const std::optional<float> v = operandA(r, mode, r.st.ALG_Arg_A))
        r.st.ALG_Value_A = *v;
}

void fALGORITM_FUNC_B(AlgRun& r, int16_t mode)
{
    if (const std::optional<float> v = operandB(r, mode, r.st.ALG_Arg_B))
        r.st.ALG_Value_B = *v;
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
    case 6:
        if (s.ALG_Mode_A == kModeEdge)
            edgeCondition(r);
        else
            branch(r, (round32(a) & round32(b)) > 0);
        break;
    case 7:
        branch(r, (round32(a) | round32(b)) > 0);
        break;
    case 8:
        branch(r, (round32(a) ^ round32(b)) > 0);
        break;
    case 9:
        call(r);
        break;
    case 10:
        ret(r);
        break;
    default: // 11 and above select no branch, so the step keeps its position
        break;
    }
}

} // namespace tolmar
