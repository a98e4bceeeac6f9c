/*
 * Exercises the report window and its signal-number dialog, both loaded through one WindowRegistry
 * over the fixture's own link and project tables. The report opens modally over main, disables it
 * and moves the serial port to Num_COM. Its menus load and save report files through scripted file
 * dialogs, set the rounding and archive flag, and open the dialog. The dialog disables the report
 * until it closes, and only its Ok stores the choice in REPORT_Signal. Load_Z7 raises
 * REPORT_Request, which closing the report clears.
 */
#include "report/report_window.h"

#include "link/controller_link.h"
#include "model/project_tables.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "report/report_file.h"
#include "tests/report/report_fixture.h"
#include "tests/support/com_variable.h"
#include "tests/support/pty_pair.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tolmar;
using tolmar::test::ComVariable;
using tolmar::test::PtyPair;
using tolmar::test::reportBytes;

namespace {

// The report window and its dialog over their own tables, opened from a stand-in main
// window as the main window's command opens it.
class ReportWindowTest : public ::testing::Test {
protected:
    ReportWindowTest()
    {
        // The dialog's factory asks for the report when the dialog is loaded, so it gets whatever
        // report is open then. Both factories capture this and read members only when called.
        nameDialog = windows.add<Name_sobytie>(
            [this] { return std::make_unique<Name_sobytie>(*project, reportWindow.find()); });
        reportWindow =
            windows.add<Report>([this] { return std::make_unique<Report>(link, *project, &main, reporter, nameDialog); });
        link.settings.Num_COM = 3;
        link.settings.Num_Net = 2;
    }
    ~ReportWindowTest() override
    {
        // The dialog is unloaded before the report, and deferred deletes are flushed so both are
        // gone before the link and tables they use.
        nameDialog.unload();
        reportWindow.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Report& open()
    {
        reportWindow.showModal(main);
        return reportWindow.get();
    }
    Name_sobytie& openDialog()
    {
        report().menus().item(QStringLiteral("mnuName")).trigger();
        return nameDialog.get();
    }
    Report& report() { return reportWindow.get(); }
    bool dialogOpen() const { return nameDialog.find() != nullptr; }
    // Chooses list item `index` as the user does.
    static void choose(QComboBox* list, int index)
    {
        // setCurrentIndex alone does not emit activated, which the report reacts to, so the signal
        // is sent by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Declared first so com3 below can use its path.
    QTemporaryDir dir;
    ComVariable com3{3, dir.filePath(QStringLiteral("no-device"))}; // no real port is touched
    QWidget main;
    ControllerLink link;
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    RecordingReporter reporter;
    WindowRegistry windows;
    WindowOpener<Name_sobytie> nameDialog;
    WindowOpener<Report> reportWindow;
};

TEST_F(ReportWindowTest, OpeningAndLoadMoveThePortToNumComAndClosingLeavesItOpen)
{
    PtyPair com2;
    REQUIRE_PTY_PAIR(com2);
    PtyPair com5;
    REQUIRE_PTY_PAIR(com5);
    // Each pseudo-terminal pair gives one end to a COM number, 2 and 5 here.
    ComVariable two(2, com2.endA());
    ComVariable five(5, com5.endA());
    link.settings.Num_COM = 2;
    // The port starts open on COM 2 with an input length of 7, so opening the report is seen to
    // move it to 5 and reset the length to 0.
    ASSERT_TRUE(link.reopenSerialPort());
    link.MSComm1.setInputLen(7);

    link.settings.Num_COM = 5;
    project->REPORT_Round = 2;
    RecordingReporter& messages = reporter.cleared();
    Report& w = open();
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(link.MSComm1.portOpen());
    EXPECT_EQ(link.MSComm1.commPort(), 5);
    EXPECT_EQ(link.MSComm1.inputLen(), 0);
    EXPECT_EQ(w.LabelCOM->text(), QStringLiteral("COM 5"));
    EXPECT_EQ(w.Tocnost_EXC->currentText(), QStringLiteral("0")); // whatever the rounding holds
    EXPECT_EQ(w.LabelZ7->text(), QStringLiteral("Z7 №1"));
    EXPECT_EQ(w.Paket_Num->text(), QStringLiteral("Пакет № 0"));

    // Load_Z7 reopens on the number as it is now; the label stays.
    link.settings.Num_COM = 2;
    link.MSComm1.setInputLen(3);
    // Load_Z7 raises the request and reopens the port on 2, while the label keeps the number it
    // showed on opening.
    QTest::mouseClick(w.Load_Z7, Qt::LeftButton);
    EXPECT_EQ(project->REPORT_Request, 1);
    EXPECT_TRUE(link.MSComm1.portOpen());
    EXPECT_EQ(link.MSComm1.commPort(), 2);
    EXPECT_EQ(link.MSComm1.inputLen(), 0);
    EXPECT_EQ(w.LabelCOM->text(), QStringLiteral("COM 5"));

    w.close(); // the close box
    EXPECT_EQ(reportWindow.find(), nullptr);
    // Closing clears the request and re-enables main but leaves the port open where Load_Z7 put
    // it.
    EXPECT_EQ(project->REPORT_Request, 0);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(link.MSComm1.portOpen());
    EXPECT_EQ(link.MSComm1.commPort(), 2);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ReportWindowTest, APortWithoutDeviceOpensNothingAndSaysNothing)
{
    // COM 9 maps to a missing path, and 0 and -3 have no mapping, so no port opens. The label
    // still shows the number, and Load_Z7 still raises the request without any message.
    ComVariable nine(9, dir.filePath(QStringLiteral("no-device")));
    const struct {
        int16_t numCom;
        const char* label;
    } cases[] = {{9, "COM 9"}, {0, "COM 0"}, {-3, "COM -3"}};
    for (const auto& c : cases) {
        link.settings.Num_COM = c.numCom;
        RecordingReporter& messages = reporter.cleared();
        Report& w = open();
        EXPECT_FALSE(link.MSComm1.portOpen()) << c.numCom;
        EXPECT_EQ(w.LabelCOM->text(), QString::fromLatin1(c.label));
        QTest::mouseClick(w.Load_Z7, Qt::LeftButton);
        EXPECT_EQ(project->REPORT_Request, 1);
        EXPECT_TRUE(messages.messages.empty()) << c.numCom;
        // Unloading clears the request each round, so the next case starts from 0.
        reportWindow.unload();
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(project->REPORT_Request, 0);
    }
}

TEST_F(ReportWindowTest, RoundingAndArchiveFollowTheUser)
{
    Report& w = open();
    // choose sends activated, so index 3 becomes REPORT_Round 3.
    choose(w.Tocnost_EXC, 3);
    EXPECT_EQ(project->REPORT_Round, 3);
    choose(w.Tocnost_EXC, 1);
    EXPECT_EQ(project->REPORT_Round, 1);

    // The archive item is checkable. Its check mark follows REPORT_Archive, which persists while
    // the window is unloaded and reopened.
    QAction& archive = w.menus().item(QStringLiteral("mnuRapWiew"));
    EXPECT_FALSE(archive.isChecked());
    archive.trigger();
    EXPECT_TRUE(archive.isChecked());
    EXPECT_EQ(project->REPORT_Archive, 1);
    reportWindow.unload();

    Report& again = open();
    EXPECT_TRUE(again.menus().checked(QStringLiteral("mnuRapWiew")));
    // The rounding list opens at index 0 even though REPORT_Round is still 1.
    EXPECT_EQ(again.Tocnost_EXC->currentIndex(), 0);
    again.menus().item(QStringLiteral("mnuRapWiew")).trigger();
    EXPECT_FALSE(again.menus().checked(QStringLiteral("mnuRapWiew")));
    EXPECT_EQ(project->REPORT_Archive, 0);
}

TEST_F(ReportWindowTest, OpeningAFileTakesPortRoundingSignalAndTitle)
{
    Report& w = open();
    const QString path = writeFile(QStringLiteral("Night shift.rep"), reportBytes(" 4 ", " 7 ", " 1 ", " 3 "));
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        w.menus().item(QStringLiteral("mnuLoad")).trigger();
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0].filter, QStringLiteral("report file|*.rep"));
    }
    EXPECT_EQ(link.settings.Num_COM, 4);
    EXPECT_EQ(link.settings.Num_Net, 2);
    EXPECT_EQ(project->REPORT_Round, 1);
    // Rounding 1 is shown as the list item "0.0".
    EXPECT_EQ(w.Tocnost_EXC->currentText(), QStringLiteral("0.0"));
    EXPECT_EQ(project->REPORT_Signal, 3);
    EXPECT_EQ(project->REPORT_Names(0), QStringLiteral("Night shift"));
    // The port label keeps the number it showed on opening.
    EXPECT_EQ(w.LabelCOM->text(), QStringLiteral("COM 3"));

