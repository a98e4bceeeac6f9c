#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "app/mimic_refresh.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/jurnal_sheet.h"
#include "mimic/ui/mimic_elements.h"
#include "mimic/ui/set_point_window.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/reporter.h"
#include "platform/tab_control.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "project/ui/open_project.h"
#include "mimic/ui/screen_elements.h"
#include "report/report_window.h"
#include "tests/support/com_variable.h"
#include "tests/support/demo_trend_page.h"
#include "tests/support/fake_controller.h"
#include "trends/grafik_sheet.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace tolmar;

namespace {

const QString kDemo = QStringLiteral(TOLMAR_SAMPLES "/demo");

// Block 1 is the field input (temperature, bunker level), 3 the set-points, 8 the panel,
// 11 the damper keys, 13 the recorder's step program.
constexpr int kInputs = 1, kSetPoints = 3, kPanel = 8, kDamper = 11, kRecorderBlock = 13;

// The registry must be known before the main window makes its display-control patterns.
struct ControlsRegistry {
    ControlsRegistry() { qputenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY); }
    ~ControlsRegistry() { qunsetenv("TOLMAR_CONTROLS"); }
};

// The program as it starts, on the demo project.
class DemoTest : public ::testing::Test, private ControlsRegistry {
protected:
    ~DemoTest() override
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(savedDir);
    }

    void openProject()
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(kDemo + "/demo.prt");
        w->menus().item("mnuLoad").trigger();
    }
    void loadPlant()
    {
        w->menus().item("mnu_SIMULIATOR").trigger();
        auto& sim = program.windows->simulator.get();
        OpenFileScript& files = reporter.newFileScript();
        files.answer(kDemo + "/demo.obs");
        sim.menus().item("mnuLoad").trigger();
        program.windows->simulator.unload();
    }
    // Runs n ticks; after each, every value box of the shown screen must show its whole text.
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k) {
            w->MICRO_START.fire();
            const int s = state->run.Cur_Screen;
            const ScreenElements& elements = program.elements->elements();
            for (int j = 0; j <= 32; ++j) {
                auto* label = state->screens.Parametr_Exist(s, j) == 1
                                  ? qobject_cast<QLabel*>(elements.control({ElementKind::ValueLabel, s, j}))
                                  : nullptr;
                if (!label)
                    continue;
                shown[{s, j}].insert(label->text());
                if (label->sizeHint().width() > label->width())
                    clipped.insert(label->text());
            }
        }
    }
    // Value boxes whose text changed during the ticks so far.
    int changedBoxes() const
    {
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const auto& e) { return e.second.size() > 1; }));
    }
    // A key of the shown screen's operator controls held with the mouse; the repeat runs
    // while its timer is on, as the clock would run it.
    void repeats(int n)
    {
        for (int k = 0; k < n; ++k)
            if (w->Timer_Key_Pause.enabled())
                w->Timer_Key_Pause.fire();
    }
    float cell(int block, int n) { return state->blocks.cell(block, n); }

    // Captions of the value labels of the shown screen.
    QStringList shownValueCaptions()
    {
        QStringList out;
        const int s = state->run.Cur_Screen;
        const ScreenElements& elements = program.elements->elements();
        for (int j = 0; j <= 32; ++j)
            if (state->screens.Parametr_Exist(s, j) == 1)
                if (auto* label = qobject_cast<QLabel*>(elements.control({ElementKind::ValueLabel, s, j})))
                    out << label->text();
        return out;
    }
    // The control a mouse click at `at` on screen s reaches.
    QWidget* under(int s, QPoint at)
    {
        QWidget* c = w->SCADA_Picture(s).childAt(at);
        EXPECT_NE(c, nullptr) << at.x() << "," << at.y();
        return c;
    }
    void press(int s, QPoint at)
    {
        QWidget* c = under(s, at);
        QTest::mousePress(c, Qt::LeftButton);
        QTest::mouseRelease(c, Qt::LeftButton);
    }

    std::map<std::pair<int, int>, QSet<QString>> shown;
    QSet<QString> clipped;
    QString savedDir = QDir::currentPath();
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
};

} // namespace

