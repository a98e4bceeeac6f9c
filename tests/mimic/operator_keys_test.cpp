/*
 * Exercises OperatorKeys, which turns presses, timer repeats and releases of on-screen control
 * keys into writes to block memory. The Rig wires a KeyModel over block, catalogue, screen and
 * mimic tables to a FakeTimer and a KeyGeometry, so tests can read cells directly and inspect the
 * timer. A press acts at once and, for panel keys, starts the repeat timer; each repeat applies
 * the held key again, and a release or releaseHeld ends the hold. Presses also mark pending go-to
 * and menu clicks when the key sits over such a control.
 */
#include "mimic/operator_keys.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/mimic_state.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// Records whether the repeat timer runs and its last interval; the 500 default lets tests see
// whether a call changed it.
struct FakeTimer : KeyTimer {
    bool running = false;
    int interval = 500;
    void start() override { running = true; }
    void stop() override { running = false; }
    void setInterval(int ms) override { interval = ms; }
};

// Panel block 20 at base 200 in mode 4 with limit 95 on channel 0; a TOU block 30 at
// base 400; key item 1 on screen 1.
struct Rig {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<ScreenTables> screens = std::make_unique<ScreenTables>();
    RunState run;
    MimicState mimic;
    FakeTimer timer;
    // KeyModel binds references to the tables declared above, so members are built in declaration
    // order before it.
    OperatorKeys keys{KeyModel{*blocks, *cat, run, *screens, mimic}, timer};
    KeyGeometry geometry;

    static constexpr int S = 1;
    static constexpr int J = 1;

    // Channel 0 of the panel block uses cells 202 and 203, the first and second cells in the tests
    // below, with its limit in cell 210; channel 1 uses 204 and 205, and channel 2 uses 206 and
    // 207.
    Rig()
    {
        buildCatalogue(*cat);
        run.Cur_Screen = S;
        addBlock(20, PAN, 200);
        addBlock(30, TOU, 400);
        cell(200) = 4;
        cell(210) = 95;
        key(20, 0, 2);
    }
    void addBlock(int b, int type, int base)
    {
        blocks->Block_Type(b) = static_cast<int16_t>(type);
        blocks->Block_Base(b) = static_cast<int16_t>(base);
    }
    void key(int block, int out, int kind, int j = J)
    {
        screens->Control_Exist(S, j) = 1;
        screens->Control_Block(S, j) = static_cast<uint8_t>(block);
        screens->Control_Out(S, j) = static_cast<uint8_t>(out);
        screens->Control_Kind(S, j) = static_cast<uint8_t>(kind);
    }
    // Indexes the flat block memory, not a cell relative to a block.
    float& cell(int i) { return blocks->Block_Value(i); }
    void press(int j = J) { keys.press(j, geometry); }
};

// Returns repeats + 1 readings: one after the press and one after each repeat, with the key still
// held.
std::vector<float> holdAndRecord(Rig& r, int repeats, int cellIndex)
{
    std::vector<float> seen;
    r.press();
    seen.push_back(r.cell(cellIndex));
    for (int i = 0; i < repeats; ++i) {
        r.keys.repeat();
        seen.push_back(r.cell(cellIndex));
    }
    return seen;
}

} // namespace

TEST(OperatorKeys, Mode4IncreaseStepsByOneThenTenUpToTheLimit)
{
    Rig r;
    // With limit 95, the press and the first nine repeats step by 1 up to 10, the next nine step
    // by 10 up to 100, overshooting, and the nineteenth repeat clamps to 95.
    const auto seen = holdAndRecord(r, 20, 203);
    const std::vector<float> want{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 95, 95};
    EXPECT_EQ(seen, want);
    // The first cell reads 1 while held; release clears it, stops the timer and resets the repeat
    // count but keeps the value.
    EXPECT_EQ(r.cell(202), 1.0f);
    r.keys.release();
    EXPECT_EQ(r.cell(202), 0.0f);
    EXPECT_EQ(r.cell(203), 95.0f);
    EXPECT_FALSE(r.timer.running);
    EXPECT_EQ(r.keys.Key_Repeat_Count, 0);
}

