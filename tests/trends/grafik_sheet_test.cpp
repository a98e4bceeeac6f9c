/*
 * Tests the GRAFIK_sheet trend window inside the assembled program. TrendWindowRig moves a
 * TrendFixture's trend and block tables into an AppState, assembles the program over it, and
 * reaches the trend window, its go-to and date-search dialogs and the report form through the
 * program's WindowCatalogue. Most tests press buttons and fire the window's timers by hand, then
 * check the TrendTables, the draw surface and the reporter's records. Download tests put a
 * FakeController behind the ControllerLink, on loopback TCP or at the far end of a pseudo-terminal
 * pair, and tick the poll timer only once the controller's answer has arrived, so tick counts are
 * exact. The failure tables cross the ways of asking for a page with the ways a controller fails
 * and check that the window keeps the page it shows.
 */
#include "trends/grafik_sheet.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "designer/ui/rep_form.h"

#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/printer.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/text_file.h"
#include "tests/fuzz/table_compare.h"
#include "tests/support/com_variable.h"
#include "tests/support/fake_controller.h"
#include "tests/support/pty_pair.h"
#include "tests/trends/trend_page_fixture.h"
#include "tests/trends/trend_fixture.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/trend_colours.h"
#include "trends/trend_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// The program over the fixture page: the trend window, its dialogs and the report form
// made by the program's own window catalogue, as the menus make them.
struct TrendWindowRig : TrendFixture {
    // Declared first so that run, link and project, which point into it, are set from an existing
    // AppState.
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RunState* run = &state->run;
    ControllerLink* link = &state->link;
    ProjectTables* project = &state->project;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    Config_SCADA* mainWindow = nullptr;

    TrendWindowRig(int numCom = 3, int projectLoaded = 1)
    {
        program = assembleProgram(*state, windows, reporter);
        mainWindow = program.window.get();
        // The fixture's tables are the program's from here on, over its start-up defaults.
        state->trends = std::move(*trends);
        state->blocks = std::move(*blocks);
        // The fixture's pointers are aimed at the program's tables so that trends and blocks in
        // the tests read what the window reads; the destructor releases them without deleting,
        // since state owns them.
        trends.reset(&state->trends);
        blocks.reset(&state->blocks);
        // numCom picks the link: the download tests use 9 with TCP settings and 4 with a serial
        // pair, and 10 is a number the date search cannot send on.
        link->settings.Num_COM = static_cast<int16_t>(numCom);
        run->Project_Loaded = static_cast<int16_t>(projectLoaded);
    }
    ~TrendWindowRig()
    {
        windows.unloadAll();
        // DeferredDelete events are delivered after unloadAll so that windows deleted with
        // deleteLater go while the AppState they were built over still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Owned by `state`.
        (void)trends.release();
        (void)blocks.release();
    }

    const WindowCatalogue& catalogue() const { return *program.windows; }
    QWidget& main() { return *mainWindow; }
    // Whether the report form, with its graph and progress bar, has been loaded.
    int reportLoads() const { return catalogue().reportForm.find() ? 1 : 0; }
    QProgressBar* reportBar() const { return catalogue().reportForm.get().ProgressBar_GRAFIK; }
    DrawSurface* reportGraph() const { return catalogue().reportForm.get().Grafik_Rep; }
    GRAFIK_sheet& sheet() { return catalogue().trend.get(); }

    // The fixture page written as a file.
    QString pageFile(const QTemporaryDir& dir)
    {
        TextFileWriter out;
        // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions returning
        // void.
        writeTrendRecord(*trends, *blocks, out);
        const QString path = dir.filePath(QStringLiteral("page.grf"));
        EXPECT_TRUE(out.save(path));
        return path;
    }
    bool printedAt(int x, int y, const QString& text) const
    {
        // A window that is not loaded counts as having printed nothing.
        const GRAFIK_sheet* sheet = catalogue().trend.find();
        for (const auto& p : sheet ? sheet->surface().printed() : std::vector<DrawSurface::PrintedText>{})
            if (p.pos == QPoint(x, y) && p.text == text)
                return true;
        return false;
    }
};

} // namespace

TEST(GrafikSheet, LoadSetsTheIntervalsByTheLinkAndFramesByTheProject)
{
    struct Case {
        int numCom, projectLoaded;
        const char* text1;
        int progress, poll;
    };
    // With Num_COM 9 the interval box shows 200 and the progress and poll timers tick at 250 and
    // 150 ms; with 3 they are 100, 170 and 100. Frames 1 and 2 follow Project_Loaded, and Frame3
    // is enabled either way.
    for (const Case& c : {Case{9, 1, "200", 250, 150}, Case{3, 0, "100", 170, 100}}) {
        SCOPED_TRACE(c.numCom);
        TrendWindowRig rig(c.numCom, c.projectLoaded);
        GRAFIK_sheet& g = rig.sheet();
        EXPECT_EQ(g.Text1->text(), QString::fromLatin1(c.text1));
        EXPECT_EQ(g.Timer_ProgressBar_GRAFIK.interval(), c.progress);
        EXPECT_EQ(g.Timer_Opros_GRAFIK.interval(), c.poll);
        EXPECT_FALSE(g.Timer_ProgressBar_GRAFIK.enabled());
        EXPECT_FALSE(g.Timer_Opros_GRAFIK.enabled());
        // The one-second one-shot is armed at load; the timers test shows what it clears.
        EXPECT_TRUE(g.Timer_PUSK_Timer_05.enabled());
        EXPECT_EQ(g.Timer_PUSK_Timer_05.interval(), 1000);
        EXPECT_EQ(g.Frame1->isEnabled(), c.projectLoaded == 1);
        EXPECT_EQ(g.Frame2->isEnabled(), c.projectLoaded == 1);
        EXPECT_TRUE(g.Frame3->isEnabled());
        EXPECT_EQ(rig.trends->GRAFIK_Palette(3), 0x00FFFF);
        // The empty chart is drawn and the window has its size.
        EXPECT_FALSE(g.surface().printed().empty());
        EXPECT_EQ(g.frameGeometry().size().width() >= 804, true);
        EXPECT_EQ(rig.reportLoads(), 0);
    }
}

TEST(GrafikSheet, NavigationEndsInThePageRequest)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    TrendTables& t = *rig.trends;
    struct Case {
        QToolButton* button;
        int page, tek, group;
        int wantPage, wantGroup;
    };
    // From page 200, "Сторінка -1" asks for Page_Tek − 1 (10 → 9) but stays on 200 when Page_Tek
    // is 0. "+1" from page 5 reaches Page_Tek 6 and asks for 200. The group buttons ask for page
    // 200 of the next group, and group 0 stays 0 going back.
    const Case cases[] = {
        {g.Grafik_DEC, 200, 0, 2, 200, 2}, {g.Grafik_INC, 200, 101, 2, 200, 2}, {g.Grafik_INC, 5, 6, 2, 200, 2},
        {g.Grafik_DEC, 200, 10, 2, 9, 2},  {g.Image2, 7, 10, 0, 200, 0},       {g.Image3, 7, 10, 3, 200, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->toolTip().toStdString() + " " + std::to_string(c.page));
        t.GRAFIK_Page = static_cast<int16_t>(c.page);
        t.GRAFIK_Page_Tek = static_cast<uint8_t>(c.tek);
        t.GRAFIK_Group = static_cast<uint8_t>(c.group);
        // Find_State and Packet are seeded so each click can be seen resetting them: the search
        // state to 0 and the packet counter to 1.
        t.GRAFIK_Find_State(0) = 2;
        t.GRAFIK_Packet(0) = 0;
        g.Timer_ProgressBar_GRAFIK.setEnabled(false);
        g.ProgressBar_GRAFIK->hide();
        const auto drawn = g.surface().printed().size();
        c.button->click();
        EXPECT_EQ(g.download().fetching(), (TrendRequest{int16_t(c.wantPage), uint8_t(c.wantGroup)}));
        EXPECT_EQ(t.GRAFIK_Page, c.page); // the page on show until the one asked for arrives
        EXPECT_EQ(t.GRAFIK_Group, c.group);
        EXPECT_EQ(t.GRAFIK_Find_State(0), 0);
        EXPECT_EQ(t.GRAFIK_Packet(0), 1);
        // The progress timer and bar start with the request, before any answer.
        EXPECT_TRUE(g.Timer_ProgressBar_GRAFIK.enabled());
        EXPECT_FALSE(g.ProgressBar_GRAFIK->isHidden());
        EXPECT_EQ(g.surface().printed().size(), drawn); // the chart keeps its page
    }
    t.GRAFIK_Page = 9;
    g.Command_Tekus->click();
    // Command_Tekus asks for page 200 whatever page is on show.
    EXPECT_EQ(g.download().fetching().page, 200);
}

