/*
 * Drives the project settings dialog through the assembled program. Each test opens it from the
 * main window's menu, acts on its widgets as a user would, and then checks both the dialog and the
 * shared AppState. The fixture seeds the link and project values the dialog must show, so a test
 * that changes them does so before calling open(). Choices made in the dialog wait in the dialog
 * until Ok, and only Ok copies them into state->link.settings; Cancel, the close box and Escape
 * drop them. Windows live in the WindowRegistry, so find() tells whether the dialog is still
 * loaded.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "model/catalogue.h"
#include "platform/reporter.h"
#include "project/ui/config_project_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tolmar;

namespace {

class ConfigProjectTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so assembleProgram already has *state. Num_COM 9
    // is the value the dialog shows as its TCP entry, and the host and port fill the TCP fields.
    ConfigProjectTest() : state(std::make_unique<AppState>())
    {
        main->show();
        LinkSettings& l = state->link.settings;
        l.Num_COM = 9;
        l.Num_Net = 3;
        l.TCP_Host = QStringLiteral("127.0.0.1");
        l.TCP_Port = 50502;
        state->project.Project_Name = QStringLiteral("Котельня");
        state->run.Name_Schema = QStringLiteral("/srv/plant/plant.net");
    }
    // Deferred deletes are flushed here so that windows closed with deleteLater go away while the
    // state and program they refer to still exist.
    ~ConfigProjectTest() override
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Config_Project& open()
    {
        // This is the same menu command the user picks, and get() relies on it having loaded the
        // dialog.
        main->menus().item("mnuNastrojki").trigger();
        return program.windows->configProject.get();
    }
    bool tcpFieldsEnabled(const Config_Project& d) const
    {
        // All four TCP widgets must agree. A mismatch fails the test, but the IP field's state is
        // still returned for the caller's own check.
        const bool on = d.IP_addr->isEnabled();
        EXPECT_EQ(d.Port->isEnabled(), on);
        EXPECT_EQ(d.Label5->isEnabled(), on);
        EXPECT_EQ(d.Label6->isEnabled(), on);
        return on;
    }

    // Declared first so it is built before program, whose initializer dereferences it.
    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& main = program.window;
    RecordingReporter& messages = reporter;
};

} // namespace

TEST_F(ConfigProjectTest, OpensFilledOverADisabledMainWindow)
{
    Config_Project& d = open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(d.windowTitle(), "Проект");
    EXPECT_EQ(d.size(), QSize(312, 305));
    // Equal minimum and maximum sizes keep the dialog at one size.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());

    EXPECT_EQ(d.Name_Project_Text->text(), "Котельня");
    EXPECT_FALSE(d.Name_Project_Text->isEnabled());
    // Num_COM 9 selects the TCP entry, and with it the IP and port fields are enabled.
    EXPECT_EQ(d.Combo1->currentText(), "TCP\\IP");
    EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("\u21163"));
    EXPECT_TRUE(tcpFieldsEnabled(d));
    EXPECT_EQ(d.IP_addr->text(), "127.0.0.1");
    EXPECT_EQ(d.Port->text(), "50502");
    EXPECT_EQ(d.Name_Schema_text->text(), "/srv/plant/plant.net");
    EXPECT_TRUE(d.Name_Schema_text->isReadOnly());
    EXPECT_TRUE(d.Ok->isEnabled());

    // Captions and places of the design (twips / 15).
    const struct {
        QWidget* w;
        QString text;
        QRect rect;
    } layout[] = {
        {d.Label1, "Назва проекту", {24, 28, 83, 17}},
        {d.Label2, "Номер COM", {24, 66, 83, 19}},
        {d.Label5, "IP address:", {24, 104, 83, 11}},
        {d.Label6, "Port:", {24, 142, 83, 19}},
        {d.Label3, "Номер Z7", {24, 176, 83, 23}},
        // Wider than designed only when the font would clip its caption.
        {d.Label4, QStringLiteral("C\u0445ема P-CAD ASCII"), {24, 208, std::max(99, d.Label4->sizeHint().width()), 17}},
        {d.Ok, "Ok", {116, 266, 83, 23}},
        {d.Cancel, "Відміна", {220, 266, 83, 23}},
        {d.Combo1, {}, {130, 64, 169, 21}},
        {d.Combo2, {}, {130, 174, 169, 21}},
        {d.Name_Schema_text, {}, {24, 226, 273, 19}},
    };
    for (const auto& l : layout) {
        SCOPED_TRACE(l.w->objectName().toStdString());
        EXPECT_EQ(l.w->geometry(), l.rect);
        if (auto* label = qobject_cast<QLabel*>(l.w)) {
            EXPECT_EQ(label->text(), l.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(l.w)) {
            EXPECT_EQ(button->text(), l.text);
        }
    }
    // "Номер " is six characters, so mid(6) leaves the last three, compared as Latin text to catch
    // look-alike Cyrillic letters.
    EXPECT_EQ(d.Label2->text().mid(6), QLatin1String("COM"));   // Latin letters

    // The focus goes to Ok once.
    EXPECT_TRUE(d.Timer1.enabled());
    EXPECT_EQ(d.Timer1.interval(), 10);
    // Focus only lands in an active window, so the dialog is activated before the timer fires;
    // firing then moves focus to Ok and stops the timer.
    QApplication::setActiveWindow(&d);
    d.Timer1.fire();
    EXPECT_TRUE(d.Ok->hasFocus());
    EXPECT_FALSE(d.Timer1.enabled());
}

TEST_F(ConfigProjectTest, ListChoicesWaitForOkAndCancelDropsThem)
{
    Config_Project& d = open();
    d.Combo1->setFocus();
    QTest::keyClick(d.Combo1, Qt::Key_Home);   // the user picks "СOM1" ...
    QTest::keyClick(d.Combo1, Qt::Key_Down);
    QTest::keyClick(d.Combo1, Qt::Key_Down);   // ... then "СOM3"
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("\u0421OM3"));
    EXPECT_FALSE(tcpFieldsEnabled(d));
    // The pending choice lives in working(): list index 2 became Num_COM 3, while the shared
    // settings still hold 9 until Ok.
    ASSERT_NE(d.working(), nullptr);
    EXPECT_EQ(d.working()->values().Num_COM, 3);
    EXPECT_EQ(state->link.settings.Num_COM, 9);

    // Cancel unloads the dialog, so find() fails, and re-enables the main window without copying
    // the pending number.
    d.Cancel->click();
    EXPECT_EQ(state->link.settings.Num_COM, 9);
    EXPECT_EQ(state->link.settings.Num_Net, 3);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(program.windows->configProject.find());

    // The close box does the same.
    Config_Project& again = open();
    // Combo2_Click is the handler the list calls; index 6 stands for network number 7, as the
    // Enter case below shows.
    again.Combo2_Click(6);
    again.close();
    EXPECT_EQ(state->link.settings.Num_Net, 3);
    EXPECT_TRUE(main->isEnabled());

    // Escape cancels; Enter on a closed list presses Ok.
    Config_Project& escaped = open();
    escaped.Combo2_Click(6);
    QTest::keyClick(escaped.Combo2, Qt::Key_Escape);
    EXPECT_EQ(state->link.settings.Num_Net, 3);
    EXPECT_FALSE(program.windows->configProject.find());
    Config_Project& entered = open();
    entered.Combo2_Click(6);
    // With the list closed, Return reaches the default button, so Ok stores 7 and unloads the
    // dialog.
    QTest::keyClick(entered.Combo2, Qt::Key_Return);
    EXPECT_EQ(state->link.settings.Num_Net, 7);
    EXPECT_FALSE(program.windows->configProject.find());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ConfigProjectTest, ValuesWithoutAListEntryAreShownUnselectedAndKept)
{
    // Neither 12 nor 0 has a list entry, so both lists show no selection. Ok must still keep the
    // numbers rather than take a list default.
    state->link.settings.Num_COM = 12;
    state->link.settings.Num_Net = 0;
    Config_Project& d = open();
    EXPECT_EQ(d.Combo1->currentIndex(), -1);
    EXPECT_EQ(d.Combo2->currentIndex(), -1);
    // 12 leaves the TCP fields enabled, while the 0 below disables them.
    EXPECT_TRUE(tcpFieldsEnabled(d));
    d.Ok->click();
    EXPECT_FALSE(program.windows->configProject.find());
    EXPECT_EQ(state->link.settings.Num_COM, 12);
    EXPECT_EQ(state->link.settings.Num_Net, 0);
    EXPECT_TRUE(messages.messages.empty());

    state->link.settings.Num_COM = 0;
    Config_Project& zero = open();
    EXPECT_EQ(zero.Combo1->currentIndex(), -1);
    EXPECT_FALSE(tcpFieldsEnabled(zero));
    zero.Cancel->click();
    EXPECT_EQ(state->link.settings.Num_COM, 0);
}

TEST_F(ConfigProjectTest, WithoutANetlistOkStaysDisabled)
{
    // Without a netlist name Ok is disabled, and calling Ok_Click directly must still leave the
    // dialog loaded.
    state->run.Name_Schema = QStringLiteral("Пусто");
    Config_Project& d = open();
    EXPECT_EQ(d.Name_Schema_text->text(), "Пусто");
    EXPECT_FALSE(d.Ok->isEnabled());
    d.Ok_Click();
    EXPECT_TRUE(program.windows->configProject.find());
    // The one-shot timer stops as usual but cannot give focus to the disabled button.
    d.Timer1.fire();
    EXPECT_FALSE(d.Timer1.enabled());
    EXPECT_FALSE(d.Ok->hasFocus());
}

TEST_F(ConfigProjectTest, OkRetitlesTheMainWindowAndDrawsTheMapOverTheScreens)
{
    // Num_COM 2 picks a serial port, so the TCP client must stay unconnected after Ok. The old
    // print at (400, 400) must not survive the redraw.
    state->link.settings.Num_COM = 2;
    state->blocks.Block_Type(1) = PID;
    main->SCADA_SSTab->show();
    main->surface().print(400, 400, QStringLiteral("old"));
    Config_Project& d = open();
    // Index 7 gives network number 8.
    d.Combo2_Click(7);
    d.Ok->click();

    EXPECT_EQ(main->windowTitle(), "SCADA Z7 - /srv/plant/plant.net");
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(program.windows->configProject.find());
    EXPECT_EQ(state->link.settings.Num_Net, 8);
    EXPECT_EQ(state->project.Project_Name, "Котельня");
    EXPECT_FALSE(main->SCADA_SSTab->isHidden());   // stays in front of the map
    EXPECT_FALSE(main->Block_IMAGE(9).isHidden());
    // 99 printed items starting with "SCADA" show that Ok cleared the surface before drawing the
    // map.
    EXPECT_EQ(main->surface().printed().size(), 99u);
    EXPECT_EQ(main->surface().printed().front().text, "SCADA");
    EXPECT_EQ(state->link.tcpClient.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(ConfigProjectTest, OkOnTheTcpLinkTakesHostAndPortAndConnects)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, which is read back with serverPort().
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    Config_Project& d = open();
    // 70000 is past the 16-bit port range, so Ok reports badPortMessage once and keeps the dialog,
    // the disabled main window and the old port.
    d.Port->setText(QStringLiteral("70000"));
    d.Ok->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, ConfigProjectState::badPortMessage());
    EXPECT_TRUE(program.windows->configProject.find());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(state->link.settings.TCP_Port, 50502);

    d.Port->setText(QString::number(server.serverPort()));
    d.Ok->click();
    EXPECT_FALSE(program.windows->configProject.find());
    EXPECT_EQ(state->link.settings.TCP_Port, server.serverPort());
    EXPECT_EQ(state->link.settings.TCP_Host, "127.0.0.1");
    // The connection is made asynchronously, so the test waits up to 5000 ms for the server to see
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
}