TEST(OperatorKeys, Mode4ReleasedRightAfterOvershootKeepsIt)
{
    Rig r;
    // Eighteen repeats stop at 100, just before the clamping repeat, and release does not clamp.
    holdAndRecord(r, 18, 203);
    EXPECT_EQ(r.cell(203), 100.0f);
    r.keys.release();
    EXPECT_EQ(r.cell(203), 100.0f);

    Rig limit100;
    limit100.cell(210) = 100;
    const auto seen = holdAndRecord(limit100, 22, 203);
    EXPECT_EQ(seen.back(), 100.0f);
    // With limit 100 there is no overshoot; index 18 is the reading after the eighteenth repeat.
    EXPECT_EQ(seen[18], 100.0f);
}

TEST(OperatorKeys, Mode4DecreaseStepsDownPastZeroThenClamps)
{
    Rig r;
    r.key(20, 0, 0); // code 58
    r.cell(203) = 25;
    const auto seen = holdAndRecord(r, 12, 203);
    // Press and nine repeats step down by 1 to 15, then by 10 to 5 and -5, and the next repeat
    // clamps to 0.
    const std::vector<float> want{24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 5, -5, 0};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(r.cell(202), 1.0f);
    r.keys.release();
    EXPECT_EQ(r.cell(202), 0.0f);

    Rig early;
    early.key(20, 0, 0);
    early.cell(203) = 25;
    // Eleven repeats end at -5, and release keeps it, as with the overshoot upward.
    holdAndRecord(early, 11, 203);
    early.keys.release();
    EXPECT_EQ(early.cell(203), -5.0f);
}

