/*
 * Computes the time-of-day switch, timer, up/down counter and oscillator blocks in place in the
 * block's cells, reading the fetched inputs after logical inversion. Elapsed times are phase
 * clocks: advancePhase moves them one scan forward in steps of 1/Tick_Rate, and phaseReaches
 * compares them against a target with 0.001 of slack. Oscillator channels keep their state,
 * elapsed time, targets and output in cells between scans. OscChannel bundles a channel's block
 * and number so that oneShot and generator can address those cells.
 */
#include "emulator/blocks/timing.h"
#include "emulator/blocks/input_inversion.h"
#include "model/fault.h"

#include <QTime>

namespace tolmar {

// Snaps the phase to whole ticks on every call. For example, with rate 10 and t 0.3, 10 * 0.3 + 1
// = 4, and 4 / 10 = 0.4. A zero rate raises an Overflow fault before any division takes place.
float advancePhase(const ScanContext& ctx, float t)
{
    const int rate = ctx.scan.Tick_Rate;
    if (rate == 0)
        throw Fault(Fault::Kind::Overflow, "Division by zero: the scan rate is 0");
    return toSingle(double(toInt32(double(rate) * t + 1.0)) / rate);
}

// The slack lets a phase that lands just below its target, such as 0.29999 against 0.3, count as
// reached.
bool phaseReaches(float t, float x) { return toSingle(double(t) + 0.001) >= x; }

namespace {
constexpr double kEpsilon = 0.001;

// The sum is formed in int, so it cannot wrap before the range check. For example, 30000 + 3000 =
// 33000 raises an Overflow fault.
int16_t add16(int16_t a, int16_t b)
{
    const int r = int(a) + int(b);
    if (r < -32768 || r > 32767)
        throw Fault(Fault::Kind::Overflow,
                    "Overflow: " + std::to_string(r) + " does not fit Integer");
    return int16_t(r);
}

// ---- RTC: cells 0..2 start h/m/s, 3..5 end h/m/s, 6 the output.
constexpr int kRtcOut = 6;
constexpr int kSecondsPerDay = 86400;

// Each of the hour, minute and second is its cell plus the matching input, so inputs shift the
// configured time. The result is seconds since midnight with no wrapping, e.g. 7 h 30 m 0 s gives
// 27000.
int32_t rtcSeconds(ScanContext& ctx, int b, int firstCell, int firstInput)
{
    const double h = double(ctx.cell(b, firstCell)) + ctx.inp(firstInput);
    const double m = double(ctx.cell(b, firstCell + 1)) + ctx.inp(firstInput + 1);
    const double s = double(ctx.cell(b, firstCell + 2)) + ctx.inp(firstInput + 2);
    return toInt32(h * 3600.0 + m * 60.0 + s);
}

// ---- TIM: cell 0 variant, 1+s preset, 5+s elapsed, 9+s done.
constexpr int kTimVariant = 0;
int timPreset(int s) { return 1 + s; }
int timElapsed(int s) { return 5 + s; }
int timDone(int s) { return 9 + s; }

// ---- COU cells.
constexpr int kCouLoad = 0, kCouLow = 1, kCouHigh = 2, kCouCount = 3;
constexpr int kCouLowFlag = 4, kCouHighFlag = 5, kCouUpMemory = 6, kCouDownMemory = 7;

// ---- OSC: cell 0 variant; per channel s the cells below.
constexpr int kOscVariant = 0;
int oscOnTime(int s) { return 1 + 2 * s; }
int oscOffTime(int s) { return 2 + 2 * s; }
int oscOnTarget(int s) { return 9 + s; }
int oscOffTarget(int s) { return 13 + s; }
int oscState(int s) { return 17 + s; }
int oscElapsed(int s) { return 21 + s; }
int oscOut(int s) { return 25 + s; }

// These are the values of the state cell. oneShot treats any even state (after reset or idle) as
// ready to fire, while generator starts only from the after-reset state.
constexpr float kOscRunning = 1.0f;
constexpr float kOscAfterReset = 2.0f;
constexpr float kOscIdle = 4.0f;

// Holds a reference to the context, so copies passed by value still write into the block's cells.
// The two-channel flag decides whether inputs add to the time cells.
struct OscChannel {
    ScanContext& ctx;
    int b;
    int s;
    bool twoChannels;