TEST(GrafikSheet, TimersDriveBothBarsAndTheOneShotLoadsTheReportFormHidden)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    // Starts a request so that the progress timer has something to follow.
    g.Command_Tekus_Click();
    rig.trends->GRAFIK_Packet(0) = 12;
    // The first progress tick loads the report form and copies packet 12 to both bars.
    g.Timer_ProgressBar_GRAFIK.fire();
    EXPECT_EQ(rig.reportLoads(), 1);
    EXPECT_EQ(g.ProgressBar_GRAFIK->value(), 12);
    EXPECT_EQ(rig.reportBar()->value(), 12);
    rig.trends->GRAFIK_Packet(0) = 33;
    // At packet 33, past the 32 packets of a page, both bars go back to 0 and the progress timer
    // stops.
    g.Timer_ProgressBar_GRAFIK.fire();
    EXPECT_EQ(g.ProgressBar_GRAFIK->value(), 0);
    EXPECT_EQ(rig.reportBar()->value(), 0);
    EXPECT_FALSE(g.Timer_ProgressBar_GRAFIK.enabled());
    g.download().stop(); // no download runs: the one-shot clears up after one

    rig.reportBar()->setValue(5);
    rig.trends->Rep_Load_State = 1;
    g.Timer_Opros_GRAFIK.setEnabled(true);
    // With Rep_Load_State 1 and the poll timer running, the one-shot stops the poll timer, clears
    // Rep_Load_State, hides the window's bar, zeroes the report's and leaves its graph hidden.
    g.Timer_PUSK_Timer_05.fire();
    EXPECT_FALSE(g.Timer_PUSK_Timer_05.enabled());
    EXPECT_TRUE(g.ProgressBar_GRAFIK->isHidden());
    EXPECT_EQ(rig.reportBar()->value(), 0);
    EXPECT_FALSE(g.Timer_Opros_GRAFIK.enabled());
    EXPECT_EQ(rig.trends->Rep_Load_State, 0);
    EXPECT_FALSE(rig.reportGraph()->isVisible());
}

TEST(GrafikSheet, UnloadClearsTheRequestAndGivesBackTheMainWindow)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    // The main window is disabled by hand to see the unload give it back.
    rig.main().setEnabled(false);
    g.Grafik_INC_Click();
    g.Timer_Opros_GRAFIK.setEnabled(true);
    rig.trends->GRAFIK_Packet(1) = 1;
    // Unloading zeroes packet counters 0 and 1 even with a request made and the poll timer
    // running.
    rig.catalogue().trend.unload();
    EXPECT_EQ(rig.trends->GRAFIK_Packet(0), 0);
    EXPECT_EQ(rig.trends->GRAFIK_Packet(1), 0);
    EXPECT_TRUE(rig.main().isEnabled());
}

TEST(GrafikSheet, OpeningAProjectEnablesTheFramesUnlessADownloadRuns)
{
    TrendWindowRig rig(3, 0);
    GRAFIK_sheet& g = rig.sheet();
    ASSERT_FALSE(g.Frame1->isEnabled());
    g.Timer_Opros_GRAFIK.setEnabled(true);
    // While the poll timer runs, opening a project leaves the frames disabled; once it is stopped,
    // the frames and Image4 are enabled.
    g.projectOpened();
    EXPECT_FALSE(g.Frame1->isEnabled());
    g.Timer_Opros_GRAFIK.setEnabled(false);
    g.projectOpened();
    EXPECT_TRUE(g.Frame1->isEnabled());
    EXPECT_TRUE(g.Frame2->isEnabled());
    EXPECT_TRUE(g.Image4->isEnabled());
}

TEST(GrafikSheet, GoToDialog)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    TrendTables& t = *rig.trends;
    t.GRAFIK_Page_Tek = 10;
    t.GRAFIK_Find_State(0) = 1;
    g.show();
    // Opening the dialog clears Find_State and disables the trend window until the dialog goes.
    g.Grafik_GO->click();
    EXPECT_EQ(t.GRAFIK_Find_State(0), 0);
    EXPECT_FALSE(g.isEnabled());
    auto& go = rig.catalogue().trendGo.get();
    EXPECT_TRUE(go.isVisible());
    EXPECT_EQ(go.Text1->text(), QString());
    // The dialog opens with the page box empty and the group box at 1.
    EXPECT_EQ(go.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(go.Grup_Gr[3]->text(), QStringLiteral("Группа 4"));
    // Pen 2 of group 5 (channel 22) at (1550, 2300) twips, in the colour of pen 3.
    EXPECT_EQ(go.Name_grup[22]->pos(), QPoint(103, 153));
    EXPECT_EQ(go.Name_grup[22]->text(), QStringLiteral("Параметр %1").arg(t.GRAFIK_Param(22)));
    EXPECT_EQ(go.Name_grup[22]->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    {
        RecordingReporter& messages = rig.reporter.cleared();
        // Groups 8.5 and 0 are refused, each with a message; no download starts, and both the
        // dialog and the disabled window stay.
        for (const char* bad : {"8.5", "0"}) {
            go.Text2->setText(QString::fromLatin1(bad));
            go.Text1->setText(QStringLiteral("3"));
            go.Ok->click();
        }
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[0].text, QStringLiteral("Невірний номер групи!!!"));
        EXPECT_FALSE(g.download().running());
        EXPECT_TRUE(rig.catalogue().trendGo.find());
        EXPECT_FALSE(g.isEnabled());
    }
    go.Text2->setText(QStringLiteral("8"));
    go.Text1->setText(QStringLiteral("-5"));
    go.Ok->click();
    // Group box 8 becomes group 7, since shown numbers are one above those kept, and page -5 with
    // Page_Tek 10 becomes page 4. The tables keep the fixture's page 5 and group 2 until the
    // answer arrives.
    EXPECT_EQ(g.download().fetching(), (TrendRequest{4, 7}));
    EXPECT_EQ(t.GRAFIK_Group, 2);
    EXPECT_EQ(t.GRAFIK_Page, 5);
    EXPECT_EQ(t.GRAFIK_Packet(0), 1);
    EXPECT_TRUE(g.Timer_ProgressBar_GRAFIK.enabled());
    EXPECT_FALSE(rig.catalogue().trendGo.find());
    EXPECT_TRUE(g.isEnabled());

    // Every other way out gives the window back too; so does leaving the date search.
    g.Grafik_GO_Click();
    rig.catalogue().trendGo.get().Cancel->click();
    EXPECT_TRUE(g.isEnabled());
    g.Grafik_GO_Click();
    rig.catalogue().trendGo.find()->close();
    EXPECT_TRUE(g.isEnabled());
    // Neither Cancel nor the close box touches the request already made.
    EXPECT_EQ(g.download().fetching(), (TrendRequest{4, 7}));
    g.Image4->click();
    // Image4 opens the date search, which disables the window in the same way.
    EXPECT_FALSE(g.isEnabled());
    EXPECT_TRUE(rig.catalogue().trendFind.find()->isVisible());
    rig.catalogue().trendFind.find()->close();
    EXPECT_TRUE(g.isEnabled());
}

