#pragma once
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "trends/trend_download.h"

namespace tolmar {

// List positions of the date dialog's four boxes: hour, day - 1, month - 1, year - 19.
struct TrendDatePositions {
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;

    bool operator==(const TrendDatePositions&) const = default;
};

// What the date search does to its dialog and to the trend window that opened it.
class TrendSearchWindow {
public:
    virtual ~TrendSearchWindow() = default;
    virtual void setTimer(bool on) = 0;
    virtual void setTimerInterval(int ms) = 0;
    virtual void enableTrendWindow() = 0;
    // Starts the trend window's page download; false when there is no trend window.
    virtual bool startDownload() = 0;
    virtual void closeDialog() = 0;
};

// The date search: "Ok" stores the date and arms the dialog's timer; its first tick sends
// [Num_Net][76][hour][day][month][year] (no answer is read), the second hands over to the
// page download, which takes the found page's number from the image.
class TrendSearch {
public:
    static constexpr int kFunction = 76;
    static constexpr int kSendDelayMs = 600;
    static constexpr int kDownloadDelayMs = 1000;
    static constexpr int kHours = 24;
    static constexpr int kDays = 31;
    static constexpr int kMonths = 12;
    static constexpr int kFirstYear = 19;
    static constexpr int kYears = 32; // 19..50

    TrendSearch(TrendTables& trends, TrendExchange& exchange, TrendSearchWindow& window, Reporter& reporter);

    // The positions the dialog shows when it loads: the last date searched, or all 0 the
    // first time.
    TrendDatePositions load();
    // Ignored while a search is under way or for a position outside its list.
    void ok(const TrendDatePositions& p);
    // One tick of the dialog's timer.
    void tick();
    // The dialog goes (Cancel, close box, unload): a search not yet handed to the download
    // is dropped, so the next "Ok" sends afresh.
    void leave();

    bool pending() const { return pending_; }

private:
    void sendRequest();
    void fail();

    TrendTables& t_;
    TrendExchange& ex_;
    TrendSearchWindow& w_;
    Reporter& reporter_;
    bool pending_ = false;  // between "Ok" and the hand-over
    bool retrying_ = false; // the last send was withheld for a reconnect
};

} // namespace tolmar
