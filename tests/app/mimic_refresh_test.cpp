/*
 * Checks that the program's refresh reaches the elements keyed for the shown screen, and that
 * pending clicks reach the hooks a refresh was made with. The fixture assembles the program and
 * creates elements on the main window's mimic. It registers them in the screen elements under
 * (kind, screen, item) keys, then fills the screen tables so that item 5 of screen 1 reads block 3
 * for every kind. The tests call the refresh's periodic methods directly, so each step's effect
 * can be checked at once.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/mimic_refresh.h"
#include "mimic/ui/mimic_elements.h"
#include "platform/control_host/control_host.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"

#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// The main window with a few elements of screen 1 registered under their keys, as opening
// a project leaves them.
class RefreshHookupTest : public ::testing::Test {
protected:
    RefreshHookupTest()
    {
        // Set before the program is assembled and removed again in the destructor, so the variable
        // is present only while this fixture's tests run.
        qputenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY);
        program = assembleProgram(*state, windows, reporter);
        w = std::move(program.window);
        refresh = program.refresh;
        // A borrowed pointer into program.elements; the fixture's program member keeps that object
        // alive.
        elements = &program.elements->elements();
        MimicControls& m = w->mimic;
        const int i = 32 + 5;
        label = &m.Parametr_Label.create(i);
        elements->add({ElementKind::ValueLabel, 1, 5}, {label});
        // The signal element is made only when hosted patterns are available; otherwise signal
        // stays null and the first test's ASSERT prints hostedPatternError().
        if (m.ensureHostedPatterns()) {
            signal = &m.Signal_Picture.create(i);
            elements->add({ElementKind::Signal, 1, 5}, {signal});
        }
        back = &m.Level_Picture.create(i);
        front = &m.Level_Picture_1.create(i);
        // Back and front start with the same geometry and a height of 100, so a level shows as a
        // change to the front's height while the back keeps 100.
        back->setGeometry(10, 10, 20, 100);
        front->setGeometry(10, 10, 20, 100);
        elements->add({ElementKind::LevelBar, 1, 5}, {back, front});
        base = &m.Ventilator_Picture.create(i);
        fan = &m.Krylcatka.create(i);
        elements->add({ElementKind::Mechanism, 1, 5}, {base, fan});
        // The clock's two labels are keyed under screen 2, item 0, unlike the other elements.
        time = &m.Real_Clock.create(2);
        date = &m.Real_Time.create(2);
        elements->add({ElementKind::Clock, 2, 0}, {time, date});

        ScreenTables& t = state->screens;
        // Block 3 is an analog input; the parameter, signal, level and fan entries of screen 1
        // item 5 all name it, so one block value drives all four elements.
        state->blocks.Block_Type(3) = A_I;
        state->blocks.Block_Base(3) = 100;
        t.Parametr_Exist(1, 5) = 1;
        t.Parametr_Block(1, 5) = 3;
        t.Signal_Exist(1, 5) = 1;
        t.Signal_Block(1, 5) = 3;
        t.Signal_Color_ON(1, 5) = 0xFF;
        t.Level_Exist(1, 5) = 1;
        t.Level_Block(1, 5) = 3;
        t.Level_H(1, 5) = 100;
        t.Level_Scale(1, 5) = 200;
        t.Vent_Exist(1, 5) = 1;
        t.Vent_Block(1, 5) = 3;
        t.Vent_Kind(1, 5) = 2;
        // Refresh acts only on the shown screen's elements, so screen 1 is made current.
        state->run.Cur_Screen = 1;
    }
    ~RefreshHookupTest() override { qunsetenv("TOLMAR_CONTROLS"); }

    // Declared first, so it is destroyed last, after the window and program that refer to it.
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> w;
    // refresh and elements are borrowed from program, not owned.
    MimicRefresh* refresh = nullptr;
    ScreenElements* elements = nullptr;
    QLabel* label = nullptr;
    QWidget* signal = nullptr;
    PictureBox* back = nullptr;
    PictureBox* front = nullptr;
    Image* base = nullptr;
    Image* fan = nullptr;
    QLabel* time = nullptr;
    QLabel* date = nullptr;
};

TEST_F(RefreshHookupTest, RefreshAnimationAndClockReachTheKeyedElementsOfTheShownScreen)
{
    // After this one write, the label is expected to read 50 and the fan's run state to be 50.
    state->blocks.Block_Value(129) = 50;
    refresh->SCADA_WIEW();
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(front->height(), 75);
    EXPECT_EQ(back->height(), 100);
    // An ASSERT placed after the label and level checks, so those checks still report when the
    // signal element could not be made.
    ASSERT_NE(signal, nullptr) << qPrintable(w->mimic.hostedPatternError());
    EXPECT_EQ(w->controls().property(signal, "ForeColor").toInt(), 0xFF);
    EXPECT_EQ(state->screens.Vent_State(1, 5), 50);

    // Run state 50 turns the fan backwards: 3, 2, ...
    refresh->Timer_Vent_Timer();
    // Comparing cache keys checks that the fan shows the very picture of frame 3, not merely one
    // of equal size.
    EXPECT_EQ(fan->picture().cacheKey(), w->mimic.Image_Vent1(3).picture().cacheKey());
    refresh->Timer_Vent_Timer();
    EXPECT_EQ(fan->picture().cacheKey(), w->mimic.Image_Vent1(2).picture().cacheKey());

    // A second refresh over the same window and elements, with no hooks and a fixed clock, so the
    // time and date texts are known in advance.
    MimicRefresh clocked(*w, *program.elements, {}, [] { return QDateTime(QDate(2023, 3, 5), QTime(9, 7)); });
    clocked.Timer1_Timer();
    EXPECT_EQ(time->text(), "09:07");
    EXPECT_EQ(date->text(), "05.03.23");

    // Another screen shown: these elements keep what they show.
    state->run.Cur_Screen = 0;
    state->blocks.Block_Value(129) = 0;
    refresh->SCADA_WIEW();
    clocked.Timer1_Timer();
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(front->height(), 75);
}

TEST_F(RefreshHookupTest, PendingClicksReachTheHandlersItWasMadeWith)
{
    std::vector<int> goTo, menu;
    RefreshHooks hooks;
    hooks.goToClick = [&](int item) { goTo.push_back(item); };
    hooks.menuClick = [&](int item) { menu.push_back(item); };
    // A refresh with its own hooks: a pending click goes to its hook once, so the second
    // SCADA_WIEW adds nothing and each vector holds one entry.
    MimicRefresh r(*w, *program.elements, hooks);
    // Item 0 is still a pending click: it is delivered, not skipped.
    state->mimicState.Click_Pending[MimicState::ClickGo] = 0;
    state->mimicState.Click_Pending[MimicState::ClickMenu] = 7;
    r.SCADA_WIEW();
    r.SCADA_WIEW();
    EXPECT_EQ(goTo, std::vector<int>{0});
    EXPECT_EQ(menu, std::vector<int>{7});

    // The program's refresh runs a pending go-to click as the screens' click: to screen 2.
    state->screens.Go_Target(1, 4) = 203;
    // Through the program's refresh, a go-to click is handled like a click on the screen; target
    // 203 leads to screen 2 and its tab.
    state->mimicState.Click_Pending[MimicState::ClickGo] = 4;
    refresh->SCADA_WIEW();
    EXPECT_EQ(state->run.Cur_Screen, 2);
    EXPECT_EQ(w->SCADA_SSTab->tab(), 2);
}

} // namespace
