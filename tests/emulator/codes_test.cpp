/*
 * Exercises the COD block: three 32-entry tables, a mode cell, and three outputs driven by an
 * address on input 0, pass-through values on inputs 1 to 3, and a value on input 4. The tables are
 * filled so each entry's value names its table and entry, and the outputs are preset to -1, -2 and
 * -3 so untouched outputs stand out. Cases cover table lookup modes 0 to 3 by address range, code
 * modes 4 to 7 that set or clear outputs from two-bit codes, COD_Value tracking input 4, writes
 * staying within the block's cells, and faults for whole numbers beyond 16 bits.
 */
#include "placed_rig.h"
#include "emulator/blocks/codes.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <array>
#include <string>

using namespace tolmar;
using tolmar::test::PlacedRig;

namespace {
constexpr int kCells = 100;

// Entry i of table t holds scale * t + i, so an output names the block, table and entry it came from.
void fillTables(PlacedRig& r, int b, float scale)
{
    // Scale 100 puts 205 in entry 5 of table 2, while scale 1000 gives 2005, so chained blocks'
    // outputs are told apart.
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 32; ++i)
            r.cell(b, cod_cell::entry(t, i)) = scale * float(t) + float(i);
}

std::array<float, 3> outputs(PlacedRig& r, int b)
{
    return {r.cell(b, cod_cell::out(1)), r.cell(b, cod_cell::out(2)), r.cell(b, cod_cell::out(3))};
}

using Out3 = std::array<float, 3>;
// No lookup or pass-through here yields these values, so a case expecting kKept proves the block
// wrote no output.
const Out3 kKept = {-1, -2, -3}; // outputs before the computation

struct CodRig : PlacedRig {
    static constexpr int kCod = 20;
    static constexpr int kBase = 1000;
    explicit CodRig(float mode)
    {
        place(kCod, COD, kBase);
        cell(kCod, cod_cell::Mode) = mode;
        fillTables(*this, kCod, 100);
        for (int t = 1; t <= 3; ++t)
            cell(kCod, cod_cell::out(t)) = kKept[t - 1];
    }
    // Input 0 is the address. Inputs 1 to 3 carry the values that modes pass through or, in mode
    // 0, that switch outputs off. Input 4 is the value rounded into COD_Value.
    Out3 run(float address, Out3 through = {0, 0, 0}, float in4 = 0)
    {
        scanOnce(kCod, {address, through[0], through[1], through[2], in4, 0, 0, 0});
        return outputs(*this, kCod);
    }
};
} // namespace

TEST(CodeTranslator, ChainedTableBlocksSplitTheAddresses)
{
    // Block 10 (mode 0) feeds its outputs to inputs 1 to 3 of block 11 (mode 1); both see the address.
    PlacedRig r;
    r.place(10, COD, 200);
    r.place(11, COD, 300);
    r.cell(11, cod_cell::Mode) = 1;
    fillTables(r, 10, 100);
    fillTables(r, 11, 1000);
    auto scan = [&](float address) {
        r.beginScan();
        r.compute(10, {address, 0, 0, 0, 0, 0, 0, 0});
        const Out3 o = outputs(r, 10);
        r.compute(11, {address, o[0], o[1], o[2], 0, 0, 0, 0});
    };

    // At address 10, block 10 (mode 0) reads entry 10, and block 11 (mode 1) passes those outputs
    // through because 10 is below its range.
    scan(10);
    EXPECT_EQ(outputs(r, 11), (Out3{110, 210, 310}));
    // At address 40, block 11 reads entry 40 - 32 = 8, giving 1000 * t + 8, while block 10 is out
    // of range and writes nothing.
    scan(40);
    EXPECT_EQ(outputs(r, 11), (Out3{1008, 2008, 3008}));
    EXPECT_EQ(outputs(r, 10), (Out3{110, 210, 310})); // block 10 keeps its last lookup
    scan(63.7f);
    EXPECT_EQ(outputs(r, 11), (Out3{1031, 2031, 3031}));
    // Address 64 lies beyond both ranges, so block 11 passes through what block 10 last computed
    // at address 10.
    scan(64);
    EXPECT_EQ(outputs(r, 11), (Out3{110, 210, 310})); // above the chain: block 10's stale outputs
}