// One press and release of a key on channel k = 0 of the PAN block in a given mode.
TEST(OperatorKeys, ModeTable)
{
    // One row holds: the mode in cell 200, the key's output and kind, both channel cells before,
    // the value read from a connected source, and the cells expected after press and after
    // release.
    struct Case {
        const char* name;
        float mode;
        int out, kind;
        float a0, v0;         // cells 202, 203 before
        float sourceValue;    // -1: input 0 not connected
        float aPressed, vPressed, aReleased, vReleased;
    };
    // Mode 1 with group 45 writes nothing when the second cell is 1 or the source reads 1, yet
    // sets the first cell for a source of 0.4 or no source. Mode 5 steps the first cell by 1,
    // stopping at 0 and 100. For group 58, mode exactly 2 keeps both cells, while 2.5 clears the
    // second.
    const Case cases[] = {
        {"mode 0 group 32 changes nothing", 0, 0, 3, 7, 8, -1, 7, 8, 7, 8},
        {"mode 0 group 45 sets both, release clears the second", 0, 0, 2, 0, 0, -1, 1, 1, 1, 0},
        {"mode 0 group 58 holds the second cell", 0, 0, 0, 1, 0, -1, 0, 1, 0, 0},
        {"mode 1 group 45 unconnected input", 1, 0, 2, 0, 0, -1, 1, 0, 1, 0},
        {"mode 1 group 45 blocked by the second cell", 1, 0, 2, 0, 1, -1, 0, 1, 0, 1},
        {"mode 1 group 45 source reads 1", 1, 0, 2, 0, 0, 1, 0, 0, 0, 0},
        {"mode 1 group 45 source reads 0.4", 1, 0, 2, 0, 0, 0.4f, 1, 0, 1, 0},
        {"mode 1 group 32 unconnected input", 1, 0, 3, 0, 0, -1, 0, 1, 0, 1},
        {"mode 2 group 32 toggles the second cell", 2, 0, 3, 0, 1, -1, 0, 0, 0, 0},
        {"mode 2 kind 19 toggles the first cell", 2, 0, 19, 1, 1, -1, 0, 1, 0, 1},
        {"mode 2 group 45 in automatic does nothing", 2, 0, 2, 0, 1, -1, 0, 1, 0, 1},
        {"mode 2 group 58 in automatic, cell 0 exactly 2", 2, 0, 0, 1, 1, -1, 1, 1, 1, 1},
        {"mode 2.5 is mode 2, group 58 clears the second cell", 2.5f, 0, 0, 1, 1, -1, 1, 0, 1, 0},
        {"mode 3 group 58 clears both", 3, 0, 0, 1, 1, -1, 0, 0, 0, 0},
        {"mode 5 group 45 stops at 100", 5, 0, 2, 100, 0, -1, 100, 0, 100, 0},
        {"mode 5 group 45 steps up", 5, 0, 2, 40, 0, -1, 41, 0, 41, 0},
        {"mode 5 group 45 in automatic does nothing", 5, 0, 2, 40, 1, -1, 40, 1, 40, 1},
        {"mode 5 group 58 stops at 0", 5, 0, 0, 0.5f, 0, -1, 0, 0, 0, 0},
        {"mode 5 group 32 toggles", 5, 0, 3, 40, 0, -1, 40, 1, 40, 1},
        {"mode 7 group 45 does nothing", 7, 0, 2, 1, 1, -1, 1, 1, 1, 1},
        {"mode 7 group 58 clears both", 7, 0, 0, 1, 1, -1, 0, 0, 0, 0},
        {"mode -1 group 58 clears both", -1, 0, 0, 1, 1, -1, 0, 0, 0, 0},
        {"code outside the groups does nothing", 4, 13, 0, 1, 1, -1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.cell(200) = c.mode;
        r.key(20, static_cast<uint8_t>(c.out), c.kind);
        r.cell(202) = c.a0;
        r.cell(203) = c.v0;
        // Connects input 0 of block 20 to block 40, a MUL at base 500, and puts the source value
        // in that block's output 0 cell as the catalogue places it.
        if (c.sourceValue >= 0) {
            r.addBlock(40, MUL, 500);
            r.blocks->Link_Table(0, 20) = 0;
            r.blocks->Link_Table(1, 20) = 40;
            r.cell(500 + r.cat->Type_OUT_Cell(0, MUL)) = c.sourceValue;
        }
        r.press();
        EXPECT_EQ(r.cell(202), c.aPressed);
        EXPECT_EQ(r.cell(203), c.vPressed);
        r.keys.release();
        EXPECT_EQ(r.cell(202), c.aReleased);
        EXPECT_EQ(r.cell(203), c.vReleased);
    }
}

TEST(OperatorKeys, Mode3StartAndStopKeys)
{
    Rig r;
    r.cell(200) = 3;
    // Code 46 is channel 1: cell 205 and the first cell 202 become 1, while code 47 on channel 2
    // sets cell 207 and clears 202.
    r.key(20, 1, 2); // code 46
    r.press();
    r.keys.release();
    EXPECT_EQ(r.cell(205), 1.0f);
    EXPECT_EQ(r.cell(202), 1.0f);
    r.key(20, 2, 2); // code 47
    r.press();
    r.keys.release();
    EXPECT_EQ(r.cell(207), 1.0f);
    EXPECT_EQ(r.cell(202), 0.0f);
}

TEST(OperatorKeys, Kind19TogglesAtPressAndEveryRepeat)
{
    Rig r;
    r.cell(200) = 2;
    r.key(20, 1, 19); // channel 1: cells 204, 205
    // Press and each repeat toggle cell 204, starting from 0.
    const auto seen = holdAndRecord(r, 3, 204);
    EXPECT_EQ(seen, (std::vector<float>{1, 0, 1, 0}));
}

TEST(OperatorKeys, ModeRulesOnlyForPanelBlocksOffScreenZero)
{
    Rig r;
    // Retyped as MUL, the block gets no mode rules on screen 1, and the key writes nothing.
    r.addBlock(20, MUL, 200); // not a panel block
    r.press();
    r.keys.release();
    EXPECT_EQ(r.cell(203), 0.0f);
    EXPECT_EQ(r.cell(202), 0.0f);

    Rig zero;
    zero.addBlock(20, MUL, 200);
    // On screen 0 the same MUL key sets the second cell, so the panel-only check does not hold
    // there.
    zero.run.Cur_Screen = 0;
    zero.screens->Control_Block(0, 1) = 20;
    zero.screens->Control_Kind(0, 1) = 2;
    zero.keys.press(1, zero.geometry);
    EXPECT_EQ(zero.cell(203), 1.0f);
}

TEST(OperatorKeys, TouKeyIsAContact)
{
    Rig r;
    // The TOU key on output 3 writes cell 403 of block 30, 1 while held and 0 after release; it
    // starts no timer, a repeat leaves it alone, and release clears Key_Block and sets the
    // interval to 1000.
    r.key(30, 3, 2);
    r.press();
    EXPECT_EQ(r.cell(403), 1.0f);
    EXPECT_FALSE(r.timer.running);
    r.keys.repeat();
    EXPECT_EQ(r.cell(403), 1.0f);
    r.keys.release();
    EXPECT_EQ(r.cell(403), 0.0f);
    EXPECT_EQ(r.keys.Key_Block, 0);
    EXPECT_EQ(r.timer.interval, 1000);
}

TEST(OperatorKeys, KeysThatWriteNothing)
{
    struct Case {
        const char* name;
        int block, kind;
    };
    for (const Case c : {Case{"block 0", 0, 2}, Case{"absent block", 77, 0}, Case{"block above 100", 200, 2},
                         Case{"kind above 22", 20, 23}}) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Gives cell 0 a mode value, so a key that resolved to base 0 would have something to act
        // on and show up in the comparison.
        r.cell(0) = 4;
        r.key(c.block, 0, c.kind);
        // Copy of all block memory; after press, repeat and release, every cell from 0 to 10000
        // must match it.
        const auto before = std::make_unique<BlockModel>(*r.blocks);
        r.press();
        r.keys.repeat();
        r.keys.release();
        for (int i = 0; i <= 10000; ++i)
            ASSERT_EQ(r.blocks->Block_Value(i), before->Block_Value(i)) << i;
    }
}

