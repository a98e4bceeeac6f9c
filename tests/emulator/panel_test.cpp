/*
 * Checks the PAN panel block. PanRig places PAN block 12 with its 22 cells from base 400, writes
 * its mode cell and scans it once with eight inputs. The mode, rounded half to even, selects the
 * behaviour: 1 holds channels reset, 2 runs hand/auto channels with reset codes, 3 runs
 * start/stop, 5 copies values, and any other mode writes no cells. The tests also check which
 * inputs each mode inverts, faults beyond 16 bits and no writes outside the block. The last test
 * checks that a panel key reads its linked input from the cell the scan fetches it from.
 */
#include "placed_rig.h"
#include "emulator/blocks/panel.h"
#include "model/fault.h"
#include "model/output_address.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tolmar;
using tolmar::test::PlacedRig;

namespace {
constexpr int kPan = 12;
constexpr int kBase = 400;
constexpr int kCells = 22;

// Channel k has a cell reached by a(k), holding the output, and one reached by b(k), the hand/auto
// flag (1 automatic, 0 hand) in modes 2 and 5.
struct PanRig : PlacedRig {
    explicit PanRig(float mode, uint8_t mask = 0)
    {
        place(kPan, PAN, kBase, mask);
        cell(kPan, pan_cell::Mode) = mode;
    }
    float& a(int k) { return cell(kPan, pan_cell::chanA(k)); }
    float& b(int k) { return cell(kPan, pan_cell::chanB(k)); }
    void scan(const std::array<float, 8>& in) { scanOnce(kPan, in); }
};
} // namespace

TEST(PanelBlock, HandAutoChannelFollowsThenTakesResetCodes)
{
    // Channel 0: RES1 is input 0, IN_A1 input 4. Each row is one scan after the previous one.
    struct Step {
        const char* what;
        float res, inA;
        float a, b; // channel 0 after the scan
    };
    // In mode 2 inputs 0..3 are the reset codes RES1..4 and inputs 4..7 are IN_A1..4. The trace
    // shows an automatic channel following IN_A before the code acts: RES 1 with IN_A 1 ends at 0,
    // and RES 2 with IN_A 1 ends hand with A still 1. RES 3 switches back to automatic, but A only
    // follows from the next scan.
    const std::vector<Step> steps = {
        {"automatic, IN_A 0.4 rounds to 0", 0, 0.4f, 0, 1},
        {"automatic, IN_A 0.6 rounds to 1", 0, 0.6f, 1, 1},
        {"RES 1 after following: switch off", 1, 1, 0, 1},
        {"following again", 0, 1, 1, 1},
        {"RES 2: hand", 2, 0, 0, 0},
        {"hand: A no longer follows", 0, 1, 0, 0},
        {"RES 3: automatic, follows from the next scan", 3, 1, 0, 1},
        {"automatic again", 0, 1, 1, 1},
        {"RES 2.5 rounds to 2: hand", 2.5f, 1, 1, 0},
        {"RES 4: nothing", 4, 0, 1, 0},
    };
    // b(0) = 1 starts channel 0 automatic.
    PanRig r(2);
    r.b(0) = 1;
    for (const Step& s : steps) {
        r.scan({s.res, 0, 0, 0, s.inA, 0, 0, 0});
        EXPECT_EQ(r.a(0), s.a) << s.what;
        EXPECT_EQ(r.b(0), s.b) << s.what;
    }
}

TEST(PanelBlock, HandAutoChannelsUseTheirOwnInputs)
{
    PanRig r(2);
    for (int k = 0; k < 4; ++k)
        r.b(k) = 1;
    r.b(2) = 0; // channel 2 in hand
    r.a(2) = 1;
    // Any nonzero rounded IN_A gives 1 (7 gives 1), so channel 3 follows −3 to 1 and is then reset
    // by RES4 = 1. strayWrites checks that nothing outside the block's 22 cells was written.
    r.scan({0, 0, 0, 1, 0, 7, 7, -3});
    EXPECT_EQ(r.a(0), 0);
    EXPECT_EQ(r.a(1), 1);
    EXPECT_EQ(r.a(2), 1); // kept by hand
    EXPECT_EQ(r.a(3), 0); // reset by RES4 after following IN_A4
    EXPECT_EQ(r.strayWrites(kBase, kBase + kCells - 1), 0);
}