TEST(CodeTranslator, TableModes)
{
    struct Case {
        const char* what;
        float mode, address;
        Out3 through, out;
    };
    // Mode 0 reads entry a for 0..31 (negatives read entry 0; 32 and above keep the outputs), and
    // a nonzero rounded input 1 to 3 sets its output to 0. Modes 1 to 3 read entry a - 32m within
    // 32m..32m + 31 and pass inputs 1 to 3 through outside it, and modes 8 and -1 keep the
    // outputs.
    const Case cases[] = {
        {"mode 0 address 5, OFF2", 0, 5, {0, 1, 0}, {105, 0, 305}},
        {"mode 0 OFF 0.4 rounds to 0", 0, 5, {0.4f, 0, 0}, {105, 205, 305}},
        {"mode 0 all OFF", 0, 5, {1, -1, 7}, {0, 0, 0}},
        {"mode 0 address 40", 0, 40, {0, 0, 0}, kKept},
        {"mode 0 address 32", 0, 32, {0, 0, 0}, kKept},
        {"mode 0 address 31.7 reads entry 31", 0, 31.7f, {0, 0, 0}, {131, 231, 331}},
        {"mode 0 address 31.5 reads entry 31", 0, 31.5f, {0, 0, 0}, {131, 231, 331}},
        {"mode 0 address 2.5 rounds to 2", 0, 2.5f, {0, 0, 0}, {102, 202, 302}},
        {"mode 0 negative address reads entry 0", 0, -3, {0, 0, 0}, {100, 200, 300}},
        {"mode 0 address -1000", 0, -1000, {0, 0, 0}, {100, 200, 300}},
        {"mode 1 address 32", 1, 32, {7, 8, 9}, {100, 200, 300}},
        {"mode 1 address 31.9 passes through", 1, 31.9f, {7, 8, 9}, {7, 8, 9}},
        {"mode 1 address -5 passes through", 1, -5, {7, 8, 9}, {7, 8, 9}},
        {"mode 1 address 100 passes through", 1, 100, {7, 8, 9}, {7, 8, 9}},
        {"mode 2 address 70", 2, 70, {7, 8, 9}, {106, 206, 306}},
        {"mode 2 address 95.6", 2, 95.6f, {7, 8, 9}, {131, 231, 331}},
        {"mode 3 address 127.9", 3, 127.9f, {7, 8, 9}, {131, 231, 331}},
        {"mode 3 address 96.4", 3, 96.4f, {7, 8, 9}, {100, 200, 300}},
        {"mode 3 address 128", 3, 128, {7, 8, 9}, {7, 8, 9}},
        {"mode 2.5 is mode 2", 2.5f, 70, {7, 8, 9}, {106, 206, 306}},
        {"mode 8 computes nothing", 8, 5, {7, 8, 9}, kKept},
        {"mode -1 computes nothing", -1, 5, {7, 8, 9}, kKept},
    };
    for (const Case& c : cases) {
        CodRig r(c.mode);
        EXPECT_EQ(r.run(c.address, c.through), c.out) << c.what;
        // The mode cell is never rewritten, even when it holds a fractional mode such as 2.5.
        EXPECT_EQ(r.cell(CodRig::kCod, cod_cell::Mode), c.mode) << c.what;
        EXPECT_EQ(r.strayWrites(CodRig::kBase, CodRig::kBase + kCells - 1), 0) << c.what;
    }
}

TEST(CodeTranslator, CodeModesSwitchOutputsByTwoBitCodes)
{
    // Address 6 lies in entry 1 at bits 4 and 5. Outputs start at 0.5 to tell "kept" from 0 and 1.
    struct Case { float entry; float out; };
    // Code 1 sets the output to 1, code 2 sets it to 0, and codes 0 and 3 leave it unchanged.
    const Case cases[] = {
        {32, 0},     // code 2
        {16, 1},     // code 1
        {0, 0.5f},   // code 0
        {48, 0.5f},  // code 3
        {63, 0.5f},  // code 3 among set bits of other addresses
        {207, 0.5f}, // code 0 among set bits of other addresses
        {239, 0},    // code 2 among them
        {31.6f, 0},  // the entry is rounded first: 32
        {-33, 0},    // whole-number division truncates: -33 / 16 = -2, code 2
        {-48, 1},    // -3, code 1
    };
    for (const Case& c : cases) {
        CodRig r(4);
        for (int t = 1; t <= 3; ++t)
            r.cell(CodRig::kCod, cod_cell::out(t)) = 0.5f;
        r.cell(CodRig::kCod, cod_cell::entry(1, 1)) = c.entry;
        // Table 2's entry 1 is 0, code 0 at every position, so OUT2 keeps 0.5; table 3's 16 holds
        // code 1 at bits 4 and 5, so OUT3 becomes 1.
        r.cell(CodRig::kCod, cod_cell::entry(2, 1)) = 0;
        r.cell(CodRig::kCod, cod_cell::entry(3, 1)) = 16;
        r.run(6);
        EXPECT_EQ(r.cell(CodRig::kCod, cod_cell::out(1)), c.out) << "entry " << c.entry;
        EXPECT_EQ(r.cell(CodRig::kCod, cod_cell::out(2)), 0.5f);
        EXPECT_EQ(r.cell(CodRig::kCod, cod_cell::out(3)), 1);
    }
}