TEST(OperatorKeys, ActionWithACellOutOfRangeIsDroppedWhole)
{
    Rig r;
    // The second cell 9998 lies inside memory but the limit cell 10005 does not, and neither cell
    // may be written, not even the first cell 9997.
    r.addBlock(20, PAN, 9995); // cell 9998 fits, limit cell 10005 does not
    r.cell(9995) = 4;
    r.press();
    r.keys.release();
    EXPECT_EQ(r.cell(9997), 0.0f);
    EXPECT_EQ(r.cell(9998), 0.0f);
}

TEST(OperatorKeys, PressOverGoLabelAndMenuButtonLeavesClicksPending)
{
    struct Case {
        int keyLeft, keyTop;
        bool go;
    };
    // The go-to label's rectangle starts at (190, 85) with width 40; a key counts when its left
    // edge is within 190 to 230 and its top within 85 to 95, both ends included.
    for (const Case c : {Case{195, 90, true}, Case{195, 96, false}, Case{190, 85, true}, Case{230, 95, true},
                         Case{231, 90, false}, Case{189, 90, false}, Case{195, 84, false}}) {
        SCOPED_TRACE(testing::Message() << c.keyLeft << "," << c.keyTop);
        Rig r;
        r.key(30, 0, 2); // a TOU key leaves clicks pending too
        r.screens->Go_Exist(Rig::S, 4) = 1;
        r.geometry.key = [&](int, int) { return std::optional<KeyRect>(KeyRect{c.keyLeft, c.keyTop, 20}); };
        r.geometry.goLabel = [](int, int i) {
            return i == 4 ? std::optional<KeyRect>(KeyRect{190, 85, 40}) : std::nullopt;
        };
        r.press();
        EXPECT_EQ(r.mimic.Click_Pending[MimicState::ClickGo].has_value(), c.go);
        if (c.go) {
            EXPECT_EQ(*r.mimic.Click_Pending[MimicState::ClickGo], 4);
        }
    }
}

