/*
 * Drives the main window's menu items, toolbar buttons and block-map icons through the program
 * that MainWindowRig assembles. Each test checks which window a command shows, whether the main
 * window is disabled while that window is open, and what the command writes into the shared state
 * tables. File dialogs are answered or cancelled in advance through an OpenFileScript taken from
 * the recording reporter, and the script records each request's filter and proposed name. Reporter
 * messages must stay empty on quiet paths and are counted where a bad file has to be reported.
 */
#include "emulator/ui/simuliator.h"
#include "designer/ui/rep_form.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "emulator/ui/input_output_block.h"
#include "journal/journal_file.h"
#include "journal/jurnal_sheet.h"
#include "main_window_rig.h"
#include "../project/netlist_rig.h"
#include "model/catalogue.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "project/ui/config_project_window.h"
#include "project/ui/open_project.h"
#include "report/report_window.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::MainWindowRig;
using tolmar::testing::CompilerRig;
using tolmar::testing::NetlistText;
using tolmar::testing::netlistBytes;

namespace {

// The assembled program, state, window catalogue and reporter come from MainWindowRig. Showing the
// main window in the constructor lets the tests read isVisible and isEnabled on it and on the
// windows it opens.
class CommandsTest : public ::testing::Test, protected MainWindowRig {
protected:
    CommandsTest() { w->show(); }
    // The state a command may change, to see that a command changed nothing.
    QStringList loadedWindows() const
    {
        QStringList l;
        // Only windows whose find() returns a form are listed, so the list changes whenever a
        // command loads any window.
        for (const FormOpener& window : windows.windows())
            if (Form* f = window.find())
                l << f->formName();
        return l;
    }
    // The mimic screens are in front: the show command has run.
    bool screensShown() const { return w->SCADA_SSTab->isVisible() && state->run.Cur_Screen == 0; }
    // An alias of the rig's reporter, so that checks read messages.messages.
    RecordingReporter& messages = reporter;
};

} // namespace

TEST_F(CommandsTest, EveryMenuItemReachesItsCommand)
{
    using W = WindowCatalogue;
    using tolmar::test::findWindow;
    // One row per menu item: the finder for the window it should show, and whether that window
    // leaves the main window disabled.
    struct Case {
        const char* item;
        tolmar::test::FindWindow window;   // shown by the command
        bool disablesMain;
    };
    const Case cases[] = {
        {"mnuGRAFIK", findWindow<&W::trend>, true},           {"mnuJurnalOpen", findWindow<&W::journal>, true},
        {"mnuNastrojki", findWindow<&W::configProject>, true}, {"mnu_SIMULIATOR", findWindow<&W::simulator>, false},
        {"mnuDebug", findWindow<&W::algDebug>, false},         {"mnuStep_ALGORITM", findWindow<&W::algTrace>, false},
        {"mnuOsc", findWindow<&W::oscilloscope>, false},       {"mnuReportList", findWindow<&W::reportForm>, true},
        {"mnuReportEXCEL", findWindow<&W::report>, true},      {"mnuJurnal", findWindow<&W::journal>, true},
    };
    OpenFileScript& files = reporter.newFileScript();   // both file dialogs cancelled
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        w->menus().item(QString::fromLatin1(c.item)).trigger();
        EXPECT_TRUE(visible(c.window(*program.windows)));
        // The trend-file, journal, settings and both report items disable the main window. The
        // simulator, debug, step and oscilloscope items leave it enabled.
        EXPECT_EQ(w->isEnabled(), !c.disablesMain);
        // Closing the window enables the main window again.
        c.window(*program.windows)->close();
        // Re-enabled here so that each case starts from an enabled main window, whatever the
        // previous window's close did.
        w->setEnabled(true);
    }
    // Only mnuGRAFIK and mnuJurnalOpen ask for a file. They run in table order, so there are
    // exactly two requests and the trend filter comes first.
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].filter, "file|*.grf");
    EXPECT_EQ(files.requests[1].filter, "file|*.jur");

    // The tab is shown first so that finding it hidden proves mnuSCHEMA hid it and printed the
    // scheme on the main surface.
    w->SCADA_SSTab->show();
    w->menus().item("mnuSCHEMA").trigger();
    EXPECT_TRUE(w->SCADA_SSTab->isHidden());
    EXPECT_FALSE(w->surface().printed().empty());
    w->menus().item("mnuSCADA").trigger();
    EXPECT_TRUE(screensShown());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CommandsTest, ModalWindowsEnableTheMainWindowWhenTheyClose)
{
    reporter.newFileScript(); // the file dialogs are cancelled
    // Each of these items must disable the main window; unloadAll then has to enable it again
    // without any single window being closed.
    for (const char* item : {"mnuGRAFIK", "mnuJurnalOpen", "mnuReportList", "mnuReportEXCEL", "mnuJurnal"}) {
        SCOPED_TRACE(item);
        w->menus().item(QString::fromLatin1(item)).trigger();
        ASSERT_FALSE(w->isEnabled());
        windows.unloadAll();
        EXPECT_TRUE(w->isEnabled());
    }
}