TEST(CodeTranslator, CodeSlices)
{
    // Entry e of table 1 sets OUT1 by code 1 at every address of the entry (01010101 = 85);
    // table 2 clears OUT2 the same way (10101010 = 170), table 3 keeps OUT3.
    struct Case {
        const char* what;
        float mode, address;
        int entry; // the entry whose codes decide, or -1 for none
        Out3 out;
    };
    const Out3 through = {7, 8, 9};
    // Mode 4 + n covers addresses 128n..128n + 127, four addresses per entry (300 - 256 = 44 is
    // entry 11). Mode 4 reads negatives as 0, mode 5 passes inputs through below its range, and
    // every mode keeps its outputs above its range.
    const Case cases[] = {
        {"mode 4 address 6", 4, 6, 1, {1, 0, -3}},
        {"mode 4 address 127", 4, 127, 31, {1, 0, -3}},
        {"mode 4 address 128", 4, 128, -1, kKept},
        {"mode 4 negative address is 0", 4, -9, 0, {1, 0, -3}},
        {"mode 5 address 130 is its own 2", 5, 130, 0, {1, 0, -3}},
        {"mode 5 address 100 passes through", 5, 100, -1, through},
        {"mode 5 negative address passes through", 5, -4, -1, through},
        {"mode 5 address 300", 5, 300, -1, kKept},
        {"mode 6 address 300 is its own 44", 6, 300, 11, {1, 0, -3}},
        {"mode 7 address 511 is its own 127", 7, 511, 31, {1, 0, -3}},
        {"mode 7 address 512", 7, 512, -1, kKept},
        {"mode 7 address 383.5 rounds to 384", 7, 383.5f, 0, {1, 0, -3}},
    };
    for (const Case& c : cases) {
        CodRig r(c.mode);
        for (int i = 0; i < 32; ++i) {
            // Only the deciding entry holds codes; every other entry is 0, code 0, so reading a
            // wrong entry leaves kKept.
            r.cell(CodRig::kCod, cod_cell::entry(1, i)) = i == c.entry ? 85 : 0;
            r.cell(CodRig::kCod, cod_cell::entry(2, i)) = i == c.entry ? 170 : 0;
            r.cell(CodRig::kCod, cod_cell::entry(3, i)) = 0;
        }
        EXPECT_EQ(r.run(c.address, through), c.out) << c.what;
    }
}

TEST(CodeTranslator, CodValueFollowsInputFourInEveryMode)
{
    struct Case { float mode, in4; int16_t value; };
    // Input 4 rounds half to even into COD_Value in every mode, 9 included: 2.5 gives 2, 3.5 gives
    // 4 and -1.5 gives -2.
    const Case cases[] = {
        {0, 2.5f, 2}, {0, 3.5f, 4}, {1, -1.5f, -2}, {5, 31.2f, 31}, {9, 7, 7}, {0, 32767, 32767},
    };
    for (const Case& c : cases) {
        CodRig r(c.mode);
        r.scan->COD_Value(CodRig::kCod) = 99; // the refresh may have cut it
        r.run(200, {0, 0, 0}, c.in4);
        EXPECT_EQ(r.scan->COD_Value(CodRig::kCod), c.value) << "mode " << c.mode << " input " << c.in4;
        // Block 21's slot stays 0, since only the computed block's COD_Value is written.
        EXPECT_EQ(r.scan->COD_Value(CodRig::kCod + 1), 0);
    }
}

TEST(CodeTranslator, EveryAddressStaysInsideTheBlock)
{
    for (int mode = 0; mode <= 7; ++mode) {
        CodRig r{float(mode)};
        for (int t = 1; t <= 3; ++t)
            for (int i = 0; i < 32; ++i)
                r.cell(CodRig::kCod, cod_cell::entry(t, i)) = float(i * 37 % 256);
        for (float a = -700.0f; a <= 700.0f; a += 0.25f)
            r.run(a, {1, 0, 2});
        EXPECT_EQ(r.strayWrites(CodRig::kBase, CodRig::kBase + kCells - 1), 0) << "mode " << mode;
    }
}

TEST(CodeTranslator, WholeNumbersBeyondSixteenBitsFault)
{
    struct Case { const char* what; float mode, address, in4, entry; };
    // Each value leaves the signed 16-bit range once rounded: 32767.6 rounds to 32768, and entry
    // 70000 is read by mode 4 at address 5.
    const Case cases[] = {
        {"mode", 40000, 5, 0, 0},
        {"address", 0, 1e6f, 0, 0},
        {"negative address", 1, -40000, 0, 0},
        {"input 4", 0, 5, 32767.6f, 0},
        {"code table entry", 4, 5, 0, 70000},
    };
    for (const Case& c : cases) {
        CodRig r(c.mode);
        r.cell(CodRig::kCod, cod_cell::entry(1, 1)) = c.entry;
        EXPECT_THROW(r.run(c.address, {0, 0, 0}, c.in4), Fault) << c.what;
    }
    CodRig r(4);
    // Called directly, CODE_AUTO faults for a third argument of 128 or -1.
    EXPECT_THROW(CODE_AUTO(r.ctx, CodRig::kCod, 128), Fault);
    EXPECT_THROW(CODE_AUTO(r.ctx, CodRig::kCod, -1), Fault);
}
