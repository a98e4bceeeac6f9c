/*
 * Tests the emulator's timing blocks: the phase clock helpers, RTC, TIM, COU and OSC. Each test
 * builds a BlockRig for one block type, with starting cells and an optional inversion mask. It
 * then sets inputs, runs scans and checks output cells and the inverted input vector. The expected
 * numbers assume 0.01 s per scan: a 0.5 s preset is done at scan 50. The RTC reads its clock only
 * on scans whose Scan_Tick is 0, which here recur every 100 scans.
 */
#include "block_rig.h"
#include "emulator/blocks/timing.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <functional>
#include <string>
#include <vector>

using namespace tolmar;
using tolmar::test::BlockRig;

// ---------------------------------------------------------------- phase clock

TEST(PhaseClock, StaysOnTheGridOfHundredthsFarBeyond327Seconds)
{
    // With Tick_Rate 100 each advancePhase step adds a hundredth. Every one of the 70000 steps
    // (700 s) must equal k/100 exactly as a float, so no drift may build up from repeated
    // addition.
    BlockRig r(TIM);
    r.scanState->Tick_Rate = 100;
    float t = 0.0f;
    for (int k = 1; k <= 70000; ++k) {
        t = advancePhase(r.ctx, t);
        // ASSERT stops at the first tick that leaves the grid, so the message names that tick.
        ASSERT_EQ(t, static_cast<float>(k / 100.0)) << "tick " << k;
    }
}

// A phase 0.0005 short of its target counts as reached, 0.01 short does not, and equal values,
// zero included, always count.
TEST(PhaseClock, ReachesWithinAThousandth)
{
    EXPECT_TRUE(phaseReaches(0.3f, 0.3f));
    EXPECT_TRUE(phaseReaches(0.2995f, 0.3f));
    EXPECT_FALSE(phaseReaches(0.29f, 0.3f));
    EXPECT_TRUE(phaseReaches(0.0f, 0.0f));
}

// ---------------------------------------------------------------- RTC

namespace {
// Fixes the date so that only the time of day changes between cases.
QDateTime at(int h, int m, int s) { return QDateTime(QDate(2024, 3, 1), QTime(h, m, s)); }

// An RTC block whose clock is the rig's own clock member, with the enable input set to 1.
struct RtcRig : BlockRig {
    QDateTime clock;
    RtcRig(std::initializer_list<float> cells, uint8_t mask = 0) : BlockRig(RTC, cells, mask)
    {
        // Captures this, so setting clock after construction changes what the next scan reads.
        ctx.now = [this] { return clock; };
        setInputs({1});
    }
};
} // namespace

