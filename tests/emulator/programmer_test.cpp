/*
 * Drives PRO program blocks scan by scan and checks their outputs, minute count, increment and
 * shared hand-step latch against fixed expectations. A Rig places PRO blocks in a BlockModel and
 * writes program entries straight into block cells. On each scanOnce it copies each block's four
 * command values into the shared input vector and then computes that block through the dispatch
 * table. Blocks are computed in ascending number, so a block sees in the same scan any state that
 * a lower block changed.
 */
#include "dispatched.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

using namespace tolmar;

namespace {

struct Inputs {
    // Raw command values for one block, copied into Block_INP 0..3 in this order before the block
    // computes; inversion is applied by the computation, not here.
    float data = 0, stop = 0, start = 0, pause = 0;
};

struct Outputs {
    // PROG, STEP, TIME and ON, as Rig::out reads them from cells 1, 2, 3 and 133.
    float prog, step, time, on;
};
bool operator==(const Outputs& a, const Outputs& b)
{
    // Floats are compared exactly; expected values such as 41.5 or 35 are exact in single
    // precision.
    return a.prog == b.prog && a.step == b.step && a.time == b.time && a.on == b.on;
}
std::ostream& operator<<(std::ostream& os, const Outputs& o)
{
    return os << o.prog << "/" << o.step << "/" << o.time << "/" << o.on;
}

// PRO blocks at hand-set bases; each scan fills their inputs and computes them in block order
// through the dispatch table.
struct Rig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    RunState run;
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    // ScanContext binds the members above by reference; they are declared earlier, so they are
    // built before ctx.
    ScanContext ctx{.model = *model, .cat = *cat, .run = run, .scan = *scan, .inspectorHook = {}};
    std::map<int, Inputs> in; // per block, ascending block order

    void place(int b, int base)
    {
        // Only type, base and commands are reset; the block's cells keep their contents, so a test
        // that needs a clean block zeroes them itself.
        model->Block_Type(b) = PRO;
        model->Block_Base(b) = static_cast<int16_t>(base);
        in[b] = Inputs{};
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    // Entry e's ramp minutes, hold minutes, target and kind sit in four 32-cell tables starting at
    // cells 4, 36, 68 and 100; program p (selector in cell 136) uses entries 8p to 8p + 7.
    void entry(int b, int e, float ramp, float hold, float target, float kind = 0)
    {
        cell(b, 4 + e) = ramp;
        cell(b, 36 + e) = hold;
        cell(b, 68 + e) = target;
        cell(b, 100 + e) = kind;
    }
    Outputs out(int b) { return {cell(b, 1), cell(b, 2), cell(b, 3), cell(b, 133)}; }

    void scanOnce()
    {
        // Scan_Tick advances once per scan, before any block computes, and wraps at Tick_Rate.
        if (++scan->Scan_Tick >= scan->Tick_Rate)
            scan->Scan_Tick = 0;
        for (auto& [b, i] : in) {
            // Inputs are rewritten before every block and every scan because a computation may
            // change Block_INP, e.g. START clears PAUSE in slot 3 and STOP clears START in slot 2.
            scan->Block_INP(0) = i.data;
            scan->Block_INP(1) = i.stop;
            scan->Block_INP(2) = i.start;
            scan->Block_INP(3) = i.pause;
            scan->Tick_Rate = 100;
            test::computeDispatched(ctx, b);
        }
    }
    void scans(int n)
    {
        for (int k = 0; k < n; ++k)
            scanOnce();
    }
};

// 100 scans per second, the Tick_Rate scanOnce sets, times 60 seconds.
constexpr int kMinute = 6000;

// Start block b: START on one scan only.
void start(Rig& rig, int b)
{
    // The START scan is itself scan 1 of the run, so tests then run kMinute - 1 scans to reach the
    // first minute's end.
    rig.in[b].start = 1;
    rig.scanOnce();
    rig.in[b].start = 0;
}

} // namespace