TEST(GrafikSheet, LoadingAPageFileDrawsItWithItsTimeLabels)
{
    TrendWindowRig rig(3, 0);
    QTemporaryDir dir;
    // The file holds the rig's fixture page, written before a different page is put on show.
    const QString path = rig.pageFile(dir);
    // What the file holds replaces a different page on show.
    TrendFixture other;
    other.trends->GRAFIK_Group = 6;
    other.trends->GRAFIK_Count = 12;
    TrendTables& t = *rig.trends;
    const auto saved = std::make_unique<TrendTables>(*rig.trends);
    t = *other.trends;
    // The page on show is another one (group 6, count 12), marked online.
    t.GRAFIK_Online = 1;

    GRAFIK_sheet& g = rig.sheet();
    // Frame1 was disabled at load with no project; the file load enables it, as the last checks
    // show.
    rig.run->Project_Loaded = 1; // opened after the window loaded
    OpenFileScript& files = rig.reporter.newFileScript();
    files.answer(path);
    RecordingReporter& messages = rig.reporter.cleared();
    g.LOAD->click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, QStringLiteral("file|*.grf"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(t.GRAFIK_Group, saved->GRAFIK_Group);
    EXPECT_EQ(t.GRAFIK_Count, saved->GRAFIK_Count);
    EXPECT_EQ(t.GRAFIK_Time_Str, saved->GRAFIK_Time_Str);
    EXPECT_FLOAT_EQ(t.GRAFIK_Data(250, 3), saved->GRAFIK_Data(250, 3));
    // A page loaded from a file is not online.
    EXPECT_EQ(t.GRAFIK_Online, 0);
    // Time labels stand at x 150 and 210 on y 424, with the date below them at y 436 and the
    // header at (250, 4).
    EXPECT_TRUE(rig.printedAt(150, 424, QStringLiteral("10:00:00")));
    EXPECT_TRUE(rig.printedAt(210, 424, QStringLiteral("10:01:00")));
    EXPECT_TRUE(rig.printedAt(150, 436, QStringLiteral("05/03/24")));
    EXPECT_TRUE(rig.printedAt(250, 4, QStringLiteral("Сушарка 1")));
    EXPECT_TRUE(g.Frame1->isEnabled());
    EXPECT_EQ(rig.reportLoads(), 0);
}

TEST(GrafikSheet, PrintingTwiceLeavesTheWindowsPictureAndDrawingStateAsTheyWere)
{
    if (Printer::hasDefaultPrinter())
        GTEST_SKIP() << "a default printer is installed: the page would go to paper";
    TrendWindowRig rig;
    QTemporaryDir dir;
    rig.reporter.setDocumentFolder(dir.path());
    GRAFIK_sheet& g = rig.sheet();
    {
        OpenFileScript& files = rig.reporter.newFileScript();
        files.answer(rig.pageFile(dir));
        g.LOAD->click();
    }
    // "Група - " shows in the scale's colour; the date label left the window black.
    const DrawSurface& s = g.surface();
    ASSERT_TRUE(rig.printedAt(387, 4, QStringLiteral("Група - ")));
    ASSERT_EQ(s.foreColor(), QColor(Qt::black));
    // The picture, font, drawing position and width are kept to compare after two print passes.
    const QImage before = s.image().copy();
    const QFont font = s.printFont();
    const QPoint position(s.currentX(), s.currentY());
    const int width = s.drawWidth();

    RecordingReporter& opener = rig.reporter.cleared();
    g.PRINT_ON_Button->click();
    g.PRINT_ON_Button->click();
    // Each print opens one document; the second ends in .pdf.
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(opener.opened[1].endsWith(QStringLiteral(".pdf")));
    // GRAFIK_Print_Pass is back to 0 after both passes.
    EXPECT_EQ(rig.trends->GRAFIK_Print_Pass, 0);

    // Header, pen names, scale and time labels: not a pixel changed.
    EXPECT_EQ(s.image(), before);
    EXPECT_EQ(s.foreColor(), QColor(Qt::black));
    EXPECT_EQ(s.printFont(), font);
    EXPECT_EQ(QPoint(s.currentX(), s.currentY()), position);
    EXPECT_EQ(s.drawWidth(), width);
}

TEST(GrafikSheet, BadOrMissingPageFileSaysSoAndChangesNothing)
{
    TrendWindowRig rig(3, 0);
    QTemporaryDir dir;
    const QString good = rig.pageFile(dir);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Split on '\n' only, so each line keeps its '\r' and the join writes the file back unchanged
    // apart from the count.
    QList<QByteArray> lines = in.readAll().split('\n');
    lines[2] = "many\r"; // the count
    const QString bad = dir.filePath(QStringLiteral("bad.grf"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    out.close();

    GRAFIK_sheet& g = rig.sheet();
    const auto before = std::make_unique<TrendTables>(*rig.trends);
    const auto drawn = g.surface().printed().size();
    struct Case {
        QString path;
        const char* message;
    };
    for (const Case& c : {Case{bad, "Помилка файлу графіка!!! Рядок 3"},
                          Case{dir.filePath(QStringLiteral("none.grf")), "Помилка файлу графіка!!! Файл не відкривається"}}) {
        OpenFileScript& files = rig.reporter.newFileScript();
        files.answer(c.path);
        RecordingReporter& messages = rig.reporter.cleared();
        g.LOAD_Click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, QString::fromUtf8(c.message));
        // sameTrendPage compares the page tables with the copy taken before either load.
        EXPECT_TRUE(fuzz::sameTrendPage(*rig.trends, *before));
        EXPECT_EQ(g.surface().printed().size(), drawn);
    }
}

TEST(GrafikSheet, SaveProposesTheNameAndKeepsALockedFile)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    // The proposed name takes the text at kTextBase + 33 and this time string, with '/' turned to
    // '_', ':' to '-' and the trailing spaces dropped.
    rig.trends->GRAFIK_Time_Str = QStringLiteral("05/03/24 09:05:07  ");
    rig.blocks->Block_Text(kTextBase + 33) = QStringLiteral("Тиск");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.grf"));
    {
        OpenFileScript& files = rig.reporter.newFileScript();
        files.answer(path);
        g.SAVE->click();
        ASSERT_EQ(files.proposedNames.size(), 1u);
        EXPECT_EQ(files.proposedNames[0], QStringLiteral("Графік Тиск 05_03_24 , 09-05-07.grf"));
        EXPECT_EQ(files.requests[0].filter, QStringLiteral("file|*.grf"));
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray contents = saved.readAll();
    saved.close();
    EXPECT_EQ(contents.count('\n'), 1982);

    // A target that cannot be written: here a folder of that name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked.grf")));
    rig.trends->GRAFIK_Group = 5;
    RecordingReporter& messages = rig.reporter.cleared();
    OpenFileScript& files = rig.reporter.newFileScript();
    files.answer(dir.filePath(QStringLiteral("locked.grf")));
    // The target that cannot be written is reported as critical, and the folder stays a folder.
    g.SAVE_Click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Файл заблоковано!!!"));
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("locked.grf"))).isDir());
}

