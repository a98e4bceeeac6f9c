#pragma once
#include "link/controller_link.h"
#include "model/trend_tables.h"
#include "platform/paint_target.h"
#include "platform/reporter.h"

#include <QByteArray>
#include <QString>

namespace tolmar {

// The channel a page download talks over.
class TrendExchange {
public:
    virtual ~TrendExchange() = default;
    virtual bool usesTcp() const = 0;
    virtual int numNet() const = 0;
    // Sends [Num_Net][function][payload][CRC hi][CRC lo].
    virtual SendResult send(uint8_t functionCode, QByteArrayView payload) = 0;
    virtual qint64 bytesWaiting() const = 0;
    virtual QByteArray takeReceived() = 0;
    virtual AnswerCheck checkAnswer(const QByteArray& answer, const AnswerLayout& layout) = 0;
};

// The application's controller link as the download's channel.
class LinkTrendExchange : public TrendExchange {
public:
    explicit LinkTrendExchange(ControllerLink& link) : link_(link) {}
    bool usesTcp() const override { return link_.usesTcp(); }
    int numNet() const override { return link_.settings.Num_Net; }
    SendResult send(uint8_t functionCode, QByteArrayView payload) override
    {
        return link_.sendZAPYT(functionCode, payload);
    }
    qint64 bytesWaiting() const override { return link_.bytesWaiting(); }
    QByteArray takeReceived() override { return link_.takeReceived(); }
    AnswerCheck checkAnswer(const QByteArray& answer, const AnswerLayout& layout) override
    {
        return link_.checkAnswer(answer, layout);
    }

private:
    ControllerLink& link_;
};

// What a download does to the trend window.
class TrendDownloadWindow {
public:
    virtual ~TrendDownloadWindow() = default;
    virtual void enableFrames(bool on) = 0;
    virtual void setBusy(bool on) = 0;
    virtual void showProgress(int value) = 0;
    // Hides the window's bar; the report form's bar is hidden (hideReportBar) or set to 0.
    virtual void endProgress(bool hideReportBar) = 0;
    virtual void setPollTimer(bool on) = 0;
    virtual void setPollInterval(int ms) = 0;
    virtual void startOneShot() = 0;
    virtual QString pollText() const = 0;
    virtual void setPollText(const QString& text) = 0;
    virtual void setMonitorText(const QString& text) = 0;
    // A new page: the surface is cleared, the time labels go to labelSurface(), then the
    // pens are drawn.
    virtual void clearSurface() = 0;
    virtual PaintTarget& labelSurface() = 0;
    virtual void drawPens() = 0;
};

// Fetches one trend page in 32 request/answer exchanges, one step a tick of the window's
// poll timer, then decodes and draws it.
class TrendDownload {
public:
    static constexpr int kFunction = 70;
    static constexpr int kBlock = 98;
    static constexpr int kLastPacket = 32;
    static constexpr int kTickLimit = 128;
    static constexpr AnswerLayout kAnswer{251, 246, 249, 250};

    TrendDownload(TrendTables& trends, TrendExchange& exchange, TrendDownloadWindow& window, const int16_t& screensMax,
                  Reporter& reporter);

    // Starts over from packet 1 with an empty image, asking for the page and group on show;
    // the poll timer's first tick comes after 600 ms. How the page found by a date search
    // is fetched: the image names the page.
    void start();
    // A page request of the window's buttons, the go-to dialog or the main window: a date
    // search under way gives way, then the download of that page starts. The window's page
    // and group become the request's only when its page is decoded.
    void request(const TrendRequest& page);
    // The go-to dialog opens: a date search under way gives way.
    void dropSearch();
    // One tick of the poll timer.
    void tick();
    // The one-shot after a download: unless a download started since runs, both bars and
    // the poll timer go and a pending load of report values is dropped.
    void settle();
    // The window is going: the request is cleared, the poll timer stops and later ticks do
    // nothing; a found page that will never arrive no longer holds up the next search.
    void leave();
    // Later ticks do nothing.
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // The page and group the download asks for.
    const TrendRequest& fetching() const { return fetching_; }
    int ticks() const { return ticks_; }
    int phase() const { return phase_; }
    const QString& monitorText() const { return monitor_; }

private:
    void begin(const TrendRequest& page);
    void sendStep();
    void receiveStep();
    void finish();
    void timeOut();
    int nextInterval();

    TrendTables& t_;
    TrendExchange& ex_;
    TrendDownloadWindow& w_;
    const int16_t& screensMax_;
    Reporter& reporter_;
    bool running_ = false;
    TrendRequest fetching_;
    int ticks_ = 0;
    int phase_ = 1;
    QByteArray image_;
    QString monitor_;
};

} // namespace tolmar