TEST(TimingBlocks, RtcWindow)
{
    // The window holds start hours, minutes and seconds, then end hours, minutes and seconds; out
    // is the expected value of cell 6.
    struct Case { std::array<float, 6> window; QDateTime now; float out; };
    // The cases show that the start is inclusive and the end exclusive. An end before the start
    // wraps past midnight, so 22:00–06:00 covers 00:00 and 05:59:59 but not 12:00. Equal start and
    // end give an empty window.
    const Case cases[] = {
        {{8, 0, 0, 17, 30, 0}, at(8, 0, 0), 1},
        {{8, 0, 0, 17, 30, 0}, at(7, 59, 59), 0},
        {{8, 0, 0, 17, 30, 0}, at(17, 29, 59), 1},
        {{8, 0, 0, 17, 30, 0}, at(17, 30, 0), 0},
        {{22, 0, 0, 6, 0, 0}, at(22, 0, 0), 1},
        {{22, 0, 0, 6, 0, 0}, at(21, 59, 59), 0},
        {{22, 0, 0, 6, 0, 0}, at(23, 59, 59), 1},
        {{22, 0, 0, 6, 0, 0}, at(0, 0, 0), 1},
        {{22, 0, 0, 6, 0, 0}, at(5, 59, 59), 1},
        {{22, 0, 0, 6, 0, 0}, at(6, 0, 0), 0},
        {{22, 0, 0, 6, 0, 0}, at(12, 0, 0), 0},
        {{18, 0, 0, 23, 0, 0}, at(20, 0, 0), 1},
        {{18, 0, 0, 23, 0, 0}, at(23, 0, 0), 0},
        {{10, 0, 0, 10, 0, 0}, at(10, 0, 0), 0},
        {{0, 0, 0, 0, 0, 0}, at(0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        const auto& w = c.window;
        // A fresh rig per case makes the checked scan the first one, the only kind certain to read
        // the clock.
        RtcRig r({w[0], w[1], w[2], w[3], w[4], w[5]});
        r.clock = c.now;
        r.scan(); // the first scan has Scan_Tick 0
        ASSERT_EQ(r.scanState->Scan_Tick, 0);
        EXPECT_EQ(r.cell(6), c.out) << c.now.toString("hh:mm:ss").toStdString() << " in " << w[0] << ":"
                                    << w[1] << " - " << w[3] << ":" << w[4];
    }
}

TEST(TimingBlocks, RtcTimeInputsAddToTheWindow)
{
    // Start 08:00:00 plus 90 s through input 3; end 17:00:00 plus 1 h through input 4.
    RtcRig r({8, 0, 0, 17, 0, 0});
    r.setInputs({1, 0, 0, 90, 1});
    // Shifted window is 08:01:30 to 18:00:00, so 08:01:29 is just before it and 18:00:00 is its
    // excluded end.
    for (auto [now, out] : {std::pair{at(8, 1, 29), 0.0f}, {at(8, 1, 30), 1.0f}, {at(17, 59, 59), 1.0f},
                            {at(18, 0, 0), 0.0f}}) {
        r.clock = now;
        r.scanState->Tick_Rate = 0; // next scan has Scan_Tick 0
        r.scan();
        EXPECT_EQ(r.cell(6), out) << now.toString().toStdString();
    }
}

// Between scans with Scan_Tick 0 the block keeps its last output even when the clock has moved
// across a window edge.
TEST(TimingBlocks, RtcLooksAtTheClockOncePerControllerSecond)
{
    RtcRig r({8, 0, 0, 17, 30, 0});
    r.clock = at(17, 29, 59);
    r.scan();
    EXPECT_EQ(r.cell(6), 1.0f);
    // 17:30:00 is outside the window, but scans 2 to 100 must keep the output reached at scan 1.
    r.clock = at(17, 30, 0);
    for (int i = 2; i <= 100; ++i) {
        r.scan();
        ASSERT_EQ(r.cell(6), 1.0f) << "scan " << i;
    }
    r.scan(); // scan 101: Scan_Tick 0
    EXPECT_EQ(r.scanState->Scan_Tick, 0);
    EXPECT_EQ(r.cell(6), 0.0f);

    // 12:00 is inside the window, yet the output stays 0 through scan 200 and turns 1 only at scan
    // 201.
    r.clock = at(12, 0, 0);
    r.scans(99);
    EXPECT_EQ(r.cell(6), 0.0f);
    r.scan(); // scan 201
    EXPECT_EQ(r.cell(6), 1.0f);

    // A dropped enable clears at once; a returning one waits for Scan_Tick 0.
    r.scans(49);
    EXPECT_EQ(r.cell(6), 1.0f);
    // An enable of 0.4 counts as off.
    r.setInputs({0.4f});
    r.scan();
    EXPECT_EQ(r.cell(6), 0.0f);
    r.setInputs({1});
    // Scans 252 to 300 bring Scan_Tick to 99; scan 301 is the next tick 0.
    r.scans(49); // up to Scan_Tick 99
    EXPECT_EQ(r.scanState->Scan_Tick, 99);
    EXPECT_EQ(r.cell(6), 0.0f);
    r.scan();
    EXPECT_EQ(r.cell(6), 1.0f);
}

TEST(TimingBlocks, RtcEnableInversionAndOverflow)
{
    // Mask bit 0 inverts the enable, so input 0 reads 1 in the vector and the window is evaluated.
    RtcRig inverted({8, 0, 0, 17, 30, 0}, 0b0000'0001);
    inverted.clock = at(12, 0, 0);
    inverted.setInputs({0});
    inverted.scan();
    EXPECT_EQ(inverted.inp(0), 1.0f);
    EXPECT_EQ(inverted.cell(6), 1.0f);

    RtcRig huge({8, 0, 0, 17, 30, 0});
    huge.clock = at(12, 0, 0);
    huge.setInputs({1, 1e6f}); // beyond 32-bit seconds
    // The overflow surfaces as a Fault thrown out of scan rather than as an output value.
    EXPECT_THROW(huge.scan(), Fault);
}

// ---------------------------------------------------------------- TIM

namespace {
// Scan number at which the done flag of timer s first reads 1 (0: not within limit).
int doneAt(BlockRig& r, int s, int limit)
{
    // Returns the first scan, counting from 1, at which cell 9 + s reads 1.
    for (int i = 1; i <= limit; ++i) {
        r.scan();
        if (r.cell(9 + s) == 1.0f)
            return i;
    }
    return 0;
}
} // namespace

TEST(TimingBlocks, TimDoneAfterItsPreset)
{
    // cells[0] picks the layout, 0 for four timers and 1 for two as the names show, and cells 1–4
    // are presets. timer is the index checked and scan is the expected done scan.
    struct Case { const char* name; std::array<float, 5> cells; std::array<float, 8> in; int timer; int scan; };
    // Traced at 0.01 s per scan: 0.5 s gives 50. Then 1 + 0.5 = 1.5 s gives 150, 0.25 + 0.5 = 0.75
    // s gives 75, 600 s gives 60000, and a preset of 0 is done at scan 1.
    const Case cases[] = {
        {"four timers, 0.5 s", {0, 0.5f, 0.5f, 0.5f, 0.5f}, {}, 2, 50},
        {"two timers, 1 s plus input 4 = 0.5", {1, 1, 0, 0, 0}, {0, 0, 0, 0, 0.5f}, 0, 150},
        {"two timers, input 5 adds to timer 1", {1, 0, 0.25f, 0, 0}, {0, 0, 0, 0, 0, 0.5f}, 1, 75},
        {"ten minutes", {0, 600, 0, 0, 0}, {}, 0, 60000},
        {"preset 0 is done at the first run", {0, 0, 0, 0, 0}, {}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockRig r(TIM, {c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4]});
        r.inputs = c.in;
        // The limit of 70000 leaves room for the ten-minute case.
        EXPECT_EQ(doneAt(r, c.timer, 70000), c.scan);
        // Cell 5 + timer holds that timer's elapsed time.
        const float elapsed = r.cell(5 + c.timer);
        r.scans(10); // a done timer stops
        EXPECT_EQ(r.cell(5 + c.timer), elapsed);
        EXPECT_EQ(r.cell(9 + c.timer), 1.0f);
    }
}

// Input 2 holds timer 1 and input 3 resets it. Timer 0 keeps running throughout and reaches its
// 0.5 s at scan 50.
TEST(TimingBlocks, TimHoldPausesAndResetClears)
{
    BlockRig r(TIM, {0, 0.5f, 0.5f, 0.5f, 0.5f});
    r.scans(20);
    EXPECT_FLOAT_EQ(r.cell(6), 0.2f);
    r.setInputs({0, 0, 1}); // timer 1 held
    r.scans(20);
    EXPECT_FLOAT_EQ(r.cell(6), 0.2f);
    EXPECT_FLOAT_EQ(r.cell(5), 0.4f);
    r.setInputs({});
    // Timer 1 resumes from 0.2 and needs 30 more scans to reach 0.5, the same scan at which timer
    // 0 finishes.
    r.scans(30);
    EXPECT_EQ(r.cell(9), 1.0f);
    EXPECT_EQ(r.cell(10), 1.0f);
    r.setInputs({0, 0, 0, 1}); // timer 1 reset
    r.scan();
    EXPECT_EQ(r.cell(6), 0.0f);
    // The reset clears timer 1's elapsed time and done flag and leaves timer 0's flag in cell 9
    // set.
    EXPECT_EQ(r.cell(10), 0.0f);
    EXPECT_EQ(r.cell(9), 1.0f);
    r.setInputs({0, 0, 0, 2}); // rounds to 2: no reset, yet no run either
    r.scan();
    EXPECT_EQ(r.cell(6), 0.0f);
}

TEST(TimingBlocks, TimInvertsOnlyTheInputsOfItsTimers)
{
    // Mask 0xFF turns inputs 0–3 from 1 to 0, so both 0.1 s timers run and timer 1 is done at scan
    // 10.
    BlockRig two(TIM, {1, 0.1f, 0.1f}, 0xFF);
    two.setInputs({1, 1, 1, 1, 0, 0}); // inverted to 0: both timers run
    EXPECT_EQ(doneAt(two, 1, 100), 10);
    EXPECT_EQ(two.inp(4), 0.0f); // a time input is not inverted

    // In the four-timer layout, bit 4 turns input 4 from 0 to 1, which holds timer 2 while timer 0
    // finishes.
    BlockRig four(TIM, {0, 0.1f, 0.1f, 0.1f, 0.1f}, 0b0001'0000);
    four.scans(20);
    EXPECT_EQ(four.inp(4), 1.0f);
    EXPECT_EQ(four.cell(7), 0.0f); // timer 2 held by its inverted input
    EXPECT_EQ(four.cell(9), 1.0f);
}

// ---------------------------------------------------------------- COU

TEST(TimingBlocks, CouCountsRisingEdges)
{
    BlockRig r(COU, {0, -100, 100});
    // Rising edges at the second and fifth scans give a count of 2.
    for (float up : {0.0f, 1.0f, 1.0f, 0.0f, 1.0f}) {
        r.setInputs({up});
        r.scan();
    }
    EXPECT_EQ(r.cell(3), 2.0f);
    for (float down : {1.0f, 0.6f, 2.0f, 1.0f}) { // 2 leaves 1, so the last 1 is a new edge
        r.setInputs({0, down});
        r.scan();
    }
    // Two down edges, the first 1 and the last 1, bring the count from 2 to 0; 0.6 acts as high
    // and is no edge.
    EXPECT_EQ(r.cell(3), 0.0f);
    EXPECT_EQ(r.cell(7), 1.0f);
}

TEST(TimingBlocks, CouFlagsHoldLoadAndReset)
{
    // Cells: load value 10, low limit 1, high limit 3.
    BlockRig r(COU, {10, 1, 3});
    r.scan();
    EXPECT_EQ(r.cell(4), 1.0f); // 0 <= 1
    EXPECT_EQ(r.cell(5), 0.0f);
    for (int i = 0; i < 3; ++i) {
        r.setInputs({1});
        r.scan();
        r.setInputs({0});
        r.scan();
    }
    EXPECT_EQ(r.cell(3), 3.0f);
    // A count of 3 is above the low limit of 1 and at the high limit of 3.
    EXPECT_EQ(r.cell(4), 0.0f);
    EXPECT_EQ(r.cell(5), 1.0f);

    r.setInputs({1, 0, 0, 1}); // held: no count, flags kept
    r.scan();
    EXPECT_EQ(r.cell(3), 3.0f);
    EXPECT_EQ(r.cell(5), 1.0f);

    // Input 6 raises the low limit to 4, so a count of 3 sets the low flag again.
    r.setInputs({0, 0, 0, 0, 0, 0, 3, 0}); // low limit 1 + 3
    r.scan();
    EXPECT_EQ(r.cell(4), 1.0f);

    r.setInputs({0, 0, 0, 0, 1, 2}); // load 10 + 2; flags worked out before the load
    r.scan();
    // The flags still describe the count of 3 against a low limit back at 1, not the loaded 12.
    EXPECT_EQ(r.cell(3), 12.0f);
    EXPECT_EQ(r.cell(4), 0.0f);
    EXPECT_EQ(r.cell(5), 1.0f);

    r.setInputs({0, 0, 1, 0, 1}); // reset wins over load
    r.scan();
    EXPECT_EQ(r.cell(3), 0.0f);
    // The flags read 0 even though 0 is at most the low limit of 1, so the reset clears the flags
    // rather than working them out.
    EXPECT_EQ(r.cell(4), 0.0f);
    EXPECT_EQ(r.cell(5), 0.0f);
}

TEST(TimingBlocks, CouLoadIgnoresItsInversionBit)
{
    // Bit 4 inverts input 4, the load, yet a raw 1 still loads 10 + 2 and a raw 0 with input 5 = 5
    // loads nothing.
    BlockRig r(COU, {10, 0, 100}, 0b0001'0000);
    r.setInputs({0, 0, 0, 0, 1, 2});
    r.scan();
    EXPECT_EQ(r.cell(3), 12.0f);
    EXPECT_EQ(r.inp(4), 0.0f); // the vector shows the inverted input
    r.setInputs({0, 0, 0, 0, 0, 5});
    r.scan();
    EXPECT_EQ(r.cell(3), 12.0f);

    BlockRig inverted(COU, {0, 0, 100}, 0b0000'1001);
    inverted.setInputs({0, 0, 0, 1}); // up edge from an inverted 0; hold released by inversion
    inverted.scan();
    EXPECT_EQ(inverted.cell(3), 1.0f);
}

TEST(TimingBlocks, CouSixteenBitSumsFault)
{
    // The high limit 30000 plus input 7 = 30000 gives 60000, past the 16-bit range, so the scan
    // faults.
    BlockRig r(COU, {0, 0, 30000});
    r.setInputs({0, 0, 0, 0, 0, 0, 0, 30000});
    EXPECT_THROW(r.scan(), Fault);

    // The load value 32767 plus input 5 = 1 also passes 32767 and faults, with hold and load both
    // set.
    BlockRig load(COU, {32767});
    load.setInputs({0, 0, 0, 1, 1, 1});
    EXPECT_THROW(load.scan(), Fault);
}

// ---------------------------------------------------------------- OSC

namespace {
// Output 1 (cell 25 + s) over the given number of scans, with input 2s from `run`.
std::string pulses(BlockRig& r, int s, int n, const std::function<float(int)>& run)
{
    // Sets run input 2s before each scan and records cell 25 + s; '?' marks any value other than 0
    // or 1.
    std::string out;
    for (int i = 1; i <= n; ++i) {
        r.inputs[2 * s] = run(i);
        r.scan();
        out += r.cell(25 + s) == 1.0f ? '1' : r.cell(25 + s) == 0.0f ? '0' : '?';
    }
    return out;
}
std::string repeat(char c, int n) { return std::string(n, c); }
} // namespace

TEST(TimingBlocks, OscOneShot)
{
    BlockRig r(OSC, {0, 0.3f});
    // Run is high for scans 1–50 and 55–100. That gives 30 on-scans for 0.3 s, zeros through scan
    // 54, a new 30-scan pulse from the new rising edge at 55, and 16 zeros to 100.
    const auto run = [](int i) { return (i <= 50 || i >= 55) ? 1.0f : 0.0f; };
    EXPECT_EQ(pulses(r, 0, 100, run), repeat('1', 30) + repeat('0', 24) + repeat('1', 30) + repeat('0', 16));
}

TEST(TimingBlocks, OscOneShotTwoChannelTimeInputs)
{
    // Pulse time 0.1 + input 4 = 0.2; channel 1 uses inputs 2, 3 and 6.
    BlockRig r(OSC, {2, 0.1f, 0, 0.05f});
    r.setInputs({0, 0, 0, 0, 0.2f, 0, 0.05f});
    // 0.1 + 0.2 = 0.3 s gives 30 on-scans, then off for the remaining 10.
    EXPECT_EQ(pulses(r, 0, 40, [](int) { return 1.0f; }), repeat('1', 30) + repeat('0', 10));

    // Inverted time input: 0 becomes 1, so the pulse lasts 1.1 s.
    BlockRig inv(OSC, {2, 0.1f}, 0b0001'0000);
    EXPECT_EQ(pulses(inv, 0, 120, [](int) { return 1.0f; }), repeat('1', 110) + repeat('0', 10));
    EXPECT_EQ(inv.inp(4), 1.0f);
}

TEST(TimingBlocks, OscOneShotOfZeroLengthEndsInItsScan)
{
    BlockRig r(OSC, {0, 0});
    // A pulse time of 0 never shows 1, not even on the scan that starts it.
    EXPECT_EQ(pulses(r, 0, 3, [](int) { return 1.0f; }), "000");
}

TEST(TimingBlocks, OscGenerator)
{
    // Generator with 0.2 s on and 0.1 s off. Input 1 resets it, after which cell 17 reads 2.
    BlockRig r(OSC, {1, 0.2f, 0.1f});
    r.setInputs({0, 1}); // reset scan
    r.scan();
    EXPECT_EQ(r.cell(17), 2.0f);
    r.setInputs({});
    const std::string period = repeat('1', 20) + repeat('0', 10);
    EXPECT_EQ(pulses(r, 0, 90, [](int) { return 1.0f; }), period + period + period);

    // Input 0 = 0 freezes output and elapsed time; the phase goes on afterwards.
    EXPECT_EQ(pulses(r, 0, 5, [](int) { return 1.0f; }), "11111");
    const float elapsed = r.cell(21);
    EXPECT_EQ(pulses(r, 0, 7, [](int) { return 0.0f; }), "1111111");
    EXPECT_EQ(r.cell(21), elapsed);
    // The on-phase resumes with 15 scans left of its 20, then 5 of the 10 off-scans.
    EXPECT_EQ(pulses(r, 0, 20, [](int) { return 1.0f; }), repeat('1', 15) + repeat('0', 5));
}

TEST(TimingBlocks, OscGeneratorTwoChannelsAndNeverReset)
{
    // Channel 1 of OSC2_GEN: on 0.1 + input 6 = 0.1, off 0.05 + input 7 = 0.05.
    BlockRig r(OSC, {3, 0, 0, 0.1f, 0.05f});
    // Input 3 is channel 1's reset, just as input 1 is channel 0's.
    r.setInputs({0, 0, 0, 1});
    r.scan();
    r.setInputs({0, 0, 0, 0, 0, 0, 0.1f, 0.05f});
    const std::string period = repeat('1', 20) + repeat('0', 10);
    EXPECT_EQ(pulses(r, 1, 60, [](int) { return 1.0f; }), period + period);

    // Never reset, all cells 0: switches on at the first scan and alternates.
    BlockRig fresh(OSC, {1, 0.1f, 0.1f});
    // 0.1 s on and 0.1 s off alternate in blocks of 10 scans.
    EXPECT_EQ(pulses(fresh, 0, 30, [](int) { return 1.0f; }), repeat('1', 10) + repeat('0', 10) + repeat('1', 10));
}

TEST(TimingBlocks, OscGeneratorZeroTimes)
{
    // Zero on and off times: the nonzero values preloaded in cells 9, 13, 21 and 25 all read 0
    // after one enabled scan.
    BlockRig stopped(OSC, {1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1});
    stopped.setInputs({1});
    stopped.scan();
    for (int k : {9, 13, 21, 25})
        EXPECT_EQ(stopped.cell(k), 0.0f) << "cell " << k;

    // An off time of 0 keeps the output on at every scan.
    BlockRig alwaysOn(OSC, {1, 0.1f, 0});
    alwaysOn.setInputs({0, 1});
    alwaysOn.scan();
    alwaysOn.setInputs({});
    EXPECT_EQ(pulses(alwaysOn, 0, 40, [](int) { return 1.0f; }), repeat('1', 40));

    // An on time of 0 keeps the output off at every scan.
    BlockRig alwaysOff(OSC, {1, 0, 0.1f});
    alwaysOff.setInputs({0, 1});
    alwaysOff.scan();
    alwaysOff.setInputs({});
    EXPECT_EQ(pulses(alwaysOff, 0, 40, [](int) { return 1.0f; }), repeat('0', 40));
}

TEST(TimingBlocks, OscResetRoundsItsInput)
{
    // The reset acts when its input rounds to a nonzero value: 0.7, 2 and −1 reset, 0.4 does not.
    // A reset turns the pulse off and sets cell 17 to 2.
    for (auto [reset, resets] : {std::pair{0.7f, true}, {2.0f, true}, {0.4f, false}, {-1.0f, true}}) {
        BlockRig r(OSC, {0, 1});
        r.setInputs({1});
        r.scan();
        ASSERT_EQ(r.cell(25), 1.0f);
        r.setInputs({1, reset});
        r.scan();
        EXPECT_EQ(r.cell(25), resets ? 0.0f : 1.0f) << reset;
        EXPECT_EQ(r.cell(17), resets ? 2.0f : 1.0f) << reset;
    }
}

TEST(TimingBlocks, TenMinutePhasesRunWithoutFault)
{
    // 600 s on at 0.01 s per scan makes 60000 on-scans, so the first off reading is at scan 60001,
    // where the loop stops.
    BlockRig r(OSC, {1, 600, 0.1f});
    r.setInputs({0, 1});
    r.scan();
    r.setInputs({1});
    int firstOff = 0;
    for (int i = 1; i <= 60010 && firstOff == 0; ++i) {
        r.scan();
        if (r.cell(25) == 0.0f)
            firstOff = i;
    }
    EXPECT_EQ(firstOff, 60001);
}