TEST(ProBlock, RunsRampsAndHoldsToTheEndEntry)
{
    Rig rig;
    rig.place(3, 500);
    rig.entry(3, 0, 1, 1, 40);
    rig.entry(3, 1, 2, 1, 60);
    rig.entry(3, 2, 0, 0, 0, 3);
    rig.in[3].data = 10;

    struct Check { int scan; Outputs expect; };
    // Steps alternate: step 2k is entry k's ramp and 2k + 1 its hold. Entry 1 ramps from DATA 10
    // to 60 in 2 minutes, an increment of (60 - 10) / 2 = 25, so PROG reads 35 after one ramp
    // minute and 60 after two; the end entry at step 4 sets PROG back to DATA, and ON drops one
    // scan later.
    const Check checks[] = {
        {1, {40, 0, 1, 1}},      {kMinute - 1, {40, 0, 1, 1}}, {kMinute, {40, 1, 1, 1}},
        {2 * kMinute, {35, 2, 2, 1}}, {3 * kMinute, {60, 2, 1, 1}}, {4 * kMinute, {60, 3, 1, 1}},
        {5 * kMinute, {10, 4, 0, 1}}, {5 * kMinute + 1, {10, 0, 0, 0}}, {5 * kMinute + 100, {10, 0, 0, 0}},
    };
    // done counts scans run so far; the first check's START scan counts as scan 1, so the check at
    // kMinute - 1 then runs kMinute - 2 more scans.
    int done = 0;
    for (const Check& c : checks) {
        if (done == 0) {
            start(rig, 3);
            done = 1;
        }
        rig.scans(c.scan - done);
        done = c.scan;
        EXPECT_EQ(rig.out(3), c.expect) << "after scan " << c.scan;
        // Cell 134 holds the DATA value on every scan.
        EXPECT_EQ(rig.cell(3, 134), 10.0f) << "after scan " << c.scan;
    }
    EXPECT_EQ(rig.cell(3, 135), 0.0f); // the end entry's ramp time 0 gives increment 0
    EXPECT_EQ(rig.cell(3, 132), 0.0f);
}

TEST(ProBlock, RampIncrementOfProgramOne)
{
    Rig rig;
    rig.place(1, 0);
    // Program 0 holds end entries with target -100, so any read of it would show in PROG or stop
    // the block.
    for (int e = 0; e < 8; ++e)
        rig.entry(1, e, 7, 7, -100, 3); // program 0 must not be read
    // Selector 1 picks entries 8 to 15; entry 9 ramps from DATA 20 to 50 over 10 minutes, an
    // increment of (50 - 20) / 10 = 3, giving 23, 26, 29 and 32 at successive minute ends.
    rig.cell(1, 136) = 1;
    rig.entry(1, 8, 1, 1, 30);
    rig.entry(1, 9, 10, 1, 50);
    rig.entry(1, 10, 0, 0, 0, 3);
    rig.in[1].data = 20;

    start(rig, 1);
    EXPECT_EQ(rig.out(1), (Outputs{30, 0, 1, 1}));
    rig.scans(2 * kMinute - 1);
    EXPECT_EQ(rig.out(1), (Outputs{23, 2, 10, 1}));
    EXPECT_EQ(rig.cell(1, 135), 3.0f);
    // Each value appears exactly on the last scan of its minute, never one scan earlier.
    for (float expect : {26.0f, 29.0f, 32.0f}) {
        rig.scans(kMinute - 1);
        EXPECT_NE(rig.cell(1, 1), expect);
        rig.scanOnce();
        EXPECT_EQ(rig.cell(1, 1), expect);
    }
}