TEST_F(CommandsTest, JournalCommandRaisesTheCurrentPageRequestUntilTheWindowCloses)
{
    JournalTables& j = state->journal;
    // Nonzero values are set beforehand so the test can see toolbar button 7 replace them: the
    // page becomes 200, find becomes 0 and the request becomes 1, and the request stays raised
    // until the journal closes.
    j.JURNAL_Page = 3;
    j.JURNAL_Find = 1;
    w->Toolbar1->click(7);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(visible(program.windows->journal.find()));
    EXPECT_EQ(j.JURNAL_Page, 200);
    EXPECT_EQ(j.JURNAL_Find, 0);
    EXPECT_EQ(j.JURNAL_Request, 1);
    program.windows->journal.find()->close();
    EXPECT_EQ(j.JURNAL_Request, 0);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(CommandsTest, OpenJournalReadsTheChosenFileBeforeTheWindowShows)
{
    JournalTables page;
    // The test expects bytes 324 and 326 of the saved page to come back as JURNAL_Page 2 and
    // JURNAL_Count 100 once the chosen file is read.
    page.JURNAL_Byte(324) = 2;
    page.JURNAL_Byte(326) = 100;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.jur"));
    // Saved with the program's own catalogue, then given to the dialog as its answer.
    ASSERT_TRUE(saveJournalFile(path, page, state->catalogue).ok);

    OpenFileScript& files = reporter.newFileScript();
    files.answer(path);
    w->menus().item("mnuJurnalOpen").trigger();
    EXPECT_TRUE(visible(program.windows->journal.find()));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(state->journal.JURNAL_Page, 2);
    EXPECT_EQ(state->journal.JURNAL_Count, 100);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CommandsTest, TrendButtonRequestsTheCurrentPageBesideTheMainWindow)
{
    // The progress timer interval depends on Num_COM: 250 for port 9 and 170 for port 1.
    for (int com : {9, 1}) {
        SCOPED_TRACE(com);
        state->link.settings.Num_COM = static_cast<int16_t>(com);
        TrendTables& t = state->trends;
        t.GRAFIK_Group = 5;
        t.GRAFIK_Page = 7;
        w->Toolbar1->click(6);
        auto& g = program.windows->trend.get();
        EXPECT_TRUE(g.isVisible());
        EXPECT_TRUE(w->isEnabled());
        // Toolbar button 6 starts fetching page 200 from packet 0 while the main window stays
        // enabled, unlike the menu's trend-file item. Group and page keep 5 and 7 until data
        // arrives.
        EXPECT_EQ(t.GRAFIK_Packet(0), 1);
        EXPECT_EQ(g.download().fetching(), (TrendRequest{200, 0}));
        EXPECT_EQ(t.GRAFIK_Group, 5); // until the page arrives
        EXPECT_EQ(t.GRAFIK_Page, 7);
        EXPECT_TRUE(g.Timer_ProgressBar_GRAFIK.enabled());
        EXPECT_EQ(g.Timer_ProgressBar_GRAFIK.interval(), com == 9 ? 250 : 170);
        EXPECT_TRUE(g.ProgressBar_GRAFIK->isVisible());

        // A nonzero second packet and a disabled main window let the close be seen clearing both
        // packets and re-enabling the main window.
        t.GRAFIK_Packet(1) = 4;
        w->setEnabled(false);
        g.close();
        EXPECT_EQ(t.GRAFIK_Packet(0), 0);
        EXPECT_EQ(t.GRAFIK_Packet(1), 0);
        EXPECT_TRUE(w->isEnabled());
    }
}

TEST_F(CommandsTest, OpeningAProjectSetsTheTrendProgressInterval)
{
    OpenProject* open = program.openProject;
    ASSERT_NE(open, nullptr);
    for (int com : {9, 3}) {
        state->link.settings.Num_COM = static_cast<int16_t>(com);
        // setUpLink alone sets the interval from Num_COM. get() loads the trend window to read it,
        // but the window stays hidden.
        open->setUpLink();
        EXPECT_EQ(program.windows->trend.get().Timer_ProgressBar_GRAFIK.interval(), com == 9 ? 250 : 170)
            << com;
    }
    EXPECT_FALSE(visible(program.windows->trend.find()));
}

TEST_F(CommandsTest, TrendProgressTimerFollowsThePacketInBothBars)
{
    w->Toolbar1->click(6);
    auto& g = program.windows->trend.get();
    ASSERT_EQ(program.windows->reportForm.find(), nullptr);
    // One timer tick copies packet 12 into both progress bars. That same tick loads the report
    // form hidden, since the form was absent just before.
    state->trends.GRAFIK_Packet(0) = 12;
    g.Timer_ProgressBar_GRAFIK.fire();
    auto& form = program.windows->reportForm.get();
    EXPECT_FALSE(form.isVisible());   // loaded hidden
    EXPECT_EQ(g.ProgressBar_GRAFIK->value(), 12);
    EXPECT_EQ(form.ProgressBar_GRAFIK->value(), 12);
    EXPECT_TRUE(g.Timer_ProgressBar_GRAFIK.enabled());

    // With packet 33 the test expects both bars to return to 0 and the timer to switch itself off.
    state->trends.GRAFIK_Packet(0) = 33;
    g.Timer_ProgressBar_GRAFIK.fire();
    EXPECT_EQ(g.ProgressBar_GRAFIK->value(), 0);
    EXPECT_EQ(form.ProgressBar_GRAFIK->value(), 0);
    EXPECT_FALSE(g.Timer_ProgressBar_GRAFIK.enabled());
}

TEST_F(CommandsTest, TrendWindowLoadsTheDesignerSilentlyOnceAndLeavesTheCatalogueAlone)
{
    // Packs the cell and text attributes of types 0..50 and positions 0..132 into one int per
    // pair, so comparing before and after catches any change.
    auto catalogueRows = [this] {
        std::vector<int> v;
        for (int t = 0; t <= 50; ++t)
            for (int p = 0; p <= 132; ++p)
                v.push_back(state->catalogue.Type_Attr_Cell(t, p) * 256 + state->catalogue.Type_Attr_Text(t, p));
        return v;
    };
    // A scheme with the designer's catalogue rows (RS4, TOU, REP) in it, compiled afresh.
    auto compiled = [this] {
        NetlistText n;
        n.comp("U01", "TOUCH").comp("U02", "RS485").comp("U03", "REPORT").comp("U05", "MUL2");
        n.net({"U05.11", "U03.2"});
        BlockModel model;
        NetlistItems items;
        NetlistCompilerState compiler;
        auto project = CompilerRig::projectAtStartUp();
        TextLineReader reader;
        reader.setData(netlistBytes(n.lines()));
        const int count = collectNetlistItems(reader, items);
        // The same four-component netlist is compiled against the shared catalogue, and all block
        // values and texts are kept. Comparing them before and after shows that loading the
        // designer did not change compilation.
        EXPECT_EQ(NETLIST_COMPILE(count, model, state->catalogue, items, compiler, *project, reporter), CompileOutcome::Compiled);
        std::vector<float> values;
        QStringList texts;
        for (int k = 0; k <= 10000; ++k)
            values.push_back(model.Block_Value(k));
        for (int k = 0; k <= 20000; ++k)
            texts << model.Block_Text(k);
        return std::pair{values, texts};
    };
    const std::vector<int> before = catalogueRows();
    const auto compiledBefore = compiled();
    // Loading the designer clears this mark and sets Out_Num_Table(26, 0) to 13, so the mark shows
    // whether a load happened.
    state->designer.Rep_Text_Used(3) = 1;
    w->Toolbar1->click(6);
    auto& g = program.windows->trend.get();
    // The PUSK timer tick loads the report form without showing it.
    g.Timer_PUSK_Timer_05.fire();
    auto& form = program.windows->reportForm.get();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(state->designer.Rep_Text_Used(3), 0);
    EXPECT_EQ(state->designer.Out_Num_Table(26, 0), 13);
    EXPECT_EQ(catalogueRows(), before);
    EXPECT_EQ(compiled(), compiledBefore);

    // Shown later, it is not loaded again.
    state->designer.Rep_Text_Used(3) = 1;
    w->menus().item("mnuReportList").trigger();
    EXPECT_TRUE(form.isVisible());
    // The mark set again survives, so showing the form did not load the designer a second time.
    EXPECT_EQ(state->designer.Rep_Text_Used(3), 1);

    // Closed while the report graph is the chart's target: the chart returns to the trend window.
    state->trends.GRAFIK_To_Rep = 1;
    form.menus().item("mnu_close").trigger();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(state->trends.GRAFIK_To_Rep, 0);
    // The surface is cleared before GRAFIK_NEW so that new printing proves the chart draws on the
    // trend window again.
    g.surface().cls();
    g.chart().GRAFIK_NEW();
    EXPECT_FALSE(g.surface().printed().empty());
}

TEST_F(CommandsTest, ToolbarButtonsReachTheirCommands)
{
    OpenFileScript& files = reporter.newFileScript();   // the project file dialog cancelled
    // Button 1 asks for a project file with OpenProject's filter. The cancel leaves exactly one
    // request.
    w->Toolbar1->click(1);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, OpenProject::Filter);
    // Button 4 shows the mimic screens, and button 3 hides them and prints the scheme, the same as
    // mnuSCADA and mnuSCHEMA.
    w->Toolbar1->click(4);
    EXPECT_TRUE(screensShown());
    w->SCADA_SSTab->show();
    w->Toolbar1->click(3);
    EXPECT_TRUE(w->SCADA_SSTab->isHidden());
    EXPECT_FALSE(w->surface().printed().empty());

    using tolmar::test::findWindow;
    const struct {
        int button;
        tolmar::test::FindWindow window;
    } modal[] = {{8, findWindow<&WindowCatalogue::report>}, {9, findWindow<&WindowCatalogue::reportForm>}};
    for (const auto& m : modal) {
        w->Toolbar1->click(m.button);
        EXPECT_TRUE(visible(m.window(*program.windows))) << m.button;
        EXPECT_FALSE(w->isEnabled()) << m.button;
        m.window(*program.windows)->unload();
    }

    // Separators and positions without a button do nothing.
    const QStringList before = loadedWindows();
    for (int b : {2, 5, 10, 0, 13})
        program.commands->Toolbar1_ButtonClick(b);
    EXPECT_EQ(loadedWindows(), before);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(files.requests.size(), 1u);
    // None of these positions switches the MICRO_START timer on.
    EXPECT_FALSE(w->MICRO_START.enabled());
}

