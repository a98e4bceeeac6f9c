/*
 * Checks the logic blocks AND, OR_, XOR, TRI, REG and S_P through BlockRig. The rig builds one
 * block from a type, its leading cell values and an inversion mask, then takes up to eight inputs
 * and runs one scan per call. Inputs are rounded half to even before bitwise work. AND and XOR
 * fault outside 16 bits, while OR_ variant 2 works in 32 bits. TRI and REG are driven over several
 * scans to check the memory they keep between them.
 */
#include "block_rig.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace tolmar;
using tolmar::test::BlockRig;

// One gate scenario: the variant goes into cell 0 and the expected outputs are compared with cells
// 1..4.
struct GateCase {
    const char* name;
    Type_Code type;
    float variant;
    std::array<float, 8> in;
    std::array<float, 4> out; // cells 1..4; 99 = left as it was
};

TEST(LogicBlocks, AndOrVariants)
{
    // Variant 0 pairs the inputs into four outputs: 3&1 = 1, 1&1 = 1, 6&3 = 2, 0&1 = 0. Variant 1
    // folds four inputs into each of two outputs, and variant 2 folds all eight into one. Any
    // other variant, including one just below 2, writes nothing.
    const GateCase cases[] = {
        {"AND 2x4 bitwise", AND, 0, {3, 1, 1, 1, 6, 3, 0, 1}, {1, 1, 2, 0}},
        {"AND -0 is variant 0", AND, -0.0f, {3, 1, 1, 1, 6, 3, 0, 1}, {1, 1, 2, 0}},
        {"AND 4x2", AND, 1, {1, 1, 1, 1, 1, 1, 0, 1}, {1, 0, 99, 99}},
        {"AND 8x1", AND, 2, {7, 7, 7, 7, 7, 7, 7, 5}, {5, 99, 99, 99}},
        {"AND of -1s keeps the sign", AND, 0, {-1, -1}, {-1, 0, 0, 0}},
        {"AND rounds halves to even", AND, 0, {2.5f, 2, 1.5f, 3}, {2, 2, 0, 0}},
        {"AND unknown variant", AND, 3, {1, 1, 1, 1, 1, 1, 1, 1}, {99, 99, 99, 99}},
        {"OR_ 2x4", OR_, 0, {2, 1, 0, 0, 4, 4, 0, 1}, {3, 0, 4, 1}},
        {"OR_ 4x2", OR_, 1, {0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 99, 99}},
        {"OR_ 8x1 is 32-bit", OR_, 2, {65536, 1}, {65537, 99, 99, 99}},
        {"OR_ near 2 is not 2", OR_, std::nextafter(2.0f, 0.0f), {1, 1}, {99, 99, 99, 99}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cells 1..4 start at 99, so an output the variant does not produce still reads 99.
        BlockRig r(c.type, {c.variant, 99, 99, 99, 99});
        r.inputs = c.in;
        r.scan();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.cell(1 + k), c.out[k]) << "output " << k;
    }
}