    float& cell(int k) { return ctx.cell(b, k); }
    // Pulse or on time (A) and off time (Z), with the time inputs in the two-channel variants.
    double onTime() { return double(cell(oscOnTime(s))) + (twoChannels ? ctx.inp(2 * s + 4) : 0.0f); }
    double offTime() { return double(cell(oscOffTime(s))) + (twoChannels ? ctx.inp(2 * s + 5) : 0.0f); }
    void put(int k, double v) { ctx.put(b, k, v); }
    // Elapsed time advances only when this is called, so a channel that skips the call keeps its
    // elapsed time.
    void tick() { cell(oscElapsed(s)) = advancePhase(ctx, cell(oscElapsed(s))); }
};

// The trigger is input 2s. A held trigger cannot retrigger: the state stays running (odd) after
// the pulse ends, and it becomes idle only once the trigger is low and the output is already 0.
void oneShot(OscChannel ch)
{
    const int s = ch.s;
    if (inp16(ch.ctx, 2 * s) == 1) {
        if (toInt16(ch.cell(oscState(s))) % 2 == 0) { // idle: start a pulse
            ch.cell(oscState(s)) = kOscRunning;
            ch.cell(oscElapsed(s)) = 0.0f;
            ch.cell(oscOut(s)) = 1.0f;
            // The on time is latched into the target at the start, so later changes to the time
            // cells or inputs affect only the next pulse.
            ch.put(oscOnTarget(s), ch.onTime());
        }
    } else if (toInt16(ch.cell(oscOut(s))) == 0) {
        ch.cell(oscState(s)) = kOscIdle;
    }
    // This check also runs when no pulse is active. If the on time is at most 0.001, the pulse
    // starts and ends in the same scan.
    if (phaseReaches(ch.cell(oscElapsed(s)), ch.cell(oscOnTarget(s)))) { // pulse ends
        ch.put(oscOnTarget(s), ch.onTime());
        ch.cell(oscOut(s)) = 0.0f;
    }
    if (toInt16(ch.cell(oscOut(s))) == 1)
        ch.tick();
}

// Input 2s is the run input. A start happens only from the after-reset state, so stopping and
// restarting the run input without a reset resumes rather than restarts the cycle.
void generator(OscChannel ch)
{
    const int s = ch.s;
    const bool run = inp16(ch.ctx, 2 * s) == 1;
    const bool afterReset = toInt16(ch.cell(oscState(s))) == 2;
    if (run && afterReset) { // start
        ch.cell(oscState(s)) = kOscRunning;
        ch.put(oscOnTarget(s), ch.onTime());
        ch.put(oscOffTarget(s), ch.offTime());
        const float period = toSingle(double(ch.cell(oscOnTarget(s))) + ch.cell(oscOffTarget(s)));
        // If the on and off times together are at most 0.001, no cycle can run, so the output
        // starts at 0.
        ch.cell(oscOut(s)) = period > kEpsilon ? 1.0f : 0.0f;
    }
    // Proceeds only for a state below 2 (running, or a cell still 0) with the run input high.
    // Otherwise elapsed time and output stay as they were.
    if (!(ch.cell(oscState(s)) < kOscAfterReset && run))
        return; // frozen, output included

    if (ch.cell(oscOut(s)) == 1.0f) { // on phase
        if (phaseReaches(ch.cell(oscElapsed(s)), ch.cell(oscOnTarget(s)))) {
            ch.put(oscOffTarget(s), ch.offTime());
            // A near-zero off time keeps the output at 1, so the channel stays on continuously
            // instead of blinking off.
            ch.cell(oscOut(s)) = ch.cell(oscOffTarget(s)) < kEpsilon ? 1.0f : 0.0f;
            ch.cell(oscElapsed(s)) = 0.0f;
        }
    } else { // off phase
        if (phaseReaches(ch.cell(oscElapsed(s)), ch.cell(oscOffTarget(s)))) {
            ch.put(oscOnTarget(s), ch.onTime());
            // A near-zero on time keeps the output at 0.
            ch.cell(oscOut(s)) = ch.cell(oscOnTarget(s)) < kEpsilon ? 0.0f : 1.0f;
            ch.cell(oscElapsed(s)) = 0.0f;
        }
    }
    ch.tick();
    // The times are read fresh on each scan. For example, with A = 0 and Z = 0 the channel is
    // forced off and its targets are cleared on every running scan.
    if (toSingle(ch.onTime() + ch.offTime()) < kEpsilon) { // both times zero: stopped
        ch.cell(oscOut(s)) = 0.0f;
        ch.cell(oscElapsed(s)) = 0.0f;
        ch.cell(oscOnTarget(s)) = 0.0f;
        ch.cell(oscOffTarget(s)) = 0.0f;
    }
}
} // namespace

// Enable is input 0, start h/m/s are inputs 1 to 3, and end h/m/s are inputs 4 to 6, each added to
// its cell. Between evaluations the output keeps its last value.
void computeRtc(ScanContext& ctx, int b)
{
    invertInputsLogically(ctx, b, 0, 0);
    if (inp16(ctx, 0) != 1) { // dropped enable clears the output at once
        ctx.cell(b, kRtcOut) = 0.0f;
        return;
    }
    if (ctx.scan.Scan_Tick != 0)
        return; // the window is looked at once per controller second

    const QTime t = ctx.now().time();
    const int32_t now = t.hour() * 3600 + t.minute() * 60 + t.second();
    const int32_t start = rtcSeconds(ctx, b, 0, 1);
    const int32_t end = rtcSeconds(ctx, b, 3, 4);
    bool inside;
    // The window is half open, [start, end), so end equal to start gives an empty window.
    if (end >= start)
        inside = start <= now && now < end;
    else // across midnight
        inside = (start <= now && now <= kSecondsPerDay - 1) || (0 <= now && now < end);
    ctx.cell(b, kRtcOut) = inside ? 1.0f : 0.0f;
}

// Variant 0 gives four timers whose presets are cells 1 to 4. Any other variant gives two timers
// whose preset also adds input 4 + s; those time inputs lie outside the inverted range. For each
// timer, input 2s holds and input 2s + 1 resets.
void computeTim(ScanContext& ctx, int b)
{
    const bool four = toInt16(ctx.cell(b, kTimVariant)) == 0;
    const int n = four ? 4 : 2;
    invertInputsLogically(ctx, b, 0, 2 * n - 1);
    for (int s = 0; s < n; ++s) {
        const int16_t reset = inp16(ctx, 2 * s + 1);
        if (reset == 1) {
            ctx.cell(b, timElapsed(s)) = 0.0f;
            ctx.cell(b, timDone(s)) = 0.0f;
        }
        const int16_t hold = inp16(ctx, 2 * s);
        // A reset stops counting for that scan, and a done timer freezes its elapsed time until it
        // is reset. A preset of 0 sets done after the first tick.
        if (ctx.cell(b, timDone(s)) == 0.0f && reset == 0 && hold == 0) {
            const float t = advancePhase(ctx, ctx.cell(b, timElapsed(s)));
            ctx.cell(b, timElapsed(s)) = t;
            const float preset = four ? ctx.cell(b, timPreset(s))
                                      : toSingle(double(ctx.cell(b, timPreset(s))) + ctx.inp(4 + s));
            ctx.cell(b, timDone(s)) = t >= preset ? 1.0f : 0.0f;
        }
    }
}

// For the counter, input 0 counts up, 1 counts down, 2 resets, 3 holds, 4 loads, and inputs 5 to 7
// add to the load, low and high cells. Inputs are handled in this order, so the load overrides the
// count and the reset overrides both.
void computeCou(ScanContext& ctx, int b)
{
    // The load input is input 4, which lies in the inverted range 0..4.
    const float load = ctx.inp(4); // the load input acts as fetched
    invertInputsLogically(ctx, b, 0, 4);

    if (inp16(ctx, 3) == 0) { // not held
        // The memory cell records the input's level, so an input held high counts once on its
        // rising edge. Up and down edges in the same scan cancel.
        auto edge = [&](int u, int memory, float step) {
            if (inp16(ctx, u) == 1) {
                if (ctx.cell(b, memory) == 0.0f) {
                    ctx.cell(b, memory) = 1.0f;
                    ctx.put(b, kCouCount, double(ctx.cell(b, kCouCount)) + step);
                }
            } else {
                ctx.cell(b, memory) = 0.0f;
            }
        };
        edge(0, kCouUpMemory, 1.0f);
        edge(1, kCouDownMemory, -1.0f);
        const float count = ctx.cell(b, kCouCount);
        // The limits are the cells plus inputs 6 and 7. A sum outside the 16-bit range raises a
        // fault.
        const int16_t low = add16(toInt16(ctx.cell(b, kCouLow)), inp16(ctx, 6));
        ctx.cell(b, kCouLowFlag) = count <= low ? 1.0f : 0.0f;
        const int16_t high = add16(toInt16(ctx.cell(b, kCouHigh)), inp16(ctx, 7));
        ctx.cell(b, kCouHighFlag) = count >= high ? 1.0f : 0.0f;
    }
    // The load applies even while the counter is held.
    if (toInt16(load) == 1)
        ctx.cell(b, kCouCount) = add16(toInt16(ctx.cell(b, kCouLoad)), inp16(ctx, 5));
    if (inp16(ctx, 2) == 1) {
        ctx.cell(b, kCouCount) = 0.0f;
        ctx.cell(b, kCouLowFlag) = 0.0f;
        ctx.cell(b, kCouHighFlag) = 0.0f;
    }
}

// Variants 2 and 3 give two channels, and 0 and 1 give four. Even variants are one-shots and odd
// variants are generators. Another variant, such as 4, only handles resets. For each channel,
// input 2s + 1 is the reset.
void computeOsc(ScanContext& ctx, int b)
{
    const int16_t variant = toInt16(ctx.cell(b, kOscVariant));
    const bool twoChannels = variant / 2 != 0;
    invertInputsLogically(ctx, b, 0, 7);
    for (int s = 0; s < (twoChannels ? 2 : 4); ++s) {
        // After a reset the channel skips the rest of its computation for that scan. Its
        // after-reset state lets either mode start again on a later scan.
        if (inp16(ctx, 2 * s + 1) != 0) { // reset
            ctx.cell(b, oscElapsed(s)) = 0.0f;
            ctx.cell(b, oscOut(s)) = 0.0f;
            ctx.cell(b, oscState(s)) = kOscAfterReset;
            continue;
        }
        const OscChannel ch{ctx, b, s, twoChannels};
        if (variant == 0 || variant == 2)
            oneShot(ch);
        else if (variant == 1 || variant == 3)
            generator(ch);
    }
}

} // namespace tolmar
