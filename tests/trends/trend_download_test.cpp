/*
 * Checks TrendDownload, which fetches a trend page from a controller packet by packet and reports
 * what happens through a window interface. Each test builds a Rig: trend tables, a
 * ScriptedExchange whose peer callback answers each request frame from a PageImage, a WindowLog
 * that records every window call, and a RecordingReporter. The test then calls start() or
 * request() and drives the download with tick() until running() goes false. One tick sends a
 * packet's frame and the next reads its answer, so a clean 32-packet page takes 64 ticks.
 * Assertions then read the tables, the sent frames and the window log to see how the download
 * ended.
 */
#include "trends/trend_download.h"

#include "link/frame.h"
#include "platform/reporter.h"
#include "platform/paint_recorder.h"
#include "scripted_exchange.h"
#include "trend_page_fixture.h"
#include "trends/trend_navigation.h"
#include "trends/trend_record.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

using namespace tolmar;
using tolmar::test::PageImage;
using tolmar::test::ScriptedExchange;

namespace {

// Stands in for the window. Each override only stores or counts what it is given, so tests assert
// on these fields instead of on widgets.
class WindowLog : public TrendDownloadWindow {
public:
    bool frames = true, busy = false, timer = false, barShown = false, reportBarHidden = false;
    // Counters for calls that carry no state. bar and interval keep the last value passed.
    int bar = 0, interval = 0, oneShots = 0, clears = 0, pens = 0;
    // poll starts as "200". That is the same text the download writes back when it refuses a poll
    // value.
    QString poll = QStringLiteral("200"), monitor;
    // Keeps every interval in call order, so a test can check the sequence and not only the last
    // one.
    std::vector<int> intervals;
    PaintRecorder labels;

    void enableFrames(bool on) override { frames = on; }
    void setBusy(bool on) override { busy = on; }
    void showProgress(int v) override { barShown = true, bar = v; }
    void endProgress(bool hideReport) override { barShown = false, reportBarHidden = hideReport; }
    void setPollTimer(bool on) override { timer = on; }
    void setPollInterval(int ms) override { interval = ms, intervals.push_back(ms); }
    void startOneShot() override { ++oneShots; }
    QString pollText() const override { return poll; }
    void setPollText(const QString& text) override { poll = text; }
    void setMonitorText(const QString& text) override { monitor = text; }
    void clearSurface() override { ++clears; }
    PaintTarget& labelSurface() override { return labels; }
    void drawPens() override { ++pens; }
};

struct Rig {
    std::unique_ptr<TrendTables> t = std::make_unique<TrendTables>();
    ScriptedExchange link;
    WindowLog window;
    int16_t screensMax = 8;
    RecordingReporter messages;
    // An alias of messages, so beep counts and error messages come from one recorder.
    RecordingReporter& beeps = messages;
    // Members are built in declaration order, so t, link, window, screensMax and messages exist
    // before download binds to them. Moving download above them would hand it unbuilt objects.
    TrendDownload download{*t, link, window, screensMax, messages};
    PageImage image = PageImage::demo();

