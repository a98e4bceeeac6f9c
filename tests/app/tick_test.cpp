#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/windows.h"
#include "emulator/ui/input_output_block.h"
#include "model/catalogue.h"
#include "platform/control_host/control_host.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tolmar;

namespace {

// Notes what the main window looks like at the moment a message arrives, and lets the
// test act then (as a tick firing while the box is on the screen would).
class ProbeSink : public RecordingReporter {
public:
    std::vector<QString> texts;
    std::function<void()> onMessage;

protected:
    void message(const QString& text, MsgIcon icon, const QString& title) override
    {
        RecordingReporter::message(text, icon, title);
        texts.push_back(text);
        if (onMessage)
            onMessage();
    }
};

// The main window's commands over a tick whose refresh is a probe: it notes what the scan
// and the plant step left, and lets the test act there.
class TickTest : public ::testing::Test {
protected:
    TickTest()
    {
        // Two SYS blocks, then block 3, an A_I module whose channel 0 reads 0..100 as
        // 0..100 %: the scan writes the percentage of the value it sees.
        place(1, SYS, 0);
        place(2, SYS, 1);
        place(3, A_I, 200);
        state->blocks.Block_Value(209) = 100;
        // Plant row 1: while output 1 of block 0 (cell 9) is on, block 3's channel 0 rises by 5.
        PlantTables& p = state->plant;
        p.SIM_Table(1, 4) = 1;     // up output
        p.SIM_Table(1, 7) = 5;     // step
        p.SIM_Table(1, 10) = 100;  // maximum
        p.SIM_Table(1, 11) = 3;    // A_I block
        p.SIM_Table(1, 12) = 1;    // A_I input: cell 33
        state->blocks.Block_Value(9) = 250;
    }
    ~TickTest() override
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void place(int b, int type, int base)
    {
        state->blocks.Block_Type(b) = static_cast<int16_t>(type);
        state->blocks.Block_Base(b) = static_cast<int16_t>(base);
    }
    float target() const { return state->blocks.Block_Value(233); }
    float scanned() const { return state->blocks.Block_Value(229); }
    bool startShown() const { return w.Toolbar1->buttonVisible(11) && !w.Toolbar1->buttonVisible(12); }
    void refresh()
    {
        log.push_back(QStringLiteral("scanned %1, refresh sees %2").arg(scanned()).arg(target()));
        if (onRefresh)
            onRefresh();
    }

    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    ProbeSink reporter;
    WindowRegistry windows;
    ControlHost controls;
    Config_SCADA w{*state, reporter, controls};
    WindowCatalogue catalogue{windows, WindowServices{*state, reporter, w}};
    MainCommands commands{w, catalogue, CommandParts{{}, {}, [this] { refresh(); }}, reporter};
    QStringList log;   // one line a refresh
    std::function<void()> onRefresh;
};

} // namespace

TEST_F(TickTest, EachTickScansThenStepsThePlantThenRefreshes)
{
    commands.Toolbar1_ButtonClick(11);
    w.MICRO_START.fire();
    w.MICRO_START.fire();
    // The scan saw the value before the plant step; the refresh after it.
    EXPECT_EQ(log, (QStringList{"scanned 0, refresh sees 5", "scanned 5, refresh sees 10"}));
    // The first scan took the start pulse.
    EXPECT_EQ(state->run.SYS_Start, 0);
}

