/*
 * Downloads one trend page as a timer-driven exchange. Each poll tick either sends the request for
 * packet GRAFIK_Packet(0) or reads its answer, with phase_ switching between the two. Each good
 * answer appends its 246 data bytes to image_, which starts with the net number and the function
 * code. After packet 32, finish commits the requested page and group, decodes the image and has
 * the window draw it. A download times out after 128 ticks in all, and the window's one-shot then
 * calls settle.
 */
#include "trends/trend_download.h"

#include "model/number_text.h"
#include "platform/reporter.h"
#include "trends/trend_page_image.h"

#include <cmath>

namespace tolmar {

namespace {
// Poll delays in ms: the first tick, the wait for packet 1's first answer, packet 1's resends, and
// the range and default of the user's poll setting.
constexpr int kFirstTickMs = 600;
constexpr int kFirstAnswerMs = 1500;
constexpr int kRetryFirstMs = 100;
constexpr int kDefaultPollMs = 200;
constexpr int kMinPollMs = 100;
constexpr int kMaxPollMs = 500;
} // namespace

TrendDownload::TrendDownload(TrendTables& trends, TrendExchange& exchange, TrendDownloadWindow& window,
                             const int16_t& screensMax, Reporter& reporter)
    : t_(trends), ex_(exchange), w_(window), screensMax_(screensMax), reporter_(reporter)
{
}

void TrendDownload::start()
{
    begin({t_.GRAFIK_Page, t_.GRAFIK_Group});
}

void TrendDownload::request(const TrendRequest& page)
{
    dropSearch();
    begin(page);
}

void TrendDownload::begin(const TrendRequest& page)
{
    fetching_ = page;
    t_.GRAFIK_Packet(0) = 1;
    phase_ = 1;
    ticks_ = 0;
    // The image starts with the net number's low byte and the function code, ahead of the packets'
    // data.
    image_.clear();
    image_.append(static_cast<char>(ex_.numNet() & 0xFF));
    image_.append(static_cast<char>(kFunction));
    monitor_.clear();
    w_.setMonitorText(monitor_);
    w_.showProgress(1);
    w_.setPollInterval(kFirstTickMs);
    w_.setPollTimer(true);
    running_ = true;
}

void TrendDownload::dropSearch()
{
    t_.GRAFIK_Find_State(0) = 0;
}

void TrendDownload::settle()
{
    // A download started after the one-shot was armed keeps its bars and timer.
    if (running_)
        return;
    w_.endProgress(false);
    w_.setPollTimer(false);
    t_.Rep_Load_State = 0;
}

void TrendDownload::leave()
{
    t_.GRAFIK_Packet(0) = 0;
    w_.setPollTimer(false);
    running_ = false;
    t_.GRAFIK_Find_State(0) = 0;
    t_.GRAFIK_Packet(1) = 0;
}

void TrendDownload::tick()
{
    if (!running_)
        return;
    w_.enableFrames(false);
    ++ticks_;
    w_.setBusy(true);
    // ticks_ counts every tick since begin, not per packet; 32 packets need at least 64 ticks, so
    // 128 leaves room for 64 repeats.
    if (ticks_ > kTickLimit) {
        timeOut();
        return;
    }
    if (phase_ == 1)
        sendStep();
    else
        receiveStep();
}

void TrendDownload::timeOut()
{
    // Everything settles before the message, which may run a nested event loop.
    phase_ = 1;
    w_.setBusy(false);
    ticks_ = 0;
    t_.GRAFIK_Packet(0) = 0;
    t_.Rep_Load_State = 0;
    w_.enableFrames(true);
    w_.endProgress(false);
    w_.setPollTimer(false);
    running_ = false;
    w_.startOneShot();
    t_.GRAFIK_Find_State(0) = 0;
    reporter_.showMessage(QStringLiteral("Помилка передачі!!!"), MsgIcon::None);
}

int TrendDownload::nextInterval()
{
    // While packet 1 is pending, the user's interval is ignored: 1500 ms after the first send, 100
    // ms after each resend.
    if (t_.GRAFIK_Packet(0) == 1)
        return ticks_ == 1 ? kFirstAnswerMs : kRetryFirstMs;
    const double v = std::round(leadingNumber(w_.pollText()));
    // A poll text that rounds into 100..500 ms is used; anything else is written back as 200.
    if (v >= kMinPollMs && v <= kMaxPollMs)
        return static_cast<int>(v);
    w_.setPollText(QStringLiteral("200"));
    return kDefaultPollMs;
}

void TrendDownload::sendStep()
{
    const char payload[] = {static_cast<char>(t_.GRAFIK_Packet(0)), static_cast<char>(kBlock),
                            static_cast<char>(fetching_.group), static_cast<char>(fetching_.page & 0xFF)};
    const SendResult r = ex_.send(kFunction, QByteArrayView(payload, sizeof payload));
    if (r == SendResult::Failed && ex_.usesTcp()) {
        t_.GRAFIK_Packet(0) = 0;
        return;
    }
    w_.setPollInterval(nextInterval());
    phase_ = 0;
}

void TrendDownload::receiveStep()
{
    QByteArray answer;
    qint64 length = 0;
    if (ex_.usesTcp()) {
        answer = ex_.takeReceived();
        length = answer.size();
        monitor_ += QStringLiteral(" ") + QString::number(length);
    } else {
        monitor_ += QStringLiteral(" 0");
        length = ex_.bytesWaiting();
        answer = ex_.takeReceived();
        // Without TCP, the bytes actually taken decide the length, not the waiting count.
        if (answer.size() != length)
            length = answer.size();
    }
    w_.setMonitorText(monitor_);
    phase_ = 1;
    // An answer of any length but 251 is dropped; phase 1 means the same packet is asked for again
    // on the next tick.
    if (length != kAnswer.L)
        return;
    switch (ex_.checkAnswer(answer, kAnswer)) {
    case AnswerCheck::Good:
        break;
    case AnswerCheck::BadCrc:
        reporter_.beep();
        return;
    case AnswerCheck::WrongLength:
        return;
    }
    // Bytes 2..247 are the packet's data, after the two header bytes.
    image_.append(answer.mid(2, 246));
    if (t_.GRAFIK_Packet(0) > 0) {
        t_.GRAFIK_Packet(0) = t_.GRAFIK_Packet(0) + 1;
        if (t_.GRAFIK_Packet(0) > kLastPacket)
            finish();
    }
}

void TrendDownload::finish()
{
    w_.setBusy(false);
    t_.GRAFIK_Packet(0) = 0;
    w_.enableFrames(true);
    w_.endProgress(true);
    w_.setPollTimer(false);
    running_ = false;
    w_.startOneShot();
    // Only a page decoded becomes the window's, and with it the controller's pen ranges.
    t_.GRAFIK_Page = fetching_.page;
    t_.GRAFIK_Group = fetching_.group;
    // With GRAFIK_Online at 1, the chart's next redraw loads the pen ranges from the block model.
    t_.GRAFIK_Online = 1;
    w_.clearSurface();
    decodeTrendPageImage(t_, image_, screensMax_, w_.labelSurface());
    w_.drawPens();
    phase_ = 1;
}

} // namespace tolmar