TEST(GrafikSheet, ScaleLabelClickMovesToTheNextPenAndMonitorShowsTheLine)
{
    TrendWindowRig rig;
    GRAFIK_sheet& g = rig.sheet();
    const int pen = rig.trends->GRAFIK_Skal_Pen;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A press on the scale label moves GRAFIK_Skal_Pen on by one; the monitor text stays hidden
    // until Check1 is ticked and hides again when it is cleared.
    QCoreApplication::sendEvent(g.Skal_GRAF_label, &press);
    EXPECT_EQ(rig.trends->GRAFIK_Skal_Pen, pen + 1);
    EXPECT_TRUE(g.tekst->isHidden());
    g.Check1->click();
    EXPECT_FALSE(g.tekst->isHidden());
    g.Check1->click();
    EXPECT_TRUE(g.tekst->isHidden());
}

namespace {

// Serves the fixture image page by page; counts the pages asked for.
struct ServedPage {
    tolmar::test::PageImage image = tolmar::test::PageImage::demo();
    tolmar::test::FakeController fake;

    ServedPage()
    {
        image.set(7809, {99}); // the page a date search would have found
        fake.setUnansweredFunction(TrendSearch::kFunction);
        fake.setResponder([this](const QByteArray& request) {
            // Byte 2 of a request is the packet number; packets 1..32 get the image's answer cut
            // to its first 248 bytes, anything else an empty answer.
            const int k = uint8_t(request[2]);
            return k >= 1 && k <= 32 ? image.answer(k).left(248) : QByteArray();
        });
    }
};

// Waits for a whole answer with the poll timer held, so that only fire() ticks it.
void waitForAnswer(GRAFIK_sheet& g, ControllerLink& link)
{
    // The poll timer is held off during the wait so only the caller's fire() ticks it, then
    // restored as it was. 251 bytes is one whole answer on the link, as the " 251" entries in
    // tekst show.
    const bool on = g.Timer_Opros_GRAFIK.enabled();
    g.Timer_Opros_GRAFIK.setEnabled(false);
    // An answer that does not come shows in the caller's checks.
    (void)QTest::qWaitFor([&] { return link.bytesWaiting() >= 251; }, 2000);
    g.Timer_Opros_GRAFIK.setEnabled(on);
}

// Ticks the window's poll timer until the download ends, waiting for each answer
// before a reading tick.
int runDownload(GRAFIK_sheet& g, ControllerLink& link)
{
    int ticks = 0;
    // Phase 0 is the reading tick, so the loop waits for an answer before it. A whole page over a
    // working link takes 64 ticks, a send and a read for each of 32 packets; the 300 cap ends a
    // download that hangs.
    while (g.download().running() && ticks < 300) {
        if (g.download().phase() == 0)
            waitForAnswer(g, link);
        g.Timer_Opros_GRAFIK.fire();
        ++ticks;
    }
    return ticks;
}

// Builds the expected tekst, one entry per packet.
QString repeated(const char* piece, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QString::fromUtf8(piece);
    return s;
}

TEST(GrafikSheetDownload, PageBackFetchesTheArchivePageOverTcp)
{
    ServedPage served;
    ASSERT_TRUE(served.fake.listenTcp());
    TrendWindowRig rig(9);
    rig.project->Screens_Max = 8;
    rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
    rig.link->settings.TCP_Port = served.fake.tcpPort();
    rig.link->connectTcp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
    GRAFIK_sheet& g = rig.sheet();
    TrendTables& t = *rig.trends;
    // From page 200 with Page_Tek 17, "Сторінка -1" asks for page 16.
    t.GRAFIK_Page = 200;
    t.GRAFIK_Page_Tek = 17;
    t.GRAFIK_Find_State(0) = 1;

    g.Grafik_DEC->click(); // "Сторінка -1"
    EXPECT_EQ(g.download().fetching().page, 16);
    EXPECT_EQ(t.GRAFIK_Page, 200);
    EXPECT_TRUE(g.Timer_Opros_GRAFIK.enabled());
    // A download runs the poll timer at 600 ms, not the 150 set at load for Num_COM 9.
    EXPECT_EQ(g.Timer_Opros_GRAFIK.interval(), 600);
    // The one-shot of an earlier download leaves this one running.
    g.Timer_PUSK_Timer_05.fire();
    EXPECT_TRUE(g.Timer_Opros_GRAFIK.enabled());
    EXPECT_FALSE(g.ProgressBar_GRAFIK->isHidden());

    const int ticks = runDownload(g, *rig.link);
    EXPECT_EQ(ticks, 64);
    ASSERT_EQ(served.fake.requests().size(), 32);
    for (int k = 0; k < 32; ++k) {
        const QByteArray& r = served.fake.requests()[k];
        // Request bytes 2, 4 and 5 carry the packet number, the group and the page.
        ASSERT_EQ(uint8_t(r[2]), k + 1);
        ASSERT_EQ(uint8_t(r[4]), t.GRAFIK_Group);
        ASSERT_EQ(uint8_t(r[5]), 16);
    }
    // tekst gets one entry per packet with the answer's length, 251.
    EXPECT_EQ(g.tekst->text(), repeated(" 251", 32));
    EXPECT_EQ(t.GRAFIK_Page, 16);
    // Page_Tek comes from the downloaded page, not from the request.
    EXPECT_EQ(t.GRAFIK_Page_Tek, 20);
    EXPECT_EQ(t.GRAFIK_Data(0, 1), -10.0f);
    EXPECT_EQ(t.GRAFIK_Online, 1);
    // At the end the poll timer stops, the one-shot is enabled again, the bar hides and all three
    // frames are enabled.
    EXPECT_FALSE(g.Timer_Opros_GRAFIK.enabled());
    EXPECT_TRUE(g.Timer_PUSK_Timer_05.enabled());
    EXPECT_TRUE(g.ProgressBar_GRAFIK->isHidden());
    EXPECT_TRUE(g.Frame1->isEnabled() && g.Frame2->isEnabled() && g.Frame3->isEnabled());
    EXPECT_TRUE(rig.printedAt(150, 425, QStringLiteral("09:")));
}

TEST(GrafikSheetDownload, RequestMidDownloadStartsAgainFromPacketOne)
{
    ServedPage served;
    ASSERT_TRUE(served.fake.listenTcp());
    TrendWindowRig rig(9);
    rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
    rig.link->settings.TCP_Port = served.fake.tcpPort();
    rig.link->connectTcp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
    GRAFIK_sheet& g = rig.sheet();
    g.Command_Tekus_Click();
    // Ten ticks answer five packets, so packet 6 is next.
    for (int i = 0; i < 10 && g.download().running(); ++i) {
        if (g.download().phase() == 0)
            waitForAnswer(g, *rig.link);
        g.Timer_Opros_GRAFIK.fire();
    }
    EXPECT_EQ(rig.trends->GRAFIK_Packet(0), 6);
    g.requestPage({kCurrentPage, 0}); // toolbar button 6
    // The next tick sends; the timer is held while the sixth request arrives.
    g.Timer_Opros_GRAFIK.fire();
    g.Timer_Opros_GRAFIK.setEnabled(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.fake.requests().size() == 6; }, 2000));
    g.Timer_Opros_GRAFIK.setEnabled(true);
    // The new request starts again at packet 1 instead of going on with 6.
    EXPECT_EQ(served.fake.requests().back()[2], 1);
    // 63, one fewer than a whole page, because the first send tick has already run.
    EXPECT_EQ(runDownload(g, *rig.link), 63);
    EXPECT_EQ(g.tekst->text(), repeated(" 251", 32));
}