TEST(ProBlock, HandStepLatchIsSharedByAllBlocks)
{
    Rig rig;
    rig.place(5, 0);
    rig.place(6, 200);
    for (int b : {5, 6}) {
        rig.entry(b, 0, 4, 5, 40);
        rig.entry(b, 1, 6, 7, 60);
    }
    // Both blocks ask for a hand step (PAUSE 2) on every scan; only the block holding the latch in
    // ScanState steps, and holding it for 20 scans steps only once.
    rig.in[5].pause = 2;
    rig.in[6].pause = 2;
    rig.scans(20);
    // Block 5 took the latch and stepped once; the hold step loads the entry's ramp time and target.
    EXPECT_EQ(rig.out(5), (Outputs{40, 1, 4, 0}));
    EXPECT_EQ(rig.out(6), (Outputs{0, 0, 0, 0}));
    EXPECT_EQ(rig.scan->PRO_Step_Latch, 5);

    rig.in[5].pause = 0; // block 5 frees the latch, block 6 takes it in the same scan
    rig.scanOnce();
    EXPECT_EQ(rig.cell(6, 2), 1.0f);
    EXPECT_EQ(rig.scan->PRO_Step_Latch, 6);
    // Block 5 asks again while block 6 holds the latch, so it does not step.
    rig.in[5].pause = 2;
    rig.scans(20);
    EXPECT_EQ(rig.cell(5, 2), 1.0f);
    EXPECT_EQ(rig.cell(6, 2), 1.0f);

    rig.in[6].pause = 0;
    rig.scanOnce(); // block 5 comes first and still sees block 6's latch
    EXPECT_EQ(rig.cell(5, 2), 1.0f);
    // Block 6 released the latch during the previous scan, so block 5 takes it now and steps to
    // entry 1's ramp: PROG 60, TIME 6.
    rig.scanOnce();
    EXPECT_EQ(rig.out(5), (Outputs{60, 2, 6, 0}));
    EXPECT_EQ(rig.scan->PRO_Step_Latch, 5);
}

TEST(ProBlock, StartStopAndPause)
{
    Rig rig;
    rig.place(2, 40);
    rig.entry(2, 0, 3, 1, 40);
    rig.entry(2, 1, 0, 0, 0, 3);
    rig.in[2].data = 10;

    // STOP and START together: stays stopped.
    rig.in[2].stop = 1;
    rig.in[2].start = 1;
    rig.scanOnce();
    EXPECT_EQ(rig.out(2), (Outputs{0, 0, 0, 0}));
    rig.in[2].stop = 0;
    rig.in[2].start = 0;

    start(rig, 2);
    rig.scans(99);
    // The START scan plus 99 more leave 100 in the minute count, cell 132, so it counts scans
    // rather than seconds.
    EXPECT_EQ(rig.cell(2, 132), 100.0f);

    // PAUSE 1 freezes the minute count and the outputs; START on a running block only drops PAUSE.
    rig.in[2].pause = 1;
    // A full minute of paused scans leaves the count and TIME unchanged.
    rig.scans(kMinute);
    EXPECT_EQ(rig.cell(2, 132), 100.0f);
    rig.in[2].start = 1;
    rig.scanOnce();
    EXPECT_EQ(rig.cell(2, 132), 101.0f);
    EXPECT_EQ(rig.out(2), (Outputs{40, 0, 3, 1}));
    EXPECT_EQ(rig.scan->Block_INP(3), 0.0f);
    rig.in[2].start = 0;
    rig.in[2].pause = 0;
    // The count is 101 here, so 6000 - 101 more scans complete the minute and TIME drops from 3 to
    // 2.
    rig.scans(kMinute - 101);
    EXPECT_EQ(rig.out(2), (Outputs{40, 0, 2, 1}));

    // STOP clears step, minute count and ON; keeps PROG, TIME and the increment.
    rig.cell(2, 135) = 1.5f;
    rig.scans(17);
    rig.in[2].stop = 1;
    rig.scanOnce();
    EXPECT_EQ(rig.out(2), (Outputs{40, 0, 2, 0}));
    EXPECT_EQ(rig.cell(2, 132), 0.0f);
    EXPECT_EQ(rig.cell(2, 135), 1.5f);
    EXPECT_EQ(rig.scan->Block_INP(2), 0.0f);
    rig.in[2].stop = 0;

    // A restart begins at the first target and adds the increment left by the previous run.
    start(rig, 2);
    EXPECT_EQ(rig.out(2), (Outputs{40, 0, 3, 1}));
    rig.scans(kMinute - 1);
    EXPECT_EQ(rig.out(2), (Outputs{41.5f, 0, 2, 1}));
}