    Rig()
    {
        fillTrendPalette(*t);
        // Page 200 is what the first RequestFrames case encodes as the page byte C8.
        t->GRAFIK_Page = 200;
        // Byte 2 of a request frame is the packet number, so the peer answers with that packet of
        // the image.
        link.peer = [this](const QByteArray& f) { return image.answer(uint8_t(f[2])); };
    }
    // Ticks until the download stops, at most `limit`.
    int run(int limit = 200)
    {
        // limit stops a download that never ends from hanging the test. The returned count is what
        // tests compare with 64 or 129.
        int n = 0;
        while (download.running() && n < limit) {
            download.tick();
            ++n;
        }
        return n;
    }
};

QByteArray hex(const char* h)
{
    // fromHex skips the space, which only separates the header bytes from group, page and the two
    // trailing bytes.
    return QByteArray::fromHex(h);
}

TEST(TrendDownload, RequestFrames)
{
    struct Case {
        int net, packet, group, page;
        const char* frame;
    };
    // A frame reads net, 0x46, packet, 0x62, group, page, then two trailing bytes that change with
    // the rest. For example, packet 32, group 3 and page 5 give 20 at byte 2 and 03 05 at bytes 4
    // and 5.
    const Case cases[] = {
        {1, 1, 0, 200, "01460162 00C8B129"},
        {1, 32, 3, 5, "01462062 0305E8E2"},
        {2, 1, 7, 101, "02460162 07650FEA"},
    };
    for (const Case& c : cases) {
        Rig r;
        r.link.net = c.net;
        // With no peer, nothing answers, and the single tick below only sends.
        r.link.peer = nullptr;
        r.t->GRAFIK_Group = uint8_t(c.group);
        r.t->GRAFIK_Page = int16_t(c.page);
        r.download.start();
        // This is set after start() because start() resets the counter to 1. The tick then sends
        // whatever packet number is stored.
        r.t->GRAFIK_Packet(0) = uint8_t(c.packet);
        r.download.tick();
        ASSERT_EQ(r.link.frames.size(), 1u);
        EXPECT_EQ(r.link.frames[0].toHex(), hex(c.frame).toHex());
    }
}

TEST(TrendDownload, StartState)
{
    Rig r;
    r.window.monitor = QStringLiteral("old");
    // Cleared beforehand so the check below shows that start() itself does not mark the page as
    // fetched.
    r.t->GRAFIK_Online = 0;
    r.download.start();
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 1);
    // The page shown came from a file until the fetched one is decoded.
    EXPECT_EQ(r.t->GRAFIK_Online, 0);
    EXPECT_EQ(r.download.phase(), 1);
    EXPECT_EQ(r.download.ticks(), 0);
    EXPECT_TRUE(r.window.monitor.isEmpty());
    EXPECT_TRUE(r.window.barShown);
    EXPECT_EQ(r.window.bar, 1);
    EXPECT_TRUE(r.window.timer);
    // The first interval is 600 ms whatever the poll text says.
    EXPECT_EQ(r.window.interval, 600);
}

TEST(TrendDownload, WholePageOverTcp)
{
    Rig r;
    // A stale value that decoding must overwrite with 0, which shows the whole page is replaced.
    r.t->GRAFIK_Data(3, 2) = 7;
    r.download.start();
    const int ticks = r.run();
    EXPECT_EQ(ticks, 64);
    EXPECT_FALSE(r.download.running());
    EXPECT_EQ(r.link.frames.size(), 32u);
    for (int k = 0; k < 32; ++k)
        ASSERT_EQ(uint8_t(r.link.frames[k][2]), k + 1);
    QString lengths;
    for (int k = 0; k < 32; ++k)
        lengths += QStringLiteral(" 251");
    // Over TCP each answer's length, 251, is appended to the monitor line.
    EXPECT_EQ(r.window.monitor, lengths);
    EXPECT_EQ(r.t->GRAFIK_Data(0, 0), 10.0f);
    EXPECT_EQ(r.t->GRAFIK_Data(0, 3), 1.0f);
    EXPECT_EQ(r.t->GRAFIK_Data(3, 2), 0.0f);
    // The request asked for page 200, but the page number decoded from the answers is 20.
    EXPECT_EQ(r.t->GRAFIK_Page_Tek, 20);
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 0);
    EXPECT_TRUE(r.window.frames);
    EXPECT_FALSE(r.window.busy);
    EXPECT_FALSE(r.window.timer);
    EXPECT_FALSE(r.window.barShown);
    EXPECT_TRUE(r.window.reportBarHidden);
    // A finished page gives exactly one one-shot, one surface clear and one pen draw.
    EXPECT_EQ(r.window.oneShots, 1);
    EXPECT_EQ(r.window.clears, 1);
    EXPECT_EQ(r.window.pens, 1);
    EXPECT_FALSE(r.window.labels.ops().empty());
    EXPECT_TRUE(r.messages.messages.empty());
    EXPECT_EQ(r.beeps.beeps, 0);
    // 600 ms to the first send, 1500 to its answer, then the poll text.
    EXPECT_EQ(r.window.intervals[0], 600);
    EXPECT_EQ(r.window.intervals[1], 1500);
    EXPECT_EQ(r.window.intervals[2], 200);
}

TEST(TrendDownload, PollTextSetsTheIntervalOfLaterPackets)
{
    struct Case {
        const char* text;
        int ms;
        const char* after;
    };
    // The values "50", "600" and "abc" are refused: the interval falls back to 200 and the text is
    // rewritten to "200". "150xyz" is read as 150 and its text is kept as typed. "500" is taken as
    // it is.
    const Case cases[] = {
        {"50", 200, "200"}, {"600", 200, "200"}, {"abc", 200, "200"}, {"150xyz", 150, "150xyz"}, {"500", 500, "500"},
    };
    for (const Case& c : cases) {
        Rig r;
        r.window.poll = QString::fromUtf8(c.text);
        r.download.start();
        r.download.tick();
        r.download.tick();
        r.download.tick(); // packet 2 sent
        EXPECT_EQ(r.window.interval, c.ms) << c.text;
        EXPECT_EQ(r.window.poll, QString::fromUtf8(c.after)) << c.text;
    }
}

