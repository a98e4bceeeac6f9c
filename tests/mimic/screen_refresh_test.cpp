/*
 * Drives refreshScreen through the rig with screen 1 shown and checks what each element kind on
 * item 5 shows for chosen cell values: value labels, level bars, signals, text signals, operator
 * controls, mechanism states, the event banner, pending clicks and menu texts. The fixture's
 * helpers fill one item's table row, and each refresh rebuilds the view from the block cells, so a
 * test sets cells, refreshes and reads the item back. Some refreshes also write back into
 * ScreenTables, ScanState or MimicState, and the tests check those writes too.
 */
#include "refresh_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace tolmar;
using tolmar::test::RefreshRig;

namespace {

// Every helper writes its row at screen S and item J, and the fixture shows screen S, so each test
// reads its result from items[J].
constexpr int S = 1; // the shown screen
constexpr int J = 5; // the item under test

class ScreenRefreshTest : public ::testing::Test {
protected:
    ScreenRefreshTest() { r.run.Cur_Screen = S; }

    // Fills the value-label row of item J; an out of 128 or more selects a set-point rather than
    // an output (128 is set-point 0, 228 is set-point 100).
    void label(int block, int out, int fontSize = 8)
    {
        r.screens->Parametr_Exist(S, J) = 1;
        r.screens->Parametr_Block(S, J) = static_cast<uint8_t>(block);
        r.screens->Parametr_Out(S, J) = static_cast<uint8_t>(out);
        r.screens->Parametr_FontSize(S, J) = static_cast<uint8_t>(fontSize);
    }
    // Refreshes once and returns item J's caption, or nullopt when the refresh left the label out,
    // so an unreadable source can be told from an empty caption.
    std::optional<QString> caption()
    {
        const ScreenView v = r.refresh();
        const auto& l = v.items[J].label;
        return l ? std::optional<QString>(l->caption) : std::nullopt;
    }

    // Fills the level row of item J: mode 0 is a vertical bar of height h, mode 2 a horizontal one
    // of width w, and scale is the value at which the bar reaches its end.
    void level(int mode, int w, int h, int scale, int block = 3, int out = 0)
    {
        r.screens->Level_Exist(S, J) = 1;
        r.screens->Level_Block(S, J) = static_cast<uint8_t>(block);
        r.screens->Level_Out(S, J) = static_cast<uint8_t>(out);
        r.screens->Level_Mode(S, J) = static_cast<uint8_t>(mode);
        r.screens->Level_W(S, J) = static_cast<int16_t>(w);
        r.screens->Level_H(S, J) = static_cast<int16_t>(h);
        r.screens->Level_Scale(S, J) = scale;
    }

    // Fills the text-signal row of item J with the off text Стоп and the on text Робота at font
    // 12; y also carries the state a bit-mode item shows for.
    void textSignal(int block, int out, int y)
    {
        r.screens->Text_Signal_Exist(S, J) = 1;
        r.screens->Text_Signal_Block(S, J) = static_cast<uint8_t>(block);
        r.screens->Text_Signal_Out(S, J) = static_cast<uint8_t>(out);
        r.screens->Text_Signal_Y(S, J) = static_cast<int16_t>(y);
        r.screens->Text_Signal_FontSize(S, J) = 12;
        r.screens->Text_Signal_OFF(S, J) = QStringLiteral("Стоп");
        r.screens->Text_Signal_ON(S, J) = QStringLiteral("Робота");
    }

