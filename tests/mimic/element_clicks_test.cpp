/*
 * Drives ElementClicks through ClickRig and its fake view, which records the tabs, dialogs and
 * zoom marker a click asks for instead of showing them. Each case builds a fresh rig, fills the
 * screen tables for the shown screen, makes clicks and checks the recorded calls and the
 * ClickState fields left behind. A go-to click either switches tabs by screen code or, for code
 * 150, opens the set-point dialog after searching for a value label under the go-to label.
 * Value-label, signal and level-bar clicks are checked against their cell ranges and table rows.
 */
#include "click_rig.h"

#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::ClickRig;

TEST(GoToClick, ScreenCodesFollowTheProjectsScreenCount)
{
    // One go-to code tried against a project screen count: with 8 screens, codes 201 to 208 give
    // tabs 0 to 7 and 200 gives none, while with 16 screens, codes 200 to 215 give tabs 0 to 15;
    // 216, 100 and 0 open nothing.
    struct Case {
        int screensMax;
        int code;
        int tab; // -1: nothing
    };
    const Case cases[] = {
        {8, 201, 0}, {8, 208, 7}, {8, 200, -1}, {8, 209, -1}, {8, 215, -1},
        {16, 200, 0}, {16, 201, 1}, {16, 208, 8}, {16, 215, 15}, {16, 216, -1}, {16, 100, -1}, {16, 0, -1},
    };
    for (const Case& c : cases) {
        ClickRig r;
        r.project->Screens_Max = static_cast<int16_t>(c.screensMax);
        r.run->Cur_Screen = 2;
        r.goLabel(4, c.code);
        // Set beforehand so the check below proves the click clears set-point mode even when no
        // tab opens.
        r.state->SP_AI_Mode = 1;
        r.clicks.goToClick(4);
        const std::vector<int> expected = c.tab < 0 ? std::vector<int>{} : std::vector<int>{c.tab};
        EXPECT_EQ(r.view.tabs, expected) << c.screensMax << " screens, code " << c.code;
        EXPECT_TRUE(r.view.dialogs.empty());
        EXPECT_EQ(r.state->SP_AI_Mode, 0) << "every go-to click leaves set-point mode";
    }
}

TEST(GoToClick, ReadsTheShownScreensRow)
{
    ClickRig r;
    // Item 32 gets a different target on screens 0 and 1; with screen 1 shown, code 205 must give
    // tab 5, so screen 0's row is not read.
    r.run->Cur_Screen = 0;
    r.goLabel(32, 203);
    r.run->Cur_Screen = 1;
    r.goLabel(32, 205);
    r.clicks.goToClick(32);
    EXPECT_EQ(r.view.tabs, std::vector<int>{5});
}

TEST(MenuClick, ShowsTheTargetTabOfTheShownScreensButton)
{
    ClickRig r;
    // Screen 0's target for button 2 must be ignored because screen 1 is shown. Targets 3, 15 and
    // 0 appear as tabs in click order, target 16 is dropped with 16 screens, and button 9 shows
    // nothing.
    r.screens->Menu_Target(0, 2) = 7;
    r.run->Cur_Screen = 1;
    r.screens->Menu_Target(1, 2) = 3;
    r.screens->Menu_Target(1, 3) = 16;
    r.screens->Menu_Target(1, 4) = 15;
    r.screens->Menu_Target(1, 8) = 0;
    r.clicks.menuClick(2);
    r.clicks.menuClick(3);
    r.clicks.menuClick(4);
    r.clicks.menuClick(8);
    r.clicks.menuClick(9); // no such button
    EXPECT_EQ(r.view.tabs, (std::vector<int>{3, 15, 0}));
}

TEST(GoToClick, SetPointCodeOpensTheDialogWithTheValueUnderTheLabel)
{
    ClickRig r;
    r.run->Cur_Screen = 3;
    // Code 150 with set-point number 2 at reference point (200, 100); the fake view puts the
    // label's corner at (190, 85), so a value label at (200, 100) falls inside the search window.
    r.goLabel(4, 150, 2, 200, 100);
    // Placed at the go-to label's own reference point, as a project lays them out.
    r.valueLabel(7, ClickRig::kPID, 0, 200, 100, QStringLiteral("12.5"));
    r.clicks.goToClick(4);
    EXPECT_EQ(r.view.dialogs, std::vector<QString>{QStringLiteral("12.5")});
    // The set-point number comes from the go-to label and the target block from the value label
    // found, here block 50, kPID; no tab is shown for this code.
    EXPECT_EQ(r.state->SP_Num, 2);
    EXPECT_EQ(r.state->SP_Target_Block, ClickRig::kPID);
    EXPECT_EQ(r.state->SP_AI_Mode, 0);
    EXPECT_TRUE(r.view.tabs.empty());
}

