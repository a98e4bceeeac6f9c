// Fuzz target: a trend page download, its 32 answer packets collected tick by tick from a
// controller that answers with the input, then decoded and drawn.
// Input: byte 1 picks the channel (bit 0: TCP), the encoding (bit 1: Screens_Max 8) and
// whether sends fail (bit 2), and whether the window asks for another page and group than
// the one on show (bit 3); then answers, each a byte k and its bytes: k below 128 gives
// a full answer of 251 bytes (the next ones, then zeros), its CRC made good when k is odd;
// k of 128 or more an answer of k - 128 bytes.
#include "link/crc.h"
#include "link/frame.h"
#include "platform/reporter.h"
#include "platform/paint_recorder.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/table_compare.h"
#include "trends/trend_chart.h"
#include "trends/trend_download.h"
#include "trends/trend_navigation.h"
#include "trends/trend_page_image.h"

#include <cmath>
#include <cstdint>
#include <memory>

using namespace tolmar;

namespace {

// Controller double. Each send takes the next answer from the fuzz input, in the format the header
// gives, and checkAnswer counts the answers that checkVIDPOVID calls good in the public field
// good.
class InputController : public TrendExchange {
public:
    InputController(const uint8_t* data, size_t size, bool tcp, bool failing)
        : at_(data), end_(data + size), tcp_(tcp), failing_(failing)
    {
    }
    bool usesTcp() const override { return tcp_; }
    int numNet() const override { return 7; }
    // Checks that the request is four bytes and names a packet from 0 to kLastPacket. The next
    // answer is queued even when the send reports failure, so with bit 2 set the download still
    // finds bytes waiting afterwards.
    SendResult send(uint8_t, QByteArrayView payload) override
    {
        FUZZ_CHECK(payload.size() == 4);
        FUZZ_CHECK(uint8_t(payload[0]) <= TrendDownload::kLastPacket);
        // Replaces any answer not yet taken.
        pending_ = next();
        return failing_ ? SendResult::Failed : SendResult::Sent;
    }
    // An empty answer (input used up, or k of 128) shows as nothing waiting.
    qint64 bytesWaiting() const override { return pending_.size(); }
    // Hands over the answer and leaves nothing pending, so a second take before the next send gets
    // an empty array.
    QByteArray takeReceived() override { return std::exchange(pending_, QByteArray()); }
    AnswerCheck checkAnswer(const QByteArray& answer, const AnswerLayout& layout) override
    {
        // One CrcWork serves every answer of the run.
        const AnswerCheck c = checkVIDPOVID(crc_, answer, layout);
        good += c == AnswerCheck::Good ? 1 : 0;
        return c;
    }

    int good = 0;

private:
    // Clamps to what is left: asking for 251 bytes with 10 left gives those 10 and ends the input.
    QByteArray take(size_t n)
    {
        const size_t have = std::min<size_t>(n, static_cast<size_t>(end_ - at_));
        QByteArray out(reinterpret_cast<const char*>(at_), static_cast<qsizetype>(have));
        at_ += have;
        return out;
    }
    QByteArray next()
    {
        if (at_ == end_)
            return QByteArray();
        // k picks the shape of the answer: 128 gives an empty answer, 200 one of 72 bytes, 2 a
        // full answer whose CRC bytes are whatever the input held, and 3 a full answer with a
        // matching CRC.
        const uint8_t k = *at_++;
        if (k >= 128)
            return take(k - 128u);
        const AnswerLayout& l = TrendDownload::kAnswer;
        QByteArray answer = take(static_cast<size_t>(l.L));
        // Pads a short take with zeros up to the full length L.
        answer.resize(l.L, '\0');
        if (k & 1) {
            // The CRC covers the first N bytes; its high and low bytes go to pHi and pLo, which
            // are used here as positions counting from 1.
            const uint16_t crc = crc16(QByteArrayView(answer).first(l.N));
            answer[l.pHi - 1] = static_cast<char>(crc >> 8);
            answer[l.pLo - 1] = static_cast<char>(crc & 0xFF);
        }
        return answer;
    }