TEST_F(DemoTest, OpensQuietlyStartsAndTheTemperatureSettles)
{
    RecordingReporter& messages = reporter.cleared();
    openProject();
    EXPECT_TRUE(messages.messages.empty());
    openProject();   // again over its own block memory
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(w->windowTitle().startsWith("Tolmar - "));
    EXPECT_TRUE(w->windowTitle().endsWith("demo.net"));
    // Both screens have their picture and caption; the display controls loaded.
    for (int s : {0, 1})
        EXPECT_FALSE(w->SCADA_Picture(s).picture().isNull()) << s;
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(0), QStringLiteral("Сушарка"));
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(1), QStringLiteral("Бункер"));
    EXPECT_TRUE(program.elements->elements().contains({ElementKind::Signal, 0, 4}));

    loadPlant();
    EXPECT_EQ(state->plant.SIM_Row_Name(1), QStringLiteral("Температура нагрівача"));

    const float range = 100.0f;
    auto temperature = [&] { return cell(kInputs, 33); };
    const float setPoint = cell(kSetPoints, 1);
    EXPECT_GE(setPoint - temperature(), 0.2f * range);

    program.commands->Toolbar1_ButtonClick(11);
    ticks(600);
    EXPECT_NEAR(temperature(), setPoint, 0.02f * range);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_GE(changedBoxes(), 2);
    EXPECT_TRUE(clipped.isEmpty()) << QStringList(clipped.values()).join(' ').toStdString();

    w->show();
    const QImage shot = w->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height() && colours.size() <= 16; ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 16);
}

// The README's road with the mouse: set-point through the go-to label, the fan keys, the
// menu buttons, the emergency-stop lamp.
TEST_F(DemoTest, TheReadmeRoadWorksWithTheMouse)
{
    RecordingReporter& messages = reporter.cleared();
    openProject();
    loadPlant();
    w->show();
    program.commands->Toolbar1_ButtonClick(11);
    ticks(300);

    // The set-point's value label lies under its go-to label: the click opens the dialog
    // with the value shown.
    QTest::mouseClick(under(0, QPoint(660, 115)), Qt::LeftButton);
    auto* d = qobject_cast<Set_SP_US1*>(program.windows->setPoint.find());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text_SP_US1->text(), QStringLiteral("60"));
    d->Text_SP_US1->setText(QStringLiteral("70"));
    QTest::mouseClick(d->Command2, Qt::LeftButton);
    EXPECT_EQ(cell(kSetPoints, 1), 70.0f);
    ticks(300);
    EXPECT_NEAR(cell(kInputs, 33), 70.0f, 2.0f);

    // Fan: the tumbler puts it in hand, the stop key stops it and the heat goes with it.
    const QPoint tumbler(460, 368), start(544, 368), stop(624, 368);
    press(0, tumbler);
    ticks(1);
    EXPECT_EQ(cell(kPanel, 3), 0.0f) << "hand";
    press(0, stop);
    ticks(50);
    EXPECT_EQ(cell(kPanel, 2), 0.0f) << "fan stopped";
    EXPECT_LT(cell(kInputs, 33), 65.0f);
    press(0, start);
    ticks(1);
    EXPECT_EQ(cell(kPanel, 2), 1.0f) << "fan running";

    // Menu buttons switch between the two screens; the bunker level moves on screen 1.
    QTest::mouseClick(under(0, QPoint(700, 452)), Qt::LeftButton);
    EXPECT_EQ(state->run.Cur_Screen, 1);
    ticks(1);
    const QStringList level = shownValueCaptions();
    ticks(40);
    EXPECT_NE(shownValueCaptions(), level);
    QTest::mouseClick(under(1, QPoint(700, 452)), Qt::LeftButton);
    EXPECT_EQ(state->run.Cur_Screen, 0);

    // The emergency-stop lamp toggles its input, which stops the fan and the conveyor.
    QTest::mouseClick(under(0, QPoint(660, 280)), Qt::LeftButton);
    ticks(1);
    EXPECT_EQ(cell(kPanel, 2), 0.0f);
    EXPECT_EQ(cell(kPanel, 4), 0.0f);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(clipped.isEmpty()) << QStringList(clipped.values()).join(' ').toStdString();
}

