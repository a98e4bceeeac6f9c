#include "emulator/alg/alg_sp_functions.h"
#include "emulator/alg/alg_operands.h"
#include "model/numeric.h"

#include <cmath>
#include <string>

namespace tolmar {

namespace {

constexpr int kDataField = 11;
constexpr int kLastCode = 29;
constexpr int kModeLock = 27;

int16_t round16(float v) { return toInt16(v); }
int32_t round32(float v) { return toInt32(v); }

// Set-point k of block n (T / 16 + 1) as a function's target. A block without a type
// has no set-points: its Block_Base 0 would land the store in the block at cell 0.
float& otherSetPoint(AlgRun& r, int n, int k)
{
    const int type = r.ctx.model.Block_Type(n);
    if (type <= 0)
        throw Fault(Fault::Kind::Index, "Set-point function into block " + std::to_string(n) + " with no type");
    return algBlockSetPoint(r, n, k);
}

// Own set-point x rounded to `digits` (0..2) decimals, halves to the even neighbour.
float roundedTo(float x, int digits)
{
    if (digits == 0)
        return static_cast<float>(round32(x));
    const double scale = digits == 1 ? 10.0 : 100.0;
    return toSingle(std::nearbyint(static_cast<double>(x) * scale) / scale);
}

} // namespace

void fALGORITM_FUNC_SP_OUT(AlgRun& r, int16_t code)
{
    if (code < 1 || code > kLastCode || code == 22 || code == 23)
        return; // no operand B fetch, no store
    AlgState& s = r.st;
    const int at = kDataField + s.ALG_Data_Offset;
    const int32_t e0 = toInt32(r.field(at));
    const int32_t x = toInt32(r.field(at + 1));
    const int32_t e2 = toInt32(r.field(at + 2));
    const uint8_t modeB = toByte(e2 / 8);
    const int16_t argB = toInt16(static_cast<double>(e2 & 7) * 256.0 + r.field(at + 3));
    const long long t = (e0 & 7) * 256LL + x; // target of codes 19, 20 and 24
    s.ALG_SP_Target = x;
    s.ALG_Mode_B = modeB;
    s.ALG_Arg_B = argB;
    const bool lockOnly = modeB == kModeLock;

    // The target is resolved before the fetch, so that a bad one stops the run before
    // anything (a lock, the index of a minimum) is written. No fetch changes what it reads.
    float* target = nullptr;
    switch (code) {
    case 1: case 2: case 3: case 4: case 5:
        target = &r.output(x);
        break;
    case 6:
        target = &r.output(round16(r.input(x & 31)) & 31);
        break;
    case 7:
        target = &r.output(round16(r.setPoint(x & 127)) & 31);
        break;
    case 8:
        if (!lockOnly)
            target = &r.setPoint(x);
        break;
    case 9: case 10: case 11: case 12: case 25: case 26: case 27: case 28: case 29:
        target = &r.setPoint(x);
        break;
    case 13:
        target = &r.setPoint(round16(r.input(x & 31)) & 127);
        break;
    case 14:
        if (!lockOnly)
            target = &r.setPoint(round16(r.setPoint(x & 127)) & 127);
        break;
    case 15: case 16: case 17: case 18:
        target = &r.setPoint(round16(r.setPoint(x & 127)) & 127);
        break;
    case 19:
        target = &otherSetPoint(r, algArgBlock(t), static_cast<int>(t & 15));
        break;
    case 20: {
        const int n = algArgBlock(t);
        target = &otherSetPoint(r, n, round16(r.setPoint(t & 15)) & 127);
        break;
    }
    case 21:
        target = &s.ALG_Timer(x);
        break;
    case 24: // the first set-point only; the count in set-point (T & 15) is not used
        target = &r.setPoint(t / 16);
        break;
    default:
        break;
    }

    fALGORITM_FUNC_B(r, modeB);
    if (!target)
        return;
    float& v = *target;
    const float b = s.ALG_Value_B;
    switch (code) {
    case 2: case 9: case 15:
        v = algChecked(b + v);
        break;
    case 3: case 10: case 16:
        v = algChecked(v - b);
        break;
    case 4: case 11: case 17:
        v = algChecked(b * v);
        break;
    case 5: case 12: case 18:
        if (b != 0.0f)
            v = algChecked(v / b);
        break;
    case 25: {
        const int digits = round16(b) & 3;
        if (digits != 3)
            v = roundedTo(v, digits);
        break;
    }
    case 26:
        if (v < b)
            v = b;
        break;
    case 27:
        if (v > b)
            v = b;
        break;
    case 28:
        v = static_cast<float>(round32(v) & round32(b));
        break;
    case 29:
        v = static_cast<float>(round32(v) | round32(b));
        break;
    default: // 1, 6 to 8, 13, 14, 19 to 21, 24: a plain store
        v = b;
        break;
    }
}

} // namespace tolmar
