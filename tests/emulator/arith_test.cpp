/*
 * Drives the MUL, SUM, DIV, SQR and ABS computations through BlockRig. Each test presets one
 * block's cells and inversion mask, sets the eight fetched inputs, runs one or more scans through
 * the dispatch table, and then checks the output cells and the inputs as the computation left
 * them. The cases fix each type's cell layout and the in-place negation of inverted inputs. They
 * also cover the SUM variants, zero divisors, negative roots, and the faults for results that are
 * NaN or beyond single range.
 */
#include "block_rig.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tolmar;
using tolmar::test::BlockRig;

TEST(ArithBlocks, MulMultipliesFactorByBothInputsAndNegatesInvertedInputs)
{
    // Cells 0 to 3 are factors, and output s lands in cell 4 + s as factor s times inputs 2s and
    // 2s + 1. So cell 4 is 2 * 3 * 4 = 24 and cell 7 is 0.5 * 6 * 7 = 21; mask bit 2 inverts input
    // 2.
    BlockRig r(MUL, {2, 1, -1, 0.5f}, 0b0000'0100);
    r.setInputs({3, 4, 0.7f, 10, -2, 5, 6, 7});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(4), 24.0f);
    EXPECT_FLOAT_EQ(r.inp(2), -0.7f);     // negated in place
    EXPECT_FLOAT_EQ(r.cell(5), -7.0f);    // 1 * -0.7 * 10
    EXPECT_FLOAT_EQ(r.cell(6), 10.0f);    // -1 * -2 * 5
    EXPECT_FLOAT_EQ(r.cell(7), 21.0f);
}

struct SumCase {
    const char* name;
    float variant;
    std::array<float, 4> out;
    // A weighted input is left holding weight times input, so with all inputs 1 it shows its
    // weight, while an input the variant does not weigh keeps 1.
    std::array<float, 8> inpAfter;
};

TEST(ArithBlocks, SumVariants)
{
    // Weights 1..8 (variant 1: cells 2 and 5 are offsets 100 and 200), offset 10, all inputs 1.
    const SumCase cases[] = {
        {"four sums of two", 0.0f, {13, 17, 21, 25}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"minus zero is variant 0", -0.0f, {13, 17, 21, 25}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"three sums of two", 1.0f, {13, 107, 211, 0}, {1, 2, 1, 3, 4, 1, 5, 6}},
        {"one sum of eight", 2.0f, {46, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"unknown variant", 3.0f, {0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"near 1 is not 1", std::nextafter(1.0f, 2.0f), {0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool v1 = c.variant == 1.0f;
        // Cells 0 to 7 are weights (in variant 1, cells 2 and 5 are offsets), cell 8 is the offset
        // and cell 9 the variant. Cells 10 to 13 are outputs preset to 99, so an output the
        // variant leaves unused must read 0.
        BlockRig r(SUM, {1, 2, v1 ? 100.0f : 3.0f, v1 ? 3.0f : 4.0f, v1 ? 4.0f : 5.0f,
                                     v1 ? 200.0f : 6.0f, v1 ? 5.0f : 7.0f, v1 ? 6.0f : 8.0f, 10, c.variant,
                                     99, 99, 99, 99});
        r.setInputs({1, 1, 1, 1, 1, 1, 1, 1});
        r.scan();
        for (int s = 0; s < 4; ++s)
            EXPECT_FLOAT_EQ(r.cell(10 + s), c.out[s]) << "output " << s;
        for (int u = 0; u < 8; ++u)
            EXPECT_FLOAT_EQ(r.inp(u), c.inpAfter[u]) << "input " << u;
    }
}

TEST(ArithBlocks, SumWeighsNegatedInputs)
{
    BlockRig r(SUM, {1, 1, 1, 1, 1, 1, 1, 1, 10, 0}, 0b0000'0010);
    r.setInputs({2, 3});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(10), 9.0f); // 2 + (-3) + 10
    EXPECT_FLOAT_EQ(r.inp(1), -3.0f);
}

TEST(ArithBlocks, SumOfEightRoundsTheRunningTotalToSingle)
{
    // 2^24 + 1 is not a single value: each partial sum is stored and loses the 1.
    BlockRig r(SUM, {1, 1, 1, 1, 1, 1, 1, 1, 0, 2});
    r.setInputs({16777216.0f, 1, 1, 0, 0, 0, 0, 0});
    r.scan();
    // Exact arithmetic gives 16777218, which single precision holds; 16777216 only results when
    // 2^24 + 1 is rounded back to 2^24 before the next 1 is added.
    EXPECT_EQ(r.cell(10), 16777216.0f);
}

TEST(ArithBlocks, DivDividesAndGivesZeroForZeroDivisor)
{
    // Output s in cell 4 + s is factor s times input 2s over input 2s + 1, so 2 * 6 / 4 = 3; mask
    // bit 7 inverts divisor input 7 to -3.
    BlockRig r(DIV, {2, 5, 1, 3, 99, 99, 99, 99}, 0b1000'0000);
    r.setInputs({6, 4, 7, 0, 1, -0.0f, 9, 3});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(4), 3.0f);
    EXPECT_EQ(r.cell(5), 0.0f);
    EXPECT_EQ(r.cell(6), 0.0f);        // -0 divides by zero too
    EXPECT_FLOAT_EQ(r.cell(7), -9.0f); // divisor negated: 3 * 9 / -3
}

TEST(ArithBlocks, SqrKeepsItsOutputForNegativeInputs)
{
    BlockRig r(SQR, {2, 1, 3, 1, 0, 0, 0, 0}, 0xFF); // no inversion for SQR
    r.setInputs({9, 4, 0, 16});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(4), 6.0f);
    EXPECT_FLOAT_EQ(r.cell(5), 2.0f);
    // Negative inputs skip the root: cells 4 and 7 keep the 6 and 4 from the previous scan, and
    // input 0 is left at -4.
    r.setInputs({-4, 4, 0, -1});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(4), 6.0f);
    EXPECT_FLOAT_EQ(r.cell(7), 4.0f);
    EXPECT_FLOAT_EQ(r.inp(0), -4.0f);
}

TEST(ArithBlocks, AbsIgnoresTheInversionMask)
{
    BlockRig r(ABS, {}, 0xFF);
    r.setInputs({-3, 2.5f, -0.0f, -1e30f});
    r.scan();
    EXPECT_FLOAT_EQ(r.cell(0), 3.0f);
    EXPECT_FLOAT_EQ(r.cell(1), 2.5f);
    EXPECT_EQ(r.cell(2), 0.0f);
    EXPECT_FLOAT_EQ(r.cell(3), 1e30f);
}

TEST(ArithBlocks, ResultsBeyondSingleRangeOrNotANumberFault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* name; Type_Code type; std::array<float, 8> in; };
    const Case cases[] = {
        {"MUL", MUL, {1e20f, 1e20f}},
        {"SUM", SUM, {3e38f, 3e38f}},
        {"DIV", DIV, {1e30f, 1e-30f}},
        {"SQR of NaN", SQR, {nan}},
        {"ABS of NaN", ABS, {nan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unit factors and weights; for SUM, cell 8 is offset 0 and cell 9 selects variant 0.
        BlockRig r(c.type, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0});
        r.inputs = c.in;
        EXPECT_THROW(r.scan(), Fault);
    }
}