TEST(GoToClick, TargetIsTheLabelsOwnBlockUnlessASetPointLabelLiesUnder)
{
    struct Case {
        const char* what;
        int labelBlock; // 0: no value label
        int expectedTarget;
        const char* expectedEntry;
    };
    // With no value label found, the target stays block 50, the block code 150 addresses, and the
    // entry is 0; an analog-input label is passed over the same way, while a label over COD, which
    // has set points, supplies both target and entry.
    const Case cases[] = {
        {"no label", 0, ClickRig::kPID, "0"},
        {"label over an analog input only", ClickRig::kAI, ClickRig::kPID, "0"},
        {"label over another set-point block", ClickRig::kCOD, ClickRig::kCOD, "7"},
    };
    for (const Case& c : cases) {
        ClickRig r;
        // Stale value that every case must overwrite.
        r.state->SP_Target_Block = 9; // left by an earlier search
        r.goLabel(4, 150, 1);
        if (c.labelBlock)
            r.valueLabel(5, c.labelBlock, 1, 200, 100, QStringLiteral("7"));
        r.clicks.goToClick(4);
        EXPECT_EQ(r.view.dialogs, std::vector<QString>{QString::fromLatin1(c.expectedEntry)}) << c.what;
        EXPECT_EQ(r.state->SP_Target_Block, c.expectedTarget) << c.what;
    }
}

TEST(GoToClick, NothingForABlockWithoutSetPoints)
{
    // Block 50 is retyped; for these types no dialog opens and SP_Num keeps its prior 9, even with
    // a value label over the block.
    for (const int type : {0, int(A_I), int(D_I), int(PRO), int(SUM)}) {
        ClickRig r;
        r.place(50, type, 300);
        r.state->SP_Num = 9;
        r.goLabel(4, 150, 2);
        r.valueLabel(5, ClickRig::kPID, 0, 200, 100, QStringLiteral("1"));
        r.clicks.goToClick(4);
        EXPECT_TRUE(r.view.dialogs.empty()) << "type " << type;
        EXPECT_EQ(r.state->SP_Num, 9) << "type " << type;
    }
    // Each of these types opens exactly one dialog, with no value label present.
    for (const int type : {int(D_O), int(S_P), int(PID), int(COD), int(CMP), int(TIM), int(OSC), int(ALG), int(UNI)}) {
        ClickRig r;
        r.place(50, type, 300);
        r.goLabel(4, 150);
        r.clicks.goToClick(4);
        EXPECT_EQ(r.view.dialogs.size(), 1u) << "type " << type;
    }
}

TEST(GoToClick, LabelSearchWindowIsOpenOnEverySide)
{
    // The go-to label's corner G lies at (190, 85); a value label counts when its corner is
    // strictly inside (G.x - 5, G.x + 67) x (G.y, G.y + 60).
    struct Case {
        int dx, dy;
        bool found;
    };
    // Offsets from the corner (190, 85): dx -4 puts the value label's corner at x 186, inside,
    // while -5 gives 185, on the open edge; dy 0 and 60 sit on the top and bottom edges, and {10,
    // 15} is the go-to reference point itself.
    const Case cases[] = {
        {-5, 1, false}, {-4, 1, true},  {66, 1, true},  {67, 1, false},
        {0, 0, false},  {0, 59, true},  {0, 60, false}, {10, 15, true},
    };
    for (const Case& c : cases) {
        ClickRig r;
        r.goLabel(4, 150);
        r.valueLabel(6, ClickRig::kPID, 0, 190 + c.dx, 85 + c.dy, QStringLiteral("3"));
        r.clicks.goToClick(4);
        ASSERT_EQ(r.view.dialogs.size(), 1u);
        EXPECT_EQ(r.view.dialogs[0], QString::fromLatin1(c.found ? "3" : "0")) << c.dx << ", " << c.dy;
    }
}

TEST(GoToClick, SearchTakesTheLowestItemAndNeverItemZero)
{
    ClickRig r;
    r.goLabel(4, 150);
    // Item 0 over COD and item 2 over an analog input both lie in the window but are skipped; of
    // items 8 and 9, both over set-point blocks, the lower item 8 wins though it sits one pixel
    // off.
    r.valueLabel(0, ClickRig::kCOD, 0, 200, 100, QStringLiteral("item 0"));
    r.valueLabel(9, ClickRig::kALG, 0, 200, 100, QStringLiteral("item 9"));
    r.valueLabel(8, ClickRig::kUNI, 0, 201, 101, QStringLiteral("item 8"));
    r.valueLabel(2, ClickRig::kAI, 0, 200, 100, QStringLiteral("item 2"));
    r.clicks.goToClick(4);
    EXPECT_EQ(r.view.dialogs, std::vector<QString>{QStringLiteral("item 8")});
    EXPECT_EQ(r.state->SP_Target_Block, ClickRig::kUNI);
}

TEST(ValueLabelClick, AnalogInputOpensTheChannelsSimulatedInput)
{
    ClickRig r;
    // For output 5, the simulated input of channel 1 is read from cell 34 of the block, and that
    // value becomes the dialog entry.
    r.cell(ClickRig::kAI, 34) = 3.25f;
    r.valueLabel(6, ClickRig::kAI, 5, 10, 10);
    r.clicks.valueLabelClick(6);
    EXPECT_EQ(r.view.dialogs, std::vector<QString>{QStringLiteral("3.25")});
    EXPECT_EQ(r.state->SP_AI_Mode, 1);
    EXPECT_EQ(r.state->SP_AI_Block, ClickRig::kAI);
    EXPECT_EQ(r.state->SP_AI_Channel, 1);
}

