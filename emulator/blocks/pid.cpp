/*
 * Computes a PID block in place, working on its cells and on the scan's input vector. computePid
 * first inverts the flagged inputs, then rounds the mode cell and dispatches: modes 0, 2 and 3 go
 * to the regulator, mode 1 to two PI loops, and mode 4 to four hysteresis relays. The regulator
 * runs its law only on scan tick 0 while input 6 is nonzero; otherwise it takes the manual value
 * from input 7. In modes 2 and 3 it then turns the output into open and close pulses on every
 * scan. Ramping of the working set-point is done by PID_Balance_NEW, which regulatorLaw calls.
 * Every rounded intermediate passes through single, so a NaN or an overflow throws Fault instead
 * of being stored.
 */
#include "emulator/blocks/pid.h"
#include "model/fault.h"

#include <cmath>
#include <limits>
#include <string>

namespace tolmar {

namespace {

// Intermediates are computed in extended precision and rounded once when stored.
using Ext = long double;

// Rounds an intermediate to single precision; NaN, infinity or overflow raise Fault.
float single(Ext v)
{
    if (std::isnan(v))
        throw Fault(Fault::Kind::Overflow, "Overflow: not a number for Single");
    // The comparison is made in extended precision, so infinity, and any value too large to
    // narrow, throws here. For example, 1e39 raises Fault rather than becoming infinity.
    if (std::fabs(v) > static_cast<Ext>(std::numeric_limits<float>::max()))
        throw Fault(Fault::Kind::Overflow,
                    "Overflow: " + std::to_string(static_cast<double>(v)) + " does not fit Single");
    return static_cast<float>(v);
}

// Indexed by set-point number, so pidSetPointCell(2) returns cell 1.
constexpr int kSetPointCell[PID_SET_POINTS] = {4, 11, 1, 2, 3, 12, 13, 14, 7, 16, 17};

// Pulse run-down per scan and the idle band of the pulse cell.
constexpr double kPulseStep = 0.1;

// The bounds are strict, so a pulse of exactly 0.1 is not idle and is stepped once more toward
// zero.
bool pulseIdle(float pulse) { return -kPulseStep < pulse && pulse < kPulseStep; }

// One PID block during its computation.
struct Pid {
    ScanContext& ctx;
    int b;

