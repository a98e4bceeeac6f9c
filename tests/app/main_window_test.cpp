/*
 * Checks the main window as assembled at start-up: which menu bar and File menu items are visible
 * or hidden; the fixed-size client area with its logo, toolbar, sixteen-tab screen control and
 * hidden control arrays; the start values of the shared tables; and the six timers. Other tests
 * check that setRunTimeDefaults restores values an earlier run changed, and that closing the main
 * window unloads every registered window in a set order with the timers already off. A last test
 * checks that runProgram returns 0 when the main window closes, even with another window open.
 * Each MainWindowTest builds a fresh AppState and program, and a RecordingReporter captures the
 * messages.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "platform/desktop_reporter.h"
#include "platform/window_registry.h"
#include "trends/grafik_new_z7_io.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Hidden menus still appear in bar->actions(), so only the texts of actions whose isVisible is
// true are collected.
QStringList visibleTopLevel(QMenuBar* bar)
{
    QStringList out;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            out << a->text();
    return out;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : state(std::make_unique<AppState>()) {}
    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    // Declared after state, reporter and windows so that all three exist when assembleProgram
    // takes them.
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
};

} // namespace

TEST_F(MainWindowTest, FreshStartShowsTheFileAndHelpMenusOnly)
{
    QMenuBar* bar = w->menuBar();
    QStringList all;
    for (QAction* a : bar->actions())
        all << a->text();
    // All five top-level menus exist in this order, but only two of them are visible on a fresh
    // start.
    EXPECT_EQ(all, (QStringList{"&Файл", "&Налаштування", "&Вид", "&Звіт", "&Довідка"}));
    EXPECT_EQ(visibleTopLevel(bar), (QStringList{"&Файл", "&Довідка"}));

    QStringList fileVisible, fileHidden;
    for (QAction* a : w->menus().menu("mnuFile").actions())
        (a->isVisible() ? fileVisible : fileHidden) << (a->isSeparator() ? a->objectName() : a->text());
    EXPECT_EQ(fileVisible, (QStringList{"&Відкрити проект", "mnu1", "mnu13", "&Вихід"}));
    EXPECT_EQ(fileHidden, (QStringList{"&Відкрити графік", "mnu12", "&Відкрити журнал"}));
    // Both visible separators are drawn, one below the other, though nothing lies between them.
    QMenu& file = w->menus().menu("mnuFile");
    const QRect first = file.actionGeometry(&w->menus().item("mnu1"));
    const QRect second = file.actionGeometry(&w->menus().item("mnu13"));
    // A positive height shows that the separator takes space in the menu rather than being
    // collapsed.
    EXPECT_GT(first.height(), 0);
    EXPECT_GT(second.height(), 0);
    EXPECT_LE(first.bottom(), second.top());

    // The hidden menus keep their items visible for the project loader.
    for (const char* item : {"mnuSCHEMA", "mnuSCADA", "mnu_SIMULIATOR", "mnuDebug", "mnuStep_ALGORITM", "mnuOsc",
                             "mnuReportList", "mnuReportEXCEL", "mnuJurnal"})
        EXPECT_TRUE(w->menus().visible(item)) << item;

    QAction& version = w->menus().item("mnuHelp5");
    EXPECT_EQ(version.text(), "&Версія 5.2 (01/01/23)");
    // The version item starts checked, and triggering it leaves it checked instead of toggling it
    // off.
    EXPECT_TRUE(version.isChecked());
    version.trigger();
    EXPECT_TRUE(version.isChecked());
    EXPECT_TRUE(w->isVisible() == false);   // shown by main, not by the constructor
}

TEST_F(MainWindowTest, FreshStartControls)
{
    EXPECT_EQ(w->windowTitle(), "СИМУЛЯТОР СИСТЕМИ КЕРУВАННЯ Z7");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect client = w->surface().rect();
    // The client area must hold the tab control's rectangle, which starts at y 44, just below the
    // 44-pixel toolbar.
    EXPECT_TRUE(client.contains(QRect(1, 44, 803, 520)));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());   // fixed size

    EXPECT_TRUE(w->Logo->isVisibleTo(&w->surface()));
    EXPECT_EQ(w->Logo->geometry(), QRect(166, 158, 457, 179));
    EXPECT_TRUE(w->Toolbar1->isHidden());
    EXPECT_EQ(w->Toolbar1->geometry(), QRect(0, 0, Config_SCADA::ClientWidth, 44));
    EXPECT_EQ(w->Toolbar1->count(), 12);
    EXPECT_TRUE(w->Toolbar1->buttonVisible(11));
    EXPECT_FALSE(w->Toolbar1->buttonVisible(12));
    EXPECT_EQ(w->ImageList.count(), 9);

    TabControl& tabs = *w->SCADA_SSTab;
    EXPECT_TRUE(tabs.isHidden());
    EXPECT_EQ(tabs.geometry(), QRect(1, 44, 803, 520));
    const QStringList captions{"Сторінка 1", "Страница 2", "Страница 3", "Страница 4", "Страница 5", "Страница 6",
                               "Страница 7", "Страница 8", "Tab 8", "Tab 9", "Tab 10", "Tab 11", "Tab 12",
                               "Tab 13", "Tab 14", "Tab 15"};
    // The captions are compared exactly and in order, so a change to any designed caption fails
    // here.
    ASSERT_EQ(tabs.tabs(), 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(tabs.tabCaption(k), captions[k]) << k;
        // Each screen's drawing surface must be parented to its own tab page, not to the tab
        // control.
        EXPECT_EQ(w->SCADA_Picture(k).parentWidget(), tabs.page(k)) << k;
    }
    EXPECT_EQ(tabs.tab(), 0);

    EXPECT_EQ(w->Varning_Text->size(), QSize(400, 19));
    EXPECT_TRUE(w->Varning_Text->isHidden());
    EXPECT_EQ(w->Go_Block_Label(0).frameStyle(), int(QFrame::NoFrame));
    EXPECT_TRUE(w->Menu_Text(0).isHidden());

    // The block map's icons: 104 hidden copies of the pattern at its place.
    EXPECT_EQ(w->Block_IMAGE.count(), 105);
    // Every index from 0 to 104 exists, and all share the pattern's geometry; index 105 is checked
    // as absent below.
    for (int i = 0; i <= 104; ++i) {
        EXPECT_TRUE(w->Block_IMAGE(i).isHidden()) << i;
        EXPECT_EQ(w->Block_IMAGE(i).geometry(), QRect(46, 56, 40, 40)) << i;
    }
    EXPECT_FALSE(w->Block_IMAGE.exists(105));
    ASSERT_EQ(w->Block_ImageList.count(), 50);
    EXPECT_EQ(w->Block_ImageList.listImage(26).size(), QSize(40, 40));

    // Operator-control pictures: kinds 0..22, no picture for 0, 14..16, 20..22.
    ASSERT_EQ(w->STOP_Image.count(), 23);
    for (int k = 0; k <= 22; ++k) {
        // none is true for k = 0, 14, 15, 16 and 20 to 22; for example, k = 17 gives false, so its
        // picture must be loaded.
        const bool none = k == 0 || (k >= 14 && k <= 16) || k >= 20;
        EXPECT_EQ(w->STOP_Image(k).picture().isNull(), none) << k;
        EXPECT_TRUE(w->STOP_Image(k).isHidden()) << k;
    }
    for (Image* img : {w->Tumbler_OFF, w->POWER_ON, w->KLUVIK_ON, w->Key_Green_ON, w->Key_Red_ON}) {
        EXPECT_FALSE(img->picture().isNull());
        EXPECT_TRUE(img->isHidden());
    }
}

TEST_F(MainWindowTest, StartUpValuesOfTheSharedTables)
{
    const ScreenTables& s = state->screens;
    // Font sizes are filled only for rows 0 to 8: (8, 32) holds 8, while (9, 0) and (16, 32) stay
    // 0.
    EXPECT_EQ(s.Parametr_FontSize(0, 0), 8);
    EXPECT_EQ(s.Parametr_FontSize(8, 32), 8);
    EXPECT_EQ(s.Parametr_FontSize(9, 0), 0);
    EXPECT_EQ(s.Parametr_FontSize(16, 32), 0);
    EXPECT_EQ(s.Text_Signal_FontSize(0, 0), 10);
    EXPECT_EQ(s.Text_Signal_FontSize(8, 32), 10);
    EXPECT_EQ(s.Text_Signal_FontSize(9, 0), 0);
    EXPECT_TRUE(s.Screen_Picture_Name(0).isEmpty());

    EXPECT_EQ(state->run.IO_Block_Type, 1);
    EXPECT_EQ(state->run.SYS_Start, 1);
    EXPECT_EQ(state->run.Project_Loaded, 0);
    EXPECT_EQ(state->run.Cur_Screen, 0);
    EXPECT_EQ(state->run.Name_Schema, "Пусто");
    // Block texts are set to "0" up to index 9999, and index 10000 is left empty.
    EXPECT_EQ(state->blocks.Block_Text(9999), "0");
    EXPECT_TRUE(state->blocks.Block_Text(10000).isEmpty());
    EXPECT_TRUE(state->project.ALG_PRT_Par(0, 0).isEmpty());
    // Only row 0 is filled, from column 1 to 129; its column 0 and all of row 1 stay empty.
    EXPECT_EQ(state->project.ALG_PRT_Par(0, 1), "0");
    EXPECT_EQ(state->project.ALG_PRT_Par(0, 129), "0");
    EXPECT_TRUE(state->project.ALG_PRT_Par(1, 1).isEmpty());
    EXPECT_EQ(state->trends.GRAFIK_Color(0), 1);
    EXPECT_EQ(state->designer.Setka_Step(0), 1);
    EXPECT_EQ(state->designer.Rep_Parametr_ForeColor(0), 0x000000);
    EXPECT_EQ(state->designer.Rep_Parametr_BackColor(0), 0x80FFFF);
    EXPECT_EQ(state->catalogue.Type_Name(26), "PID");
}

TEST(StartUpDefaults, ResetWhatAnEarlierRunChanged)
{
    auto state = std::make_unique<AppState>();
    state->run.IO_Block_Type = 7;
    state->run.SYS_Start = 0;
    state->run.Name_Schema = "x.net";
    state->screens.Parametr_FontSize(3, 4) = 20;
    state->blocks.Block_Text(5) = "name";
    // The asserted values are the same ones a fresh AppState starts with in
    // StartUpValuesOfTheSharedTables.
    setRunTimeDefaults(*state);
    EXPECT_EQ(state->run.IO_Block_Type, 1);
    EXPECT_EQ(state->run.SYS_Start, 1);
    EXPECT_EQ(state->run.Name_Schema, "Пусто");
    EXPECT_EQ(state->screens.Parametr_FontSize(3, 4), 8);
    EXPECT_EQ(state->blocks.Block_Text(5), "0");
}

TEST_F(MainWindowTest, TimersAtStartAndTimer2FiresOnce)
{
    struct Row {
        const char* name;
        Timer* timer;
        int interval;
        bool on;
    };
    // Only Timer1 and Timer2 start enabled; the other four must be off until something turns them
    // on.
    const Row rows[] = {
        {"MICRO_START", &w->MICRO_START, 100, false}, {"OSC_f1_1", &w->OSC_f1_1, 10, false},
        {"Timer_Vent", &w->Timer_Vent, 40, false},    {"Timer1", &w->Timer1, 250, true},
        {"Timer_Key_Pause", &w->Timer_Key_Pause, 500, false}, {"Timer2", &w->Timer2, 50, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.timer->interval(), r.interval) << r.name;
        EXPECT_EQ(r.timer->enabled(), r.on) << r.name;
    }
    // Firing Timer2 disables it, so its handler runs once.
    w->Timer2.fire();
    EXPECT_FALSE(w->Timer2.enabled());
    w->Timer1.fire();   // nothing to do before a project is loaded
    EXPECT_TRUE(w->Timer1.enabled());
}

namespace {

// Notes the windows as they go from the screen, and whether a main-window timer was still
// on at that moment.
class HideLog : public QObject {
public:
    explicit HideLog(Config_SCADA& main) : main_(main) {}
    QStringList names;
    bool timerOn = false;

protected:
    // On every Hide event, the form's name is recorded and timerOn is ORed with the state of all
    // six timers, so a timer that is on at any single hide leaves timerOn true. Returning false
    // lets the event through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            // The cast holds because the filter is installed only on the forms returned by
            // FormOpener::show().
            names << static_cast<Form*>(watched)->formName();
            Config_SCADA& m = main_;
            for (Timer* t : {&m.MICRO_START, &m.OSC_f1_1, &m.Timer_Vent, &m.Timer1, &m.Timer_Key_Pause, &m.Timer2})
                timerOn = timerOn || t->enabled();
        }
        return false;
    }

private:
    Config_SCADA& main_;
};

} // namespace

TEST(MainWindowExit, UnloadsEveryLoadedWindowInOrderWithTheTimersOff)
{
    auto state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    // The order in which the windows must leave the screen when the main window closes.
    const QStringList expected{"Config_Project", "GO", "Go_Jurnal", "Set_SP_US1", "Input_Output_Block",
                               "Report", "Find_GRAFIK_DATA", "Find_JURNAL_DATA", "Name_sobytie", "JURNAL_sheet",
                               "GRAFIK_sheet", "Rep_Image", "Line_Rep", "Rep_form", "Rep_Par", "Text_Input",
                               "ALGORITM_Step", "SIMULIATOR", "Debug_ALG", "Object", "Grafik_NEW_Z7_IO"};
    Program program = assembleProgram(*state, windows, reporter);
    Config_SCADA& w = *program.window;
    w.show();
    // These two timers are switched on so that close must stop them before the first window hides,
    // or log.timerOn becomes true.
    w.MICRO_START.setEnabled(true);   // a running simulation
    w.Timer_Vent.setEnabled(true);
    // Every window on the screen, shown in the reverse of the order they unload; the
    // journal over a disabled main window.
    HideLog log(w);
    const std::vector<FormOpener> all = windows.windows();
    // Showing the windows in reverse means that the unload order cannot come from the order in
    // which they were shown.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        it->show().installEventFilter(&log);
    // A modal journal over the disabled main window must not prevent close from unloading
    // everything.
    program.windows->journal.showModal(w);

    // cleared() drops earlier messages, so only messages produced by closing are checked below.
    RecordingReporter& messages = reporter.cleared();
    bool unloaded = false;
    QObject::connect(&w, &Config_SCADA::unloaded, [&] { unloaded = true; });
    w.close();

    // The dialogs of the designer and the controller-number dialog go with their windows.
    QStringList exitOrder;
    // The log may also hold dialogs that go with their windows, so only the expected names are
    // kept, in the order they were logged.
    for (const QString& name : log.names)
        if (expected.contains(name))
            exitOrder << name;
    EXPECT_EQ(exitOrder, expected);
    EXPECT_FALSE(log.timerOn);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(w.isVisible());
    // After close, every registered window must be unloaded, so find() returns null.
    for (const FormOpener& window : all)
        EXPECT_EQ(window.find(), nullptr) << window.name();
    EXPECT_TRUE(messages.messages.empty());
    // Flushes deferred deletes while program, windows and state still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowTest, ExitMenuItemClosesWithoutAMessageWhenNothingElseWasOpened)
{
    // Any message raised by the exit path would show up here, because earlier ones are cleared.
    RecordingReporter& messages = reporter.cleared();
    w->show();
    bool unloaded = false;
    QObject::connect(w.get(), &Config_SCADA::unloaded, [&] { unloaded = true; });
    w->menus().item("mnuExit").trigger();
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(messages.messages.empty());
}

TEST(Program, EndsWithStatusZeroWhenTheMainWindowCloses)
{
    // The program shows its messages in boxes of its own.
    const auto boxShown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) && top->isVisible())
                return true;
        return false;
    };
    bool boxBeforeClose = false;
    // The zero-delay shot runs only once runProgram's event loop starts, so it sees the main
    // window that runProgram created and shown.
    QTimer::singleShot(0, [&] {
        boxBeforeClose = boxShown();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<Config_SCADA*>(top)) {
                // Another window open beside it does not keep the program alive.
                m->menus().item("mnuOsc").trigger();
                m->close();
            }
    });
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the program never ends, the watchdog exits the loop with 3 after 10000 ms, so the test
    // fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(3);
    });
    watchdog.start(10000);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(timedOut);
    // This value was taken when the loop started, so a message box shown during start-up fails the
    // test.
    EXPECT_FALSE(boxBeforeClose);
    EXPECT_FALSE(boxShown());
}
