#include "main_window_rig.h"
#include "model/catalogue.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tolmar;
using tolmar::test::MainWindowRig;

namespace {

// Notes what the main window looks like at the moment a message arrives, and lets the
// test act then (as a tick firing while the box is on the screen would).
class ProbeSink : public RecordingReporter {
public:
    // Forgets the messages and the hook.
    ProbeSink& fresh()
    {
        cleared();
        texts.clear();
        onMessage = nullptr;
        return *this;
    }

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

class TickTest : public ::testing::Test, protected tolmar::test::MainWindowRigOf<ProbeSink> {
protected:
    TickTest()
    {
        // Two SYS blocks; block 3 is absent but its cells are the plant row's A_I target.
        place(1, SYS, 0);
        place(2, SYS, 1);
        state->blocks.Block_Base(3) = 200;
        // Plant row 1: while output 1 of block 0 (cell 9) is on, the target rises by 5.
        PlantTables& p = state->plant;
        p.SIM_Table(1, 4) = 1;     // up output
        p.SIM_Table(1, 7) = 5;     // step
        p.SIM_Table(1, 10) = 100;  // maximum
        p.SIM_Table(1, 11) = 3;    // A_I block
        p.SIM_Table(1, 12) = 1;    // A_I input: cell 33
        state->blocks.Block_Value(9) = 250;
        w->scanContext().inspectorHook = [this](uint8_t b) {
            ++scans;
            log.push_back(QStringLiteral("scan %1 sees %2").arg(b).arg(target()));
            if (onBlock)
                onBlock(b);
        };
        w->SCADA_WIEW = [this] {
            log.push_back(QStringLiteral("refresh sees %1").arg(target()));
            if (onRefresh)
                onRefresh();
        };
    }
    float target() const { return state->blocks.Block_Value(233); }
    bool startShown() const { return w->Toolbar1->buttonVisible(11) && !w->Toolbar1->buttonVisible(12); }

    int scans = 0;
    QStringList log;
    std::function<void(uint8_t)> onBlock;
    std::function<void()> onRefresh;
};

} // namespace

TEST_F(TickTest, EachTickScansThenStepsThePlantThenRefreshes)
{
    w->Toolbar1_ButtonClick(11);
    w->MICRO_START.fire();
    w->MICRO_START.fire();
    EXPECT_EQ(log, (QStringList{"scan 1 sees 0", "scan 2 sees 0", "refresh sees 5", "scan 1 sees 5", "scan 2 sees 5",
                                "refresh sees 10"}));
    // The first scan took the start pulse.
    EXPECT_EQ(state->run.SYS_Start, 0);
}

TEST_F(TickTest, StartAndStopSwitchOnlyTheTimerAndTheirButtons)
{
    RecordingReporter& messages = reporter.cleared();
    EXPECT_FALSE(w->MICRO_START.enabled());
    EXPECT_TRUE(startShown());

    w->Toolbar1->click(11);
    EXPECT_TRUE(w->MICRO_START.enabled());
    EXPECT_FALSE(w->Toolbar1->buttonVisible(11));
    EXPECT_TRUE(w->Toolbar1->buttonVisible(12));
    w->MICRO_START.fire();

    const float before = target();
    w->Toolbar1->click(12);
    EXPECT_FALSE(w->MICRO_START.enabled());
    EXPECT_TRUE(startShown());
    w->MICRO_START.fire();   // a tick that was already due does nothing once stopped
    EXPECT_EQ(scans, 2);
    EXPECT_EQ(target(), before);

    w->Toolbar1->click(11);
    w->MICRO_START.fire();
    EXPECT_EQ(target(), before + 5);   // goes on from where it stopped
    EXPECT_TRUE(messages.messages.empty());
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
    state->blocks.Block_Value(5) = 7;   // rewritten when block 4 is computed

    ProbeSink& sink = reporter.fresh();
    bool timerOnAtMessage = true;
    bool startShownAtMessage = false;
    int scansAtMessage = -1;
    sink.onMessage = [&] {
        timerOnAtMessage = w->MICRO_START.enabled();
        startShownAtMessage = startShown();
        scansAtMessage = scans;
        w->MICRO_START.fire();   // a tick while the box is shown
    };

    w->Toolbar1_ButtonClick(11);
    w->MICRO_START.fire();

    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], QStringLiteral("СТОП програми!!!. Помилка крок \u04105"));
    EXPECT_FALSE(timerOnAtMessage);
    EXPECT_TRUE(startShownAtMessage);
    EXPECT_EQ(scans, scansAtMessage);                  // the tick meanwhile scanned nothing
    EXPECT_EQ(scans, 3);                               // the scan ran to its end ...
    EXPECT_EQ(state->blocks.Block_Value(5), 0.0f);
    EXPECT_EQ(log.last(), "refresh sees 5");           // ... and so did the tick

    w->MICRO_START.fire();
    EXPECT_EQ(scans, 3);   // no tick until START
    w->Toolbar1_ButtonClick(11);
    state->blocks.Block_Type(2) = 0;
    w->MICRO_START.fire();
    EXPECT_EQ(scans, 5);
    EXPECT_EQ(sink.texts.size(), 1u);
}

TEST_F(TickTest, AFaultInAStepStopsTheSimulationWithItsMessage)
{
    struct Case {
        const char* name;
        bool inScan;
        QString message;
        QStringList log;
    };
    const Case cases[] = {
        {"scan", true, QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №1 (SYS)"), {"scan 1 sees 0"}},
        {"refresh", false, QStringLiteral("СТОП програми!!!. Помилка оновлення екрана"),
         {"scan 1 sees 0", "scan 2 sees 0", "refresh sees 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        state->blocks.Block_Value(233) = 0;
        auto fault = [] { throw Fault(Fault::Kind::Index, "index"); };
        onBlock = [&](uint8_t) {
            if (c.inScan)
                fault();
        };
        onRefresh = [&] {
            if (!c.inScan)
                fault();
        };
        ProbeSink& sink = reporter.fresh();
        bool timerOnAtMessage = true;
        sink.onMessage = [&] { timerOnAtMessage = w->MICRO_START.enabled(); };
        w->Toolbar1_ButtonClick(11);
        w->MICRO_START.fire();
        EXPECT_EQ(sink.texts, std::vector<QString>{c.message});
        EXPECT_FALSE(timerOnAtMessage);
        EXPECT_TRUE(startShown());
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(TickTest, NoTickRunsInsideAnotherOrWhileAProjectOpens)
{
    w->Toolbar1_ButtonClick(11);
    onRefresh = [this] { w->MICRO_START.fire(); };
    w->MICRO_START.fire();
    EXPECT_EQ(scans, 2);

    onRefresh = {};
    state->run.Loading_Project = true;
    w->MICRO_START.fire();
    EXPECT_EQ(scans, 2);
    EXPECT_TRUE(w->MICRO_START.enabled());   // idling, not stopped
    state->run.Loading_Project = false;
    w->MICRO_START.fire();
    EXPECT_EQ(scans, 4);
}
