/*
 * Runs the date search as a small state machine on GRAFIK_Find_State(0): idle, to send, sent. ok
 * stores the date and arms the timer; a tick in the to-send state sends the request, and the next
 * tick in the sent state starts the page download, whose decoder takes the found page and sets the
 * state back to 0. Find_State(1) records that a date was stored, so load offers it again. pending_
 * covers the span from ok to the hand-over or a failure.
 */
#include "trends/trend_search.h"

#include "platform/reporter.h"

#include <algorithm>

namespace tolmar {

namespace {

constexpr int kIdle = 0;
constexpr int kToSend = 1;
constexpr int kSent = 2;

bool inList(int position, int size)
{
    return position >= 0 && position < size;
}

} // namespace

TrendSearch::TrendSearch(TrendTables& trends, TrendExchange& exchange, TrendSearchWindow& window,
                         Reporter& reporter)
    : t_(trends), ex_(exchange), w_(window), reporter_(reporter)
{
}

TrendDatePositions TrendSearch::load()
{
    TrendDatePositions p;
    if (t_.GRAFIK_Find_State(1) != 0) {
        // Stored values are clamped into their lists, so a day of 0 gives position 0 and a year of
        // 60 gives 31.
        p.hour = std::clamp<int>(t_.GRAFIK_Find_Hour, 0, kHours - 1);
        p.day = std::clamp<int>(t_.GRAFIK_Find_Day - 1, 0, kDays - 1);
        p.month = std::clamp<int>(t_.GRAFIK_Find_Month - 1, 0, kMonths - 1);
        p.year = std::clamp<int>(t_.GRAFIK_Find_Year - kFirstYear, 0, kYears - 1);
    }
    t_.GRAFIK_Find_State(1) = 1;
    return p;
}

void TrendSearch::ok(const TrendDatePositions& p)
{
    if (t_.GRAFIK_Find_State(0) != kIdle)
        return;
    if (!inList(p.hour, kHours) || !inList(p.day, kDays) || !inList(p.month, kMonths) || !inList(p.year, kYears))
        return;
    t_.GRAFIK_Find_Hour = static_cast<int16_t>(p.hour);
    t_.GRAFIK_Find_Day = static_cast<int16_t>(p.day + 1);
    t_.GRAFIK_Find_Month = static_cast<int16_t>(p.month + 1);
    t_.GRAFIK_Find_Year = static_cast<int16_t>(p.year + kFirstYear);
    t_.GRAFIK_Find_State(0) = kToSend;
    pending_ = true;
    retrying_ = false;
    w_.setTimerInterval(kSendDelayMs);
    // The first tick comes after 600 ms.
    w_.setTimer(true);
}

void TrendSearch::tick()
{
    if (!pending_) {
        w_.setTimer(false);
        return;
    }
    switch (t_.GRAFIK_Find_State(0)) {
    case kToSend:
        sendRequest();
        break;
    // The request went out; when there is no trend window to download into, the search drops back
    // to idle.
    case kSent:
        w_.setTimer(false);
        w_.enableTrendWindow();
        pending_ = false;
        if (!w_.startDownload())
            t_.GRAFIK_Find_State(0) = kIdle;
        w_.closeDialog();
        break;
    default:
        // A page request of the trend window took over.
        w_.setTimer(false);
        pending_ = false;
        break;
    }
}

void TrendSearch::sendRequest()
{
    // The state moves to sent before sending, so after a successful send only the longer interval
    // is needed before the next tick hands over.
    t_.GRAFIK_Find_State(0) = kSent;
    const char payload[] = {static_cast<char>(t_.GRAFIK_Find_Hour), static_cast<char>(t_.GRAFIK_Find_Day),
                            static_cast<char>(t_.GRAFIK_Find_Month), static_cast<char>(t_.GRAFIK_Find_Year)};
    switch (ex_.send(kFunction, QByteArrayView(payload, sizeof payload))) {
    case SendResult::Sent:
        w_.setTimerInterval(kDownloadDelayMs);
        return;
    case SendResult::Withheld:
        // The link reconnected in place of sending: the next tick sends on the new
        // connection. A link that cannot reconnect withholds again, which fails.
        if (!retrying_) {
            // Only one reconnect is allowed per search, because retrying_ is cleared only by ok.
            retrying_ = true;
            t_.GRAFIK_Find_State(0) = kToSend;
            w_.setTimerInterval(kSendDelayMs);
            return;
        }
        fail();
        return;
    case SendResult::Failed:
        fail();
        return;
    }
}

void TrendSearch::fail()
{
    w_.setTimer(false);
    t_.GRAFIK_Find_State(0) = kIdle;
    pending_ = false;
    reporter_.showMessage(QStringLiteral("Помилка СОМ порту !!!"));
    w_.enableTrendWindow();
    w_.closeDialog();
}

void TrendSearch::leave()
{
    w_.setTimer(false);
    // After the hand-over the state belongs to the download, so only a pending search is reset.
    if (pending_) {
        pending_ = false;
        t_.GRAFIK_Find_State(0) = kIdle;
    }
    w_.enableTrendWindow();
}

} // namespace tolmar
