/*
 * Tests plantStep, which runs the SIM_Table rows in order. Each row derives its SIM_Value from A_O
 * or D_O outputs of blocks in the model, then writes it into A_I and D_I input cells; a bad row
 * stops the step with a fault. It also tests simulationTick, which runs a scan, then the plant
 * step, then the refresh callback. PlantRig places one block of each I/O type and offers helpers
 * to fill table rows and read the input cells.
 */
#include "emulator/plant.h"
#include "emulator/tick.h"
#include "scan_rig.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tolmar;
using tolmar::test::ScanRig;

namespace {

// A_O block 1, D_O block 2, A_I block 3, D_I block 4 and the plant tables.
struct PlantRig : ScanRig {
    std::unique_ptr<PlantTables> plant = std::make_unique<PlantTables>();
    PlantRig()
    {
        add(1, A_O);
        add(2, D_O);
        add(3, A_I);
        add(4, D_I);
    }
    void row(int r, std::initializer_list<std::pair<int, float>> cols)
    {
        for (const auto& [col, v] : cols)
            plant->SIM_Table(r, col) = v;
    }
    // A_I input k lives at cell 32 + k and D_I input k at cell 8 + k, so aiInput(1) is cell 33.
    float aiInput(int k) { return cell(3, 32 + k); }
    float diInput(int k) { return cell(4, 8 + k); }
};

using namespace sim_col;

} // namespace

TEST(PlantStep, FollowModeRoundsHalfToEvenAndDrivesInputs)
{
    struct Case { float ao, value; };
    // Halves round to even: 37.5 gives 38, 36.5 gives 36, −2.5 gives −2. Only 38 and 36 fall in
    // the window 30..40.
    for (const Case c : {Case{37.5f, 38}, Case{36.5f, 36}, Case{-2.5f, -2}}) {
        PlantRig rig;
        rig.row(1, {{aoBlock, 1}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 1}, {diBlock, 4}, {diInput, 2},
                    {window1On, 30}, {window1Off, 40}});
        rig.cell(1, 5) = c.ao;
        EXPECT_FALSE(plantStep(*rig.model, *rig.plant).stopped);
        EXPECT_EQ(rig.plant->SIM_Value(1), c.value) << c.ao;
        EXPECT_EQ(rig.aiInput(1), c.value) << c.ao;
        EXPECT_EQ(rig.diInput(2), c.value >= 30 && c.value <= 40 ? 1.0f : 0.0f) << c.ao;
    }
}

TEST(PlantStep, ZeroOutputHoldsThenDecaysToMinimum)
{
    PlantRig rig;
    rig.row(1, {{aoBlock, 1}, {aoOutput, 2}, {decay, 3}, {minimum, 5}, {aiBlock, 3}, {aiInput, 2}});
    rig.cell(1, 6) = 20.0f;
    plantStep(*rig.model, *rig.plant); // follow 20, then decay 3
    // The step follows the output 20 and then applies the decay of 3.
    EXPECT_EQ(rig.plant->SIM_Value(1), 17.0f);
    rig.cell(1, 6) = 0.0f;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        plantStep(*rig.model, *rig.plant);
        seen.push_back(rig.aiInput(2));
    }
    // With the output at 0 the value drops by 3 per step, 14, 11, 8, 5, and then stays at the
    // minimum 5.
    EXPECT_EQ(seen, (std::vector<float>{14, 11, 8, 5, 5, 5}));
}

TEST(PlantStep, IntegrateModeRisesToMaximumWithoutLowerClamp)
{
    PlantRig rig;
    rig.row(1, {{aoBlock, 1}, {aoOutput, 1}, {step, 2}, {maximum, 5}, {aiBlock, 3}, {aiInput, 1}});
    rig.cell(1, 5) = 1.0f;
    rig.plant->SIM_Value(1) = -10.0f;
    plantStep(*rig.model, *rig.plant);
    // Each step adds 2 to the value. Starting at −10 below any floor, the value is not lifted; it
    // rises to the maximum 5 and stops there.
    EXPECT_EQ(rig.plant->SIM_Value(1), -8.0f);
    for (int i = 0; i < 10; ++i)
        plantStep(*rig.model, *rig.plant);
    EXPECT_EQ(rig.plant->SIM_Value(1), 5.0f);
    EXPECT_EQ(rig.aiInput(1), 5.0f);
}

