#include "refresh_rig.h"

#include "emulator/tick.h"
#include "mimic/mechanism_animation.h"
#include "model/plant_tables.h"

#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::RefreshRig;

namespace {

// A_I block 3, channel 0 scaled 0..200 with its high alarm at 40: a value label on the
// percent output, a signal and a fan on the high-alarm flag.
TEST(ScreenFollowsScan, EveryTickRefreshesTheShownScreenFromWhatTheScanLeft)
{
    RefreshRig r;
    for (int b : {50, 60, 61, 70})
        r.place(b, 0, 0); // the A_I block alone
    r.cell(109) = 200; // scale high; scale low (105) is 0
    r.cell(121) = 40;  // high alarm
    ScreenTables& t = *r.screens;
    t.Parametr_Exist(0, 1) = 1;
    t.Parametr_Block(0, 1) = 3;
    t.Signal_Exist(0, 2) = 1;
    t.Signal_Block(0, 2) = 3;
    t.Signal_Out(0, 2) = 3;
    t.Signal_Color_ON(0, 2) = 255;
    t.Vent_Exist(0, 3) = 1;
    t.Vent_Block(0, 3) = 3;
    t.Vent_Out(0, 3) = 3;
    t.Vent_Kind(0, 3) = 0;

    RunState run;
    ScanContext ctx{*r.blocks, *r.cat, run, *r.scan};
    auto plant = std::make_unique<PlantTables>();
    ScreenView shown;
    const auto tick = [&] {
        const StopResult res = simulationTick(ctx, *plant, [&] { shown = r.refresh(); });
        ASSERT_FALSE(res.stopped) << res.message.toStdString();
    };

    r.cell(133) = 50; // the simulated input
    tick();
    ASSERT_TRUE(shown.items[1].label);
    EXPECT_EQ(shown.items[1].label->caption, "25");
    EXPECT_EQ(shown.items[2].signalColor, 255);
    EXPECT_EQ(t.Vent_State(0, 3), 1);
    EXPECT_EQ(animateMechanisms(t, 0, r.mimic)[3]->frame, 0);
    EXPECT_EQ(animateMechanisms(t, 0, r.mimic)[3]->frame, 1);

    r.cell(133) = 10;
    tick();
    ASSERT_TRUE(shown.items[1].label);
    EXPECT_EQ(shown.items[1].label->caption, "5");
    EXPECT_EQ(shown.items[2].signalColor, 0);
    EXPECT_EQ(t.Vent_State(0, 3), 0);
    EXPECT_FALSE(animateMechanisms(t, 0, r.mimic)[3]);
}

} // namespace