TEST(ProBlock, EntryKinds)
{
    struct Case { const char* what; float kind; Outputs afterTwoMinutes; };
    // Entry 0 is a 1-minute ramp to 40 with a 5-minute hold. After two minutes an ordinary entry
    // is in its hold (step 1, 4 minutes left) while a kind-1 ramp still waits at step 0. Kind 1 is
    // matched after rounding, so 1.4 counts, but an end needs exactly 3, so 3.0001 is an ordinary
    // entry.
    const Case cases[] = {
        {"ordinary segment", 0, {40, 1, 4, 1}},
        {"kind 3.0001 is not an end", 3.0001f, {40, 1, 4, 1}},
        {"kind 1 ramp waits for a hand step", 1, {40, 0, 1, 1}},
        {"kind 1.4 rounds to 1", 1.4f, {40, 0, 1, 1}},
        {"kind 3 cannot start", 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.place(4, 10);
        rig.entry(4, 0, 1, 5, 40, c.kind);
        start(rig, 4);
        rig.scans(2 * kMinute);
        EXPECT_EQ(rig.out(4), c.afterTwoMinutes) << c.what;
    }

    // A waiting ramp moves on by hand; the hand step loads the entry's ramp time, and the hold counts.
    Rig rig;
    rig.place(4, 10);
    rig.entry(4, 0, 1, 5, 40, 1);
    start(rig, 4);
    rig.scans(kMinute);
    // While a kind-1 ramp waits, the minute count stays 0.
    EXPECT_EQ(rig.cell(4, 132), 0.0f);
    rig.in[4].pause = 2;
    rig.scanOnce();
    rig.in[4].pause = 0;
    // The hand step moves to the hold, step 1, with TIME 1. One minute later step 2 reads entry 1,
    // whose cells are all zero.
    EXPECT_EQ(rig.out(4), (Outputs{40, 1, 1, 1}));
    rig.scans(kMinute - 1);
    EXPECT_EQ(rig.out(4), (Outputs{40, 1, 1, 1}));
    rig.scanOnce();
    EXPECT_EQ(rig.out(4), (Outputs{0, 2, 0, 1}));
}

TEST(ProBlock, StepOfZeroMinutesLastsOneMinute)
{
    Rig rig;
    rig.place(8, 300);
    rig.entry(8, 0, 0, 0, 25);
    rig.entry(8, 1, 0, 0, 0, 3);
    start(rig, 8);
    EXPECT_EQ(rig.out(8), (Outputs{25, 0, 0, 1}));
    // START is scan 1, so scan kMinute - 1 still shows step 0 and scan kMinute moves to step 1: a
    // zero-minute ramp takes a full minute.
    rig.scans(kMinute - 2);
    EXPECT_EQ(rig.cell(8, 2), 0.0f);
    rig.scanOnce();
    EXPECT_EQ(rig.cell(8, 2), 1.0f);
    rig.scans(kMinute - 1);
    EXPECT_EQ(rig.cell(8, 2), 1.0f);
    rig.scanOnce();
    EXPECT_EQ(rig.out(8), (Outputs{0, 2, 0, 1})); // DATA 0 plus increment 0
}

TEST(ProBlock, ProgramWithoutEndStopsPastTheLastEntry)
{
    for (bool byHand : {false, true}) {
        Rig rig;
        const int base = 2000;
        // Every cell holds -7.25, so a write outside the block's cells 0..136 is caught at the
        // end.
        for (int i = 0; i <= 10000; ++i)
            rig.model->Block_Value(i) = -7.25f;
        rig.place(9, base);
        for (int k = 0; k <= 136; ++k)
            rig.cell(9, k) = 0;
        // Selector 3 uses entries 24..31; without an end entry, 8 entries give steps 0..15, and
        // step 16 lies past the table.
        rig.cell(9, 136) = 3;
        for (int j = 0; j < 8; ++j)
            rig.entry(9, 24 + j, 0, 0, 5.0f * (j + 1));
        rig.in[9].data = 2;
        start(rig, 9);
        for (int s = 1; s <= 16; ++s) {
            if (byHand) {
                rig.in[9].pause = 2;
                rig.scanOnce();
                rig.in[9].pause = 0;
            } else {
                // The START scan already used one scan of the first minute.
                rig.scans(s == 1 ? kMinute - 1 : kMinute);
            }
            ASSERT_EQ(rig.cell(9, 2), float(s)) << "by hand " << byHand;
            ASSERT_EQ(rig.cell(9, 133), 1.0f) << "by hand " << byHand << " step " << s;
            // A scan with PAUSE 0 separates consecutive hand steps.
            if (byHand && s < 16)
                rig.scanOnce();
        }
        // Step 16 has no entry: it reads as an end entry with zero times and target.
        EXPECT_EQ(rig.cell(9, 1), byHand ? 0.0f : 2.0f) << "by hand " << byHand;
        rig.scanOnce();
        EXPECT_EQ(rig.out(9), (Outputs{byHand ? 0.0f : 2.0f, 0, 0, 0})) << "by hand " << byHand;
        // Hand steps on a stopped block reach far past the tables.
        for (int s = 0; s < 40; ++s) {
            rig.in[9].pause = 2;
            rig.scanOnce();
            rig.in[9].pause = 0;
            rig.scanOnce();
        }
        for (int i = 0; i <= 10000; ++i) {
            if (i < base || i > base + 136) {
                ASSERT_EQ(rig.model->Block_Value(i), -7.25f) << "cell " << i;
            }
        }
    }
}

TEST(ProBlock, InversionOfDataAndCommands)
{
    Rig rig;
    rig.place(2, 40);
    rig.entry(2, 0, 2, 1, 40);
    // Bit 0 negates DATA and bit 2 inverts START as a logical value; the negated DATA stays in
    // Block_INP(0) and is copied to cell 134.
    rig.model->Input_Invert(2) = 0x05; // DATA negated, START logical
    rig.in[2].data = 10;
    rig.in[2].start = 0; // inverted: starts
    rig.scanOnce();
    EXPECT_EQ(rig.out(2), (Outputs{40, 0, 2, 1}));
    EXPECT_EQ(rig.cell(2, 134), -10.0f);
    EXPECT_EQ(rig.scan->Block_INP(0), -10.0f);
    EXPECT_EQ(rig.scan->Block_INP(2), 1.0f);
    rig.in[2].start = 7; // inverted: 0
    rig.in[2].pause = 2;
    // START 7 and PAUSE 2 both read 0 after logical inversion, so nothing steps and the minute
    // count goes on to 2.
    rig.model->Input_Invert(2) = 0x0C; // START and PAUSE logical: PAUSE 2 reads 0
    rig.scanOnce();
    EXPECT_EQ(rig.cell(2, 2), 0.0f);
    EXPECT_EQ(rig.cell(2, 132), 2.0f);
    EXPECT_EQ(rig.scan->Block_INP(3), 0.0f);
}

TEST(ProBlock, WholeNumbersBeyondSixteenBitsFault)
{
    struct Case {
        const char* what;
        std::function<void(Rig&)> set;
    };
    // Each case puts one value the block reads as a whole number outside -32768..32767; in the
    // last case ON 1 makes the block read the running ramp's kind.
    const Case cases[] = {
        {"step 40000", [](Rig& r) { r.cell(2, 2) = 40000; }},
        {"step -32769", [](Rig& r) { r.cell(2, 2) = -32769; }},
        {"selector 32768", [](Rig& r) { r.cell(2, 136) = 32768; }},
        {"selector -1e9", [](Rig& r) { r.cell(2, 136) = -1e9f; }},
        {"STOP 40000", [](Rig& r) { r.in[2].stop = 40000; }},
        {"START 40000", [](Rig& r) { r.in[2].start = 40000; }},
        {"PAUSE -40000", [](Rig& r) { r.in[2].pause = -40000; }},
        {"ON 40000", [](Rig& r) { r.cell(2, 133) = 40000; }},
        {"kind of a running ramp 40000", [](Rig& r) {
             r.cell(2, 133) = 1;
             r.entry(2, 0, 5, 5, 10, 40000);
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.place(2, 40);
        c.set(rig);
        EXPECT_THROW(rig.scanOnce(), Fault) << c.what;
    }
}
