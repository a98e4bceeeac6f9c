/*
 * Tests the UNI block, whose Mode cell chooses what one scan computes. Mode 0 is a step sequencer,
 * 1 a menu selector, 5 number to bits, 8 clock, 9 spike filter, 11 and 12 copy between inputs,
 * parameter cells and outputs, and 13 is a command-driven copy. Each mode that has no computation
 * must leave the block untouched. UniRig places the block at number 33 with its cells from 2000,
 * sets Mode, and runs single scans with eight inputs. After a scan the tests read the cells and
 * outputs, and they check through stray() that nothing was written outside the block's 29 cells.
 * Values that overflow throw Fault.
 */
#include "placed_rig.h"
#include "emulator/blocks/universal.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace tolmar;
using tolmar::test::PlacedRig;

namespace {
constexpr int kUni = 33;
constexpr int kBase = 2000;
// stray() counts writes outside cells kBase to kBase + kCells - 1.
constexpr int kCells = 29;

struct UniRig : PlacedRig {
    // mask has one bit per input, and a set bit inverts that input: bit 1 inverts END2 in the
    // held-sequencer test.
    explicit UniRig(float mode, uint8_t mask = 0)
    {
        place(kUni, UNI, kBase, mask);
        cell(kUni, uni_cell::Mode) = mode;
    }
    float& c(int k) { return cell(kUni, k); }
    // Output k lives in the block cell given by uni_cell::out(k), not in cell k.
    float& out(int k) { return cell(kUni, uni_cell::out(k)); }
    void scan(const std::array<float, 8>& in) { scanOnce(kUni, in); }
    std::array<float, 8> outs()
    {
        std::array<float, 8> o{};
        for (int k = 0; k < 8; ++k)
            o[k] = out(k);
        return o;
    }
    int stray() const { return strayWrites(kBase, kBase + kCells - 1); }
};
} // namespace

// ---------------------------------------------------------------- step sequencer