TEST(PlantStep, DigitalDriveMovesTheInputCellOnly)
{
    PlantRig rig;
    rig.row(1, {{doUpBlock, 2}, {doUpOutput, 3}, {doDownBlock, 2}, {doDownOutput, -4}, {step, 5},
                {minimum, -100}, {maximum, 20}, {aiBlock, 3}, {aiInput, 1}});
    rig.cell(2, 11) = 250.0f; // up output 3 on
    rig.cell(2, 12) = 250.0f; // down output 4 on: column 6 = -4 acts while it is off
    rig.plant->SIM_Value(1) = 7.0f;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        plantStep(*rig.model, *rig.plant);
        seen.push_back(rig.aiInput(1));
    }
    // The drive steps from the A_I input cell's own value, 0 here, not from SIM_Value 7, which it
    // leaves untouched: +5 per step, held at the maximum 20.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 20, 20}));
    EXPECT_EQ(rig.plant->SIM_Value(1), 7.0f);

    rig.cell(2, 12) = 249.0f; // both act: up to 20 (clamped), down to 15
    plantStep(*rig.model, *rig.plant);
    EXPECT_EQ(rig.aiInput(1), 15.0f);
}

TEST(PlantStep, PackedChannelAddsItsHighPart)
{
    struct Case { int channel; float expected; };
    // cell 5 = 7, cell 6 = 44, cell 7 = 3, cell 8 = 0b10011001 = 153
    const Case cases[] = {{1, 7 + 256 * 1}, {2, 44 + 256 * 2}, {3, 3 + 256 * 9}, {4, 153}};
    for (const Case& c : cases) {
        PlantRig rig;
        rig.cell(1, 1) = 1.0f;
        rig.cell(1, 5) = 7.0f;
        rig.cell(1, 6) = 44.0f;
        rig.cell(1, 7) = 3.0f;
        rig.cell(1, 8) = 153.0f;
        rig.row(1, {{aoBlock, 1}, {aoOutput, static_cast<float>(c.channel)}, {aiBlock, 3}, {aiInput, 1}});
        plantStep(*rig.model, *rig.plant);
        EXPECT_EQ(rig.plant->SIM_Value(1), c.expected) << "channel " << c.channel;
    }
    PlantRig rig; // the case of the packed example: cell 8 = 9 -> channel 2 high part 2
    rig.cell(1, 1) = 1.0f;
    rig.cell(1, 6) = 44.0f;
    rig.cell(1, 8) = 9.0f;
    rig.row(1, {{aoBlock, 1}, {aoOutput, 2}});
    plantStep(*rig.model, *rig.plant);
    // 44 + 256 × 2 = 556.
    EXPECT_EQ(rig.plant->SIM_Value(1), 556.0f);
}

TEST(PlantStep, WindowsAreInclusiveAndEqualBoundsNeverSwitch)
{
    struct Case { float value, on1, off1, on2, off2, expected; };
    const Case cases[] = {
        {10, 10, 20, 0, 0, 1}, {15, 10, 20, 0, 0, 1}, {20, 10, 20, 0, 0, 1},
        {9.9f, 10, 20, 0, 0, 0}, {20.1f, 10, 20, 0, 0, 0}, {10, 10, 10, 0, 0, 0},
        {15, 20, 10, 0, 0, 0}, {50, 10, 20, 40, 60, 1}, {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PlantRig rig;
        // The D_I cell starts at 0.5, so each case shows it overwritten with exactly 0 or 1.
        rig.cell(4, 9) = 0.5f;
        rig.plant->SIM_Value(1) = c.value;
        rig.row(1, {{diBlock, 4}, {diInput, 1}, {window1On, c.on1}, {window1Off, c.off1}, {window2On, c.on2},
                    {window2Off, c.off2}});
        plantStep(*rig.model, *rig.plant);
        // Both window bounds count as inside. Equal bounds or an on above the off never switch,
        // and the second window can switch on its own.
        EXPECT_EQ(rig.diInput(1), c.expected) << c.value << " in [" << c.on1 << ", " << c.off1 << "]";
    }
}

TEST(PlantStep, RowsWithoutTargetsWriteNoCell)
{
    PlantRig rig;
    for (int i = 0; i <= 10000; ++i)
        rig.model->Block_Value(i) = static_cast<float>(i % 251);
    rig.model->Block_Value(8) = 249.0f; // an all-zero row's D_O test cell matches
    rig.cell(1, 1) = 0.0f;               // A_O block 1 plain
    // A full copy of the memory is compared cell by cell after the step.
    const auto before = std::make_unique<BlockModel>(*rig.model);
    rig.row(2, {{aoBlock, 1}, {aoOutput, 1}, {decay, 1}, {window1On, 0}, {window1Off, 1000}}); // block 0 targets
    plantStep(*rig.model, *rig.plant);
    for (int i = 0; i <= 10000; ++i)
        ASSERT_EQ(rig.model->Block_Value(i), before->Block_Value(i)) << "cell " << i;
    // With no target blocks the row still computes: it follows cell 5's value 5 and decays by 1 to
    // 4.
    EXPECT_EQ(rig.plant->SIM_Value(2), 4.0f); // still computed: follows 5, decays by 1
}

TEST(PlantStep, BadRowStopsTheStepAtThatRow)
{
    struct Case { int col; float v; };
    for (const Case c : {Case{aiBlock, 150}, Case{aiInput, 20000}, Case{aoBlock, -1}, Case{doUpBlock, 101},
                         Case{diBlock, 1e6f}}) {
        PlantRig rig;
        rig.row(1, {{aoBlock, 1}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 1}});
        rig.row(5, {{aiBlock, 3}, {aiInput, 2}, {c.col, c.v}});
        rig.row(6, {{aoBlock, 1}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 3}});
        rig.cell(1, 5) = 12.0f;
        // Each case puts one out-of-range value in row 5. The fault message names row 5.
        const StopResult r = plantStep(*rig.model, *rig.plant);
        EXPECT_TRUE(r.stopped && r.fault) << c.col;
        EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка симулятора об'єкта, рядок 5")) << c.col;
        EXPECT_EQ(rig.aiInput(1), 12.0f) << "an earlier row keeps its effect";
        // An expected 0 shows row 6 never ran; the streamed text is what gtest prints on failure.
        EXPECT_EQ(rig.aiInput(3), 0.0f) << "a later row ran";
    }
}