    RefreshRig r;
};

TEST_F(ScreenRefreshTest, ValueLabelShowsItsSourceInGeneralFormWithTheLeadingZeroOfFont24)
{
    // Captions use seven significant digits and switch to exponent form for large values (1e9
    // shows as 1E+09). With font 24, a value below 10 gets a leading zero, even a negative one (-3
    // shows as 0-3), while 10, 12 and every font-8 value stay as they are.
    struct Case {
        int block, out, font, cell;
        float value;
        const char* shown;
    } cases[] = {
        {3, 9, 8, 135, 7.25f, "7.25"},     // A_I outputs 8..15 lie two cells on
        {3, 1, 8, 133, 1.0f / 3, "0.3333333"},
        {3, 0, 24, 129, 5, "05"},
        {3, 0, 24, 129, 12, "12"},
        {3, 0, 24, 129, -3, "0-3"},
        {3, 0, 8, 129, 5, "5"},
        {3, 0, 24, 129, 10, "10"},
        {50, 9, 8, 306, 1e9f, "1E+09"},    // other types: output & 7
        {70, 2, 8, 731, 42.5f, "42.5"},    // ALG: outputs from cell 129
    };
    for (const Case& c : cases) {
        label(c.block, c.out, c.font);
        r.cell(c.cell) = c.value;
        EXPECT_EQ(caption(), QString::fromUtf8(c.shown)) << c.block << "/" << c.out << " = " << c.value;
        // Clearing the cell keeps one case's value from showing through in a later case that reads
        // the same cell.
        r.cell(c.cell) = 0;
    }
}

TEST_F(ScreenRefreshTest, LabelInSetPointModeReadsTheSetPointCellOfItsBlockType)
{
    // Each PID cell from 300 to 328 holds its own number, so a caption names the cell that was
    // read: set-point 0 shows 304 and set-point 11 shows 300.
    for (int c = 300; c < 329; ++c)
        r.cell(c) = static_cast<float>(c);
    label(50, 128);
    EXPECT_EQ(caption(), "304");
    label(50, 139);
    EXPECT_EQ(caption(), "300");

    // ALG set-point 100: the rounded cell 5 (6.5 to 6) plus one.
    r.cell(605) = 6.5f;
    r.cell(607) = 77;
    label(70, 228);
    EXPECT_EQ(caption(), "77");
    r.cell(602) = 22;
    label(70, 129); // set-point 1 is cell 2
    EXPECT_EQ(caption(), "22");
}

// Blocks 60 and 61 are consecutive COD blocks. With code 40 on both, set-point 92 of block 60 is
// served by block 61, so the caption is 61's cell 508, and the refresh writes 61's code down to 8
// while 60 keeps 40.
TEST_F(ScreenRefreshTest, CodeTranslatorChainPicksTheServingBlockAndCutsItsCode)
{
    r.scan->COD_Value(60) = 40;
    r.scan->COD_Value(61) = 40;
    r.cell(508) = 8.5f;
    label(60, 220); // set-point 92: entry 96, chosen by the code
    EXPECT_EQ(caption(), "8.5");
    EXPECT_EQ(r.scan->COD_Value(61), 8);
    EXPECT_EQ(r.scan->COD_Value(60), 40);

    // Code 5 on block 60 itself; set-point 93 is entry 97 = code + 32.
    r.scan->COD_Value(60) = 5;
    // Code 5 plus 32 gives 37, so the value the caption should show sits at 400 + 37.
    r.cell(437) = 3;
    label(60, 221);
    EXPECT_EQ(caption(), "3");

    // Code 40 but no translator after it: the block keeps the value, its code is cut.
    r.scan->COD_Value(61) = 40;
    r.place(62, 0, 0);
    label(61, 130); // set-point 2 is cell 6
    r.cell(506) = 6;
    EXPECT_EQ(caption(), "6");
    // The code is cut even though no block after 61 served the read.
    EXPECT_EQ(r.scan->COD_Value(61), 8);
}

TEST_F(ScreenRefreshTest, LevelBarFrontPartFollowsTheValueAndIsFullAtTheScale)
{
    // Vertical mode reports the unfilled height: 100 at zero, 50 at half the scale, 0 from the
    // scale upward, and a negative value gives the full 100.
    level(0, 20, 100, 50);
    for (auto [v, height] : std::vector<std::pair<float, int>>{{0, 100}, {25, 50}, {50, 0}, {100, 0}, {-10, 100}}) {
        r.cell(129) = v;
        const auto bar = r.refresh().items[J].level;
        ASSERT_TRUE(bar) << v;
        EXPECT_FALSE(bar->horizontal);
        EXPECT_EQ(bar->size, height) << v;
    }

    // Horizontal mode reports the filled width: 25 of 50 on 80 gives 40, and any value from the
    // scale up gives the full 80.
    level(2, 80, 20, 50);
    for (auto [v, width] : std::vector<std::pair<float, int>>{{25, 40}, {60, 80}, {50, 80}, {0, 0}}) {
        r.cell(129) = v;
        const auto bar = r.refresh().items[J].level;
        ASSERT_TRUE(bar) << v;
        EXPECT_TRUE(bar->horizontal);
        EXPECT_EQ(bar->size, width) << v;
    }
    // Unlike the vertical bar, a negative value in horizontal mode drops the bar from the view, as
    // does a scale of zero.
    r.cell(129) = -5;
    EXPECT_FALSE(r.refresh().items[J].level);
    r.cell(129) = 10;
    r.screens->Level_Scale(S, J) = 0;
    EXPECT_FALSE(r.refresh().items[J].level);

    // An ALG source is read at B + o.
    level(2, 80, 20, 100, 70, 5);
    // 50 out of a scale of 100 on a width of 80 gives 40.
    r.cell(605) = 50;
    EXPECT_EQ(r.refresh().items[J].level->size, 40);
}

TEST_F(ScreenRefreshTest, SignalTakesItsOffColourForZeroOnly)
{
    // Only an exact 0 picks the off colour; any other value, -0.5 included, picks the on colour.
    r.screens->Signal_Exist(S, J) = 1;
    r.screens->Signal_Block(S, J) = 50;
    r.screens->Signal_Out(S, J) = 2; // PID output 2 is cell 15
    r.screens->Signal_Color_OFF(S, J) = 0x0000FF;
    r.screens->Signal_Color_ON(S, J) = 0x00FF00;
    for (auto [v, colour] : std::vector<std::pair<float, int32_t>>{{0, 0xFF}, {1, 0xFF00}, {-0.5f, 0xFF00}}) {
        r.cell(315) = v;
        EXPECT_EQ(r.refresh().items[J].signalColor, colour) << v;
    }
}

TEST_F(ScreenRefreshTest, TextSignalInBitModeShowsOnlyForItsStatePair)
{
    textSignal(3, 0, 2 * 1024 + 40); // state 1: values 2 and 3
    // The lower value of the pair shows the off text and the upper one the on text; other values
    // hide the item with no text, while 34 behaves like 2.
    struct Case {
        float v;
        std::optional<bool> visible;
        const char* text;
    } cases[] = {{2, true, "Стоп"}, {3, true, "Робота"}, {4, false, nullptr}, {0, false, nullptr}, {34, true, "Стоп"}};
    for (const Case& c : cases) {
        r.cell(129) = c.v;
        const auto ts = r.refresh().items[J].textSignal;
        ASSERT_TRUE(ts) << c.v;
        EXPECT_EQ(ts->visible, c.visible) << c.v;
        if (c.text) {
            EXPECT_EQ(ts->text, QString::fromUtf8(c.text)) << c.v;
            EXPECT_EQ(ts->fontSize, 12);
        } else {
            EXPECT_FALSE(ts->text) << c.v;
        }
    }
    textSignal(3, 0, 700); // state -1: never shown
    r.cell(129) = 1;
    EXPECT_EQ(r.refresh().items[J].textSignal->visible, false);
}

TEST_F(ScreenRefreshTest, TextSignalNumberAndTwoStateModesLeaveVisibilityAlone)
{
    // In both modes visible stays nullopt, meaning the refresh neither shows nor hides the item.
    std::vector<int> reported;
    r.hooks.reportSignalOn = [&](int item) { reported.push_back(item); };

    textSignal(3, 128 + 11, 40); // number mode, A_I output 11
    r.cell(143) = 2.5f;
    auto ts = r.refresh().items[J].textSignal;
    EXPECT_EQ(ts->text, "2.5");
    EXPECT_FALSE(ts->visible);
    EXPECT_TRUE(reported.empty());

    // In two-state mode, zero gives the off text and no report; a nonzero value gives the on text
    // and calls reportSignalOn with the item number.
    textSignal(3, 0, 40);
    r.cell(129) = 0;
    ts = r.refresh().items[J].textSignal;
    EXPECT_EQ(ts->text, "Стоп");
    EXPECT_FALSE(ts->visible);
    EXPECT_TRUE(reported.empty());
    r.cell(129) = 7;
    EXPECT_EQ(r.refresh().items[J].textSignal->text, "Робота");
    EXPECT_EQ(reported, std::vector<int>{J});
}

TEST_F(ScreenRefreshTest, OperatorControlPicturesSwitchForTheirKindsOnly)
{
    r.screens->Control_Exist(S, J) = 1;
    r.screens->Control_Block(S, J) = 3;
    r.screens->Control_Out(S, J) = 1; // output 3 of A_I: cell 41
    using P = ControlPicture;
    // Each listed kind maps 0 to its off picture and 1 to its on picture.
    struct Case {
        int kind;
        P off, on;
    } cases[] = {{4, P::Tumbler_OFF, P::STOP_Image},
                 {12, P::STOP_Image, P::POWER_ON},
                 {13, P::STOP_Image, P::KLUVIK_ON},
                 {17, P::STOP_Image, P::Key_Green_ON},
                 {18, P::STOP_Image, P::Key_Red_ON}};
    for (const Case& c : cases) {
        r.screens->Control_Kind(S, J) = static_cast<uint8_t>(c.kind);
        r.cell(141) = 0;
        auto v = r.refresh().items[J].control;
        ASSERT_TRUE(v) << c.kind;
        EXPECT_EQ(v->picture, c.off) << c.kind;
        EXPECT_EQ(v->kind, c.kind);
        r.cell(141) = 1;
        EXPECT_EQ(r.refresh().items[J].control->picture, c.on) << c.kind;
    }
    // Kind 5 has no pictures here, so the control is dropped from the view, as it is when
    // Control_Exist is cleared.
    r.screens->Control_Kind(S, J) = 5;
    EXPECT_FALSE(r.refresh().items[J].control);
    r.screens->Control_Kind(S, J) = 4;
    r.screens->Control_Exist(S, J) = 0;
    EXPECT_FALSE(r.refresh().items[J].control);
}

TEST_F(ScreenRefreshTest, MechanismRunStateIsItsSourceRoundedHalfToEven)
{
    r.screens->Vent_Exist(S, J) = 1;
    r.screens->Vent_Block(S, J) = 70;
    r.screens->Vent_Out(S, J) = 0; // ALG output 0: cell 729
    // Half to even: 2.5 and 1.5 both become 2, negatives pass through, and 0.4 becomes 0.
    for (auto [v, state] : std::vector<std::pair<float, int>>{{1, 1}, {2.5f, 2}, {1.5f, 2}, {-4, -4}, {0.4f, 0}}) {
        r.cell(729) = v;
        r.refresh();
        EXPECT_EQ(r.screens->Vent_State(S, J), state) << v;
    }
    r.cell(729) = 1e6f; // beyond 16 bits: the state stays
    r.refresh();
    EXPECT_EQ(r.screens->Vent_State(S, J), 0);
    // Only the shown screen's mechanisms change.
    r.screens->Vent_Exist(S + 1, J) = 1;
    r.screens->Vent_Block(S + 1, J) = 70;
    r.cell(729) = 1;
    r.refresh();
    // Screen S+1 is not the shown screen, so its state keeps 0 although its source now reads 1.
    EXPECT_EQ(r.screens->Vent_State(S + 1, J), 0);
}

TEST_F(ScreenRefreshTest, BannerShowsTheEventNameOnceAndHidesAtZero)
{
    // The banner set up with Varning_Screen 1 is handled while Cur_Screen is 0. The source value
    // picks the journal text (3 reads entry 1003, texts starting at 1000), and Varning_Last
    // remembers that value so an unchanged value gives no action.
    r.run.Cur_Screen = 0;
    r.screens->Varning_Screen = 1;
    r.screens->Varning_Block = 3;
    r.screens->Varning_Out = 0;
    r.blocks->Block_Text(1002) = QStringLiteral("Подія 2");
    r.blocks->Block_Text(1003) = QStringLiteral("Подія 3");
    r.cell(129) = 3;

    BannerView b = r.refresh().banner;
    EXPECT_EQ(b.action, BannerView::Action::Show);
    EXPECT_EQ(b.text, "Подія 3");
    EXPECT_EQ(r.mimic.Varning_Last, 3);
    EXPECT_EQ(r.refresh().banner.action, BannerView::Action::None);

    r.cell(129) = 0;
    // Zero hides the banner and resets Varning_Last, so a later nonzero value shows it again.
    EXPECT_EQ(r.refresh().banner.action, BannerView::Action::Hide);
    EXPECT_EQ(r.mimic.Varning_Last, 0);

    // Away from its screen the banner is untouched and forgotten: coming back writes it again.
    r.cell(129) = 3;
    r.refresh();
    r.run.Cur_Screen = 4;
    EXPECT_EQ(r.refresh().banner.action, BannerView::Action::None);
    EXPECT_EQ(r.mimic.Varning_Last, 0);
    r.run.Cur_Screen = 0;
    EXPECT_EQ(r.refresh().banner.action, BannerView::Action::Show);

    // A source block without a type leaves the banner as it is.
    r.screens->Varning_Block = 4;
    EXPECT_EQ(r.refresh().banner.action, BannerView::Action::None);
    EXPECT_EQ(r.mimic.Varning_Last, 0);
}

TEST_F(ScreenRefreshTest, PendingClicksRunOnceGoToFirstAndMaySwitchTheScreen)
{
    // goToClick runs first and switches to screen 3, so the returned view and its menu texts are
    // those of screen 3; both pending clicks are cleared, and a second refresh calls neither hook.
    QStringList calls;
    r.hooks.goToClick = [&](int item) {
        calls << QStringLiteral("go %1").arg(item);
        r.run.Cur_Screen = 3;
    };
    r.hooks.menuClick = [&](int item) { calls << QStringLiteral("menu %1").arg(item); };
    r.mimic.Click_Pending[MimicState::ClickGo] = 0;
    r.mimic.Click_Pending[MimicState::ClickMenu] = 2;
    r.screens->Menu_Exist(3, 1) = 1;

    const ScreenView v = r.refresh();
    EXPECT_EQ(calls, (QStringList{"go 0", "menu 2"}));
    EXPECT_EQ(v.screen, 3);
    EXPECT_TRUE(v.hideMenuText[1]);
    EXPECT_FALSE(r.mimic.Click_Pending[0]);
    EXPECT_FALSE(r.mimic.Click_Pending[1]);
    r.refresh();
    EXPECT_EQ(calls.size(), 2);
}

TEST_F(ScreenRefreshTest, MenuTextsWithoutCaptionAreHidden)
{
    r.screens->Menu_Exist(S, 0) = 1;                            // no caption: hidden
    r.screens->Menu_Exist(S, 1) = 1;
    r.screens->Menu_Caption(S, 1) = QStringLiteral("Котел");   // caption: left alone
    r.screens->Menu_Exist(S, 8) = 1;                            // button 8: left alone
    // hideMenuText has only eight entries, so button 8 has no place in it.
    const ScreenView v = r.refresh();
    EXPECT_EQ(v.hideMenuText, (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
}

TEST_F(ScreenRefreshTest, UnreadableElementsAreLeftOutAndTheRestGoesOn)
{
    // Item 0 reads fine; every other item has one fault of its own.
    auto good = [&](int j) {
        r.screens->Parametr_Exist(S, j) = 1;
        r.screens->Parametr_Block(S, j) = 3;
        r.screens->Parametr_Out(S, j) = 0;
    };
    r.cell(129) = 4;
    good(0);
    good(1);
    r.screens->Parametr_Block(S, 1) = 150; // block outside the table
    good(2);
    r.screens->Parametr_Block(S, 2) = 50;
    r.screens->Parametr_Out(S, 2) = 128 + 12; // PID set-point 12: no such entry
    good(3);
    r.screens->Parametr_Block(S, 3) = 70;
    r.screens->Parametr_Out(S, 3) = 128 + 96; // ALG set-point index from a cell beyond 16 bits
    r.cell(601) = 1e9f;
    good(4);
    r.screens->Parametr_Block(S, 4) = 61;
    r.screens->Parametr_Out(S, 4) = 0; // COD output 0: cell 1, not a number
    r.cell(501) = std::numeric_limits<float>::quiet_NaN();
    r.screens->Signal_Exist(S, 6) = 1;
    r.screens->Signal_Block(S, 6) = 50;
    r.screens->Signal_Out(S, 6) = 9; // no Type_OUT_Cell row 9
    r.screens->Vent_Exist(S, 7) = 1;
    r.screens->Vent_Block(S, 7) = 3;
    r.screens->Vent_Out(S, 7) = 0;
    r.blocks->Block_Base(3) = 9990; // cell 10019: outside the memory
    r.screens->Level_Exist(S, 8) = 1;
    r.screens->Level_Block(S, 8) = 50;
    r.screens->Level_Mode(S, 8) = 0;
    r.screens->Level_Scale(S, 8) = 10;
    r.screens->Level_H(S, 8) = 100;
    r.cell(305) = 5;

    // Moving block 3's base also breaks item 0, so all five labels are missing and item 7's state
    // stays 0. Item 8's level on PID cell 305 still gives 50: 5 of 10 on a vertical bar of height
    // 100.
    const ScreenView v = r.refresh();
    for (int j : {0, 1, 2, 3, 4})
        EXPECT_FALSE(v.items[j].label) << j;
    EXPECT_FALSE(v.items[6].signalColor);
    EXPECT_EQ(r.screens->Vent_State(S, 7), 0);
    ASSERT_TRUE(v.items[8].level);
    EXPECT_EQ(v.items[8].level->size, 50);

    // Restoring the base brings item 0 back, so a failed read does not persist past its refresh.
    r.blocks->Block_Base(3) = 100;
    EXPECT_EQ(r.refresh().items[0].label->caption, "4");

    // A screen number outside the tables gives screen -1 in the view.
    r.run.Cur_Screen = 17;
    EXPECT_EQ(r.refresh().screen, -1);
}

TEST_F(ScreenRefreshTest, ElementOnABlockWithoutTypeShowsZero)
{
    // Cell 0 holds 9, yet the caption is 0: a block without a type shows zero instead of reading
    // through its base.
    r.cell(0) = 9; // what an absent block's base points at
    label(4, 0);
    EXPECT_EQ(caption(), "0");
}

} // namespace