TEST(UniversalBlock, SequencerClimbsOnControllerTime)
{
    UniRig r(0);
    // Input 0 is START, held at 1 in every scan below so that the sequencer keeps climbing.
    r.c(1) = 5; // P1: time of step 0, used only on the way down
    r.c(2) = 3; // P2: time of step 1
    r.c(3) = 2; // P3: time of step 2
    std::vector<std::pair<int, int>> entered; // (scan from 1, step entered)
    float last = 0;
    // Step 1, lasting P2 = 3, is entered at scan 1 and left at scan 303, 302 scans later, and step
    // 2 (P3 = 2) takes 202 scans; steps 3 to 8 have zero times and are entered one per scan.
    for (int n = 1; n <= 700; ++n) {
        r.scan({1, 0, 0, 0, 0, 0, 0, 0});
        if (r.c(uni_cell::Step) != last) {
            last = r.c(uni_cell::Step);
            entered.emplace_back(n, int(last));
        }
        // On entering step 1, Left is loaded with P2 and the outputs below the step number, here
        // output 0 only, go on.
        if (n == 1) {
            EXPECT_EQ(r.c(uni_cell::Left), 3);
            EXPECT_EQ(r.outs(), (std::array<float, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
        }
    }
    const std::vector<std::pair<int, int>> expected = {
        {1, 1}, {303, 2}, {505, 3}, {506, 4}, {507, 5}, {508, 6}, {509, 7}, {510, 8}};
    EXPECT_EQ(entered, expected);
    // At step 8 all eight outputs are on.
    EXPECT_EQ(r.outs(), (std::array<float, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.c(uni_cell::Left), 0); // step 8 keeps the expired count, rounded
    EXPECT_EQ(r.stray(), 0);
}

TEST(UniversalBlock, SequencerHeldByTheEndInputOfItsStep)
{
    for (const uint8_t mask : {uint8_t(0), uint8_t(0b10)}) { // END2 = 1, or END2 inverted from 0
        UniRig r(0, mask);
        r.c(2) = 1;
        // When the mask inverts END2, a 0 reads as 1, so both passes see END2 on.
        const float end2 = mask ? 0.0f : 1.0f;
        // 500 scans are far beyond step 1's one second (about 102 scans); the step is still held
        // once Left has run out.
        for (int n = 0; n < 500; ++n)
            r.scan({1, end2, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.c(uni_cell::Step), 1) << int(mask);
        EXPECT_LE(r.c(uni_cell::Left), 0) << int(mask);
        EXPECT_EQ(r.outs(), (std::array<float, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(UniversalBlock, SequencerStepsDownWhenStartDrops)
{
    UniRig r(0);
    r.c(3) = 1; // P3: step 2 lasts one second
    // Step 3 with its outputs 0 to 2 on, as climbing would leave them, and only 0.02 of time left.
    r.c(uni_cell::Step) = 3;
    r.c(uni_cell::Left) = 0.02f;
    r.out(0) = r.out(1) = r.out(2) = 1;

    // An empty input array means START is 0, so the sequencer counts down its time and then steps
    // down.
    r.scan({});
    r.scan({});
    EXPECT_EQ(r.c(uni_cell::Step), 3);
    r.scan({}); // time run out: step 2 with P3 seconds
    EXPECT_EQ(r.c(uni_cell::Step), 2);
    EXPECT_EQ(r.c(uni_cell::Left), 1);
    EXPECT_EQ(r.out(2), 1); // goes off in the next computation
    r.scan({});
    EXPECT_EQ(r.outs(), (std::array<float, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(UniversalBlock, SequencerRestartsFromAStepNumberItCannotHave)
{
    struct Case { float step; float start; float stepAfter; float out0; };
    // 37, -30, 9, 8.6, 40000 and NaN all reset the step to 0 with output 0 off; with START at 1
    // the restarted block climbs to step 1 in the same scan; 8.5 counts as 8 and, Left being 0,
    // steps down to 7.5, one less than the cell value.
    const Case cases[] = {
        {37, 0, 0, 0},
        {37, 1, 1, 1},  // restarted, then climbs at once
        {-30, 0, 0, 0},
        {9, 0, 0, 0},
        {8.6f, 0, 0, 0},
        {40000, 0, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
        {8.5f, 0, 7.5f, 1}, // rounds to 8: a step it can have, steps down
    };
    for (const Case& c : cases) {
        UniRig r(0);
        r.c(uni_cell::Step) = c.step;
        r.c(uni_cell::Left) = 0;
        r.c(1) = 4;
        r.c(2) = 6;
        r.out(0) = 1;
        r.scan({c.start, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.c(uni_cell::Step), c.stepAfter) << c.step;
        EXPECT_EQ(r.out(0), c.out0) << c.step;
        EXPECT_EQ(r.stray(), 0) << c.step;
    }
}

// ---------------------------------------------------------------- menu, bits, copies

TEST(UniversalBlock, MenuSelector)
{
    struct Case {
        const char* what;
        std::array<float, 8> in;
        std::array<float, 8> out; // cells 21 to 28: items 0 to 5, NUMOUT, OFF
    };
    // Inputs 0 to 5 are SW1 to SW6, input 6 is OFF and input 7 is RES; NUMOUT is page * 6 + item +
    // 1, so with page 2 SW4 (item 3) gives 16 and SW1 gives 13.
    const Case cases[] = {
        {"SW4", {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 16, 1}},
        {"SW2 and SW4: the first wins", {0, 1, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 14, 1}},
        {"SW1 at 0.6 is 1", {0.6f, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 13, 1}},
        {"SW3 at 2 is not selected", {0, 0, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"OFF keeps NUMOUT", {1, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 5, 0}},
        {"RES clears", {1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        UniRig r(1);
        r.c(1) = 2; // page
        // A preset NUMOUT of 5 shows whether a case keeps it (OFF) or overwrites it.
        r.c(uni_cell::NumOut) = 5;
        r.scan(c.in);
        EXPECT_EQ(r.outs(), c.out) << c.what;
    }

    // Page is 0 here: SW3 and then SW6 leave both items on, and NUMOUT = 0 * 6 + 5 + 1 = 6; a scan
    // with no switch clears NUMOUT but keeps the items.
    UniRig r(1); // items once selected stay on until RES
    r.scan({0, 0, 1, 0, 0, 0, 0, 0});
    r.scan({0, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(r.outs(), (std::array<float, 8>{0, 0, 1, 0, 0, 1, 6, 1}));
    r.scan({});
    EXPECT_EQ(r.outs(), (std::array<float, 8>{0, 0, 1, 0, 0, 1, 0, 1}));
    // Page 6000 gives NUMOUT 6000 * 6 + 1 = 36001, too large for 16 bits.
    r.c(1) = 6000;
    EXPECT_THROW(r.scan({1, 0, 0, 0, 0, 0, 0, 0}), Fault); // NUMOUT beyond 16 bits
}

TEST(UniversalBlock, NumberToBits)
{
    struct Case { float n; std::array<float, 8> out; };
    // Input 0 goes to outputs 0 to 7 as its low eight bits: 13 = 1101 binary gives 1, 0, 1, 1; 256
    // loses its only bit; 2.5 counts as 2; negative numbers give the bits of their magnitude, -6
    // as 6.
    const Case cases[] = {
        {13, {1, 0, 1, 1, 0, 0, 0, 0}},
        {255, {1, 1, 1, 1, 1, 1, 1, 1}},
        {256, {0, 0, 0, 0, 0, 0, 0, 0}},
        {2.5f, {0, 1, 0, 0, 0, 0, 0, 0}},
        {-1, {1, 0, 0, 0, 0, 0, 0, 0}}, // whole-number division truncates towards 0
        {-6, {0, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        UniRig r(5);
        r.scan({c.n, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.outs(), c.out) << c.n;
    }
}

TEST(UniversalBlock, CommandDrivenCopy)
{
    const std::array<float, 8> data = {1.5f, 2.5f, 7.5f, 4, 5, 6, 7, 0};
    struct Case { float command; std::array<float, 8> params; }; // cells 1 to 8 after
    // Command k from 1 to 7 copies input k - 1 to parameter cell k; 8 copies inputs 0 to 6 to
    // cells 1 to 7; 9 zeroes those cells; the table shows which fractional commands act; cell 8 is
    // never written.
    const Case cases[] = {
        {3, {-1, -1, 7.5f, -1, -1, -1, -1, -1}},
        {1, {1.5f, -1, -1, -1, -1, -1, -1, -1}},
        {6.6f, {-1, -1, -1, -1, -1, -1, 7, -1}},
        {7.4f, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {0.9f, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {8, {1.5f, 2.5f, 7.5f, 4, 5, 6, 7, -1}},
        {8.5f, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {9, {0, 0, 0, 0, 0, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        UniRig r(13);
        for (int i = 0; i < 8; ++i)
            r.c(1 + i) = -1;
        std::array<float, 8> in = data;
        in[7] = c.command;
        r.scan(in);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(r.c(1 + i), c.params[i]) << "command " << c.command << " cell " << 1 + i;
        // Outputs 0 to 6 mirror parameter cells 1 to 7 after the copy, so the untouched cells' -1
        // shows on them too.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(r.out(i), c.params[i]) << "command " << c.command << " output " << i;
        EXPECT_EQ(r.out(7), 0) << "command " << c.command;
    }
}

TEST(UniversalBlock, ParameterCellsToAndFromAlgorithm)
{
    // Mode 11 copies the eight inputs into parameter cells 1 to 8 and does not touch the outputs.
    UniRig in(11);
    in.out(3) = 9;
    in.scan({1, 2, 3, 4, 5, 6, 7, 8});
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(in.c(1 + i), float(i + 1));
    EXPECT_EQ(in.out(3), 9); // outputs untouched

    struct Case { float clear; float param; float left; };
    // Mode 12 sends parameter cells 1 to 8 to the outputs; a Left of exactly 1 first zeroes the
    // cells and resets Left to 0, while 1.0000001, 0 and 2 clear nothing and stay as they are.
    const Case cases[] = {{1, 0, 0}, {1.0000001f, 3, 1.0000001f}, {0, 3, 0}, {2, 3, 2}};
    for (const Case& c : cases) {
        UniRig r(12);
        for (int i = 1; i <= 8; ++i)
            r.c(i) = 3;
        r.c(uni_cell::Left) = c.clear;
        r.scan({});
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(r.c(i), c.param) << c.clear;
        EXPECT_EQ(r.c(uni_cell::Left), c.left);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(r.out(k), c.param) << c.clear;
    }
}

// ---------------------------------------------------------------- clock, filters, idle modes

TEST(UniversalBlock, DateAndTimeFromTheClock)
{
    struct Case { QDateTime at; std::array<float, 8> out; };
    // Outputs are year modulo 100, month, day, 0, hour, minute, second, 0: 2000 gives 0 and 2009
    // gives 9.
    const Case cases[] = {
        {{QDate(2024, 3, 5), QTime(14, 7, 9)}, {24, 3, 5, 0, 14, 7, 9, 0}},
        {{QDate(2000, 12, 31), QTime(23, 59, 59)}, {0, 12, 31, 0, 23, 59, 59, 0}},
        {{QDate(2009, 1, 1), QTime(0, 0, 0)}, {9, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        UniRig r(8);
        r.clock = c.at;
        // A preset 5 on output 3 shows that the scan writes the 0 there.
        r.out(3) = 5;
        r.scan({});
        EXPECT_EQ(r.outs(), c.out) << c.at.toString().toStdString();
    }
}

TEST(UniversalBlock, SpikeFilterPassesAHeldJumpAfterItsDelay)
{
    for (int f : {0, 3}) {
        UniRig r(9);
        // Filter f watches input f against output f, with a band of 2 and a delay of 1.
        r.c(uni_cell::band(f)) = 2;
        r.c(uni_cell::delay(f)) = 1;
        r.out(f) = 10;
        std::array<float, 8> in{};
        in[f] = 11.5f;
        // 11.5 is 1.5 from the held 10, inside the band, so it passes in the same scan.
        r.scan(in);
        EXPECT_EQ(r.out(f), 11.5f) << "filter " << f;

        in[f] = 20;
        int passedAt = 0;
        for (int n = 1; n <= 200 && passedAt == 0; ++n) {
            r.scan(in);
            if (r.out(f) == 20)
                passedAt = n;
        }
        // A jump to 20, held outside the band, passes after 102 scans, its one-second delay.
        EXPECT_EQ(passedAt, 102) << "filter " << f;
        r.scan(in); // back inside the band: the count clears
        EXPECT_EQ(r.c(uni_cell::outside(f)), 0);
        EXPECT_EQ(r.stray(), 0);
    }
}

TEST(UniversalBlock, SpikeFilterBandEdges)
{
    struct Case { float x; float y; };
    // The band is inclusive: 12 and 8, exactly 2 from 10, pass; 12.01 and 7.99 are held at 10.
    const Case cases[] = {{12, 12}, {8, 8}, {12.01f, 10}, {7.99f, 10}};
    for (const Case& c : cases) {
        UniRig r(9);
        r.c(uni_cell::band(1)) = 2;
        r.c(uni_cell::delay(1)) = 1;
        r.out(1) = 10;
        r.scan({0, c.x, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.out(1), c.y) << c.x;
    }
}

TEST(UniversalBlock, ModesWithoutComputationLeaveTheBlock)
{
    // Each mode here must leave cells 1 to 28 as set, with a full inversion mask that it does not
    // apply either.
    for (float mode : {2.0f, 3.0f, 4.0f, 6.0f, 7.0f, 10.0f, 14.0f, -1.0f, 100.0f, 9.5f /* 10 */}) {
        UniRig r(mode, 0xFF);
        for (int k = 1; k < kCells; ++k)
            r.c(k) = float(k);
        r.scan({1, 1, 1, 1, 1, 1, 1, 9});
        for (int k = 1; k < kCells; ++k)
            EXPECT_EQ(r.c(k), float(k)) << "mode " << mode << " cell " << k;
        EXPECT_EQ(r.inp(0), 1) << "mode " << mode; // no inversion either
        EXPECT_EQ(r.stray(), 0);
    }
}

TEST(UniversalBlock, OverflowsFault)
{
    // A mode of 1e6 faults before any computation, 40000 overflows the bit conversion, and a step
    // time of 1e9 faults when step 1 is entered.
    UniRig mode(1e6f);
    EXPECT_THROW(mode.scan({}), Fault);
    UniRig bits(5);
    EXPECT_THROW(bits.scan({40000, 0, 0, 0, 0, 0, 0, 0}), Fault);
    UniRig time(0);
    time.c(2) = 1e9f;
    EXPECT_THROW(time.scan({1, 0, 0, 0, 0, 0, 0, 0}), Fault);
}