    const uint8_t* at_;
    const uint8_t* end_;
    bool tcp_;
    bool failing_;
    CrcWork crc_;
    QByteArray pending_;
};

// Window double. It checks the progress and poll-interval values the download sets, draws through
// a TrendChart when asked to draw pens, and keeps the paint in surface and the chart's report
// output in report.
class Window : public TrendDownloadWindow {
public:
    // surface and report are declared before chart_, so they exist by the time the chart takes
    // references to them.
    Window(TrendTables& t, BlockModel& blocks) : chart_(t, blocks, surface, report) {}
    void enableFrames(bool) override {}
    void setBusy(bool) override {}
    // Progress runs from 0 to kLastPacket.
    void showProgress(int value) override { FUZZ_CHECK(value >= 0 && value <= TrendDownload::kLastPacket); }
    void endProgress(bool) override {}
    void setPollTimer(bool) override {}
    void setPollInterval(int ms) override { FUZZ_CHECK(ms >= 100 && ms <= 1500); }
    void startOneShot() override {}
    QString pollText() const override { return QStringLiteral("200"); }
    void setPollText(const QString&) override {}
    void setMonitorText(const QString&) override {}
    void clearSurface() override { surface.clear(); }
    PaintTarget& labelSurface() override { return surface; }
    // drawn stays 0 unless the download reached drawing; the entry point reads that as failure.
    void drawPens() override
    {
        ++drawn;
        chart_.DRAW_GRAFIK_1_4();
    }

    PaintRecorder surface, report;
    int drawn = 0;

private:
    TrendChart chart_;
};

// Tables made once per process. start is the reference page, and trends is the working copy reset
// from it for each input.
struct Fixed {
    std::unique_ptr<TrendTables> start = std::make_unique<TrendTables>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    Fixed()
    {
        fillTrendPalette(*start);
        start->GRAFIK_Group = 2;
        start->GRAFIK_Page = 17;
        start->GRAFIK_Count = 12;
        // Rows 0 to 480 of four pens hold 0.5n + p; for example, row 4, pen 1 holds 3.0.
        for (int n = 0; n <= 480; ++n)
            for (int p = 0; p < 4; ++p)
                start->GRAFIK_Data(n, p) = 0.5f * n + p;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Byte 1 carries the flags; without it there is nothing to run.
    if (size < 1)
        return 0;
    // Kept across inputs and cleared each time, so the message count below covers only this input.
    static RecordingReporter messages;
    static Fixed fixed;
    messages.messages.clear();
    *fixed.trends = *fixed.start;
    TrendTables& t = *fixed.trends;
    // Bit 1 selects Screens_Max 8; otherwise it is 16.
    const int16_t screensMax = (data[0] & 2) ? 8 : 16;
    // Bit 0 selects TCP and bit 2 failing sends; the answers start after the flag byte.
    InputController controller(data + 1, size - 1, data[0] & 1, data[0] & 4);
    Window window(t, *fixed.blocks);
    TrendDownload download(t, controller, window, screensMax, messages);

    const TrendRequest asked{5, 6};
    // Bit 3 asks for another page and group; otherwise the page on show is fetched.
    if (data[0] & 8)
        download.request(asked);
    else
        download.start();
    int ticks = 0;
    while (download.running()) {
        download.tick();
        // A download still running after kTickLimit + 1 ticks fails the check.
        FUZZ_CHECK(++ticks <= TrendDownload::kTickLimit + 1);
        // The packet number stays in range after every tick.
        FUZZ_CHECK(t.GRAFIK_Packet(0) >= 0 && t.GRAFIK_Packet(0) <= TrendDownload::kLastPacket);
    }
    if (window.drawn == 0) {
        // A download that did not end with 32 good answers says so and takes nothing.
        FUZZ_CHECK(messages.messages.size() == 1);
        // sameTrendPage leaves GRAFIK_Online out, so it is compared on its own.
        FUZZ_CHECK(fuzz::sameTrendPage(t, *fixed.start) && t.GRAFIK_Online == fixed.start->GRAFIK_Online);
        return 0;
    }
    FUZZ_CHECK(messages.messages.empty());
    // A drawn page needs exactly kLastPacket good answers and no message.
    FUZZ_CHECK(controller.good == TrendDownload::kLastPacket);
    FUZZ_CHECK(t.GRAFIK_Online == 1);
    if (data[0] & 8)
        FUZZ_CHECK(t.GRAFIK_Page == asked.page && t.GRAFIK_Group == asked.group);
    // Whatever the answers held, the count stays within 0 to 480, all data stays finite, and each
    // drawn line lies inside y 20 to 420.
    FUZZ_CHECK(t.GRAFIK_Count >= 0 && t.GRAFIK_Count <= 480);
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            FUZZ_CHECK(std::isfinite(t.GRAFIK_Data(n, p)));
    for (const auto& op : window.surface.ofKind(PaintRecorder::Kind::Line))
        FUZZ_CHECK(op.y1 >= 20 && op.y1 <= 420 && op.y2 >= 20 && op.y2 <= 420);
    // The chart reports nothing.
    FUZZ_CHECK(window.report.ops().empty());
    return 0;
}