    // A bad file, a cancel: nothing moves.
    RecordingReporter& messages = reporter.cleared();
    const QString bad = writeFile(QStringLiteral("bad.rep"), reportBytes(" 6 ", " 7 ", " 5 ", " 2 "));
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(bad);
        files.cancel();
        w.menus().item(QStringLiteral("mnuLoad")).trigger();
        w.menus().item(QStringLiteral("mnuLoad")).trigger();
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Помилка файлу звіту!!! Рядок 4"));
    EXPECT_EQ(link.settings.Num_COM, 4);
    EXPECT_EQ(project->REPORT_Round, 1);
    EXPECT_EQ(w.Tocnost_EXC->currentText(), QStringLiteral("0.0"));
    EXPECT_EQ(project->REPORT_Signal, 3);
}

TEST_F(ReportWindowTest, SavingProposesTheProjectNameAndACancelWritesNothing)
{
    project->Project_Name = QStringLiteral("Котельня");
    project->REPORT_Signal = 5;
    Report& w = open();
    const QString path = dir.filePath(QStringLiteral("day.rep"));
    {
        OpenFileScript& files = reporter.newFileScript();
        // The first Save is cancelled and must write no file; the second writes to path. Both
        // times the dialog proposes the project name with ".rep".
        files.cancel();
        files.answer(path);
        w.menus().item(QStringLiteral("mnuSave")).trigger();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        w.menus().item(QStringLiteral("mnuSave")).trigger();
        ASSERT_EQ(files.proposedNames.size(), 2u);
        EXPECT_EQ(files.proposedNames[0], QStringLiteral("Котельня.rep"));
        EXPECT_EQ(files.requests[1].filter, QStringLiteral("report file|*.rep"));
    }
    EXPECT_EQ(test::fileLine(path, 5), QStringLiteral(" 5 "));
}