    // c and in are references into the block's cells and into the shared input vector, so writes
    // through them persist after the call. set rounds its value through single before storing it.
    float& c(int k) { return ctx.cell(b, k); }
    float& in(int u) { return ctx.inp(u); }
    void set(int k, Ext v) { c(k) = single(v); }
};

void invertInputs(Pid& p)
{
    for (int u = 0; u <= 5; ++u) {
        if (!p.ctx.inverted(p.b, u))
            continue;
        float& v = p.in(u);
        // Input 2 is always logical, and input 5 is logical only when the mode cell is exactly 1.
        // A logical input turns 0 into 1 and any other value into 0; every other input is negated.
        const bool logical = u == 2 || (u == 5 && p.c(PidMode) == 1.0f);
        if (logical)
            v = v == 0 ? 1.0f : 0.0f;
        else
            v = -v;
    }
}

void clamp(float& v, float lo, float hi)
{
    if (v < lo)
        v = lo;
    else if (v > hi)
        v = hi;
}

// One computation of the regulator law, in modes 0, 2 and 3.
void regulatorLaw(Pid& p, int mode)
{
    const float kp = p.c(PidKp);
    // A Ti of 0 gives invTi 0, which holds the integral. A negative Ti never integrates, because
    // of the Ti > 0 test further down.
    const float invTi = p.c(PidTi) != 0 ? single(Ext(1) / p.c(PidTi)) : 0.0f;
    const float td = p.c(PidTd);

    // Working set-point.
    if (p.c(PidRampTime) == 0) {
        // With no ramp time set, both set-point cells follow input 1 directly and the bumpless
        // state is reset.
        p.c(PidWorkingSetPoint) = p.in(1);
        p.c(PidSettledSetPoint) = p.in(1);
        p.c(PidBumplessState) = 0;
    } else if (p.c(PidBumplessState) == 0) {
        // The change is measured from the settled set-point, and PID_Balance_NEW starts a ramp
        // when it is at least 1. The settled value follows input 1 only while no ramp is running,
        // so a change made during a ramp is measured from the old settled value.
        const float delta = single(Ext(p.in(1)) - p.c(PidSettledSetPoint));
        PID_Balance_NEW(p.ctx.model, p.in(1), delta, static_cast<int16_t>(p.b));
        if (p.c(PidRampRunning) == 0)
            p.c(PidSettledSetPoint) = p.in(1);
    } else {
        // The armed state is consumed once: the current output is captured as an offset and the
        // state moves to 2. The ramp then walks from the process value on input 0 toward input 1.
        if (p.c(PidBumplessState) == 1.0f) {
            p.c(PidBumplessOffset) = p.c(PidOutput);
            p.c(PidBumplessState) = 2;
        }
        const float delta = single(Ext(p.in(1)) - p.in(0));
        PID_Balance_NEW(p.ctx.model, p.in(1), delta, static_cast<int16_t>(p.b));
    }
    const float spw = p.c(PidWorkingSetPoint);
    const float pv = p.in(0);

    if (mode == 0) {
        // For example, with working set-point 50, both deviations 5 and a process value of 56, the
        // high flag is 1 and the low flag 0. If both conditions hold, only the low flag is set.
        const bool high = single(Ext(p.c(PidHighDeviation)) + spw) <= pv;
        const bool low = single(Ext(spw) - p.c(PidLowDeviation)) >= pv;
        p.c(PidHighFlag) = high && !low ? 1.0f : 0.0f;
        p.c(PidLowFlag) = low ? 1.0f : 0.0f;
    }

    // Error in percent of the range.
    const float range = mode == 0 ? p.c(PidRange) : p.c(PidPulseRange);
    float e = 0;
    if (range != 0) {
        // For example, set-point 50, process value 40 and range 200 give an error of 5. With a
        // range of 0 the error stays 0 and cell 15 keeps its old value.
        e = single((Ext(spw) - pv) * 100 / range);
        p.c(PidErrorPercent) = e;
    }
    // The dead band is a full width, so a band of 2 zeroes any error of magnitude 1 or less. Cell
    // 15 was already written and still shows the raw error.
    if (mode != 0 && Ext(p.c(PidDeadBand)) / 2 >= std::fabs(e))
        e = 0;

    // Integral, held on the side where the previous output sits at its limit.
    float integral = 0;
    if (p.c(PidTi) > 0) {
        // Integration runs only when input 6 is exactly 1 and invTi is nonzero. It also stops when
        // the error would push further past a limit that the previous output already reached; for
        // example, an output at the high limit with an error of 3 is held.
        const bool hold = p.in(6) != 1.0f || invTi == 0 ||
                          (e <= 0 && p.c(PidOutput) <= p.c(PidLowLimit)) ||
                          (e >= 0 && p.c(PidOutput) >= p.c(PidHighLimit));
        // Each computation adds invTi times the error; for example, Ti 10 and an error of 5 add
        // 0.5.
        integral = hold ? p.c(PidIntegral) : single(Ext(invTi) * e + p.c(PidIntegral));
    }

    // Derivative: a change of the error is held for Td + 1 computations.
    if (td != 0) {
        // The term is the raw change of the error, not scaled by Td. For example, with Td 2 and a
        // change of 4, the hold counts 2 to 1, 1 to 0 and 0 to -1 while the term 4 is used, and
        // the fourth computation clears it.
        const Ext change = Ext(e) - p.c(PidPrevError);
        if (change != 0) {
            p.c(PidDerivativeHold) = td;
            p.set(PidDerivative, change);
        }
        if (p.c(PidDerivativeHold) >= 0)
            p.set(PidDerivativeHold, Ext(p.c(PidDerivativeHold)) - 1);
        else
            p.c(PidDerivative) = 0;
        // The previous error is stored only while Td is nonzero.
        p.c(PidPrevError) = e;
    }

    // The output is formed in two roundings. Bias and the feed-forward on input 4 are added after
    // the integral has been stored.
    p.set(PidOutput, Ext(kp) * e + p.c(PidBumplessOffset) + integral + p.c(PidDerivative));
    p.c(PidIntegral) = integral;
    p.set(PidOutput, Ext(p.c(PidBias)) + p.c(PidOutput) + p.in(4));

    // A nonzero input 3 overrides the computed output with the track value and sets the working
    // set-point to the process value.
    if (p.in(3) != 0) {
        p.c(PidOutput) = p.c(PidTrackValue);
        p.c(PidWorkingSetPoint) = p.in(0);
    }
}

// End stage of modes 2 and 3: open and close pulses of the actuator.
void pulseStage(Pid& p)
{
    float& out = p.c(PidOutput);
    float& pos = p.c(PidPosition);
    float& pulse = p.c(PidPulse);
    float& open = p.c(PidOpenRelay);
    float& close = p.c(PidCloseRelay);
    // Mode 2 models the actuator position itself, while mode 3 reads it from input 5 on tick 0.
    const bool modelled = p.c(PidMode) == 2.0f;

    // The output is clamped to 0..100 because it is compared directly with the position.
    if (out > 100)
        out = 100;
    if (out < 0)
        out = 0;

    // A new pulse is planned only on tick 0, and only once the previous pulse has run out.
    if (p.ctx.scan.Scan_Tick == 0) {
        if (p.c(PidMode) == 3.0f)
            pos = p.in(5);
        clamp(pos, 0, 100);
        if (pulseIdle(pulse)) {
            // For example, output 60, position 40 and stroke time 30 give a pulse of 6. The open
            // relay is set, and in mode 2 the position jumps by 6*100/30 = 20, to 60.
            pulse = single((Ext(out) - pos) * p.c(PidStrokeTime) / 100);
            open = 0;
            close = 0;
            if (pulse > kPulseStep) {
                open = 1;
                if (modelled) {
                    pos = single(Ext(pos) + Ext(pulse) * 100 / p.c(PidStrokeTime));
                    if (pos >= 100)
                        pos = 100;
                }
            } else if (pulse < -kPulseStep) {
                close = 1;
                if (modelled) {
                    pos = single(Ext(pos) + Ext(pulse) * 100 / p.c(PidStrokeTime));
                    if (pos <= 0)
                        pos = 0;
                }
            }
        }
    }

    // Once the pulse is idle, a relay drops unless the position sits at the end stop in its
    // direction. Otherwise the pulse runs down by 0.1 per scan, so a pulse of 6 lasts about 60
    // scans.
    if (pulseIdle(pulse)) {
        if (!(pos >= 100))
            open = 0;
        if (!(pos <= 0))
            close = 0;
        pulse = 0;
    } else {
        if (pulse >= kPulseStep)
            pulse = single(Ext(pulse) - kPulseStep);
        if (pulse <= -kPulseStep)
            pulse = single(Ext(pulse) + kPulseStep);
    }

    // In manual, the relay that opposes the sign of the stored error percent is cleared.
    if (p.in(6) == 0) {
        if (p.c(PidErrorPercent) >= 0)
            close = 0;
        else
            open = 0;
    }
    // These two tests come last, so an output of 100 or 0 holds the actuator at its end regardless
    // of the pulse.
    if (out >= 100) {
        open = 1;
        close = 0;
    }
    if (out == 0) {
        open = 0;
        close = 1;
    }
    p.in(2) = p.c(PidWorkingSetPoint);
}

// Modes 0, 2 and 3.
void regulator(Pid& p, int mode)
{
    // In pulse modes, cells 16 and 17 are rewritten to 0 and 100 on every call.
    const bool pulseMode = mode != 0;
    if (pulseMode) {
        p.c(PidLowLimit) = 0;
        p.c(PidHighLimit) = 100;
    }

    bool computed = false;
    // An input 6 of 0 means manual. Any other value runs the law on tick 0, although integration
    // needs exactly 1.
    if (p.in(6) == 0) {
        // Manual: the operator's value is the output, the set-point follows the process.
        p.c(PidWorkingSetPoint) = p.in(0);
        // Input 7 is clamped in place, so the clamped value stays in the input vector.
        clamp(p.in(7), 0, 100);
        p.c(PidSettledSetPoint) = p.in(1);
        p.c(PidRampRunning) = 0;
        p.c(PidOutput) = p.in(7);
        // When a ramp time is set, manual arms the bumpless state and clears the integral and
        // derivative. The return to automatic then starts from the offset captured in
        // regulatorLaw.
        if (p.c(PidRampTime) != 0) {
            p.c(PidBumplessState) = 1;
            p.c(PidIntegral) = 0;
            p.c(PidDerivative) = 0;
        }
    } else if (p.ctx.scan.Scan_Tick == 0) {
        regulatorLaw(p, mode);
        computed = true;
    }

    if (pulseMode) {
        pulseStage(p);
        return;
    }
    // The limits are applied only on a scan where the law ran. The low limit is tested first, so
    // if low exceeds high, the high limit wins.
    if (computed) {
        if (p.c(PidOutput) < p.c(PidLowLimit))
            p.c(PidOutput) = p.c(PidLowLimit);
        if (p.c(PidOutput) > p.c(PidHighLimit))
            p.c(PidOutput) = p.c(PidHighLimit);
    }
    p.in(2) = p.c(PidWorkingSetPoint);
}

// Clamps the error to plus or minus the limit; for example, limit 10 turns -15 into -10.
float limitError(float e, float limit)
{
    if (e > 0 && e >= limit)
        e = limit;
    if (e < 0 && -limit >= e)
        e = -limit;
    return e;
}

// The integral is kept within 0..100, and a reset of 1 or more forces it to 0.
float limitIntegral(float i, float reset)
{
    if (i >= 100)
        i = 100;
    if (i <= 0)
        i = 0;
    if (reset >= 1)
        i = 0;
    return i;
}

// Mode 1: two PI loops with a derivative term, every scan, on raw input differences.
void twoLoops(Pid& p)
{
    // Runs on every call, whatever the tick. Loop 1 uses inputs 1 - 0 with reset on input 2; loop
    // 2 uses inputs 4 - 3 with reset on input 5.
    const float kp = p.c(PidKp);
    const float kp2 = p.c(PidKp2);
    const float invTi = p.c(PidTi) != 0 ? single(Ext(1) / p.c(PidTi)) : 0.0f;
    const float invTi2 = p.c(PidTi2) != 0 ? single(Ext(1) / p.c(PidTi2)) : 0.0f;
    const float kd = p.c(PidTd);
    const float kd2 = p.c(PidKd2);
    const float limit = p.c(PidErrorLimit);

    const float e = limitError(single(Ext(p.in(1)) - p.in(0)), limit);
    const float i = limitIntegral(single(Ext(invTi) * e + p.c(PidIntegral)), p.in(2));
    const float e2 = limitError(single(Ext(p.in(4)) - p.in(3)), limit);
    const float i2 = limitIntegral(single(Ext(invTi2) * e2 + p.c(PidIntegral2)), p.in(5));

    p.set(PidDerivative, (Ext(e) - p.c(PidPrevError)) * kd);
    p.set(PidDerivative2, (Ext(e2) - p.c(PidPrevError2)) * kd2);
    // The derivative is computed, and checked by single, before being zeroed for errors of
    // magnitude 1 or less.
    if (std::fabs(e) <= 1)
        p.c(PidDerivative) = 0;
    if (std::fabs(e2) <= 1)
        p.c(PidDerivative2) = 0;

    p.set(PidOutput, Ext(kp) * e + i + p.c(PidDerivative));
    p.set(PidOutput2, Ext(kp2) * e2 + i2 + p.c(PidDerivative2));
    // The previous errors and integrals are saved only after both outputs are written.
    p.c(PidPrevError) = e;
    p.c(PidIntegral) = i;
    p.c(PidPrevError2) = e2;
    p.c(PidIntegral2) = i2;
}

// Mode 4: four on/off relays with hysteresis.
struct RelayWiring {
    int pvInput, spInput, offsetCell, hysteresisCell, relayCell;
};
// Each row gives one relay's process and set-point inputs and its offset, hysteresis and relay
// cells.
constexpr RelayWiring kRelays[4] = {
    {0, 1, 4, 11, 5},
    {2, 3, 1, 2, 6},
    {4, 5, 3, 12, 15},
    {6, 7, 13, 14, 27},
};

void relays(Pid& p)
{
    for (const RelayWiring& r : kRelays) {
        const float pv = p.in(r.pvInput);
        const Ext on = Ext(p.c(r.offsetCell)) + p.in(r.spInput);
        // For example, with set-point 50, offset 2 and hysteresis 4, the relay clears at a process
        // value of 52 or more and sets below 48. In between it holds.
        if (single(on) <= pv)
            p.c(r.relayCell) = 0;
        if (single(on - p.c(r.hysteresisCell)) > pv)
            p.c(r.relayCell) = 1;
    }
}

} // namespace

int pidSetPointCell(int n)
{
    // The index reported is one-based, with the bounds 1 and PID_SET_POINTS.
    if (n < 0 || n >= PID_SET_POINTS)
        throwIndexFault("PID_SP_Cell", n + 1, 1, PID_SET_POINTS);
    return kSetPointCell[n];
}

void PID_Balance_NEW(BlockModel& m, float SP_NEW_PID, float delta, int16_t count_programm_BLOCKmic)
{
    auto c = [&](int k) -> float& { return m.cell(count_programm_BLOCKmic, k); };
    // For example, a delta of 10 with ramp time 5 sets a step of 2 and returns without moving.
    // Five later calls each add 2, and the sixth snaps to the new set-point and clears the running
    // and bumpless states. An idle delta below 1 snaps at once.
    if (c(PidRampRunning) == 0) {
        if (std::fabs(delta) >= 1) {
            c(PidRampRunning) = 1;
            c(PidRampStep) = single(Ext(delta) / c(PidRampTime));
            c(PidRampStepsLeft) = c(PidRampTime);
            return;
        }
    } else if (c(PidRampStepsLeft) > 0) {
        c(PidRampStepsLeft) = single(Ext(c(PidRampStepsLeft)) - 1);
        c(PidWorkingSetPoint) = single(Ext(c(PidWorkingSetPoint)) + c(PidRampStep));
        return;
    }
    c(PidWorkingSetPoint) = SP_NEW_PID;
    c(PidRampRunning) = 0;
    c(PidBumplessState) = 0;
}

void computePid(ScanContext& ctx, int block)
{
    Pid p{ctx, block};
    invertInputs(p);
    // The mode is rounded by toInt16 for dispatch, but invertInputs compares the raw cell with 1.
    const int16_t mode = toInt16(p.c(PidMode));
    switch (mode) {
    case 0:
    case 2:
    case 3:
        regulator(p, mode);
        break;
    case 1:
        twoLoops(p);
        break;
    case 4:
        relays(p);
        break;
    default:
        break; // any other mode leaves the block as it is
    }
}

} // namespace tolmar