TEST(GrafikSheetDownload, NoControllerEndsInTheTransferMessage)
{
    TrendWindowRig rig(9); // TCP, never connected
    RecordingReporter& messages = rig.reporter.cleared();
    GRAFIK_sheet& g = rig.sheet();
    rig.trends->GRAFIK_Data(2, 2) = 4;
    g.Grafik_INC_Click();
    // With nothing connected the download runs 129 ticks and ends with one message, leaving the
    // data unchanged, both bars cleared and Frame1 enabled.
    EXPECT_EQ(runDownload(g, *rig.link), 129);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Помилка передачі!!!"));
    EXPECT_EQ(rig.trends->GRAFIK_Data(2, 2), 4.0f);
    EXPECT_TRUE(g.ProgressBar_GRAFIK->isHidden());
    EXPECT_EQ(rig.reportBar()->value(), 0);
    EXPECT_TRUE(g.Frame1->isEnabled());
}

// The pointer over the window and over its frames and buttons: the hourglass while a page
// downloads, the default once the download has finished or timed out.
TEST(GrafikSheetDownload, PointerIsTheDefaultAgainAfterEachEnding)
{
    struct Case {
        const char* ending;
        bool controller;
    };
    for (const Case& c : {Case{"finished", true}, Case{"timed out", false}}) {
        SCOPED_TRACE(c.ending);
        ServedPage served;
        TrendWindowRig rig(9);
        RecordingReporter& messages = rig.reporter.cleared();
        rig.project->Screens_Max = 8;
        if (c.controller) {
            ASSERT_TRUE(served.fake.listenTcp());
            rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
            rig.link->settings.TCP_Port = served.fake.tcpPort();
            rig.link->connectTcp();
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
        }
        GRAFIK_sheet& g = rig.sheet();
        const std::vector<QWidget*> parts{&g.surface(), g.Frame1, g.Frame2, g.Frame3, g.Command_Tekus};
        // Collects the pointer shape of the surface, the three frames and Command_Tekus.
        auto pointers = [&parts] {
            std::vector<Qt::CursorShape> out;
            for (QWidget* w : parts)
                out.push_back(w->cursor().shape());
            return out;
        };
        const auto busy = std::vector<Qt::CursorShape>(parts.size(), Qt::WaitCursor);
        const auto normal = std::vector<Qt::CursorShape>(parts.size(), Qt::ArrowCursor);

        g.Command_Tekus_Click();
        // After the first poll tick all five show the hourglass.
        g.Timer_Opros_GRAFIK.fire();
        EXPECT_EQ(pointers(), busy);
        runDownload(g, *rig.link);
        EXPECT_FALSE(g.download().running());
        EXPECT_EQ(messages.messages.size(), c.controller ? 0u : 1u);
        // A finished download and a timed-out one both put the arrow back on all five.
        EXPECT_EQ(pointers(), normal);
        // The archive pictures keep their own cross.
        EXPECT_EQ(g.PRINT_ON_Button->cursor().shape(), Qt::CrossCursor);
    }
}

// The controller is stopped after one download and started again on its port before the
// next: the next download connects again at its first send and fetches the whole page.
TEST(GrafikSheetDownload, ControllerRestartedBetweenTwoDownloads)
{
    // Held by unique_ptr so that reset() stops the controller between the downloads.
    auto served = std::make_unique<ServedPage>();
    ASSERT_TRUE(served->fake.listenTcp());
    const quint16 port = served->fake.tcpPort();
    TrendWindowRig rig(9);
    RecordingReporter& messages = rig.reporter.cleared();
    rig.project->Screens_Max = 8;
    rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
    rig.link->settings.TCP_Port = port;
    rig.link->connectTcp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
    GRAFIK_sheet& g = rig.sheet();
    g.Command_Tekus_Click();
    EXPECT_EQ(runDownload(g, *rig.link), 64);

    served.reset();
    // Waits until the link has seen the connection go, so the second download has to connect
    // again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.link->tcpClient.isConnected(); }, 5000));
    served = std::make_unique<ServedPage>();
    // The new controller's image is changed so that a Page_Tek of 42 shows the page came from it.
    served->image.set(7801, {42});
    ASSERT_TRUE(served->fake.listenTcp(port));

    g.Command_Tekus_Click();
    EXPECT_EQ(runDownload(g, *rig.link), 64);
    // All 32 requests reach the new controller, and no message is raised.
    EXPECT_EQ(served->fake.requests().size(), 32);
    EXPECT_EQ(g.tekst->text(), repeated(" 251", 32));
    EXPECT_EQ(rig.trends->GRAFIK_Page_Tek, 42);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(GrafikSheetDownload, SerialPortOpenedAsTheReportWindowOpensIt)
{
    tolmar::test::PtyPair pair;
    REQUIRE_PTY_PAIR(pair);
    // ComVariable maps COM 4 to end A of the pair; the fake controller attaches to end B.
    tolmar::test::ComVariable com4(4, pair.endA());
    ServedPage served;
    ASSERT_TRUE(served.fake.attachSerial(pair.endB()));
    TrendWindowRig rig(4);
    rig.project->Screens_Max = 8;
    // The port is opened the way the report window opens it, before the download starts.
    ASSERT_TRUE(rig.link->reopenSerialPort());
    GRAFIK_sheet& g = rig.sheet();
    g.Command_Tekus_Click();
    EXPECT_EQ(runDownload(g, *rig.link), 64);
    EXPECT_EQ(served.fake.requests().size(), 32);
    EXPECT_EQ(g.tekst->text(), repeated(" 0", 32));
    EXPECT_EQ(rig.trends->GRAFIK_Data(0, 0), 10.0f);
    EXPECT_EQ(rig.trends->GRAFIK_Count, 10);
}

// The date search on the trend window of a rig whose link goes to `served`.
struct SearchRig {
    // served is declared before rig, so the rig is destroyed first and the controller outlives the
    // link.
    ServedPage served;
    TrendWindowRig rig;

    explicit SearchRig(int numCom = 9) : rig(numCom)
    {
        // Makes the page found 17, which expectFoundPage and the reconnect test check.
        served.image.set(7809, {17});
        rig.project->Screens_Max = 8;
        rig.trends->GRAFIK_Page = 200;
    }
    void connectTcp()
    {
        ASSERT_TRUE(served.fake.listenTcp());
        rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
        rig.link->settings.TCP_Port = served.fake.tcpPort();
        rig.link->connectTcp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
    }
    GRAFIK_sheet& sheet() { return rig.sheet(); }
    Find_GRAFIK_DATA& open()
    {
        sheet().Image4->click();
        return rig.catalogue().trendFind.get();
    }
    bool dialogOpen() const { return rig.catalogue().trendFind.find(); }
    // Ticks the dialog's timer, then waits (its timer held) until the controller has
    // taken `requests` requests in all.
    void tick(int requests)
    {
        Find_GRAFIK_DATA& f = rig.catalogue().trendFind.get();
        f.Timer1.fire();
        waitForRequests(requests);
    }
    void waitForRequests(int n)
    {
        Form* f = rig.catalogue().trendFind.find();
        auto* dialog = qobject_cast<Find_GRAFIK_DATA*>(f);
        // The dialog may already have closed, so Timer1 is held and restored only while it is
        // open.
        const bool on = dialog && dialog->Timer1.enabled();
        if (dialog)
            dialog->Timer1.setEnabled(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return served.fake.requests().size() >= n; }, 2000));
        if (dialog && on)
            dialog->Timer1.setEnabled(true);
    }
    // Byte 1 of a request is the function, so this counts the search or download frames taken.
    int framesOf(int function) const
    {
        int n = 0;
        for (const QByteArray& r : served.fake.requests())
            n += uint8_t(r[1]) == function;
        return n;
    }
};