TEST(ValueLabelClick, OutputsMapToChannelsInGroupsOfFour)
{
    // Output to channel: outputs 1 to 4 give channel 0 and 5 to 8 give channel 1, and so on up to
    // 16; output 0 and output 17 both give channel 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {12, 2},
                                         {13, 3}, {16, 3}, {17, 0}};
    for (const auto& [out, channel] : cases) {
        ClickRig r;
        // Sentinel so each case proves the click wrote the channel.
        r.state->SP_AI_Channel = 99;
        r.valueLabel(1, ClickRig::kAI, out, 0, 0);
        r.clicks.valueLabelClick(1);
        EXPECT_EQ(r.state->SP_AI_Channel, channel) << "output " << out;
    }
}

TEST(ValueLabelClick, NothingOutsideAnAnalogInputOrItsMemory)
{
    ClickRig r;
    r.valueLabel(1, ClickRig::kPID, 1, 0, 0);
    r.valueLabel(2, 200, 1, 0, 0);           // beyond the block tables
    r.place(40, A_I, 9990);                  // its input cells lie beyond the memory
    r.valueLabel(3, 40, 1, 0, 0);
    // Items 33 and -1 lie outside the item range, and the last click runs with screen 17 of a
    // 16-screen project; none of these clicks, nor those on the three labels above, may open a
    // dialog or enter analog-input mode.
    for (int item : {1, 2, 3, 33, -1})
        r.clicks.valueLabelClick(item);
    r.run->Cur_Screen = 17;
    r.clicks.valueLabelClick(1);
    EXPECT_TRUE(r.view.dialogs.empty());
    EXPECT_EQ(r.state->SP_AI_Mode, 0);
}

TEST(SignalClick, TogglesTheDigitalInputOnlyInsideItsModule)
{
    ClickRig r;
    // Adds a signal item on screen 0, bound to output `out` of block b.
    auto signal = [&r](int item, int b, int out) {
        r.screens->Signal_Exist(0, item) = 1;
        r.screens->Signal_Block(0, item) = static_cast<uint8_t>(b);
        r.screens->Signal_Out(0, item) = static_cast<uint8_t>(out);
    };
    signal(1, ClickRig::kDI, 2);
    float& in = r.cell(ClickRig::kDI, 11);
    // Toggle rule: exactly zero, negative zero included, becomes 1, and any other value, 0.5 or -3
    // alike, becomes 0; output 2 of the D_I block is cell 11.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-0.0f, 1.0f}, {-3.0f, 0.0f}};
    for (const auto& [before, after] : cases) {
        in = before;
        r.clicks.signalClick(1);
        EXPECT_EQ(in, after) << before;
    }

    // Output 8 would be cell 17, the first cell of whatever follows the module.
    r.place(6, SUM, 217);
    // The SUM block at base 217 owns that cell, which must stay 0 after a click on output 8.
    r.cell(6, 0) = 0.0f;
    signal(2, ClickRig::kDI, 8);
    r.clicks.signalClick(2);
    EXPECT_EQ(r.cell(6, 0), 0.0f);

    // A signal on an analog-input block is not a digital input, so cell 9 of the A_I block must
    // stay 0.
    signal(3, ClickRig::kAI, 0);
    r.cell(ClickRig::kAI, 9) = 0.0f;
    r.clicks.signalClick(3);
    EXPECT_EQ(r.cell(ClickRig::kAI, 9), 0.0f);
}

TEST(LevelBarClick, MarkerGoesToTheBarsLowerRightCorner)
{
    ClickRig r;
    r.run->Cur_Screen = 2;
    for (int item : {0, 12}) {
        r.screens->Level_Exist(2, item) = 1;
        // Item 12's bar spans x 22 to 52 and y 20 to 60, so the marker lands on (52, 60); item 0's
        // bar gives (40, 60).
        r.screens->Level_X(2, item) = static_cast<int16_t>(10 + item);
        r.screens->Level_Y(2, item) = 20;
        r.screens->Level_W(2, item) = 30;
        r.screens->Level_H(2, item) = 40;
    }
    r.clicks.levelBarClick(12);
    ASSERT_TRUE(r.view.marker);
    EXPECT_EQ(r.view.marker->first, 2);
    EXPECT_EQ(r.view.marker->second, QPoint(52, 60));
    // The click also records zoom mode 2 and which bar was clicked.
    EXPECT_EQ(r.state->Zoom_Mode, 2);
    EXPECT_EQ(r.state->Zoom_Level_Item, 12);

    r.clicks.levelBarClick(0);
    EXPECT_EQ(r.view.marker->second, QPoint(40, 60));
    EXPECT_EQ(r.state->Zoom_Level_Item, 0);

    // Cleared so the check below shows that a click on an absent bar sends no marker.
    r.view.marker.reset();
    r.clicks.levelBarClick(5); // no bar
    EXPECT_FALSE(r.view.marker);
}
