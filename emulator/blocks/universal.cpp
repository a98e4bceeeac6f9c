/*
 * Computes the universal block by mode: computeUni switches on the whole part of cell 0. Each mode
 * reads Block_INP and writes the block's cells, with outputs in cells 21 to 28. The step sequencer
 * and the spike filters measure time by adding or subtracting one scan's share of a second on each
 * scan. Unknown mode numbers leave every cell untouched.
 */
#include "emulator/blocks/universal.h"
#include "emulator/blocks/input_inversion.h"
#include "model/fault.h"

#include <QDateTime>
#include <string>

namespace tolmar {

namespace {
using namespace uni_cell;

enum UniMode : int16_t {
    StepSequencer = 0,
    Menu = 1,
    DecHex = 5,
    Clock = 8,
    Filter = 9,
    AlgInputs = 11,
    AlgOutputs = 12,
    Sys = 13,
};

constexpr int kSteps = 8;
constexpr int kMenuItems = 6;
constexpr int kFilters = 4;
constexpr int kSysCells = 7;

int16_t whole(float v) { return toInt16(v); }

// One scan's share of a controller second.
double tickShare(const ScanContext& ctx)
{
    if (ctx.scan.Tick_Rate == 0)
        throw Fault(Fault::Kind::Overflow, "Division by zero: the scan rate is 0");
    // With rate 10, each scan is worth 0.1 s.
    return 1.0 / ctx.scan.Tick_Rate;
}

// Input 0 is START. Each step lasts the whole seconds in param(step) and counts down by tickShare
// per scan. For example, with rate 10 and a duration of 2, a step lasts about 20 scans.
void stepSequencer(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, kSteps - 1);
    float& step = ctx.cell(b, Step);
    float& left = ctx.cell(b, Left);
    // A step number that no sequencer writes (memory of an earlier project) restarts it.
    if (!(step >= -0.5f && step <= kSteps + 0.5f)) {
        step = 0.0f;
        left = 0.0f;
    }
    // Clears the outputs from the current step's index upward, so after a step down the output of
    // the step that was left goes off. For example, at step 3, outputs 3 to 7 are cleared.
    for (int i = whole(step); i < kSteps; ++i)
        ctx.cell(b, out(i)) = 0.0f;

