/*
 * Opens project files through the main window's load command and checks what a load changes and
 * what a failed one leaves alone. Each test writes PrtFixture project files into a temporary
 * folder that also holds scheme.net, so a fixture naming that netlist loads cleanly. open()
 * scripts the file dialog's answer before triggering the command, and asserts the command asked
 * exactly once with the project filter. The fixture takes the main window out of the assembled
 * program, so tests reach it through w, while program keeps the other windows and the element
 * registry. SetUp and TearDown save and restore the working folder because some tests move it.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "mimic/ui/mimic_elements.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"
#include "tests/support/prt_fixture.h"
#include "trends/grafik_sheet.h"

#include <QDir>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// These are the menu items that a successful load makes visible; the first test checks each one.
const QStringList kMenusShown = {"mnuReport", "mnuGRAFIK",     "mnuNastrojki", "mnuVid",
                                 "mnuJurnalOpen", "mnu12", "mnu13"};

class OpenProjectTest : public ::testing::Test {
protected:
    OpenProjectTest() : state(std::make_unique<AppState>())
    {
        program = assembleProgram(*state, windows, reporter);
        // Moving the window out leaves program.window empty, so every test uses w.
        w = std::move(program.window);
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        // Written before any project so that fixtures naming scheme.net find it beside their .prt
        // file.
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), sumSchemeNetlist()));
    }
    void TearDown() override
    {
        // Tests change the working folder to show that the document folder does not follow it.
        // Restoring it here keeps later tests unaffected.
        QDir::setCurrent(previousDir);
    }

    QString write(const PrtFixture& f, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(f.write(path, state->catalogue));
        return path;
    }
    // Chooses `path` in the open dialog of "&Відкрити проект" (nothing: Cancel).
    void open(const QString& path = QString())
    {
        // A script queued before the trigger answers the one dialog the command opens.
        OpenFileScript& script = reporter.newFileScript();
        if (path.isEmpty())
            script.cancel();
        else
            script.answer(path);
        w->menus().item("mnuLoad").trigger();
        ASSERT_EQ(script.requests.size(), 1u);
        EXPECT_EQ(qtFileFilter(script.requests[0].filter), "project file (*.prt *.PRT)");
    }

    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> w;
    QTemporaryDir dir;
    QString previousDir;
};

} // namespace

TEST_F(OpenProjectTest, AProjectOpensEndToEnd)
{
    PrtFixture f;
    f.blockTypes[3] = SUM;
    const QString path = write(f, "plant.prt");

    // Tab 3 and misplaced screens 2 and 8 set a starting layout. The load must move Cur_Screen to
    // 0 and place only the screens the project has.
    w->SCADA_SSTab->setTab(3);
    EXPECT_EQ(state->run.Cur_Screen, 3);
    w->SCADA_Picture(2).setGeometry(5, 5, 10, 10);
    w->SCADA_Picture(8).setGeometry(5, 5, 10, 10);
    // Disabled first so the check below proves the load enables the main window.
    w->setEnabled(false);
    std::vector<int> tabsSeen;
    // The handler records each tab the load selects and copies it into Cur_Screen, as a real tab
    // click would.
    w->SCADA_SSTab->setClickHandler([&](int) {
        tabsSeen.push_back(w->SCADA_SSTab->tab());
        state->run.Cur_Screen = static_cast<int16_t>(w->SCADA_SSTab->tab());
    });

    RecordingReporter& messages = reporter.cleared();
    // The working folder is moved away from the project folder so the document folder below is
    // seen to come from the project's path.
    QDir::setCurrent(QDir::tempPath());
    const QString startFolder = reporter.documentFolder();
    open(path);

    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(w->windowTitle(), "Tolmar - " + dir.path() + "/scheme.net");
    // Printouts and workbooks go beside the open project, wherever dialogs go later.
    EXPECT_EQ(reporter.documentFolder(), QDir(dir.path()).absolutePath());
    EXPECT_NE(reporter.documentFolder(), startFolder);
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(reporter.documentFolder(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(state->run.Project_Loaded, 1);
    EXPECT_FALSE(state->run.Loading_Project);
    EXPECT_EQ(state->blocks.Block_Type(3), SUM);
    EXPECT_EQ(state->netlist.Netlist_Item(0), "(compInst \"U01\"");

    // The equipment section captions tabs 0..15 one by one; the final steps select tab 0.
    EXPECT_EQ(tabsSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    EXPECT_EQ(state->run.Cur_Screen, 0);
    EXPECT_TRUE(w->SCADA_SSTab->isVisibleTo(w.get()));
    EXPECT_EQ(w->SCADA_SSTab->geometry(), QRect(1, 44, 803, 520));
    EXPECT_EQ(w->SCADA_Picture(2).geometry(), QRect(1, 41, 800, 480));
    // The default fixture's screen count does not reach screen 8, so its picture keeps the
    // geometry set above. The 16-screen file further down moves it.
    EXPECT_EQ(w->SCADA_Picture(8).geometry(), QRect(5, 5, 10, 10)); // only screens 0..N-1

    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->Logo->isHidden());
    EXPECT_FALSE(w->Toolbar1->isHidden());
    EXPECT_TRUE(w->Timer_Vent.enabled());
    for (const QString& m : kMenusShown)
        EXPECT_TRUE(w->menus().visible(m)) << m.toStdString();
    EXPECT_FALSE(w->menus().checked("mnuHelp5"));

    // Toolbar button 1 runs the same command; a class 6 file sets the check mark.
    PrtFixture six;
    // Class 6 and 16 screens differ from the first project, so the check mark and screen 8's place
    // show that the second load took effect.
    six.prtClass = 6;
    six.screens = 16;
    const QString sixPath = write(six, "six.prt");
    OpenFileScript& script = reporter.newFileScript();
    script.answer(sixPath);
    w->Toolbar1->click(1);
    EXPECT_EQ(script.requests.size(), 1u);
    EXPECT_TRUE(w->menus().checked("mnuHelp5"));
    EXPECT_EQ(state->project.Screens_Max, 16);
    EXPECT_EQ(w->SCADA_Picture(8).geometry(), QRect(1, 41, 800, 480));
}

TEST_F(OpenProjectTest, CancelBeforeAnyProjectOnlyHidesTheLogo)
{
    RecordingReporter& messages = reporter.cleared();
    // Cancel before any load hides the logo, yet the toolbar stays hidden, Project_Loaded stays 0
    // and the title keeps its starting caption.
    open();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(w->Logo->isHidden());
    EXPECT_TRUE(w->Toolbar1->isHidden());
    EXPECT_EQ(state->run.Project_Loaded, 0);
    EXPECT_EQ(w->windowTitle(), "СИМУЛЯТОР СИСТЕМИ КЕРУВАННЯ Z7");
}

TEST_F(OpenProjectTest, FailuresLeaveTheOpenProjectAsItWas)
{
    PrtFixture good;
    good.blockTypes[3] = SUM;
    open(write(good, "good.prt"));
    ASSERT_EQ(state->run.Project_Loaded, 1);
    const QString caption = w->windowTitle();

    PrtFixture next;
    // Class 6 and a PID block differ from the good project, so a failed load that was partly
    // applied would show in the checks below.
    next.prtClass = 6;
    next.blockTypes[3] = PID;

    QStringList truncated = next.lines(state->catalogue);
    // Keeping only the first 1000 lines cuts the file short.
    truncated = truncated.mid(0, 1000);
    const QString truncatedPath = dir.filePath("truncated.prt");
    ASSERT_TRUE(writeLines(truncatedPath, truncated));

    PrtFixture missingNet = next;
    // The message must name this netlist as absent.net in the project folder.
    missingNet.schemaLine = QStringLiteral("\\absent.net");

    QStringList big{QStringLiteral("(netlist \"x\"")};
    // One header line plus 10002 node lines; the load must fail and name big.net.
    for (int i = 0; i < 10002; ++i)
        big << QStringLiteral("(node \"U01\" \"%1\")").arg(i);
    ASSERT_TRUE(writeLines(dir.filePath("big.net"), big));
    PrtFixture bigNet = next;
    bigNet.schemaLine = QStringLiteral("\\big.net");

    struct Case {
        const char* what;
        QString path;     // empty: Cancel
        QString named;    // the file the message names
    };
    const Case cases[] = {
        {"cancel", QString(), QString()},
        {"truncated project file", truncatedPath, truncatedPath},
        {"missing netlist", write(missingNet, "missing.prt"), dir.path() + "/absent.net"},
        {"10001 netlist items", write(bigNet, "big.prt"), dir.path() + "/big.net"},
    };
    // Every case, cancel included, must leave the first project's caption, blocks, class,
    // catalogue, check mark, schema name and timer as they were. Each failure reports exactly one
    // message naming the bad file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingReporter& messages = reporter.cleared();
        open(c.path);
        if (c.path.isEmpty()) {
            EXPECT_TRUE(messages.messages.empty());
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_TRUE(messages.messages[0].text.contains(c.named)) << messages.messages[0].text.toStdString();
        }
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(state->run.Project_Loaded, 1);
        EXPECT_EQ(state->blocks.Block_Type(3), SUM);
        EXPECT_EQ(state->project.PRT_Class, 0);
        EXPECT_EQ(state->catalogue.Type_Cells(TOU), 0);
        EXPECT_FALSE(w->menus().checked("mnuHelp5"));
        EXPECT_EQ(state->run.Name_Schema, dir.path() + "/scheme.net");
        EXPECT_TRUE(w->Timer_Vent.enabled());
    }
}

TEST_F(OpenProjectTest, OpeningRemovesEveryElementOfThePreviousProject)
{
    PrtFixture sixteen;
    // Sixteen screens, so elements can sit on screens 0 to 15 and on one more past them.
    sixteen.screens = 16;
    open(write(sixteen, "sixteen.prt"));
    ScreenElements& elements = program.elements->elements();

    int removed = 0;
    int shown = 0;
    std::vector<QPointer<QWidget>> controls;
    // s runs to 16, one past the last screen, and min(s, 15) still gives such elements a parent
    // picture.
    for (int s = 0; s <= 16; ++s) {
        QWidget* box = &w->SCADA_Picture(std::min(s, 15));
        for (const auto& [kind, item] : {std::pair{ElementKind::MenuButton, 0}, std::pair{ElementKind::ValueLabel, 32},
                                         std::pair{ElementKind::LevelBar, 5}}) {
            // A level bar has two widgets and the other kinds have one. QPointer lets the test see
            // each widget deleted.
            std::vector<QWidget*> parts{new QLabel(box)};
            if (kind == ElementKind::LevelBar)
                parts.push_back(new QLabel(box));
            for (QWidget* p : parts)
                controls.emplace_back(p);
            // Each element counts its removal and its showing through the two callbacks.
            elements.add({kind, s, item}, parts, [&removed] { ++removed; }, [&shown] { ++shown; });
        }
    }
    ASSERT_EQ(elements.count(), 17 * 3);
    // Showing the SCADA view restores only screen 0's three elements, so shown becomes 3.
    w->menus().item("mnuSCADA").trigger(); // "&SCADA": the elements of screen 0 are restored
    EXPECT_EQ(shown, 3);

    PrtFixture eight;
    // The default fixture loads with fewer screens. All 51 elements must be removed, including
    // those on screens past the new count, and their widgets deleted.
    open(write(eight, "eight.prt"));
    EXPECT_EQ(state->run.Project_Loaded, 1);
    EXPECT_EQ(elements.count(), 0);
    EXPECT_EQ(removed, 17 * 3);
    for (int s = 9; s <= 16; ++s)
        EXPECT_EQ(elements.countOnScreen(s), 0);
    for (const QPointer<QWidget>& c : controls)
        EXPECT_TRUE(c.isNull());
}

TEST_F(OpenProjectTest, LinkNineConnectsTheTcpClient)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    PrtFixture tcp;
    // Link number 9 selects TCP, with the host and port taken from the file.
    tcp.numCom = QStringLiteral("9");
    tcp.tcpHost = QStringLiteral("127.0.0.1");
    tcp.tcpPort = QString::number(server.serverPort());
    open(write(tcp, "tcp.prt"));
    ASSERT_EQ(state->run.Project_Loaded, 1);
    EXPECT_NE(program.windows->trend.find(), nullptr); // touched for its progress timer
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
    // The server sees the connection first; the client then reports itself connected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->link.tcpClient.isConnected(); }, 5000));

    PrtFixture serial;
    serial.numCom = QStringLiteral("2");
    // A serial link number in the next project must leave the TCP client unconnected.
    open(write(serial, "serial.prt"));
    EXPECT_EQ(state->link.settings.Num_COM, 2);
    EXPECT_EQ(state->link.tcpClient.state(), QAbstractSocket::UnconnectedState);
}
