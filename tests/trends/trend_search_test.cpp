/*
 * Drives TrendSearch through a fake dialog (DialogLog), a scripted link (ScriptedExchange) and a
 * recording reporter. ok stores the chosen positions and starts a 600 ms timer in state 1. The
 * first tick sends one date frame, moves to state 2 and slows the timer to 1000 ms. The next tick
 * stops the timer, starts the trend window's download, re-enables that window and closes the
 * dialog. The state lives in GRAFIK_Find_State(0) of the shared tables, so tests also set it from
 * outside to stand for the trend window.
 */
#include "trends/trend_search.h"

#include "platform/reporter.h"
#include "scripted_exchange.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;
using tolmar::test::ScriptedExchange;

namespace {

// Records what the search asks of its dialog instead of driving widgets; with hasTrendWindow
// false, startDownload refuses as if no trend window were left.
class DialogLog : public TrendSearchWindow {
public:
    bool timer = false, trendWindowEnabled = false, closed = false, hasTrendWindow = true;
    int interval = 0, downloads = 0;

    void setTimer(bool on) override { timer = on; }
    void setTimerInterval(int ms) override { interval = ms; }
    void enableTrendWindow() override { trendWindowEnabled = true; }
    bool startDownload() override
    {
        if (hasTrendWindow)
            ++downloads;
        return hasTrendWindow;
    }
    void closeDialog() override { closed = true; }
};

// Members are built in declaration order, so search is made last, after the tables, link, dialog
// and reporter it is given.
struct DateSearchRig {
    std::unique_ptr<TrendTables> t = std::make_unique<TrendTables>();
    ScriptedExchange link;
    DialogLog dialog;
    RecordingReporter messages;
    TrendSearch search{*t, link, dialog, messages};

    // In these tests 0 is idle, 1 waiting to send, and 2 sent and waiting for the hand-over.
    int state() const { return t->GRAFIK_Find_State(0); }
    // Empty when nothing was sent, so callers need no size check first.
    QByteArray lastFrame() const { return link.frames.empty() ? QByteArray() : link.frames.back(); }
};

// The one message a failed send shows.
const QString kPortError = QStringLiteral("Помилка СОМ порту !!!");

} // namespace