TEST(LogicBlocks, LogicalInversionInPlace)
{
    // Mask bits 0 and 1 invert inputs in place. The nonzero 0.7 becomes 0 and 0 becomes 1, so the
    // AND of the pair is 0.
    BlockRig a(AND, {0}, 0b0000'0011);
    a.setInputs({0.7f, 0});
    a.scan();
    EXPECT_EQ(a.inp(0), 0.0f);
    EXPECT_EQ(a.inp(1), 1.0f);
    EXPECT_EQ(a.cell(1), 0.0f);

    // XOR writes from cell 0: 5^3 = 6, 1^1 = 0, 0^0 = 0. Input 7 is inverted from −0 to 1, making
    // the last pair 1^1 = 0.
    BlockRig x(XOR, {}, 0b1000'0000);
    x.setInputs({5, 3, 1, 1, 0, 0, 1, -0.0f});
    x.scan();
    EXPECT_EQ(x.cell(0), 6.0f);
    EXPECT_EQ(x.cell(1), 0.0f);
    EXPECT_EQ(x.cell(2), 0.0f);
    EXPECT_EQ(x.inp(7), 1.0f); // -0 counts as 0
    EXPECT_EQ(x.cell(3), 0.0f);
}

TEST(LogicBlocks, SixteenBitRoundingOverflowFaults)
{
    // 40000 lies outside the signed 16-bit range, so AND faults before combining anything. A NaN
    // input faults the same way in XOR.
    BlockRig a(AND, {0});
    a.setInputs({40000, 1});
    EXPECT_THROW(a.scan(), Fault);

    BlockRig x(XOR);
    x.setInputs({std::numeric_limits<float>::quiet_NaN()});
    EXPECT_THROW(x.scan(), Fault);

    BlockRig o(OR_, {2});
    o.setInputs({40000, 1});
    o.scan(); // within 32 bits
    EXPECT_EQ(o.cell(1), 40001.0f);
    // 3e9 is above 2^31 and faults even in the 32-bit OR_.
    o.setInputs({3e9f});
    EXPECT_THROW(o.scan(), Fault);
}

TEST(LogicBlocks, TriSetResetHold)
{
    BlockRig r(TRI);
    // Per scan: {set, reset} of flip-flop 0 and the expected output.
    struct Step { float set, reset, out; };
    // Only a rounded value of exactly 1 acts, and reset wins over set. 0.7 sets, 1.4 resets, while
    // 2 and 1.5 (which rounds to 2) only hold the state.
    const Step steps[] = {
        {1, 0, 1}, {0, 0, 1}, {2, 0, 1}, {1, 1, 0}, {0.7f, 0, 1}, {0, 2, 1}, {0, 1.4f, 0}, {2, 0, 0}, {1.5f, 0, 0},
    };
    for (const Step& s : steps) {
        r.setInputs({s.set, s.reset});
        r.scan();
        EXPECT_EQ(r.cell(0), s.out) << "set " << s.set << " reset " << s.reset;
    }
}

TEST(LogicBlocks, RegEdgeLoadsOncePerRise)
{
    BlockRig r(REG, {0});
    // Input 0 is data and input 1 is control. Cell 1 holds the value and cell 2 holds the control
    // of the last scan. A control rising to 1 from a memory of 0 loads the data once. A control of
    // 2 after 0 clears the value to 0 (scan 7), but after 1 it keeps the value (scan 5).
    const float control[] = {1, 1, 0, 1, 2, 0, 2};
    const float data[] = {5, 7, 9, 11, 13, 15, 17};
    const float value[] = {5, 5, 5, 11, 11, 11, 0};
    for (int i = 0; i < 7; ++i) {
        r.setInputs({data[i], control[i]});
        r.scan();
        EXPECT_EQ(r.cell(1), value[i]) << "scan " << i + 1;
        EXPECT_EQ(r.cell(2), control[i]);
    }
}

TEST(LogicBlocks, RegMemoryTakesTheControlAsFetched)
{
    BlockRig r(REG, {0});
    r.setInputs({5, 0.4f}); // rounds to 0, yet the memory is not 0
    r.scan();
    // The memory holds 0.4 as fetched, not its rounded 0.
    EXPECT_FLOAT_EQ(r.cell(2), 0.4f);
    r.setInputs({5, 1});
    r.scan();
    EXPECT_EQ(r.cell(1), 0.0f); // no rise from a memory of 0
}

TEST(LogicBlocks, RegLevelModeAndModeRounding)
{
    // Modes 0.6 and 1.4 both round to 1, the level mode. Here two data/control pairs feed cells 1
    // and 4.
    for (float mode : {1.0f, 0.6f, 1.4f}) {
        BlockRig r(REG, {mode});
        r.setInputs({5, 1, 6, 1});
        r.scan();
        r.setInputs({7, 1, 8, 2});
        r.scan();
        EXPECT_EQ(r.cell(1), 7.0f) << mode; // follows the data while the control is 1
        EXPECT_EQ(r.cell(4), 0.0f) << mode; // control 2 clears
        EXPECT_EQ(r.cell(2), 0.0f) << mode; // level mode keeps no memory
    }
    // No rounded mode other than 0 or 1 writes the value or the memory.
    BlockRig other(REG, {2.5f}); // rounds to 2: nothing
    other.setInputs({5, 1});
    other.scan();
    EXPECT_EQ(other.cell(1), 0.0f);
    EXPECT_EQ(other.cell(2), 0.0f);
}

TEST(LogicBlocks, RegInvertsOnlyDataInputs)
{
    // Mask bits 0 and 1 are set, but only data input 0 flips (0 to 1). Control input 1 keeps its
    // 1, and level mode copies the 1 into cell 1.
    BlockRig r(REG, {1}, 0b0000'0011);
    r.setInputs({0, 1});
    r.scan();
    EXPECT_EQ(r.inp(0), 1.0f);
    EXPECT_EQ(r.inp(1), 1.0f); // the control input is not inverted
    EXPECT_EQ(r.cell(1), 1.0f);
}

TEST(LogicBlocks, SetPointSelector)
{
    // Cells 0..7 hold set points and cell 8 is the selected output. Select −1 gives the last
    // point, a select is rounded half to even (0.5 gives 10, 7.4 gives 17), and select 9 outputs 0
    // and clears all eight set points, so every later select reads 0.
    BlockRig r(S_P, {10, 11, 12, 13, 14, 15, 16, 17}, 0xFF);
    struct Step { float select, out; };
    const Step steps[] = {{-1, 17}, {3, 13}, {0.5f, 10}, {7.4f, 17}, {9, 0}, {3, 0}, {-1, 0}};
    for (const Step& s : steps) {
        r.setInputs({s.select});
        r.scan();
        EXPECT_EQ(r.cell(8), s.out) << "select " << s.select;
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(r.cell(k), 0.0f); // cleared for good

    BlockRig bad(S_P);
    // −3e9 cannot be rounded into range, so the select faults.
    bad.setInputs({-3e9f});
    EXPECT_THROW(bad.scan(), Fault);
}