TEST(OperatorKeys, MenuButtonHitAndMissingControlsAreSkipped)
{
    Rig r;
    r.screens->Menu_Exist(Rig::S, 2) = 1;
    r.screens->Menu_Exist(Rig::S, 3) = 1;
    r.screens->Go_Exist(Rig::S, 0) = 1; // in the tables, but no control
    // The key sits at (100, 52). Button 2 starts at top 61 and misses because 52 + 8 is below it,
    // while button 3 at (90, 60) with width 10 is hit, its right edge 100 matching the key's left.
    // Go item 0 is in the tables, but its geometry is empty, so no go-to click is marked.
    r.geometry.key = [](int, int) { return std::optional<KeyRect>(KeyRect{100, 52, 20}); };
    r.geometry.goLabel = [](int, int) { return std::optional<KeyRect>(); };
    r.geometry.menuButton = [](int, int i) {
        if (i == 2)
            return std::optional<KeyRect>(KeyRect{100, 61, 50}); // key.Top + 8 < 61
        return std::optional<KeyRect>(KeyRect{90, 60, 10});
    };
    r.press();
    EXPECT_FALSE(r.mimic.Click_Pending[MimicState::ClickGo]);
    ASSERT_TRUE(r.mimic.Click_Pending[MimicState::ClickMenu]);
    EXPECT_EQ(*r.mimic.Click_Pending[MimicState::ClickMenu], 3);
}

TEST(OperatorKeys, RepeatIntervals)
{
    Rig r;
    // Press starts the timer without setting the interval, so it still shows the 500 default. The
    // first repeat sets 100 and release sets 1000, which the next press keeps.
    r.press();
    EXPECT_TRUE(r.timer.running);
    EXPECT_EQ(r.timer.interval, 500);
    r.keys.repeat();
    EXPECT_EQ(r.timer.interval, 100);
    r.keys.release();
    EXPECT_FALSE(r.timer.running);
    EXPECT_EQ(r.timer.interval, 1000);
    r.press();
    EXPECT_EQ(r.timer.interval, 1000);

    // A TOU press and release also leave 1000 for the following panel key.
    Rig tou;
    tou.key(30, 3, 2, 2);
    tou.press(2);
    tou.keys.release();
    tou.press();
    EXPECT_EQ(tou.timer.interval, 1000);
}

TEST(OperatorKeys, HeldKeyIsReleasedWhenItsReleaseNeverComes)
{
    Rig r;
    r.press();
    EXPECT_EQ(r.cell(202), 1.0f);
    r.keys.releaseHeld(); // tab change, disabled window, lost focus
    EXPECT_FALSE(r.timer.running);
    EXPECT_EQ(r.cell(202), 0.0f);
    EXPECT_FALSE(r.keys.held());

    // A repeat after the shown screen changed acts on nothing and ends the hold.
    Rig s;
    // After the shown screen changes mid-hold, the next repeat reads screen 2's row. Although that
    // row names block 20 too, the value must not change, and the hold ends with the timer stopped
    // and the first cell cleared.
    s.press();
    const float v = s.cell(203);
    s.run.Cur_Screen = 2;
    s.screens->Control_Block(2, Rig::J) = 20;
    s.screens->Control_Kind(2, Rig::J) = 2;
    s.keys.repeat();
    EXPECT_EQ(s.cell(203), v);
    EXPECT_FALSE(s.timer.running);
    EXPECT_EQ(s.cell(202), 0.0f);

    // A stray tick with no key held stops the timer.
    Rig idle;
    idle.timer.running = true;
    idle.keys.repeat();
    EXPECT_FALSE(idle.timer.running);
}

TEST(OperatorKeys, ItemOfControlIndex)
{
    // Indices above 32 wrap onto 1 to 32, so 33 gives 1 and 64 gives 32, while 0 stays 0.
    EXPECT_EQ(OperatorKeys::itemOfIndex(0), 0);
    EXPECT_EQ(OperatorKeys::itemOfIndex(32), 32);
    EXPECT_EQ(OperatorKeys::itemOfIndex(64), 32);
    EXPECT_EQ(OperatorKeys::itemOfIndex(33), 1);
}