// The expected frames are taken as given for each set of positions; the test checks when a frame
// goes out and what follows, not how it is built.
TEST(TrendSearch, OkSendsTheDateThenHandsOverToTheDownload)
{
    struct Case {
        TrendDatePositions positions;
        const char* frame;
    };
    const Case cases[] = {
        {{10, 4, 2, 4}, "014C0A0503172343"},
        {{0, 0, 0, 0}, "014C000101139901"},
        {{23, 30, 11, 31}, "014C171F0C32A3A0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        DateSearchRig r;
        r.search.load();
        r.search.ok(c.positions);
        EXPECT_EQ(r.state(), 1);
        EXPECT_TRUE(r.dialog.timer);
        EXPECT_EQ(r.dialog.interval, 600);
        EXPECT_TRUE(r.link.frames.empty());

        r.search.tick();
        EXPECT_EQ(r.lastFrame().toHex().toUpper(), QByteArray(c.frame));
        EXPECT_EQ(r.state(), 2);
        EXPECT_EQ(r.dialog.interval, 1000);
        // A second "Ok" before the hand-over changes nothing.
        r.search.ok({1, 1, 1, 1});
        EXPECT_EQ(r.t->GRAFIK_Find_Hour, c.positions.hour);
        EXPECT_EQ(r.dialog.interval, 1000);

        r.search.tick();
        EXPECT_EQ(r.link.frames.size(), 1u);
        EXPECT_FALSE(r.dialog.timer);
        EXPECT_EQ(r.dialog.downloads, 1);
        EXPECT_TRUE(r.dialog.trendWindowEnabled);
        EXPECT_TRUE(r.dialog.closed);
        // The download takes the found page while the state is 2; leaving keeps it.
        r.search.leave();
        EXPECT_EQ(r.state(), 2);
        EXPECT_TRUE(r.messages.messages.empty());
    }
}

// A first load returns all zeros and sets GRAFIK_Find_State(1) to 1. ok turns the positions into
// date fields: day and month are one above their position (30 → 31, 11 → 12), and year position 31
// becomes 50.
TEST(TrendSearch, DialogShowsTheLastDateSearched)
{
    DateSearchRig r;
    EXPECT_EQ(r.search.load(), (TrendDatePositions{0, 0, 0, 0}));
    EXPECT_EQ(r.t->GRAFIK_Find_State(1), 1);
    r.search.ok({23, 30, 11, 31});
    EXPECT_EQ(r.t->GRAFIK_Find_Day, 31);
    EXPECT_EQ(r.t->GRAFIK_Find_Month, 12);
    EXPECT_EQ(r.t->GRAFIK_Find_Year, 50);
    r.search.leave();
    EXPECT_EQ(r.search.load(), (TrendDatePositions{23, 30, 11, 31}));

    // A position outside its list (a typed entry) asks for nothing.
    DateSearchRig typed;
    // -1 lies below the hour list, and day position 31 is one past the last accepted day position,
    // 30.
    typed.search.ok({-1, 0, 0, 0});
    typed.search.ok({0, 31, 0, 0});
    EXPECT_EQ(typed.state(), 0);
    EXPECT_FALSE(typed.dialog.timer);
}

// Each scripted result is used by one tick. However the attempt ends, the port error is reported
// once with no icon, the state returns to 0 and the dialog closes without a download.
TEST(TrendSearch, FailedSendSaysSoAndStartsNoDownload)
{
    struct Case {
        const char* what;
        std::vector<SendResult> results;
        size_t frames;
    };
    const Case cases[] = {
        {"failed", {SendResult::Failed}, 0},
        // A link that cannot reconnect withholds the retry too.
        {"withheld twice", {SendResult::Withheld, SendResult::Withheld}, 0},
        {"reconnected, then failed", {SendResult::Withheld, SendResult::Failed}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateSearchRig r;
        // One scripted result per send attempt, used in order.
        r.link.nextResults = c.results;
        r.search.ok({1, 1, 1, 1});
        for (size_t i = 0; i < c.results.size(); ++i)
            r.search.tick();
        ASSERT_EQ(r.messages.messages.size(), 1u);
        EXPECT_EQ(r.messages.messages[0].text, kPortError);
        EXPECT_EQ(r.messages.messages[0].icon, MsgIcon::None);
        EXPECT_EQ(r.link.frames.size(), c.frames);
        EXPECT_FALSE(r.dialog.timer);
        EXPECT_EQ(r.state(), 0);
        EXPECT_EQ(r.dialog.downloads, 0);
        EXPECT_TRUE(r.dialog.trendWindowEnabled);
        EXPECT_TRUE(r.dialog.closed);
    }
}

// A single Withheld result skips the send but keeps state 1 and the 600 ms timer, so the following
// tick sends and the search carries on.
TEST(TrendSearch, ReconnectTickKeepsTheSearchPending)
{
    DateSearchRig r;
    r.link.nextResults = {SendResult::Withheld};
    r.search.ok({10, 4, 2, 4});
    r.search.tick();
    EXPECT_TRUE(r.link.frames.empty());
    EXPECT_EQ(r.state(), 1);
    EXPECT_TRUE(r.dialog.timer);
    EXPECT_EQ(r.dialog.interval, 600);
    r.search.tick();
    EXPECT_EQ(r.link.frames.size(), 1u);
    EXPECT_EQ(r.state(), 2);
    r.search.tick();
    EXPECT_EQ(r.dialog.downloads, 1);
    EXPECT_TRUE(r.messages.messages.empty());
}

// Leaving in state 1, before or after the first tick, clears the state and stops the timer. A
// frame already sent stays counted, and a fresh ok sends again.
TEST(TrendSearch, LeavingBeforeTheHandOverDropsTheSearch)
{
    for (int ticks : {0, 1}) {
        SCOPED_TRACE(ticks);
        DateSearchRig r;
        r.search.ok({5, 5, 5, 5});
        for (int i = 0; i < ticks; ++i)
            r.search.tick();
        r.search.leave();
        EXPECT_EQ(r.state(), 0);
        EXPECT_FALSE(r.dialog.timer);
        EXPECT_TRUE(r.dialog.trendWindowEnabled);
        EXPECT_EQ(r.link.frames.size(), size_t(ticks));
        // The next "Ok" sends afresh.
        r.search.ok({5, 5, 5, 5});
        r.search.tick();
        EXPECT_EQ(r.link.frames.size(), size_t(ticks) + 1);
        EXPECT_EQ(r.dialog.downloads, 0);
    }

    // The trend window went meanwhile: nothing is left waiting for its download.
    DateSearchRig gone;
    // With no trend window startDownload returns false, and the search falls back to state 0.
    gone.dialog.hasTrendWindow = false;
    gone.search.ok({5, 5, 5, 5});
    gone.search.tick();
    gone.search.tick();
    EXPECT_EQ(gone.state(), 0);

    // A page request of the trend window took over: the tick drops the search.
    DateSearchRig taken;
    taken.search.ok({5, 5, 5, 5});
    // Writing 0 stands for the trend window taking the state over; the next tick sees it and stops
    // without sending.
    taken.t->GRAFIK_Find_State(0) = 0;
    taken.search.tick();
    EXPECT_FALSE(taken.dialog.timer);
    EXPECT_TRUE(taken.link.frames.empty());
    EXPECT_FALSE(taken.search.pending());
}