void pick(Find_GRAFIK_DATA& f, const char* hour, const char* day, const char* month, const char* year)
{
    f.Hour->setCurrentText(QString::fromLatin1(hour));
    f.Number->setCurrentText(QString::fromLatin1(day));
    f.Month->setCurrentText(QString::fromLatin1(month));
    f.Year->setCurrentText(QString::fromLatin1(year));
}

QStringList shownDate(const Find_GRAFIK_DATA& f)
{
    return {f.Hour->currentText(), f.Number->currentText(), f.Month->currentText(), f.Year->currentText()};
}

TEST(FindGrafikData, DialogLayout)
{
    SearchRig s(3);
    Find_GRAFIK_DATA& f = s.open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Пошук графіка по даті"));
    EXPECT_EQ(f.size(), QSize(304, 202));
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.Year->geometry(), QRect(130, 102, 83, 21));
    EXPECT_EQ(f.Cancel->geometry(), QRect(154, 164, 83, 23));
    EXPECT_EQ(f.Cancel->text(), QStringLiteral("Відміна"));
    struct List {
        const QComboBox* box;
        int count;
        const char *first, *last;
    };
    // Each list is fixed, not editable: hours 0..23, days 1..31, months 1..12, years 19..50.
    for (const List& l : {List{f.Hour, 24, "0", "23"}, List{f.Number, 31, "1", "31"}, List{f.Month, 12, "1", "12"},
                          List{f.Year, 32, "19", "50"}}) {
        EXPECT_FALSE(l.box->isEditable());
        ASSERT_EQ(l.box->count(), l.count);
        EXPECT_EQ(l.box->itemText(0), QString::fromLatin1(l.first));
        EXPECT_EQ(l.box->itemText(l.count - 1), QString::fromLatin1(l.last));
    }
    // Escape is "Відміна": the trend window comes back.
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(s.dialogOpen());
    EXPECT_TRUE(s.sheet().isEnabled());
}

TEST(FindGrafikData, SearchFramesOnLoopbackTcpThenTheDownloadStarts)
{
    struct Case {
        const char *hour, *day, *month, *year;
        const char* frame;
    };
    // Each date is paired with the exact search frame, in hex, that the controller must take.
    const Case cases[] = {
        {"10", "5", "3", "23", "014c0a0503172343"},
        {"0", "1", "1", "19", "014c000101139901"},
        {"23", "31", "12", "50", "014c171f0c32a3a0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        SearchRig s;
        s.connectTcp();
        GRAFIK_sheet& g = s.sheet();
        Find_GRAFIK_DATA& f = s.open();
        EXPECT_FALSE(g.isEnabled());
        // The dialog opens on the first item of each list.
        EXPECT_EQ(shownDate(f), QStringList({"0", "1", "1", "19"}));
        pick(f, c.hour, c.day, c.month, c.year);
        f.Ok->click();
        // A second Ok adds nothing: one frame is sent on the next tick.
        f.Ok->click();
        EXPECT_EQ(f.Timer1.interval(), 600);
        s.tick(1);
        ASSERT_EQ(s.served.fake.requests().size(), 1);
        EXPECT_EQ(s.served.fake.requests()[0].toHex(), QByteArray(c.frame));
        // The dialog's timer goes from 600 to 1000 ms once the frame is sent.
        EXPECT_EQ(f.Timer1.interval(), 1000);
        f.Ok->click(); // still nothing more

        // The second tick hands over: the dialog closes, Find_State becomes 2 and the window's
        // poll timer starts at 600 ms, with no frame sent yet.
        s.tick(1);
        EXPECT_FALSE(s.dialogOpen());
        EXPECT_TRUE(g.isEnabled());
        EXPECT_EQ(s.rig.trends->GRAFIK_Find_State(0), 2);
        EXPECT_TRUE(g.Timer_Opros_GRAFIK.enabled());
        EXPECT_EQ(g.Timer_Opros_GRAFIK.interval(), 600);
        EXPECT_FALSE(g.ProgressBar_GRAFIK->isHidden());
        EXPECT_EQ(s.served.fake.requests().size(), 1);
        g.Timer_Opros_GRAFIK.fire();
        g.Timer_Opros_GRAFIK.setEnabled(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.served.fake.requests().size() == 2; }, 2000));
        // The first poll tick sends the download's first frame, checked by its first four bytes.
        EXPECT_EQ(s.served.fake.requests()[1].left(4).toHex(), QByteArray("01460162"));
    }
}

// Search, hand-over and the whole download; the page found replaces the one asked for.
void expectFoundPage(SearchRig& s)
{
    GRAFIK_sheet& g = s.sheet();
    Find_GRAFIK_DATA& f = s.open();
    pick(f, "10", "5", "3", "23");
    f.Ok->click();
    s.tick(1);
    s.tick(1);
    ASSERT_FALSE(s.dialogOpen());
    EXPECT_EQ(runDownload(g, *s.rig.link), 64);
    // One search frame and 32 download frames reach the controller.
    EXPECT_EQ(s.framesOf(TrendSearch::kFunction), 1);
    EXPECT_EQ(s.framesOf(TrendDownload::kFunction), 32);
    TrendTables& t = *s.rig.trends;
    EXPECT_EQ(t.GRAFIK_Page, 17);
    // Find_State is back to 0 once the page found has arrived.
    EXPECT_EQ(t.GRAFIK_Find_State(0), 0);
    EXPECT_EQ(t.GRAFIK_Online, 1);
    EXPECT_EQ(t.GRAFIK_Data(0, 1), -10.0f);
    EXPECT_TRUE(s.rig.printedAt(150, 425, QStringLiteral("09:")));
    // Each pen of the page found draws its one-pixel steps in its own colour.
    for (int p = 1; p <= 4; ++p) {
        const std::uint32_t colour = trendColour(t.GRAFIK_Color(p));
        if (colour == kTrendWhite)
            continue;
        const auto& shapes = g.surface().shapes();
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const DrawSurface::DrawnShape& d) {
            // A one-pixel step is a line from x to x + 1, looked for only from x 151 on, in the
            // pen's colour.
            return d.kind == DrawSurface::DrawnShape::Kind::Line && d.to.x() - d.from.x() == 1 && d.from.x() >= 151 &&
                   d.color == colourFromBgr(colour);
        })) << "pen " << p;
    }
    EXPECT_TRUE(g.Frame1->isEnabled());
    // The next search opens on the date just searched.
    EXPECT_EQ(shownDate(s.open()), QStringList({"10", "5", "3", "23"}));
}

TEST(FindGrafikData, FoundPageIsDownloadedOverTcp)
{
    SearchRig s;
    s.connectTcp();
    expectFoundPage(s);
}

TEST(FindGrafikData, FoundPageIsDownloadedOverTheSerialPortTheReportWindowOpened)
{
    tolmar::test::PtyPair pair;
    REQUIRE_PTY_PAIR(pair);
    tolmar::test::ComVariable com4(4, pair.endA());
    SearchRig s(4);
    ASSERT_TRUE(s.served.fake.attachSerial(pair.endB()));
    ASSERT_TRUE(s.rig.link->reopenSerialPort());
    expectFoundPage(s);
}

