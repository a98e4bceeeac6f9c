/*
 * Drives the mimic screen handlers through the assembled, shown main window: tab and menu
 * switching, go-to and value-label clicks that open the set-point dialog, and signal toggles. It
 * also covers the level-bar zoom marker, the controller-number dialog opened by a tab double
 * click, the show command, and closing. The fixture sets 8 screens. Its helpers write block and
 * screen tables and place labels by hand on a screen's picture, registering them under element
 * keys so elementClicked finds them. Dialogs are looked up through the program's window catalogue,
 * and their deferred deletion is flushed before a test checks that they are gone.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "mimic/ui/mimic_elements.h"
#include "mimic/ui/mimic_screens.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "platform/draw_surface.h"
#include "platform/tab_control.h"
#include "platform/window_registry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// The main window with its mimic handlers and a few elements placed by hand, as a
// project of 8 screens would place them.
class MimicWindowTest : public ::testing::Test {
protected:
    MimicWindowTest() : state(std::make_unique<AppState>())
    {
        program = assembleProgram(*state, windows, reporter);
        w = std::move(program.window);
        mimic = program.screens;
        // Set after assembly; the show command test relies on 8 screens when it checks every
        // picture's geometry.
        state->project.Screens_Max = 8;
        w->show();
    }
    ~MimicWindowTest() override
    {
        // The window goes first and deferred deletions are flushed, so widgets queued with
        // deleteLater are deleted while the registry and state still exist.
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScreenElements& elements() { return program.elements->elements(); }

    // Marks item j of screen s as a value parameter that reads output `out` of `block` with
    // `digits` digits. It then puts a shown label with `caption` at `at` on that screen's picture
    // and registers it as the item's ValueLabel. The casts to uint8_t wrap values above 255.
    QLabel* valueLabel(int s, int j, int block, int out, QPoint at, const QString& caption, int digits = 0)
    {
        auto& t = state->screens;
        t.Parametr_Exist(s, j) = 1;
        t.Parametr_Block(s, j) = static_cast<uint8_t>(block);
        t.Parametr_Out(s, j) = static_cast<uint8_t>(out);
        t.Parametr_Digits(s, j) = static_cast<uint8_t>(digits);
        auto* l = new QLabel(caption, &w->SCADA_Picture(s));
        l->move(at);
        l->show();
        elements().add({ElementKind::ValueLabel, s, j}, {l});
        return l;
    }
    // Sets a block's type and base in the block tables; the casts to int16_t wrap values outside
    // its range.
    void block(int b, int type, int base)
    {
        state->blocks.Block_Type(b) = static_cast<int16_t>(type);
        state->blocks.Block_Base(b) = static_cast<int16_t>(base);
    }

    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> w;
    MimicScreens* mimic = nullptr;
};

} // namespace

TEST_F(MimicWindowTest, TabsAndMenuButtonsSwitchTheShownScreen)
{
    // A real mouse click on tab button 1 must make screen 1 current, not just change the tab.
    QTest::mouseClick(w->SCADA_SSTab->tabButton(1), Qt::LeftButton);
    EXPECT_EQ(state->run.Cur_Screen, 1);

    // Menu button 2 of screen 1 targets screen 3; both the tab and the current screen follow.
    state->screens.Menu_Target(1, 2) = 3;
    mimic->elementClicked({ElementKind::MenuButton, 1, 2});
    EXPECT_EQ(w->SCADA_SSTab->tab(), 3);
    EXPECT_EQ(state->run.Cur_Screen, 3);

    // Go-to target 201 leads to screen 0.
    state->screens.Go_Target(3, 32) = 201;
    mimic->elementClicked({ElementKind::GoLabel, 3, 32});
    EXPECT_EQ(w->SCADA_SSTab->tab(), 0);
    EXPECT_EQ(state->run.Cur_Screen, 0);
}

TEST_F(MimicWindowTest, GoToSetPointReachesTheBlockThroughTheDialog)
{
    buildCatalogue(state->catalogue);
    // PID block 50 is the set-point's block; the final check reads its cell 2.
    block(50, PID, 300);
    state->screens.Go_Exist(0, 4) = 1;
    // Target 150 with Go_SP 2 makes this go-to label open the set-point dialog, which writes into
    // cell(50, 2) as the end of the test shows.
    state->screens.Go_Target(0, 4) = 150;
    state->screens.Go_SP(0, 4) = 2;
    auto* go = new QLabel(&w->SCADA_Picture(0));
    go->setGeometry(190, 85, 100, 60);
    elements().add({ElementKind::GoLabel, 0, 4}, {go});
    // The value label of item 7 reads block 50; the dialog opens showing that label's text,
    // "12.5".
    valueLabel(0, 7, 50, 0, QPoint(200, 100), QStringLiteral("12.5"));

    mimic->elementClicked({ElementKind::GoLabel, 0, 4});
    auto* d = qobject_cast<Set_SP_US1*>(program.windows->setPoint.find());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Text_SP_US1->text(), QStringLiteral("12.5"));
    // The main window is disabled while the dialog is open, but the dialog itself stays enabled.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(d->isEnabled()) << "a dialog without a parent stays usable";

    // A comma decimal is accepted: "7,5" is stored as 7.5f.
    d->Text_SP_US1->setText(QStringLiteral("7,5"));
    QTest::mouseClick(d->Command2, Qt::LeftButton);
    EXPECT_EQ(state->blocks.cell(50, 2), 7.5f);
    EXPECT_TRUE(w->isEnabled());
    // Confirming the dialog re-enables the main window and unloads the dialog, so the catalogue
    // finds none.
    EXPECT_EQ(program.windows->setPoint.find(), nullptr);
}

TEST_F(MimicWindowTest, AnalogValueLabelOpensItsInputAndASignalTogglesOnce)
{
    block(3, A_I, 100);
    block(5, D_I, 200);
    // The dialog for the analog value label is expected to show this cell's 3.25.
    state->blocks.cell(3, 34) = 3.25f;
    valueLabel(0, 6, 3, 5, QPoint(10, 10), QStringLiteral("x"));
    mimic->elementClicked({ElementKind::ValueLabel, 0, 6});
    auto* d = qobject_cast<Set_SP_US1*>(program.windows->setPoint.find());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text_SP_US1->text(), QStringLiteral("3.25"));
    EXPECT_FALSE(w->isEnabled());
    // Command1 closes the dialog without a value check; the main window must be enabled again.
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->isEnabled());

    // Signal item 1 of screen 0 uses digital input block 5, output 0; one click must set cell(5,
    // 9) to exactly 1, not toggle twice.
    state->screens.Signal_Block(0, 1) = 5;
    state->screens.Signal_Out(0, 1) = 0;
    mimic->elementClicked({ElementKind::Signal, 0, 1});
    EXPECT_EQ(state->blocks.cell(5, 9), 1.0f);
}

TEST_F(MimicWindowTest, LevelBarClickShowsTheGreyMarker)
{
    auto* back = new QWidget(&w->SCADA_Picture(0));
    auto* front = new QWidget(&w->SCADA_Picture(0));
    back->setGeometry(10, 20, 30, 40);
    front->setGeometry(10, 20, 30, 40);
    elements().add({ElementKind::LevelBar, 0, 3}, {back, front});

    // The second argument picks the element's part: part 1 is the front, which has no click, so no
    // marker appears.
    mimic->elementClicked({ElementKind::LevelBar, 0, 3}, 1);
    EXPECT_EQ(mimic->zoomMarker(), nullptr) << "the front part has no click";

    mimic->elementClicked({ElementKind::LevelBar, 0, 3});
    QLabel* zoom = mimic->zoomMarker();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->parentWidget(), &w->SCADA_Picture(0));
    // The 10×10 marker sits at (40, 60), where the bar's x + width (10 + 30) and y + height (20 +
    // 40) meet.
    EXPECT_EQ(zoom->geometry(), QRect(40, 60, 10, 10));
    EXPECT_TRUE(zoom->isVisibleTo(&w->SCADA_Picture(0)));
    EXPECT_EQ(zoom->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    // The click also sets the zoom mode to 2.
    EXPECT_EQ(state->clicks.Zoom_Mode, 2);
}

TEST_F(MimicWindowTest, DoubleClickOnTheTabsOpensTheShownScreensNumber)
{
    // Only screen 2's number may change; screen 4's 9 is the check that no other entry is written.
    state->screens.Num_Net_Screen(2) = 3;
    state->screens.Num_Net_Screen(4) = 9;
    const int16_t numNet = state->link.settings.Num_Net;
    // The show command first, so the tab control is visible and enabled for the clicks on tab 2.
    w->menus().item("mnuSCADA").trigger();
    QTest::mouseClick(w->SCADA_SSTab->tabButton(2), Qt::LeftButton);
    QTest::mouseDClick(w->SCADA_SSTab->tabButton(2), Qt::LeftButton);
    auto* d = qobject_cast<Num_Net_Z7*>(program.windows->netNumber.find());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // The stored 3 shows as "№4", and choosing index 6 stores 6.
    EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("№4"));
    EXPECT_FALSE(w->isEnabled());

    d->Combo2->setCurrentIndex(6);
    QTest::mouseClick(d->Ok, Qt::LeftButton);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(state->screens.Num_Net_Screen(2), 6);
    EXPECT_EQ(state->screens.Num_Net_Screen(4), 9);
    // The controller's own Num_Net must not change; only the screen's table entry does.
    EXPECT_EQ(state->link.settings.Num_Net, numNet);
    // Deleted dialogs are flushed so the later find() sees no leftover from this dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A double click on an element of the screen is the element's, not the tab control's.
    QLabel* label = valueLabel(2, 1, 0, 0, QPoint(50, 50), QStringLiteral("1"));
    // A double click on a label of screen 2 must not open a second number dialog.
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(program.windows->netNumber.find(), nullptr);
}

TEST_F(MimicWindowTest, ShowCommandReturnsToScreenZeroWithItsPlaceholders)
{
    // Screen 0's labels are expected to change to placeholders (05, 00012). Item 13, with 5
    // digits, keeps its text, and screen 1's label is left alone.
    QLabel* item5 = valueLabel(0, 5, 0, 0, QPoint(10, 10), QStringLiteral("7.25"));
    QLabel* item12 = valueLabel(0, 12, 0, 0, QPoint(10, 40), QStringLiteral("8"), 3);
    QLabel* wide = valueLabel(0, 13, 0, 0, QPoint(10, 70), QStringLiteral("9"), 5);
    QLabel* other = valueLabel(1, 5, 0, 0, QPoint(10, 10), QStringLiteral("9.5"));
    // Another tab and a hidden tab control, so the command must both switch back to screen 0 and
    // show the control.
    w->SCADA_SSTab->setTab(2);
    w->SCADA_SSTab->hide();

    w->menus().item("mnuSCADA").trigger();
    EXPECT_EQ(state->run.Cur_Screen, 0);
    EXPECT_EQ(w->SCADA_SSTab->tab(), 0);
    EXPECT_TRUE(w->SCADA_SSTab->isVisible());
    // The tab control and each of the 8 pictures get fixed geometries.
    EXPECT_EQ(w->SCADA_SSTab->geometry(), QRect(1, 44, 803, 520));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->SCADA_Picture(i).geometry(), QRect(1, 41, 800, 480)) << i;
    EXPECT_EQ(item5->text(), QStringLiteral("05"));
    EXPECT_EQ(item12->text(), QStringLiteral("00012"));
    EXPECT_EQ(wide->text(), QStringLiteral("9"));
    EXPECT_EQ(other->text(), QStringLiteral("9.5"));
}

TEST_F(MimicWindowTest, ClosingTheMainWindowUnloadsTheDialogs)
{
    // Double-clicking tab 0 opens the number dialog; closing the main window must unload it. The
    // set-point dialog was never opened here, and it is also expected to be absent.
    QTest::mouseDClick(w->SCADA_SSTab->tabButton(0), Qt::LeftButton);
    ASSERT_NE(program.windows->netNumber.find(), nullptr);
    w->close();
    EXPECT_EQ(program.windows->netNumber.find(), nullptr);
    EXPECT_EQ(program.windows->setPoint.find(), nullptr);
}