TEST_F(ReportWindowTest, SignalDialogStoresOnOkOnlyAndEveryWayOutEnablesTheReport)
{
    project->REPORT_Signal = 5;
    Report& w = open();
    Name_sobytie& d = openDialog();
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Номер текстового  сигналу"));
    // 33 items, with "No" at index 0 and the numbers up to 32, so the index equals the signal and
    // signal 5 selects "5".
    EXPECT_EQ(d.Combo1->count(), 33);
    EXPECT_EQ(d.Combo1->itemText(0), QStringLiteral("No"));
    EXPECT_EQ(d.Combo1->itemText(32), QStringLiteral("32"));
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("5"));

    // The report's close box does nothing while the dialog is open.
    w.close();
    EXPECT_NE(reportWindow.find(), nullptr);
    EXPECT_TRUE(w.isVisible());

    d.Combo1->setCurrentIndex(7);
    // Command2 is Ok: it stores index 7, unloads the dialog and re-enables the report, while main
    // stays disabled under the still-open report.
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    EXPECT_EQ(project->REPORT_Signal, 7);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(main.isEnabled());

    // Відміна, the close box and Escape keep the number; Enter is Ok.
    const std::function<void(Name_sobytie&)> ways[] = {
        [](Name_sobytie& n) { QTest::mouseClick(n.Command1, Qt::LeftButton); },
        [](Name_sobytie& n) { n.close(); },
        [](Name_sobytie& n) { QTest::keyClick(n.Combo1, Qt::Key_Escape); },
    };
    // Each way out unloads the dialog and re-enables the report without storing index 2, and each
    // reopening starts at the stored 7.
    for (const auto& leave : ways) {
        Name_sobytie& n = openDialog();
        EXPECT_EQ(n.Combo1->currentIndex(), 7);
        n.Combo1->setCurrentIndex(2);
        leave(n);
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(project->REPORT_Signal, 7);
    }
    Name_sobytie& n = openDialog();
    n.Combo1->setCurrentIndex(0);
    // Return on the list acts as Ok and stores index 0.
    QTest::keyClick(n.Combo1, Qt::Key_Return);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(project->REPORT_Signal, 0);

    // Enter on the focused Відміна presses Відміна.
    Name_sobytie& m = openDialog();
    m.Combo1->setCurrentIndex(9);
    m.Command1->setFocus();
    // Return goes to the focused button, so Відміна keeps 0 rather than storing 9.
    QTest::keyClick(m.Command1, Qt::Key_Return);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(project->REPORT_Signal, 0);
}

TEST_F(ReportWindowTest, NoSignalSelectsNothingAndOkKeepsItUnlessAnItemIsChosen)
{
    project->REPORT_Signal = -1;
    open();
    Name_sobytie& d = openDialog();
    // Signal -1 has no item, so nothing is selected. Ok then keeps -1, and only an item chosen
    // before Ok, 32 here, replaces it.
    EXPECT_EQ(d.Combo1->currentIndex(), -1);
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    EXPECT_EQ(project->REPORT_Signal, -1);

    Name_sobytie& again = openDialog();
    EXPECT_EQ(again.Combo1->currentIndex(), -1);
    again.Combo1->setCurrentIndex(32);
    QTest::mouseClick(again.Command2, Qt::LeftButton);
    EXPECT_EQ(project->REPORT_Signal, 32);
}

} // namespace