// The damper key on the bunker screen, held with the mouse: steps of 1, from the eleventh
// on steps of 10; a tab change ends the hold and the value stops.
TEST_F(DemoTest, TheDamperKeyStepsAndATabChangeReleasesIt)
{
    RecordingReporter& messages = reporter.cleared();
    openProject();
    w->show();
    program.commands->Toolbar1_ButtonClick(11);
    QTest::mouseClick(under(0, QPoint(700, 452)), Qt::LeftButton);
    ASSERT_EQ(state->run.Cur_Screen, 1);

    auto opening = [&] { return cell(kDamper, 3); };
    QWidget* key = under(1, QPoint(728, 368));
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(opening(), 1.0f);
    EXPECT_EQ(cell(kDamper, 2), 1.0f) << "held";
    repeats(11);
    EXPECT_EQ(opening(), 30.0f); // ten steps of 1, then two of 10
    ticks(1);
    EXPECT_TRUE((shown[{1, 6}].contains(QStringLiteral("30"))));

    QTest::mouseClick(w->SCADA_SSTab->tabButton(0), Qt::LeftButton);
    EXPECT_EQ(state->run.Cur_Screen, 0);
    EXPECT_FALSE(w->Timer_Key_Pause.enabled());
    EXPECT_EQ(cell(kDamper, 2), 0.0f) << "released";
    repeats(5);
    EXPECT_EQ(opening(), 30.0f);
    QTest::mouseRelease(key, Qt::LeftButton); // the button comes up later, elsewhere
    EXPECT_EQ(opening(), 30.0f);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoTest, GeneratorWritesTheCommittedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess gen;
    gen.start(QStringLiteral(TOLMAR_GEN_DEMO), {dir.path()});
    ASSERT_TRUE(gen.waitForFinished(30000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const char* name : {"demo.prt", "demo.net", "demo.obs", "demo.grf", "demo.jur"}) {
        SCOPED_TRACE(name);
        QFile made(dir.filePath(QString::fromLatin1(name)));
        QFile committed(kDemo + "/" + QString::fromLatin1(name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(made.readAll() == committed.readAll());
    }
}

// One main window throughout: opening the project, the settings dialog with Ok and the
// block inspector show their own windows beside it and never a second main window.
TEST_F(DemoTest, OneMainWindowThroughProjectSettingsAndInspector)
{
    RecordingReporter& messages = reporter.cleared();
    auto shownWindows = [] {
        QStringList out;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                out << t->objectName();
        out.sort();
        return out;
    };
    const QStringList main{QStringLiteral("Config_SCADA")};
    w->show();
    EXPECT_EQ(shownWindows(), main);
    openProject();
    EXPECT_EQ(shownWindows(), main);

    w->menus().item("mnuNastrojki").trigger();
    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("Config_Project"), QStringLiteral("Config_SCADA")}));
    QTest::mouseClick(program.windows->configProject.get().Ok, Qt::LeftButton);
    EXPECT_EQ(shownWindows(), main);
    EXPECT_TRUE(w->isEnabled());

    program.commands->Toolbar1_ButtonClick(11);
    ticks(3);
    program.commands->Block_IMAGE_Click(8 + 4); // the regulator
    EXPECT_EQ(shownWindows(), (QStringList{QStringLiteral("Config_SCADA"), QStringLiteral("Input_Output_Block")}));
    ticks(3);
    QTest::mouseClick(program.windows->inspector.get().Cancel_IO, Qt::LeftButton);
    ticks(1);
    EXPECT_EQ(shownWindows(), main);
    openProject(); // again, over the loaded one
    EXPECT_EQ(shownWindows(), main);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoTest, AnOnTextSignalRequestsTheReportWhenItIsTheChosenItem)
{
    openProject();
    const int s = state->run.Cur_Screen;
    constexpr int kItem = 5;
    ScreenTables& t = state->screens;
    t.Text_Signal_Exist(s, kItem) = 1;
    t.Text_Signal_Block(s, kItem) = kInputs;
    t.Text_Signal_Out(s, kItem) = 1;
    t.Text_Signal_Y(s, kItem) = 40;
    t.Text_Signal_FontSize(s, kItem) = 12;
    t.Text_Signal_OFF(s, kItem) = QStringLiteral("Стоп");
    t.Text_Signal_ON(s, kItem) = QStringLiteral("Робота");
    float& out = state->blocks.cell(kInputs, state->catalogue.Type_OUT_Cell(1, A_I));

    const struct {
        int16_t signal;
        float value;
        uint8_t want;
    } cases[] = {{5, 1.0f, 1}, {5, 0.0f, 0}, {4, 1.0f, 0}, {-1, 1.0f, 0}};
    for (const auto& c : cases) {
        state->project.REPORT_Signal = c.signal;
        state->project.REPORT_Request = 0;
        out = c.value;
        program.refresh->SCADA_WIEW();
        EXPECT_EQ(state->project.REPORT_Request, c.want) << c.signal << " " << c.value;
    }
    // Once requested, an OFF text does not clear it.
    state->project.REPORT_Signal = 5;
    out = 1.0f;
    program.refresh->SCADA_WIEW();
    out = 0.0f;
    program.refresh->SCADA_WIEW();
    EXPECT_EQ(state->project.REPORT_Request, 1);
}