TEST(SimulationTick, RunsScanPlantAndRefreshInOrder)
{
    PlantRig rig;
    rig.add(5, RS4); // output 0 (cell 3) feeds A_O block 1
    // The RS4 output of 40 reaches the A_O block during the scan, so the plant step in the same
    // tick sees it.
    rig.link(1, 0, 5, 0);
    rig.cell(5, 3) = 40.0f;
    rig.row(1, {{aoBlock, 1}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 1}});
    int refreshes = 0;
    float seenByRefresh = -1;
    const StopResult r = simulationTick(rig.ctx, *rig.plant, [&] {
        ++refreshes;
        seenByRefresh = rig.aiInput(1);
    });
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(seenByRefresh, 40.0f); // the plant step saw this tick's scan
    // The plant step writes the A_I input cell, but the block's own cell 29 stays 0 until a later
    // scan reads that input.
    EXPECT_EQ(rig.cell(3, 29), 0.0f); // the A_I block reads the new input at the next scan
}

TEST(SimulationTick, FaultSkipsPlantAndRefresh)
{
    PlantRig rig;
    rig.link(2, 0, 3, 1);      // D_O relay input <- A_I value
    // The A_I input of 40000 reaches the D_O block through the link, and the D_O computation
    // faults. The tick then stops before the plant step and the refresh.
    rig.cell(3, 33) = 40000.0f;
    rig.row(1, {{aoBlock, 1}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 2}});
    rig.cell(1, 5) = 9.0f;
    int refreshes = 0;
    const StopResult r = simulationTick(rig.ctx, *rig.plant, [&] { ++refreshes; });
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №2 (D_O)"));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(rig.aiInput(2), 0.0f); // the plant step did not run
}

TEST(SimulationTick, PlantFaultSkipsRefreshAndRequestedStopRunsEverything)
{
    PlantRig rig;
    // A block number of 200 in row 3 faults the plant step, so refresh is skipped.
    rig.row(3, {{aiBlock, 200}});
    int refreshes = 0;
    StopResult r = simulationTick(rig.ctx, *rig.plant, [&] { ++refreshes; });
    EXPECT_TRUE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка симулятора об'єкта, рядок 3"));
    EXPECT_EQ(refreshes, 0);

    rig.row(3, {{aiBlock, 0}});
    rig.row(1, {{aoBlock, 4}, {aoOutput, 1}, {aiBlock, 3}, {aiInput, 1}}); // follows a cell no block writes
    rig.cell(4, 5) = 3.0f;
    // A stop requested from the inspector hook on block 2 is not a fault. The tick still runs the
    // plant step and the refresh, then reports the stop with its message.
    rig.ctx.inspectorHook = [&](uint8_t b) {
        if (b == 2)
            rig.ctx.requestStop(QStringLiteral("СТОП програми!!!. Помилка крок А5"));
    };
    r = simulationTick(rig.ctx, *rig.plant, [&] { ++refreshes; });
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка крок А5"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rig.aiInput(1), 3.0f);
}