TEST(FindGrafikData, LinkThatCannotSendSaysSoAndStartsNoDownload)
{
    quint16 freePort = 0;
    {
        // The probe's port had a listener a moment ago and has none once the probe goes at the end
        // of this block.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        freePort = probe.serverPort();
    }
    struct Case {
        const char* what;
        int numCom;
    };
    for (const Case& c : {Case{"TCP, no listener", 9}, Case{"Num_COM 10", 10}, Case{"serial port not opened", 3}}) {
        SCOPED_TRACE(c.what);
        SearchRig s(c.numCom);
        RecordingReporter& messages = s.rig.reporter.cleared();
        if (c.numCom == 9) {
            s.rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
            s.rig.link->settings.TCP_Port = freePort;
            s.rig.link->connectTcp();
        }
        GRAFIK_sheet& g = s.sheet();
        Find_GRAFIK_DATA& f = s.open();
        f.Ok->click();
        // One tick is enough: the message comes, the dialog closes, and the search and poll timer
        // stay off.
        f.Timer1.fire();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, QStringLiteral("Помилка СОМ порту !!!"));
        EXPECT_FALSE(s.dialogOpen());
        EXPECT_TRUE(g.isEnabled());
        EXPECT_EQ(s.rig.trends->GRAFIK_Find_State(0), 0);
        EXPECT_FALSE(g.Timer_Opros_GRAFIK.enabled());
        EXPECT_FALSE(g.download().running());
    }
}

TEST(FindGrafikData, ReconnectTickSendsTheSearchOnTheNextTick)
{
    SearchRig s;
    s.connectTcp();
    // A send count of 100 makes the first tick reconnect instead of sending: the count goes back
    // to 0, Find_State stays 1 and no frame goes out.
    s.rig.link->settings.TCP_Send_Count = 100;
    Find_GRAFIK_DATA& f = s.open();
    f.Ok->click();
    f.Timer1.fire();
    EXPECT_EQ(s.rig.link->settings.TCP_Send_Count, 0);
    EXPECT_EQ(s.rig.trends->GRAFIK_Find_State(0), 1);
    EXPECT_EQ(f.Timer1.interval(), 600);
    f.Timer1.setEnabled(false);
    // The controller accepts a second connection, the reconnect's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.served.fake.connectionsAccepted() == 2; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.rig.link->tcpClient.isConnected(); }, 2000));
    f.Timer1.setEnabled(true);
    EXPECT_TRUE(s.served.fake.requests().isEmpty());

    s.tick(1);
    ASSERT_EQ(s.framesOf(TrendSearch::kFunction), 1);
    // Only one connection stays open after the reconnect.
    EXPECT_EQ(s.served.fake.openConnections(), 1);
    s.tick(1);
    EXPECT_EQ(runDownload(s.sheet(), *s.rig.link), 64);
    EXPECT_EQ(s.rig.trends->GRAFIK_Page, 17);
}

TEST(FindGrafikData, ClosingBeforeTheDownloadDropsTheSearch)
{
    struct Case {
        const char* what;
        int ticks;
        bool closeBox;
    };
    // Cancel before any tick has sent no frame; the close box after one tick has sent one. Either
    // way the search is dropped.
    for (const Case& c : {Case{"Cancel before the first tick", 0, false}, Case{"close box between the ticks", 1, true}}) {
        SCOPED_TRACE(c.what);
        SearchRig s;
        s.connectTcp();
        GRAFIK_sheet& g = s.sheet();
        Find_GRAFIK_DATA& f = s.open();
        pick(f, "7", "8", "9", "24");
        f.Ok->click();
        for (int i = 0; i < c.ticks; ++i)
            s.tick(i + 1);
        if (c.closeBox)
            f.close();
        else
            f.Cancel->click();
        EXPECT_FALSE(s.dialogOpen());
        EXPECT_TRUE(g.isEnabled());
        EXPECT_EQ(s.rig.trends->GRAFIK_Find_State(0), 0);
        EXPECT_FALSE(g.Timer_Opros_GRAFIK.enabled());
        EXPECT_EQ(s.framesOf(TrendSearch::kFunction), c.ticks);

        // A later "Ok" sends again, with the date last chosen.
        Find_GRAFIK_DATA& again = s.open();
        EXPECT_EQ(shownDate(again), QStringList({"7", "8", "9", "24"}));
        again.Ok->click();
        s.tick(c.ticks + 1);
        EXPECT_EQ(s.framesOf(TrendSearch::kFunction), c.ticks + 1);
        // The new Ok sends its search on the next tick, and no download frame follows within it.
        EXPECT_EQ(s.framesOf(TrendDownload::kFunction), 0);
    }
}

TEST(FindGrafikData, ClosingTheTrendWindowMidDownloadFreesTheSearch)
{
    SearchRig s;
    s.connectTcp();
    Find_GRAFIK_DATA& f = s.open();
    f.Ok->click();
    s.tick(1);
    s.tick(1);
    ASSERT_EQ(s.rig.trends->GRAFIK_Find_State(0), 2);
    // Unloading the trend window mid-download clears Find_State from 2 to 0.
    s.rig.catalogue().trend.unload();
    EXPECT_EQ(s.rig.trends->GRAFIK_Find_State(0), 0);
}

// How a controller fails a fetch.
enum class Failing { Absent, Silent, BadCrc, Short, Long, DiesMidPage };

// The trend window's requests, as the user makes them.
enum class Ask { PageBack, PageOn, GroupBack, GroupOn, Current, GoTo, DateSearch };

struct FailedFetch {
    const char* what;
    Ask ask;
    Failing failing;
};

// Waits, with the window's and the dialog's timers held, until the controller has taken
// more than `before` requests.
void waitForRequest(const std::unique_ptr<ServedPage>& served, qsizetype before)
{
    // With no controller there is nothing to wait for.
    if (served) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return served->fake.requests().size() > before; }, 2000));
    }
}

// Makes the request on the window; a date search through its dialog up to its download.
void askFor(TrendWindowRig& rig, Ask ask, const std::unique_ptr<ServedPage>& served)
{
    GRAFIK_sheet& g = rig.sheet();
    switch (ask) {
    case Ask::PageBack: g.Grafik_DEC->click(); break;
    case Ask::PageOn: g.Grafik_INC->click(); break;
    case Ask::GroupBack: g.Image2->click(); break;
    case Ask::GroupOn: g.Image3->click(); break;
    case Ask::Current: g.Command_Tekus->click(); break;
    case Ask::GoTo: {
        g.Grafik_GO->click();
        GO& go = rig.catalogue().trendGo.get();
        go.Text2->setText(QStringLiteral("5"));
        // GoTo asks with group box 5 and page box 9.
        go.Text1->setText(QStringLiteral("9"));
        go.Ok->click();
        break;
    }
    case Ask::DateSearch: {
        g.Image4->click();
        Find_GRAFIK_DATA& f = rig.catalogue().trendFind.get();
        f.Ok->click();
        // The dialog's timer is held so only the two fire() calls tick it: the first sends the
        // search, and the second, once the controller has it, hands over to the download.
        f.Timer1.setEnabled(false);
        f.Timer1.fire();
        waitForRequest(served, 0);
        f.Timer1.fire();
        break;
    }
    }
    ASSERT_TRUE(g.download().running());
}