TEST_F(DemoTest, TheReportMenuOpensTheReportWindowAndItsSignalDialog)
{
    RecordingReporter& messages = reporter.cleared();
    QTemporaryDir dir;
    const test::ComVariable com1(1, dir.filePath("no-device")); // the demo's port: no device
    openProject();
    state->project.REPORT_Signal = 2;
    w->menus().item("mnuReportEXCEL").trigger();
    EXPECT_FALSE(w->isEnabled());
    auto& report = program.windows->report.get();
    EXPECT_TRUE(report.isVisible());
    report.menus().item("mnuName").trigger();
    auto& dialog = program.windows->signalName.get();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(report.isEnabled());
    dialog.Combo1->setCurrentIndex(6);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    EXPECT_EQ(state->project.REPORT_Signal, 6);
    EXPECT_TRUE(report.isEnabled());
    report.close();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(program.windows->report.find(), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

// The trend window's first use after opening a project: loaded hidden by the opening, its
// page and group frames usable; the shipped trend page draws from "&Відкрити графік".
TEST_F(DemoTest, TrendWindowAfterOpeningAndTheShippedTrendPage)
{
    RecordingReporter& messages = reporter.cleared();
    w->show();
    openProject();
    auto* trend = program.windows->trend.find();
    ASSERT_NE(trend, nullptr);
    EXPECT_FALSE(trend->isVisible());
    EXPECT_TRUE(trend->Frame1->isEnabled());
    EXPECT_TRUE(trend->Frame2->isEnabled());
    w->Toolbar1->click(6);
    EXPECT_TRUE(trend->isVisible());
    EXPECT_TRUE(trend->Image4->isEnabled() && trend->Image4->isVisibleTo(trend));
    EXPECT_TRUE(w->isEnabled());
    program.windows->trend.unload();

    OpenFileScript& files = reporter.newFileScript();
    files.answer(kDemo + "/demo.grf");
    w->menus().item("mnuGRAFIK").trigger();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(w->isEnabled());
    auto& shown = program.windows->trend.get();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(state->trends.GRAFIK_Count, 480);
    EXPECT_EQ(state->trends.GRAFIK_Page, 3);
    QStringList texts;
    for (const auto& p : shown.surface().printed())
        texts << p.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Сушарка")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Вихід регулятора")));
    EXPECT_TRUE(texts.contains(QStringLiteral("09:05:07")));
    EXPECT_TRUE(shown.Frame1->isEnabled());
    shown.close();
    EXPECT_TRUE(w->isEnabled());
}

// README step 9: a copy of the demo whose link is TCP to the test controller. The page
// fetched for the toolbar's trend button draws each pen across the chart by the ranges of
// the demo's trend block, like the saved page, never flat on the zero line.
TEST_F(DemoTest, AFetchedPageDrawsItsPensByTheTrendBlockRanges)
{
    RecordingReporter& messages = reporter.cleared();
    test::FakeController controller;
    test::serveTrendImage(controller, test::demoTrendImage(8, 17));
    ASSERT_TRUE(controller.listenTcp());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : QDir(kDemo).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(kDemo + "/" + name, dir.filePath(name))) << name.toStdString();
    {
        QFile prt(dir.filePath(QStringLiteral("demo.prt")));
        ASSERT_TRUE(prt.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = prt.readAll().split('\n');
        prt.close();
        lines[2] = "9\r";
        lines[4] = QByteArray::number(controller.tcpPort()) + "\r";
        ASSERT_TRUE(prt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        prt.write(lines.join('\n'));
    }
    w->show();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(dir.filePath(QStringLiteral("demo.prt")));
        w->menus().item("mnuLoad").trigger();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->link.tcpClient.isConnected(); }, 5000));

    w->Toolbar1->click(6);
    auto& trend = program.windows->trend.get();
    for (int tick = 0; trend.download().running() && tick < 200; ++tick) {
        if (trend.download().phase() == 0) {
            trend.Timer_Opros_GRAFIK.setEnabled(false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return state->link.bytesWaiting() >= 251; }, 2000));
            trend.Timer_Opros_GRAFIK.setEnabled(true);
        }
        trend.Timer_Opros_GRAFIK.fire();
    }
    ASSERT_FALSE(trend.download().running());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(state->trends.GRAFIK_Count, 480);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(state->trends.GRAFIK_Min(p), 0.0f) << p;
        EXPECT_EQ(state->trends.GRAFIK_Max(p), 100.0f) << p;
    }

    // The pens are the one-pixel steps of the plot, one colour each.
    std::map<QRgb, std::vector<int>> penY;
    for (const DrawSurface::DrawnShape& d : trend.surface().shapes())
        if (d.kind == DrawSurface::DrawnShape::Kind::Line && d.to.x() == d.from.x() + 1 && d.from.x() >= 151)
            penY[d.color.rgb()].push_back(d.to.y());
    ASSERT_EQ(penY.size(), 4u);
    const int zero = state->trends.GRAFIK_Zero_Y;
    for (const auto& [colour, ys] : penY) {
        SCOPED_TRACE(QColor(colour).name().toStdString());
        EXPECT_GE(ys.size(), 470u);
        EXPECT_TRUE(std::all_of(ys.begin(), ys.end(), [zero](int y) { return y < zero; }));
    }
}