TEST(TrendDownload, SilentPeerTimesOut)
{
    Rig r;
    r.link.peer = nullptr;
    // Non-default values set here show which state survives a time-out and which is cleared.
    r.t->GRAFIK_Data(1, 1) = 5;
    r.t->GRAFIK_Page_Tek = 9;
    r.t->Rep_Load_State = 1;
    r.t->GRAFIK_Find_State(0) = 2;
    r.download.start();
    int timerMs = r.window.interval;
    int ticks = 0;
    while (r.download.running()) {
        r.download.tick();
        ++ticks;
        if (r.download.running())
            timerMs += r.window.interval;
        ASSERT_LE(ticks, 200);
    }
    // Packet 1 is sent 64 times, with one tick more to give up, for 16200 ms of timer time in all.
    EXPECT_EQ(ticks, 129);
    EXPECT_EQ(timerMs, 16200);
    EXPECT_EQ(r.link.frames.size(), 64u);
    for (const QByteArray& f : r.link.frames)
        ASSERT_EQ(f[2], 1);
    ASSERT_EQ(r.messages.messages.size(), 1u);
    EXPECT_EQ(r.messages.messages[0].text, QStringLiteral("Помилка передачі!!!"));
    EXPECT_EQ(r.messages.messages[0].icon, MsgIcon::None);
    // The old page data and page number stay, while the report load and search states are cleared.
    EXPECT_EQ(r.t->GRAFIK_Data(1, 1), 5.0f);
    EXPECT_EQ(r.t->GRAFIK_Page_Tek, 9);
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 0);
    EXPECT_EQ(r.t->Rep_Load_State, 0);
    EXPECT_EQ(r.t->GRAFIK_Find_State(0), 0);
    EXPECT_TRUE(r.window.frames);
    EXPECT_FALSE(r.window.busy);
    EXPECT_FALSE(r.window.timer);
    EXPECT_FALSE(r.window.barShown);
    // endProgress was called, because the bar is hidden, but with false. The report bar stays,
    // unlike after a finished page.
    EXPECT_FALSE(r.window.reportBarHidden);
    EXPECT_EQ(r.window.oneShots, 1);
    // No pens are drawn when the page is not decoded.
    EXPECT_EQ(r.window.pens, 0);
}