// Ticks a fetch that the controller fails to its end, waiting before each tick for what
// the controller does with the last one. A controller that dies goes after ten packets.
void runFailingFetch(TrendWindowRig& rig, std::unique_ptr<ServedPage>& served, Failing failing)
{
    GRAFIK_sheet& g = rig.sheet();
    // How many bytes to wait for after a send: 251 for a bad CRC, 250 and 252 for the short and
    // long answers, 251 while a dying controller lives, and none when nothing answers.
    const auto answerLength = [&]() -> qint64 {
        switch (failing) {
        case Failing::BadCrc: return 251;
        case Failing::Short: return 250;
        case Failing::Long: return 252;
        case Failing::DiesMidPage: return served ? 251 : 0;
        default: return 0;
        }
    };
    g.Timer_Opros_GRAFIK.setEnabled(false);
    for (int ticks = 0; g.download().running() && ticks < 300; ++ticks) {
        // The dying controller is destroyed once packet 10 has been passed.
        if (failing == Failing::DiesMidPage && served && rig.trends->GRAFIK_Packet(0) > 10)
            served.reset();
        const bool sending = g.download().phase() == 1;
        const qsizetype before = served ? served->fake.requests().size() : 0;
        // A send reaches a controller only over a connected socket or, on serial, while the
        // controller exists.
        const bool reachable = rig.link->usesTcp() ? rig.link->tcpClient.isConnected() : served != nullptr;
        g.Timer_Opros_GRAFIK.fire();
        // Held off again after each tick so that only fire() ticks it during the waits.
        g.Timer_Opros_GRAFIK.setEnabled(false);
        if (sending && reachable && g.download().running()) {
            waitForRequest(served, before);
            const qint64 length = answerLength();
            if (length > 0) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return rig.link->bytesWaiting() >= length; }, 2000));
            }
        }
    }
}

// The row's controller: on loopback TCP, or on the far end of the serial pair.
std::unique_ptr<ServedPage> failingController(TrendWindowRig& rig, Failing failing, const QString& serialEnd)
{
    rig.project->Screens_Max = 8;
    // An absent controller is none at all: the TCP rows aim at a port with no listener, and the
    // serial rows leave the port unopened.
    if (failing == Failing::Absent)
        return nullptr;
    auto served = std::make_unique<ServedPage>();
    if (failing == Failing::Silent)
        served->fake.setMode(tolmar::test::FakeController::Mode::Silent);
    if (failing == Failing::BadCrc)
        served->fake.setMode(tolmar::test::FakeController::Mode::BadCrc);
    // A delta of -1 or +1 makes each answer 250 or 252 bytes instead of 251.
    served->fake.setLengthDelta(failing == Failing::Short ? -1 : failing == Failing::Long ? 1 : 0);
    if (serialEnd.isEmpty()) {
        EXPECT_TRUE(served->fake.listenTcp());
        rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
        rig.link->settings.TCP_Port = served->fake.tcpPort();
    } else {
        EXPECT_TRUE(served->fake.attachSerial(serialEnd));
    }
    return served;
}

// After a fetch that ended without its page, the window still names the page it shows
// (page 6 of group 3, inside 5 and 2): save writes it, the chart drawn again (as a print
// pass draws it) heads it, and the next "Сторінка -1" asks for page 5 of group 3.
void expectThePageOnShow(TrendWindowRig& rig, const QTemporaryDir& dir)
{
    GRAFIK_sheet& g = rig.sheet();
    TrendTables& t = *rig.trends;
    ASSERT_EQ(rig.reporter.messages.size(), 1u);
    EXPECT_EQ(rig.reporter.messages[0].text, QStringLiteral("Помилка передачі!!!"));
    EXPECT_EQ(t.GRAFIK_Page, 5);
    EXPECT_EQ(t.GRAFIK_Group, 2);

    const QString path = dir.filePath(QStringLiteral("shown.grf"));
    {
        OpenFileScript& files = rig.reporter.newFileScript();
        files.answer(path);
        g.SAVE->click();
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    // The saved file begins with the kept group, 2, then the page, 5.
    EXPECT_EQ(lines[0].trimmed(), "2");
    EXPECT_EQ(lines[1].trimmed(), "5");

    g.chart().DRAW_GRAFIK_1_4();
    // Takes the text printed last at a point, since the same point is printed again when the chart
    // is redrawn.
    const auto lastAt = [&g](QPoint at) {
        QString last;
        for (const auto& p : g.surface().printed())
            if (p.pos == at)
                last = p.text;
        return last;
    };
    // The header shows group 3 and page 6, one above the kept numbers.
    EXPECT_EQ(lastAt({440, 4}), QStringLiteral("3"));
    EXPECT_EQ(lastAt({555, 4}), QStringLiteral("6"));

    g.Grafik_DEC->click();
    EXPECT_EQ(g.download().fetching(), (TrendRequest{4, 2}));
    // The new request is stopped so that the rig is torn down with no download running.
    g.download().stop();
}

TEST(GrafikSheetDownload, FetchFailedOverTcpLeavesTheWindowOnThePageItShows)
{
    const FailedFetch rows[] = {
        {"no controller, Сторінка +1", Ask::PageOn, Failing::Absent},
        {"silent, Сторінка -1", Ask::PageBack, Failing::Silent},
        {"bad CRC, Група -1", Ask::GroupBack, Failing::BadCrc},
        {"250-byte answers, Група +1", Ask::GroupOn, Failing::Short},
        {"252-byte answers, Поточна", Ask::Current, Failing::Long},
        {"dies mid-page, Перейти", Ask::GoTo, Failing::DiesMidPage},
        {"dies mid-page, date search", Ask::DateSearch, Failing::DiesMidPage},
    };
    // A port that had a listener a moment ago, for the absent-controller row.
    quint16 freePort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        freePort = probe.serverPort();
    }
    for (const FailedFetch& row : rows) {
        SCOPED_TRACE(row.what);
        TrendWindowRig rig(9);
        rig.reporter.cleared();
        std::unique_ptr<ServedPage> served = failingController(rig, row.failing, {});
        if (!served) {
            rig.link->settings.TCP_Host = QStringLiteral("127.0.0.1");
            rig.link->settings.TCP_Port = freePort;
        }
        // connectTcp is called in every row; it is waited on only when a controller listens.
        rig.link->connectTcp();
        if (served) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.link->tcpClient.isConnected(); }, 5000));
        }
        askFor(rig, row.ask, served);
        runFailingFetch(rig, served, row.failing);
        QTemporaryDir dir;
        expectThePageOnShow(rig, dir);
    }
}

TEST(GrafikSheetDownload, FetchFailedOverTheSerialPortLeavesTheWindowOnThePageItShows)
{
    const FailedFetch rows[] = {
        {"port not opened, Сторінка -1", Ask::PageBack, Failing::Absent},
        {"silent, Перейти", Ask::GoTo, Failing::Silent},
        {"bad CRC, date search", Ask::DateSearch, Failing::BadCrc},
        {"252-byte answers, Група +1", Ask::GroupOn, Failing::Long},
    };
    for (const FailedFetch& row : rows) {
        SCOPED_TRACE(row.what);
        tolmar::test::PtyPair pair;
        REQUIRE_PTY_PAIR(pair);
        tolmar::test::ComVariable com4(4, pair.endA());
        TrendWindowRig rig(4);
        rig.reporter.cleared();
        std::unique_ptr<ServedPage> served = failingController(rig, row.failing, pair.endB());
        if (served) {
            // The serial port is opened only when there is a controller, so the absent row runs
            // with the port unopened.
            ASSERT_TRUE(rig.link->reopenSerialPort());
        }
        askFor(rig, row.ask, served);
        runFailingFetch(rig, served, row.failing);
        QTemporaryDir dir;
        expectThePageOnShow(rig, dir);
    }
}

} // namespace