    if (inp16(ctx, 0) != 0) { // START: step up
        if (left <= 0.0f) {
            // Leaving step s (1 to 7) also needs input s to be 0, so that input holds the sequence
            // at its step. Step 0 advances as soon as START is high.
            if (step == 0.0f || (step >= 0.0f && step <= kSteps - 1 && ctx.inp(whole(step)) == 0.0f)) {
                ctx.put(b, Step, double(step) + 1.0);
                const int s = whole(step);
                left = whole(ctx.cell(b, param(s)));
                // The new step's number is one above its output index, e.g. step 1 lights output
                // 0.
                ctx.cell(b, out(s - 1)) = 1.0f;
            }
        } else {
            ctx.put(b, Left, double(left) - tickShare(ctx));
        }
    } else { // step down
        if (left <= 0.0f) {
            if (step >= 1.0f) {
                ctx.put(b, Step, double(step) - 1.0);
                // Going down loads the duration of the step just entered, so the sequence falls
                // back one step per expired duration while START is low.
                left = whole(ctx.cell(b, param(whole(step))));
            }
        } else {
            ctx.put(b, Left, double(left) - tickShare(ctx));
        }
    }
}

// Input 6 is OFF and input 7 is RES. The first high input among 0 to 5 wins. Its output latches
// until RES, and Selected is never cleared here.
void menu(ScanContext& ctx, int b)
{
    if (inp16(ctx, 6) == 0) { // not OFF
        ctx.cell(b, NumOut) = 0.0f;
        for (int i = 0; i < kMenuItems; ++i) {
            if (inp16(ctx, i) == 1) {
                ctx.cell(b, out(i)) = 1.0f;
                ctx.cell(b, Selected) = 1.0f;
                // For example, param(0) = 2 with input 3 gives 6 * 2 + 3 + 1 = 16.
                ctx.cell(b, NumOut) = toInt16(6.0 * whole(ctx.cell(b, param(0))) + i + 1);
                break;
            }
        }
    }
    if (inp16(ctx, 7) != 0) // RES
        for (int k = 0; k < Outputs; ++k)
            ctx.cell(b, out(k)) = 0.0f;
}

// Spreads the whole-number input 0 over eight outputs, bit 0 first. For example, 6 gives 0, 1, 1,
// 0, 0, 0, 0, 0, and -3 gives 1, 1, 0, 0, 0, 0, 0, 0.
void decHex(ScanContext& ctx, int b)
{
    const int n = inp16(ctx, 0);
    for (int i = 0; i < Outputs; ++i)
        ctx.cell(b, out(i)) = float((n / (1 << i)) & 1); // whole-number division, as on negatives
}

void dateAndTime(ScanContext& ctx, int b)
{
    const QDateTime now = ctx.now();
    const QDate d = now.date();
    const QTime t = now.time();
    ctx.cell(b, out(0)) = float(d.year() % 100);
    ctx.cell(b, out(1)) = float(d.month());
    ctx.cell(b, out(2)) = float(d.day());
    ctx.cell(b, out(3)) = 0.0f; // day of the week is not kept
    ctx.cell(b, out(4)) = float(t.hour());
    ctx.cell(b, out(5)) = float(t.minute());
    ctx.cell(b, out(6)) = float(t.second());
}

// Filter f follows input f while it stays within plus or minus band(f) of its output. An input
// outside the band is ignored until the outside time reaches delay(f) seconds, and then the output
// takes it. The counter resets only when the input is back in band. For example, with band 5 and
// output 100, an input of 120 passes only after the delay.
void filters(ScanContext& ctx, int b)
{
    for (int f = 0; f < kFilters; ++f) {
        const float x = ctx.inp(f);
        const float y = ctx.cell(b, out(f));
        const float a = ctx.cell(b, band(f));
        if (toSingle(double(y) - a) <= x && x <= toSingle(double(y) + a)) {
            ctx.cell(b, out(f)) = x;
            ctx.cell(b, outside(f)) = 0.0f;
        } else if (ctx.cell(b, outside(f)) >= ctx.cell(b, delay(f))) {
            ctx.cell(b, out(f)) = x;
        } else {
            ctx.put(b, outside(f), double(ctx.cell(b, outside(f))) + tickShare(ctx));
        }
    }
}

void algInputs(ScanContext& ctx, int b)
{
    for (int i = 0; i < Outputs; ++i)
        ctx.cell(b, param(i)) = ctx.inp(i);
}

void algOutputs(ScanContext& ctx, int b)
{
    // The clear cell clears itself, so one write to it clears the parameters once.
    if (ctx.cell(b, Left) == 1.0f) { // set-point 8 = 1 clears
        for (int i = 0; i < Outputs; ++i)
            ctx.cell(b, param(i)) = 0.0f;
        ctx.cell(b, Left) = 0.0f;
    }
    for (int i = 0; i < Outputs; ++i)
        ctx.cell(b, out(i)) = ctx.cell(b, param(i));
}

// Input 7 is a command. A value of 1 to 7 copies one input, so 3 copies input 2 into param(2); 8
// copies all seven, and 9 clears them. Any other value only refreshes the outputs from the
// parameters.
void sys(ScanContext& ctx, int b)
{
    const float c = ctx.inp(7);
    if (c >= 1.0f && c <= 7.0f) {
        const int n = whole(c);
        ctx.cell(b, param(n - 1)) = ctx.inp(n - 1);
    }
    if (c == 8.0f)
        for (int i = 0; i < kSysCells; ++i)
            ctx.cell(b, param(i)) = ctx.inp(i);
    if (c == 9.0f)
        for (int i = 0; i < kSysCells; ++i)
            ctx.cell(b, param(i)) = 0.0f;
    for (int i = 0; i < kSysCells; ++i)
        ctx.cell(b, out(i)) = ctx.cell(b, param(i));
}
} // namespace

void computeUni(ScanContext& ctx, int b)
{
    switch (whole(ctx.cell(b, uni_cell::Mode))) {
    case StepSequencer: stepSequencer(ctx, b); break;
    case Menu: menu(ctx, b); break;
    case DecHex: decHex(ctx, b); break;
    case Clock: dateAndTime(ctx, b); break;
    case Filter: filters(ctx, b); break;
    case AlgInputs: algInputs(ctx, b); break;
    case AlgOutputs: algOutputs(ctx, b); break;
    case Sys: sys(ctx, b); break;
    default: break; // the other keywords have no computation here
    }
}

} // namespace tolmar