TEST(TrendDownload, DamagedAnswers)
{
    struct Case {
        const char* what;
        int byte;     // flipped once in packet 5's answer (from 1); 0 = none
        int extra;    // bytes added once to packet 5's answer
        int packet5Frames;
        int beeps;
    };
    // Two frames for packet 5 mean its answer was refused and asked for again. Flips at bytes 247,
    // 248 and 251 pass unnoticed. A payload or byte-249 flip is refused with a beep, and a wrong
    // length is refused without one.
    const Case cases[] = {
        {"payload byte", 100, 0, 2, 1},
        {"byte 247", 247, 0, 1, 0},
        {"byte 248", 248, 0, 1, 0},
        {"byte 251", 251, 0, 1, 0},
        {"CRC byte", 249, 0, 2, 1},
        {"252 bytes", 0, 1, 2, 0},
        {"250 bytes", 0, -1, 2, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        bool damaged = false;
        r.link.peer = [&](const QByteArray& f) {
            QByteArray a = r.image.answer(uint8_t(f[2]));
            // damaged limits the damage to the first answer for packet 5, so the resend gets a
            // clean answer and the page still completes.
            if (f[2] == 5 && !damaged) {
                damaged = true;
                if (c.byte)
                    a[c.byte - 1] = char(a[c.byte - 1] ^ 0x10);
                if (c.extra > 0)
                    a.append(QByteArray(c.extra, '\0'));
                if (c.extra < 0)
                    a.chop(-c.extra);
            }
            return a;
        };
        r.download.start();
        r.run();
        int fives = 0;
        for (const QByteArray& f : r.link.frames)
            fives += f[2] == 5;
        EXPECT_EQ(fives, c.packet5Frames) << c.what;
        EXPECT_EQ(r.beeps.beeps, c.beeps) << c.what;
        EXPECT_EQ(r.window.pens, 1) << c.what;
        // The demo value at (0,0) arrives intact despite the one bad answer.
        EXPECT_EQ(r.t->GRAFIK_Data(0, 0), 10.0f) << c.what;
        EXPECT_TRUE(r.messages.messages.empty()) << c.what;
    }
}

TEST(TrendDownload, SerialLinkCountsBufferedBytes)
{
    Rig r;
    r.link.tcp = false;
    r.download.start();
    EXPECT_EQ(r.run(), 64);
    QString zeros;
    for (int k = 0; k < 32; ++k)
        zeros += QStringLiteral(" 0");
    // On a serial link the monitor shows each packet's buffered byte count, here 0, instead of the
    // 251 seen over TCP.
    EXPECT_EQ(r.window.monitor, zeros);
    EXPECT_EQ(r.t->GRAFIK_Data(0, 1), -10.0f);

    // A failed write is simply asked again until the time-out.
    Rig failing;
    failing.link.tcp = false;
    failing.link.result = SendResult::Failed;
    failing.download.start();
    // The outcome matches a silent peer: 129 ticks and one error message.
    EXPECT_EQ(failing.run(), 129);
    EXPECT_EQ(failing.messages.messages.size(), 1u);
}

TEST(TrendDownload, FailedTcpSendDropsThePacketCounter)
{
    Rig r;
    r.link.result = SendResult::Failed;
    r.download.start();
    r.download.tick();
    // A failed TCP send zeroes the packet counter, while the phase stays 1 and the interval stays
    // 600.
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 0);
    EXPECT_EQ(r.download.phase(), 1);
    EXPECT_EQ(r.window.interval, 600);
    // Later ticks ask for packet 0 and never finish the page.
    r.link.result = SendResult::Sent;
    // 1 tick plus 128 gives the same 129 ticks as a time-out. With the counter at 0, the answers
    // never complete a page.
    EXPECT_EQ(r.run(), 128);
    ASSERT_FALSE(r.link.frames.empty());
    EXPECT_EQ(r.link.frames.back()[2], 0);
    EXPECT_EQ(r.window.pens, 0);
    EXPECT_EQ(r.messages.messages.size(), 1u);

    // A withheld send (the reconnect) just waits for the next exchange.
    Rig held;
    held.link.result = SendResult::Withheld;
    held.download.start();
    held.download.tick();
    EXPECT_EQ(held.t->GRAFIK_Packet(0), 1);
    // A withheld send keeps packet 1 and drops back to phase 0, so the next tick sends it again.
    EXPECT_EQ(held.download.phase(), 0);
}

TEST(TrendDownload, RestartMidDownloadBeginsAtPacketOne)
{
    Rig r;
    r.download.start();
    for (int i = 0; i < 20; ++i)
        r.download.tick();
    // Twenty ticks finish 10 packets, so packet 11 is next.
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 11);
    // The image changes between the fetches, so Data(0,0) shows whose data lands.
    r.image.set(3, {0x00, 0x00, 0xA0, 0x40}); // the second request's page: 5
    r.download.start();
    r.download.tick();
    // start() restarts at packet 1 even mid-download.
    EXPECT_EQ(r.link.frames.back()[2], 1);
    // 1 tick plus 63 is a whole 64-tick page. The value 5 below shows nothing from the first fetch
    // was kept.
    EXPECT_EQ(r.run(), 63);
    EXPECT_EQ(r.t->GRAFIK_Data(0, 0), 5.0f);
    EXPECT_EQ(r.window.pens, 1);
}

// How a fetch ends: with its page decoded, or in one of the ways a link or a controller
// fails it, or with the window closed.
enum class Ending { Decoded, Refused, Silent, BadCrc, Short, Long, DiesMidPage, WindowClosed };