// The demo's journal page lists its events by the names of the demo's journal block; the
// recorder block records the I/O of the scans while the fan runs and stops with it.
TEST_F(DemoTest, TheJournalNamesItsEventsAndTheScansRecordWhileTheFanRuns)
{
    RecordingReporter& messages = reporter.cleared();
    openProject();
    loadPlant();
    w->show();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(kDemo + "/demo.jur");
        w->menus().item("mnuJurnalOpen").trigger();
    }
    auto& journal = program.windows->journal.get();
    ASSERT_TRUE(journal.isVisible());
    const JournalView& page = journal.shownPage();
    EXPECT_EQ(page.label, QStringLiteral("1"));
    EXPECT_EQ(std::count_if(page.rows.begin(), page.rows.end(), [](const auto& r) { return r.valid; }), 12);
    EXPECT_EQ(page.rows[0].date, QStringLiteral("05/03/24"));
    EXPECT_EQ(page.rows[0].time, QStringLiteral("10:12:40"));
    EXPECT_EQ(page.alarms, QStringList{QStringLiteral("Сушарка працює")});
    struct Case {
        int row;
        QStringList alarms;
    };
    const Case cases[] = {
        {2, {QStringLiteral("Високий рівень"), QStringLiteral("Сушарка працює")}},
        {4, {QStringLiteral("Перегрів"), QStringLiteral("Сушарка працює")}},
        {8, {QStringLiteral("Аварійна зупинка")}},
        {9, {}},
    };
    for (const Case& c : cases) {
        journal.MSFlexGrid1_MouseDown(Qt::LeftButton, c.row);
        QStringList shown;
        for (int r = 1; r <= 32 && !journal.MSFlexGrid1->text(r, 3).isEmpty(); ++r)
            shown << journal.MSFlexGrid1->text(r, 3);
        EXPECT_EQ(shown, c.alarms) << c.row;
    }
    journal.close();
    EXPECT_TRUE(w->isEnabled());

    // The fan starts in automatic: the recorder switches the recording on.
    const ScanState& scan = state->scan;
    program.commands->Toolbar1_ButtonClick(11);
    ticks(50);
    EXPECT_EQ(scan.IO_Record_On, 1);
    EXPECT_GE(scan.IO_Record_Count, 48);
    constexpr int kTemperature = 45, kFanRelay = 31;
    EXPECT_GT(scan.IO_Record(kTemperature, 40), 0.0f);
    EXPECT_EQ(scan.IO_Record(kFanRelay, 40), 1.0f);
    EXPECT_EQ(cell(kRecorderBlock, 129), 1.0f) << "the drying event";

    // The emergency stop stops the fan and, with it, the recording.
    QTest::mouseClick(under(0, QPoint(660, 280)), Qt::LeftButton);
    ticks(2);
    EXPECT_EQ(cell(kPanel, 2), 0.0f);
    EXPECT_EQ(scan.IO_Record_On, 0);
    EXPECT_EQ(scan.IO_Record_Count, 0);
    EXPECT_EQ(cell(kRecorderBlock, 129), 0.0f);
    EXPECT_EQ(scan.IO_Record(kFanRelay, 40), 1.0f) << "what was recorded stays";
    EXPECT_TRUE(messages.messages.empty());
}