TEST_F(CommandsTest, CancelledTrendFileLeavesAnEmptyTrendWindowOverADisabledMainWindow)
{
    OpenFileScript& files = reporter.newFileScript();
    // With the dialog cancelled the trend window still opens and packet 0 stays 0. The main window
    // stays disabled until that window closes.
    files.cancel();
    w->menus().item("mnuGRAFIK").trigger();
    EXPECT_TRUE(visible(program.windows->trend.find()));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(state->trends.GRAFIK_Packet(0), 0);
    program.windows->trend.find()->close();
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(CommandsTest, BlockMapIconsOpenTheirBlocks)
{
    // Block icons follow the fixed icons, so block n is icon n + 8: block 5 is icon 13 and block 6
    // is icon 14.
    place(5, PID, 0);
    place(6, TOU, 100);
    // Fixed icons.
    program.commands->Block_IMAGE_Click(1);
    EXPECT_TRUE(screensShown());
    // Icon 2 sets IO_Block_Num to 98 and opens the trend window fetching page 200 with the main
    // window enabled. Icon 3 sets it to 99 and opens the journal with a request raised.
    program.commands->Block_IMAGE_Click(2);
    EXPECT_EQ(state->run.IO_Block_Num, 98);
    EXPECT_TRUE(visible(program.windows->trend.find()));
    EXPECT_EQ(program.windows->trend.get().download().fetching().page, 200);
    EXPECT_TRUE(w->isEnabled());
    program.commands->Block_IMAGE_Click(3);
    EXPECT_EQ(state->run.IO_Block_Num, 99);
    EXPECT_TRUE(visible(program.windows->journal.find()));
    EXPECT_EQ(state->journal.JURNAL_Request, 1);
    // Both windows are unloaded so the baseline for icons 4..8 holds only the windows already
    // loaded.
    program.windows->journal.unload();
    program.windows->trend.unload();

    // Icons 4..8 do nothing.
    const QStringList before = loadedWindows();
    for (int i = 4; i <= 8; ++i)
        program.commands->Block_IMAGE_Click(i);
    EXPECT_EQ(state->run.IO_Block_Num, 99);
    EXPECT_EQ(loadedWindows(), before);

    // A TOU block has no inspector; another block opens it beside the main window.
    program.commands->Block_IMAGE_Click(6 + 8);
    EXPECT_EQ(state->run.IO_Block_Num, 6);
    EXPECT_EQ(state->run.IO_Block_Type, TOU);
    // Number and type are recorded for the TOU block even though no inspector appears.
    EXPECT_EQ(program.windows->inspector.find(), nullptr);
    program.commands->Block_IMAGE_Click(5 + 8);
    EXPECT_EQ(state->run.IO_Block_Num, 5);
    EXPECT_EQ(state->run.IO_Block_Type, PID);
    EXPECT_TRUE(visible(program.windows->inspector.find()));
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(CommandsTest, OnlyALeftClickOnAnIconOpensTheInspector)
{
    place(5, PID, 0);
    // Draw_SCHEMA makes block 5's icon, number 13, visible so that it can be clicked.
    w->Draw_SCHEMA();
    Image& icon = w->Block_IMAGE(13);
    ASSERT_TRUE(icon.isVisible());
    // Right and middle clicks neither open the inspector nor set IO_Block_Num, which keeps its
    // starting 0.
    QTest::mouseClick(&icon, Qt::RightButton);
    QTest::mouseClick(&icon, Qt::MiddleButton);
    EXPECT_EQ(program.windows->inspector.find(), nullptr);
    EXPECT_EQ(state->run.IO_Block_Num, 0);
    QTest::mouseClick(&icon, Qt::LeftButton);
    EXPECT_TRUE(visible(program.windows->inspector.find()));
    EXPECT_EQ(state->run.IO_Block_Num, 5);
}

TEST_F(CommandsTest, PlantTableFileMenuLoadsAndSaves)
{
    struct CurrentDirGuard {
        QString saved = QDir::currentPath();
        ~CurrentDirGuard() { QDir::setCurrent(saved); }
    } cwd;   // the file dialogs make the chosen file's folder current
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    w->menus().item("mnu_SIMULIATOR").trigger();
    auto& sim = program.windows->simulator.get();
    QStringList captions;
    for (QAction* a : sim.menus().menu("mnuLS").actions())
        captions << a->text();
    // The simulator's file menu carries Ukrainian captions, and its two actions are checked in
    // order.
    EXPECT_EQ(sim.menus().item("mnuLS").text(), "&Файл");
    EXPECT_EQ(captions, (QStringList{"&Відкрити", "&Зберегти"}));

    state->project.Project_Name = QStringLiteral("Котельня");
    state->plant.SIM_Table(1, 7) = 2.5f;
    state->plant.SIM_Row_Name(1) = QStringLiteral("Рівень");
    const QString file = dir.path() + "/plant.obs";
    {
        // The script answers in order: the first Save is cancelled and writes nothing, and the
        // second writes the file. Both proposals are the project name plus .obs.
        OpenFileScript& files = reporter.newFileScript();
        files.cancel();
        files.answer(file);
        sim.menus().item("mnuSave").trigger();   // cancelled: nothing written
        EXPECT_FALSE(QFile::exists(file));
        sim.menus().item("mnuSave").trigger();
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(files.proposedNames, (std::vector<QString>{"Котельня.obs", "Котельня.obs"}));
        EXPECT_EQ(files.requests[0].filter, "object file|*.obs");
        // qtFileFilter turns the "label|*.ext" form into Qt's "label (*.ext)".
        EXPECT_EQ(qtFileFilter(files.requests[0].filter), "object file (*.obs)");
    }
    // The table cell and row name are changed after saving so that a successful load can be seen
    // restoring 2.5 and the name.
    state->plant.SIM_Table(1, 7) = 9;
    state->plant.SIM_Row_Name(1).clear();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.cancel();
        files.answer(file);
        sim.menus().item("mnuLoad").trigger();   // cancelled: nothing changes
        EXPECT_EQ(state->plant.SIM_Table(1, 7), 9.0f);
        sim.menus().item("mnuLoad").trigger();
        // The second request belongs to the answered Load, after the cancelled one.
        EXPECT_EQ(files.requests[1].filter, "object file|*.obs");
    }
    EXPECT_EQ(state->plant.SIM_Table(1, 7), 2.5f);
    EXPECT_EQ(state->plant.SIM_Row_Name(1), "Рівень");
    EXPECT_TRUE(messages.messages.empty());

    // A file that is not a plant table says so and changes nothing.
    QFile bad(dir.path() + "/bad.obs");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A single line that is not a plant table.
    bad.write("x\r\n");
    bad.close();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(bad.fileName());
        sim.menus().item("mnuLoad").trigger();
    }
    // Exactly one message is reported, and the table keeps the 2.5 loaded earlier.
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(state->plant.SIM_Table(1, 7), 2.5f);
}