TEST_F(TickTest, StartAndStopSwitchOnlyTheTimerAndTheirButtons)
{
    EXPECT_FALSE(w.MICRO_START.enabled());
    EXPECT_TRUE(startShown());

    w.Toolbar1->click(11);
    EXPECT_TRUE(w.MICRO_START.enabled());
    EXPECT_FALSE(w.Toolbar1->buttonVisible(11));
    EXPECT_TRUE(w.Toolbar1->buttonVisible(12));
    w.MICRO_START.fire();

    const float before = target();
    w.Toolbar1->click(12);
    EXPECT_FALSE(w.MICRO_START.enabled());
    EXPECT_TRUE(startShown());
    w.MICRO_START.fire();   // a tick that was already due does nothing once stopped
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(target(), before);

    w.Toolbar1->click(11);
    w.MICRO_START.fire();
    EXPECT_EQ(target(), before + 5);   // goes on from where it stopped
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(TickTest, StepProgramErrorStopStopsFirstThenTells)
{
    // Block 2 is a step program whose step 4 fetches an input that does not exist;
    // block 4 comes after it in the scan.
    place(2, ALG, 10);
    state->blocks.Block_Text_Base(2) = 0;
    const std::vector<std::vector<int>> records = {
        {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0},
        {0, 0, 2 * 8, 40, 0, 0, 22, 0, 22, 0, 4},   // operand B: input 40
        {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 5},
    };
    for (std::size_t r = 0; r < records.size(); ++r)
        for (std::size_t k = 0; k < records[r].size(); ++k)
            state->blocks.Block_Text(static_cast<long long>(r * 11 + k)) = QString::number(records[r][k]);
    place(4, SYS, 5);
    float& rewritten = state->blocks.Block_Value(5);   // 0 once block 4 is computed
    rewritten = 7;

    bool timerOnAtMessage = true;
    bool startShownAtMessage = false;
    float rewrittenAtMessage = -1;
    reporter.onMessage = [&] {
        timerOnAtMessage = w.MICRO_START.enabled();
        startShownAtMessage = startShown();
        rewrittenAtMessage = rewritten;
        rewritten = 7;
        w.MICRO_START.fire();   // a tick while the box is shown
    };

    commands.Toolbar1_ButtonClick(11);
    w.MICRO_START.fire();

    ASSERT_EQ(reporter.texts.size(), 1u);
    EXPECT_EQ(reporter.texts[0], QStringLiteral("СТОП програми!!!. Помилка крок \u04105"));
    EXPECT_FALSE(timerOnAtMessage);
    EXPECT_TRUE(startShownAtMessage);
    EXPECT_EQ(rewrittenAtMessage, 0.0f);              // the scan ran to its end ...
    EXPECT_EQ(log, QStringList{"scanned 0, refresh sees 5"});   // ... and so did the tick
    EXPECT_EQ(rewritten, 7.0f);                       // the tick meanwhile scanned nothing

    w.MICRO_START.fire();
    EXPECT_EQ(rewritten, 7.0f);   // no tick until START
    commands.Toolbar1_ButtonClick(11);
    state->blocks.Block_Type(2) = 0;
    w.MICRO_START.fire();
    EXPECT_EQ(rewritten, 0.0f);
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(reporter.texts.size(), 1u);
}

TEST_F(TickTest, AFaultInAStepStopsTheSimulationWithItsMessage)
{
    struct Case {
        const char* name;
        float value;        // channel 0 of block 3 before the tick
        bool refreshFaults;
        QString message;
        QStringList log;
    };
    // A value whose percentage no single-precision number holds faults the scan.
    const Case cases[] = {
        {"scan", 3e38f, false, QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №3 (A_I)"), {}},
        {"refresh", 0, true, QStringLiteral("СТОП програми!!!. Помилка оновлення екрана"),
         {"scanned 0, refresh sees 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        reporter.texts.clear();
        state->blocks.Block_Value(233) = c.value;
        onRefresh = [&] {
            if (c.refreshFaults)
                throw Fault(Fault::Kind::Index, "index");
        };
        bool timerOnAtMessage = true;
        reporter.onMessage = [&] { timerOnAtMessage = w.MICRO_START.enabled(); };
        w.Toolbar1->click(11);
        w.MICRO_START.fire();
        EXPECT_EQ(reporter.texts, std::vector<QString>{c.message});
        EXPECT_FALSE(timerOnAtMessage);
        EXPECT_TRUE(startShown());
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(TickTest, NoTickRunsInsideAnotherOrWhileAProjectOpens)
{
    w.Toolbar1->click(11);
    onRefresh = [this] { w.MICRO_START.fire(); };
    w.MICRO_START.fire();
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(target(), 5.0f);

    onRefresh = {};
    state->run.Loading_Project = true;
    w.MICRO_START.fire();
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(w.MICRO_START.enabled());   // idling, not stopped
    state->run.Loading_Project = false;
    w.MICRO_START.fire();
    EXPECT_EQ(log.size(), 2);
}

// The block inspector, while it shows a block, follows that block through every scan; once
// it is closed the ticks go on without it.
TEST_F(TickTest, TheShownInspectorFollowsItsBlockEveryScan)
{
    w.show();
    commands.Block_IMAGE_Click(3 + 8);
    Input_Output_Block* inspector = catalogue.inspector.find();
    ASSERT_NE(inspector, nullptr);
    ASSERT_TRUE(inspector->isVisible());
    QStringList shown;
    for (int tick = 0; tick < 3; ++tick) {
        state->blocks.Block_Value(233) = static_cast<float>(10 * tick);   // the channel the scan reads
        commands.Toolbar1_ButtonClick(11);
        w.MICRO_START.fire();
        QStringList outputs;
        for (const InspectorRow& row : inspector->inspector().view().rows)
            if (row.outputVisible)
                outputs << row.outputData;
        shown << outputs.join(QLatin1Char(' '));
    }
    // Each tick shows what its scan computed from the channel's value, never an older one.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_TRUE(shown[2].contains(QStringLiteral("20"))) << shown[2].toStdString();

    inspector->close();
    ASSERT_EQ(catalogue.inspector.find(), nullptr);
    w.MICRO_START.fire();
    EXPECT_EQ(log.size(), 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.MICRO_START.fire();
    EXPECT_EQ(log.size(), 5);
}