// Rigs the link so that every later exchange fails in the named way. Decoded and WindowClosed
// leave the link clean, and the caller does the closing.
void endAs(Rig& r, Ending e)
{
    const PageImage& image = r.image;
    switch (e) {
    case Ending::Decoded:
    case Ending::WindowClosed:
        break;
    case Ending::Refused:
        r.link.result = SendResult::Failed;
        break;
    case Ending::Silent:
        r.link.peer = nullptr;
        break;
    case Ending::BadCrc:
        // These lambdas hold r.image by reference. That holds because the image lives in the same
        // Rig as the link that stores the lambda.
        r.link.peer = [&image](const QByteArray& f) {
            QByteArray a = image.answer(uint8_t(f[2]));
            // Index 249 is 1-based byte 250. Damage there is refused, so every packet keeps
            // failing.
            a[249] = char(a[249] ^ 1);
            return a;
        };
        break;
    case Ending::Short:
    case Ending::Long:
        r.link.peer = [&image, e](const QByteArray& f) {
            QByteArray a = image.answer(uint8_t(f[2]));
            return e == Ending::Short ? a.chopped(1) : a + '\0';
        };
        break;
    case Ending::DiesMidPage:
        // mutable keeps the count inside the lambda: ten answers come back, then empty ones.
        r.link.peer = [&image, answered = 0](const QByteArray& f) mutable {
            return answered++ < 10 ? image.answer(uint8_t(f[2])) : QByteArray();
        };
        break;
    }
}

int recordLine(const TrendTables& t, const BlockModel& blocks, int line)
{
    TextFileWriter out;
    writeTrendRecord(t, blocks, out);
    return out.lines().value(line - 1).trimmed().toInt();
}

// Only a decoded page becomes the window's: after any other ending the page and group
// that save, title, print, export and the arrows go by are those of the page on show.
TEST(TrendDownload, OnlyADecodedPageBecomesTheWindows)
{
    // On show: page 42 (41 inside) of group 3 (2 inside); the controller's current page 61.
    constexpr int kShownPage = 41, kShownGroup = 2;
    enum class Kind { Step, GoTo, DateSearch };
    struct Asked {
        const char* what;
        Kind kind;
        TrendStep step;
        int page, group;   // asked for (the date search asks with the page on show)
        int decodedPage;   // the file's page line once decoded (the current page as 20)
        int decodedBack;   // what "Сторінка -1" then asks for
    };
    // page and group are what the frames must carry. The go-to dialog's "5" and "9" become group 4
    // and page 8, one below what was typed. The group steps and Current ask for page 200.
    // decodedBack is always decodedPage minus 1.
    const Asked requests[] = {
        {"Сторінка -1", Kind::Step, TrendStep::PageBack, 40, 2, 40, 39},
        {"Сторінка +1", Kind::Step, TrendStep::PageOn, 42, 2, 42, 41},
        {"Група -1", Kind::Step, TrendStep::GroupBack, 200, 1, 20, 19},
        {"Група +1", Kind::Step, TrendStep::GroupOn, 200, 3, 20, 19},
        {"Поточна", Kind::Step, TrendStep::Current, 200, 2, 20, 19},
        {"Перейти 5, 9", Kind::GoTo, TrendStep::Current, 8, 4, 8, 7},
        {"date search", Kind::DateSearch, TrendStep::Current, kShownPage, kShownGroup, 30, 29},
    };
    const std::pair<Ending, const char*> endings[] = {
        {Ending::Decoded, "decoded"},           {Ending::Refused, "refused"},
        {Ending::Silent, "time-out"},           {Ending::BadCrc, "bad CRC on every answer"},
        {Ending::Short, "250-byte answers"},    {Ending::Long, "252-byte answers"},
        {Ending::DiesMidPage, "dies mid-page"}, {Ending::WindowClosed, "window closed"},
    };
    const auto blocks = std::make_unique<BlockModel>();
    // Runs every request against every ending on both links: 2 × 7 × 8 = 112 downloads.
    for (bool tcp : {true, false}) {
        for (const Asked& a : requests) {
            for (const auto& [ending, endingName] : endings) {
                SCOPED_TRACE(testing::Message() << (tcp ? "TCP, " : "serial, ") << a.what << ", " << endingName);
                Rig r;
                r.link.tcp = tcp;
                // The 30 put into the image is the page line the date-search row expects once
                // decoded.
                r.image.set(7809, {30});
                TrendTables& t = *r.t;
                t.GRAFIK_Page = kShownPage;
                t.GRAFIK_Group = kShownGroup;
                t.GRAFIK_Page_Tek = 60;
                t.GRAFIK_Online = 0; // the page shown was read from a file
                endAs(r, ending);
                switch (a.kind) {
                case Kind::Step:
                    r.download.request(stepTrendPage(t, a.step));
                    break;
                case Kind::GoTo:
                    r.download.request(*goToTrendPage(t, QStringLiteral("5"), QStringLiteral("9")));
                    break;
                case Kind::DateSearch:
                    t.GRAFIK_Find_State(0) = 2;
                    r.download.start();
                    break;
                }
                if (ending == Ending::WindowClosed) {
                    // Nine ticks answer four packets and send packet 5, so leave() closes the
                    // window mid-page.
                    for (int i = 0; i < 9; ++i)
                        r.download.tick();
                    r.download.leave();
                }
                r.run();
                ASSERT_FALSE(r.download.running());
                // Every frame asks for the request's page and group.
                for (const QByteArray& f : r.link.frames) {
                    ASSERT_EQ(uint8_t(f[4]), a.group);
                    ASSERT_EQ(uint8_t(f[5]), a.page);
                }
                // Only a refused send leaves no frames. Every other ending sends at least one.
                EXPECT_EQ(r.link.frames.empty(), ending == Ending::Refused);

                const bool decoded = ending == Ending::Decoded;
                EXPECT_EQ(r.window.pens, decoded ? 1 : 0);
                EXPECT_EQ(r.messages.messages.size(), decoded || ending == Ending::WindowClosed ? 0u : 1u);
                EXPECT_EQ(recordLine(t, *blocks, 1), decoded ? a.group : kShownGroup);
                EXPECT_EQ(recordLine(t, *blocks, 2), decoded ? a.decodedPage : kShownPage);
                // A page from a file keeps its own pen ranges until a fetched one replaces it.
                EXPECT_EQ(t.GRAFIK_Online, decoded ? 1 : 0);

                // Steps back from whatever state the ending left, to check which page and group
                // the next request is built from.
                r.link.frames.clear();
                r.link.result = SendResult::Sent;
                r.download.request(stepTrendPage(t, TrendStep::PageBack));
                r.download.tick();
                ASSERT_EQ(r.link.frames.size(), 1u);
                EXPECT_EQ(uint8_t(r.link.frames[0][4]), decoded ? a.group : kShownGroup);
                EXPECT_EQ(uint8_t(r.link.frames[0][5]), decoded ? a.decodedBack : kShownPage - 1);
            }
        }
    }
}

} // namespace

