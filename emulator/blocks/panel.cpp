#include "emulator/blocks/panel.h"
#include "emulator/blocks/input_inversion.h"

namespace tolmar {

namespace {
constexpr int kOffOn2 = 1;
constexpr int kHandAuto = 2;
constexpr int kStartStop = 3;
constexpr int kIncDecReg = 5;

// Reset input codes of the hand/auto mode.
constexpr int kResetSwitch = 1;
constexpr int kToHand = 2;
constexpr int kToAuto = 3;

int16_t whole(float v) { return toInt16(v); }
} // namespace

void computePan(ScanContext& ctx, int b)
{
    using namespace pan_cell;
    const int16_t m = whole(ctx.cell(b, Mode));

    if (m != kIncDecReg)
        invertInputsLogically(ctx, b, 4, 7);
    if (m == kOffOn2 || m == kHandAuto)
        invertInputsLogically(ctx, b, 0, 3);

    switch (m) {
    case kOffOn2:
        for (int k = 0; k < Channels; ++k) {
            if (inp16(ctx, k) == 1) {
                ctx.cell(b, chanA(k)) = 0.0f;
                ctx.cell(b, chanB(k)) = 0.0f;
            }
        }
        break;
    case kHandAuto:
        for (int k = 0; k < Channels; ++k) {
            if (whole(ctx.cell(b, chanB(k))) == 1) // automatic: follow IN_A
                ctx.cell(b, chanA(k)) = inp16(ctx, 4 + k) != 0 ? 1.0f : 0.0f;
            switch (inp16(ctx, k)) {
            case kResetSwitch: ctx.cell(b, chanA(k)) = 0.0f; break;
            case kToHand: ctx.cell(b, chanB(k)) = 0.0f; break;
            case kToAuto: ctx.cell(b, chanB(k)) = 1.0f; break;
            default: break;
            }
        }
        break;
    case kStartStop:
        if (inp16(ctx, 1) == 1)
            ctx.cell(b, StartStop) = 1.0f;
        if (inp16(ctx, 0) == 1) // stop wins over start
            ctx.cell(b, StartStop) = 0.0f;
        break;
    case kIncDecReg:
        for (int k = 0; k < Channels; ++k)
            if (whole(ctx.cell(b, chanB(k))) > 0) // automatic: the value itself
                ctx.cell(b, chanA(k)) = ctx.inp(4 + k);
        break;
    default: // modes 0 and 4 and anything else: the keys alone act
        break;
    }
}

} // namespace tolmar
