/*
 * Checks the I/O block computations for analog input, analog output, digital output and RS-485.
 * Each test puts one block at index 1 in a ScanRig, fills its cells and inputs, runs the block's
 * compute function once and reads cells back. The cases cover scaling with strict alarm limits, a
 * fault when the percentage overflows, raising or byte-splitting outputs, half-to-even rounding
 * with an inversion mask, and modes that leave cells untouched.
 */
#include "emulator/blocks/io.h"
#include "model/fault.h"
#include "scan_rig.h"

#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::ScanRig;

TEST(AnalogInput, PercentageAndStrictAlarmFlags)
{
    ScanRig rig;
    rig.add(1, A_I);
    // channel: value, scale low, scale high, low limit, high limit, old percent -> percent, low flag, high flag
    struct Case { float v, lo, hi, alarmLo, alarmHi, oldPct, pct, lowFlag, highFlag; };
    // Per channel c the cells are: value 33+c, scale 5+c and 9+c, limits 17+c and 21+c, percentage
    // 29+c (read and written), flags 37+c and 41+c. For example, 50 on a 0..200 scale gives 50 /
    // 200 * 100 = 25.
    const Case cases[4] = {
        {50, 0, 200, 10, 90, 0, 25, 0, 0},     // plain scaling
        {90, 0, 100, 10, 90, 0, 90, 0, 0},     // equal to the high limit: no flag
        {95, 0, 100, 10, 90, 0, 95, 0, 1},     // above it: only the high flag
        {5, 40, 40, 10, 90, 12.5f, 12.5f, 1, 0}, // zero span keeps the percentage, flags still computed
    };
    for (int c = 0; c < 4; ++c) {
        rig.cell(1, 33 + c) = cases[c].v;
        rig.cell(1, 5 + c) = cases[c].lo;
        rig.cell(1, 9 + c) = cases[c].hi;
        rig.cell(1, 17 + c) = cases[c].alarmLo;
        rig.cell(1, 21 + c) = cases[c].alarmHi;
        rig.cell(1, 29 + c) = cases[c].oldPct;
    }
    // One call computes all four channels, so the cases must not share cells.
    computeAnalogInput(rig.ctx, 1);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(rig.cell(1, 29 + c), cases[c].pct) << "channel " << c;
        EXPECT_EQ(rig.cell(1, 37 + c), cases[c].lowFlag) << "channel " << c;
        EXPECT_EQ(rig.cell(1, 41 + c), cases[c].highFlag) << "channel " << c;
    }
}

TEST(AnalogInput, OverflowingPercentageFaults)
{
    ScanRig rig;
    rig.add(1, A_I);
    // Scale low stays 0, so the span is 1e-3. 3e38 divided by that span is already beyond the
    // float range, so a Fault is expected rather than an infinite percentage.
    rig.cell(1, 33) = 3e38f;
    rig.cell(1, 9) = 1e-3f;
    EXPECT_THROW(computeAnalogInput(rig.ctx, 1), Fault);
}

TEST(AnalogOutput, PlainRaisesNegativesAndPackedSplitsBytes)
{
    ScanRig rig;
    rig.add(1, A_O);
    rig.ctx.inp(0) = -5.0f;
    rig.ctx.inp(1) = 2.5f;
    rig.ctx.inp(2) = 0.0f;
    rig.ctx.inp(3) = 100.0f;
    // With cell 1 at 0 (plain mode), inputs 0..3 land in cells 5..8, and the negative input is
    // raised to 0 both in its cell and in the input itself.
    computeAnalogOutput(rig.ctx, 1);
    EXPECT_EQ(rig.cell(1, 5), 0.0f);
    EXPECT_EQ(rig.ctx.inp(0), 0.0f); // the inspector shows the raised input
    EXPECT_EQ(rig.cell(1, 6), 2.5f);
    EXPECT_EQ(rig.cell(1, 8), 100.0f);

    // Cell 1 set to 1 selects packed mode. The expected cells hold byte parts of the inputs, e.g.
    // 300 − 256 = 44 in cell 5.
    rig.cell(1, 1) = 1.0f;
    rig.ctx.inp(0) = 300.0f;
    rig.ctx.inp(1) = 513.0f;
    rig.ctx.inp(2) = 1000.0f;
    rig.ctx.inp(3) = -7.0f;
    computeAnalogOutput(rig.ctx, 1);
    EXPECT_EQ(rig.cell(1, 5), 44.0f);
    EXPECT_EQ(rig.cell(1, 6), 1.0f);
    EXPECT_EQ(rig.cell(1, 7), 232.0f);
    EXPECT_EQ(rig.cell(1, 8), 57.0f);
    EXPECT_EQ(rig.ctx.inp(3), -7.0f); // packed mode leaves negatives alone
}

TEST(DigitalOutput, RelayCellsRoundHalfToEvenAndInvert)
{
    struct Case { float input; bool inverted; float relay; };
    const Case cases[] = {
        {1, false, 250}, {0, false, 249}, {0.5f, false, 249}, {2.5f, false, 251},
        {0, true, 250}, {3, true, 249}, {1.5f, false, 251}, {-1, false, 248},
    };
    ScanRig rig;
    rig.add(1, D_O);
    uint8_t mask = 0;
    for (int k = 0; k < 8; ++k) {
        rig.ctx.inp(k) = cases[k].input;
        if (cases[k].inverted)
            mask |= static_cast<uint8_t>(1u << k);
    }
    // Bit k of the mask inverts input k; the cases set bits 4 and 5, giving 0x30.
    rig.model->Input_Invert(1) = mask;
    computeDigitalOutput(rig.ctx, 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(rig.cell(1, 9 + k), cases[k].relay) << "input " << k;
}

TEST(DigitalOutput, OtherModesWriteNothing)
{
    // A fresh rig per mode ensures that one mode's writes cannot hide another's.
    for (float mode : {1.0f, 2.0f, 3.0f, 7.0f}) {
        ScanRig rig;
        rig.add(1, D_O);
        rig.cell(1, 1) = mode;
        for (int k = 0; k < 8; ++k) {
            // 123 is a sentinel that any write in these modes would overwrite.
            rig.cell(1, 9 + k) = 123.0f;
            rig.ctx.inp(k) = 1.0f;
        }
        computeDigitalOutput(rig.ctx, 1);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(rig.cell(1, 9 + k), 123.0f) << "mode " << mode;
    }
}

TEST(Rs485, CopiesInputsAndLeavesOutputs)
{
    ScanRig rig;
    rig.add(1, RS4);
    for (int k = 0; k < 8; ++k) {
        rig.cell(1, 3 + k) = -1.0f;
        rig.ctx.inp(k) = 10.0f * k;
    }
    rig.model->Input_Invert(1) = 0xFF; // no inversion for this block
    // Inputs are copied unchanged to cells 11..18 despite the full mask, and the cells 3..10
    // preset to −1 must stay as they were.
    computeRs485(rig.ctx, 1);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(rig.cell(1, 11 + k), 10.0f * k);
        EXPECT_EQ(rig.cell(1, 3 + k), -1.0f);
    }
}