TEST(TrendDownload, WindowRequestsOneShotAndLeaving)
{
    // A page request: a date search under way gives way and packet 1 goes out.
    Rig r;
    r.t->GRAFIK_Find_State(0) = 2;
    // A request clears the search state and starts at packet 1 at once, without waiting for a
    // tick.
    r.download.request({5, 3});
    EXPECT_EQ(r.t->GRAFIK_Find_State(0), 0);
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 1);
    EXPECT_EQ(r.download.fetching(), (TrendRequest{5, 3}));
    EXPECT_TRUE(r.download.running());
    EXPECT_TRUE(r.window.timer);
    EXPECT_TRUE(r.window.barShown);

    // The one-shot of an earlier download leaves a running one alone.
    r.t->Rep_Load_State = 1;
    // settle() with a download running returns without touching the timer, the bar or the report
    // load.
    r.download.settle();
    EXPECT_TRUE(r.window.timer);
    EXPECT_TRUE(r.window.barShown);
    EXPECT_EQ(r.t->Rep_Load_State, 1);

    // Leaving mid-download: the request and the search state clear, ticks do nothing.
    r.t->GRAFIK_Packet(1) = 1;
    r.t->GRAFIK_Find_State(0) = 2;
    r.download.leave();
    EXPECT_EQ(r.t->GRAFIK_Packet(0), 0);
    EXPECT_EQ(r.t->GRAFIK_Packet(1), 0);
    EXPECT_EQ(r.t->GRAFIK_Find_State(0), 0);
    EXPECT_FALSE(r.window.timer);
    EXPECT_FALSE(r.download.running());
    const std::size_t sent = r.link.frames.size();
    // After leave(), a tick sends nothing.
    r.download.tick();
    EXPECT_EQ(r.link.frames.size(), sent);

    // With no download running the one-shot clears up: both bars, the timer, the report load.
    r.window.timer = true;
    r.download.settle();
    EXPECT_FALSE(r.window.timer);
    EXPECT_FALSE(r.window.barShown);
    EXPECT_FALSE(r.window.reportBarHidden); // the report form's bar is set to 0, not hidden
    EXPECT_EQ(r.t->Rep_Load_State, 0);

    // The go-to dialog only drops the search.
    Rig g;
    g.t->GRAFIK_Find_State(0) = 1;
    g.download.dropSearch();
    EXPECT_EQ(g.t->GRAFIK_Find_State(0), 0);
    EXPECT_FALSE(g.download.running());
    EXPECT_TRUE(g.link.frames.empty());
}