TEST(PanelBlock, ResetHeldKeepsChannelClearInModeOne)
{
    // Keys reset to 1 before every scan are cleared again by each scan while RES2 = 1 and the
    // inverted RES3 read as set. Channels without a reset keep their keys.
    PanRig r(1, 0b0100); // RES3 inverted: its unconnected input resets channel 2
    for (int n = 0; n < 3; ++n) {
        for (int k = 0; k < 4; ++k) { // keys between scans
            r.a(k) = 1;
            r.b(k) = 1;
        }
        r.scan({0, 1, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.a(0), 1);
        EXPECT_EQ(r.a(1), 0);
        EXPECT_EQ(r.b(1), 0);
        EXPECT_EQ(r.a(2), 0);
        EXPECT_EQ(r.b(2), 0);
        EXPECT_EQ(r.b(3), 1);
    }
}

TEST(PanelBlock, StartStopStopWins)
{
    struct Case { float stop, start, before, after; };
    // In mode 3 only a rounded 1 acts: stop 1 clears the cell regardless of start, start 1 sets it
    // when stop is 0, and start 2 leaves it at 0.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        PanRig r(3);
        r.cell(kPan, pan_cell::StartStop) = c.before;
        r.scan({c.stop, c.start, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(r.cell(kPan, pan_cell::StartStop), c.after) << c.stop << " " << c.start << " " << c.before;
    }
}

TEST(PanelBlock, AutomaticValueChannelCopiesInputUnrounded)
{
    // The hand/auto flag is rounded (0.4 gives hand), but an automatic channel copies IN_A
    // unrounded (12.5). Hand channels 0, 1 and 3 keep their cells.
    PanRig r(5, 0xFF); // mode 5 inverts nothing
    r.b(2) = 1;
    r.a(1) = 4; // channel 1 in hand keeps its keyed value
    r.scan({0, 0, 0, 0, 3, 9, 12.5f, 0});
    EXPECT_EQ(r.a(2), 12.5f);
    EXPECT_EQ(r.a(1), 4);
    EXPECT_EQ(r.a(0), 0);
    EXPECT_EQ(r.a(3), 0);

    r.b(2) = 0;
    r.a(2) = 7; // a key press between scans
    r.scan({0, 0, 0, 0, 3, 9, 12.5f, 0});
    EXPECT_EQ(r.a(2), 7);

    r.b(2) = 0.4f; // rounds to 0: hand
    r.scan({0, 0, 0, 0, 3, 9, 12.5f, 0});
    EXPECT_EQ(r.a(2), 7);
}

TEST(PanelBlock, InversionDependsOnMode)
{
    // Every mask bit set, every input 0: which inputs the computation leaves at 1.
    struct Case { float mode; uint8_t inverted; };
    // All inputs are 0 with every mask bit set, so an inverted input reads 1. Modes 1 and 2 (and
    // 1.5, which rounds to 2) invert all eight inputs, mode 5 none, and every other mode only
    // inputs 4..7.
    const Case cases[] = {
        {0, 0xF0}, {1, 0xFF}, {2, 0xFF}, {3, 0xF0}, {4, 0xF0}, {5, 0x00}, {1.5f, 0xFF}, {6, 0xF0},
    };
    for (const Case& c : cases) {
        PanRig r(c.mode, 0xFF);
        r.scan({});
        for (int u = 0; u < 8; ++u)
            EXPECT_EQ(r.inp(u), ((c.inverted >> u) & 1) ? 1.0f : 0.0f) << "mode " << c.mode << " input " << u;
    }

    // An inverted nonzero input becomes 0: 3 on input 5 reads 0 after the scan.
    PanRig bit5(0, 0b100000); // only input 5 inverted
    bit5.scan({});
    EXPECT_EQ(bit5.inp(5), 1);
    EXPECT_EQ(bit5.inp(4), 0);
    bit5.scan({0, 0, 0, 0, 0, 3, 0, 0});
    EXPECT_EQ(bit5.inp(5), 0);
}

TEST(PanelBlock, ModeRoundsHalvesToEven)
{
    // Channel 0 automatic with IN_A1 = 1: only the hand/auto mode switches A_0 on.
    struct Case { float mode; float a0; };
    // 1.5 and 2.5 both round to 2, the hand/auto mode that makes A_0 follow. 0.5 rounds to 0 and
    // 3.5 and 4.4 round to 4, so none of them do.
    const Case cases[] = {{1.5f, 1}, {2.5f, 1}, {2, 1}, {0.5f, 0}, {3.5f, 0}, {4.4f, 0}};
    for (const Case& c : cases) {
        PanRig r(c.mode);
        r.b(0) = 1;
        r.scan({0, 0, 0, 0, 1, 0, 0, 0});
        EXPECT_EQ(r.a(0), c.a0) << "mode cell " << c.mode;
    }
}

TEST(PanelBlock, KeysAloneActInModesZeroAndFour)
{
    // Modes 9 and −1 behave like 0 and 4: every cell other than the mode keeps the value it was
    // given.
    for (float mode : {0.0f, 4.0f, 9.0f, -1.0f}) {
        PanRig r(mode);
        for (int k = 0; k < 22; ++k)
            if (k != pan_cell::Mode)
                r.cell(kPan, k) = float(k);
        r.scan({1, 2, 3, 1, 1, 1, 1, 1});
        for (int k = 1; k < 22; ++k)
            EXPECT_EQ(r.cell(kPan, k), float(k)) << "mode " << mode << " cell " << k;
    }
}

TEST(PanelBlock, WritesOnlyChannelCells)
{
    // Four scans with inputs 0..3 on every reset line must leave cells 10..21, the mode and cell 1
    // as set, and write nothing outside the block.
    for (float mode : {1.0f, 2.0f, 3.0f, 5.0f}) {
        PanRig r(mode);
        for (int k = 10; k < 22; ++k)
            r.cell(kPan, k) = 50.0f + k;
        for (int k = 0; k < 4; ++k)
            r.b(k) = 1;
        for (int n = 0; n < 4; ++n)
            r.scan({float(n), float(n), float(n), float(n), 1, 2, 3, 4});
        EXPECT_EQ(r.cell(kPan, 0), mode);
        EXPECT_EQ(r.cell(kPan, 1), 0);
        for (int k = 10; k < 22; ++k)
            EXPECT_EQ(r.cell(kPan, k), 50.0f + k) << "mode " << mode << " cell " << k;
        EXPECT_EQ(r.strayWrites(kBase, kBase + kCells - 1), 0);
    }
}

TEST(PanelBlock, WholeNumbersBeyondSixteenBitsFault)
{
    struct Case { const char* what; float mode; float b0; std::array<float, 8> in; };
    // Each case needs a different value to be rounded: the mode itself, a mode-2 reset code, an
    // IN_A followed in automatic, and a mode-5 hand/auto flag. All lie outside 16 bits.
    const Case cases[] = {
        {"mode", 40000, 0, {}},
        {"reset code", 2, 0, {1e6f, 0, 0, 0, 0, 0, 0, 0}},
        {"automatic input", 2, 1, {0, 0, 0, 0, -1e9f, 0, 0, 0}},
        {"hand/auto flag", 5, 70000, {}},
    };
    for (const Case& c : cases) {
        PanRig r(c.mode);
        r.b(0) = c.b0;
        EXPECT_THROW(r.scan(c.in), Fault) << c.what;
    }
}

// A key of the first row in mode 1 acts only while the channel's input reads 0; the key
// reads that input from the cell the scan fetches it from (A_I outputs 8..15 two cells
// after the first eight, ALG outputs from cell 129, TOU output k at cell k).
TEST(PanelBlock, KeyReadsItsInputWhereTheScanFetchesIt)
{
    constexpr int kSrc = 30;
    constexpr int kSrcBase = 1000;
    struct Case { Type_Code type; int out; };
    const Case cases[] = {{A_I, 3}, {A_I, 8}, {A_I, 12}, {ALG, 3}, {ALG, 20}, {TOU, 5}, {TOU, 200}, {MUL, 2}};
    for (const Case& c : cases) {
        for (const bool sourceZero : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "type " << c.type << " output " << c.out << " zero " << sourceZero);
            PanRig r(1);
            // Source block 30 takes its cells from base 1000. Every one of its first 300 cells is
            // set opposite to the value under test, so only the cell scanOutputCell names can make
            // the key act.
            r.place(kSrc, c.type, kSrcBase);
            for (int k = 0; k < 300; ++k)
                r.model->Block_Value(kSrcBase + k) = sourceZero ? 1.0f : 0.0f;
            const int cell = *scanOutputCell(*r.model, *r.cat, kSrc, c.out);
            r.model->Block_Value(cell) = sourceZero ? 0.0f : 1.0f;
            // Link row 0 names the source output and row 1 names the source block for PAN input 0.
            r.model->Link_Table(0, kPan) = static_cast<uint8_t>(c.out);
            r.model->Link_Table(1, kPan) = kSrc;
            // Group 32 and code 32 are the first-row key of channel 0. The press returns true even
            // when the nonzero input blocks it, and it sets b(0) only when the fetched cell reads
            // 0.
            PanelKey key{.group = 32, .channel = 0, .code = 32, .kind = 0, .onPanel = true};
            PanelKeyState state;
            EXPECT_TRUE(pressPanelKey(*r.model, *r.cat, kPan, key, state));
            EXPECT_EQ(r.b(0), sourceZero ? 1.0f : 0.0f);
        }
    }
    // An output the block does not have drops the press whole.
    PanRig r(1);
    r.place(kSrc, MUL, kSrcBase);
    // Output 9 of MUL gives no fetch cell, so the press returns false and b(0) keeps its 0.
    r.model->Link_Table(0, kPan) = 9;
    r.model->Link_Table(1, kPan) = kSrc;
    PanelKey key{.group = 32, .channel = 0, .code = 32, .kind = 0, .onPanel = true};
    PanelKeyState state;
    EXPECT_FALSE(pressPanelKey(*r.model, *r.cat, kPan, key, state));
    EXPECT_EQ(r.b(0), 0.0f);
}
