// Fuzz target: the trend page record reader, the chart on what it read, then the writer.
// Input: the bytes of a trend page file ("*.grf").
#include "platform/paint_recorder.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/table_compare.h"
#include "trends/trend_chart.h"
#include "trends/trend_record.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

using namespace tolmar;

namespace {

constexpr int kTextBase = 100;
constexpr int kCellBase = 500;

// Values no input produces by chance, to see whether a failed read touched anything.
struct Marked {
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();

    Marked()
    {
        TrendTables& t = *trends;
        blocks->Block_Text_Base(BLOCK_GRA) = kTextBase;
        blocks->Block_Base(BLOCK_GRA) = kCellBase;
        for (int i = 0; i <= 40; ++i)
            blocks->Block_Text(kTextBase + i) = QStringLiteral("text %1").arg(i);
        for (int i = 0; i < 32; ++i) {
            blocks->Block_Value(kCellBase + i + 34) = i % 3 == 0 ? -1.0f : 0.0f;
            blocks->Block_Value(kCellBase + i + 67) = 10.0f * i;
        }
        t.GRAFIK_Group = 5;
        t.GRAFIK_Page = 77;
        t.GRAFIK_Count = 33;
        t.GRAFIK_Zero_Y = 3;
        t.GRAFIK_Time_Str = QStringLiteral("marked");
        for (int i = 0; i <= 32; ++i)
            t.GRAFIK_Param(i) = static_cast<int16_t>(-i);
        for (int i = 0; i <= 6; ++i)
            t.GRAFIK_Color(i) = -7 - i;
        for (int i = 0; i <= 4; ++i) {
            t.GRAFIK_Min(i) = -0.25f - i;
            t.GRAFIK_Max(i) = 0.75f + i;
        }
        for (int n = 0; n <= 480; ++n)
            for (int p = 0; p < 4; ++p)
                t.GRAFIK_Data(n, p) = static_cast<float>(n * 4 + p) + 0.125f;
    }

    // Back to the marked values: the trend page and block 98's texts.
    void reset(const Marked& from)
    {
        *trends = *from.trends;
        for (int i = 0; i <= 60; ++i)
            blocks->Block_Text(kTextBase + i) = from.blocks->Block_Text(kTextBase + i);
    }
};

// Block 98's texts that a read may change.
bool sameTexts(const BlockModel& a, const BlockModel& b)
{
    for (int i = 0; i <= 60; ++i)
        if (a.Block_Text(kTextBase + i) != b.Block_Text(kTextBase + i))
            return false;
    return true;
}

// Within the seven significant digits a line keeps.
bool closeEnough(float written, float read)
{
    return std::fabs(written - read) <= 1e-6f * std::fabs(written) + 2 * std::numeric_limits<float>::denorm_min();
}

bool survivesWindows1251(const QString& text)
{
    QString missing;
    const QByteArray bytes = encode1251(text, &missing);
    return missing.isEmpty() && decode1251(bytes) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Made once; each input starts from the marked values.
    static const Marked before;
    static Marked page, again;
    page.reset(before);

    TextLineReader in;
    in.setData(bytes);
    const FileOutcome r = readTrendRecord(in, *page.trends, *page.blocks);
    if (!r.ok) {
        // A refused record names a line of it and leaves everything as it was.
        FUZZ_CHECK(r.failedLine >= 1 && r.failedLine <= kTrendRecordLines);
        FUZZ_CHECK(fuzz::sameTrendPage(*page.trends, *before.trends) && sameTexts(*page.blocks, *before.blocks));
        return 0;
    }
    const TrendTables& t = *page.trends;
    FUZZ_CHECK(t.GRAFIK_Group <= 7 && t.GRAFIK_Page >= 0 && t.GRAFIK_Page <= 255);
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            FUZZ_CHECK(std::isfinite(t.GRAFIK_Data(n, p)));

    // The chart draws whatever was read, inside its plot area.
    PaintRecorder window, report, printer;
    TrendChart chart(*page.trends, *page.blocks, window, report);
    chart.DRAW_GRAFIK_1_4();
    page.trends->GRAFIK_Print_Pass = 1;
    chart.DRAW_GRAFIK_1_4(&printer);
    for (const auto& op : window.ofKind(PaintRecorder::Kind::Line))
        FUZZ_CHECK(op.y1 >= 20 && op.y1 <= 420 && op.y2 >= 20 && op.y2 <= 420 && op.width >= 1 && op.width <= 256);
    FUZZ_CHECK(report.ops().empty());

    // What was read writes a record that reads back the same.
    TextFileWriter out;
    writeTrendRecord(*page.trends, *page.blocks, out);
    FUZZ_CHECK(out.lines().size() == kTrendRecordLines);
    bool textsSurvive = true;
    for (const QString& line : out.lines())
        textsSurvive = textsSurvive && survivesWindows1251(line) && !line.contains(QLatin1Char('\r'));
    if (!textsSurvive)
        return 0;
    again.reset(before);
    TextLineReader back;
    back.setData(encode1251(out.lines().join(QStringLiteral("\r\n"))));
    FUZZ_CHECK(readTrendRecord(back, *again.trends, *again.blocks).ok);
    // Numbers within their seven digits, the rest exactly; a current page (200) comes
    // back as the controller's page number.
    TrendTables& x = *again.trends;
    const TrendTables& y = *page.trends;
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            FUZZ_CHECK(closeEnough(y.GRAFIK_Data(n, p), x.GRAFIK_Data(n, p)));
    for (int i = 0; i <= 4; ++i)
        FUZZ_CHECK(closeEnough(y.GRAFIK_Min(i), x.GRAFIK_Min(i)) && closeEnough(y.GRAFIK_Max(i), x.GRAFIK_Max(i)));
    x.GRAFIK_Data = y.GRAFIK_Data;
    x.GRAFIK_Min = y.GRAFIK_Min;
    x.GRAFIK_Max = y.GRAFIK_Max;
    if (y.GRAFIK_Page == 200)
        x.GRAFIK_Page = 200;
    FUZZ_CHECK(fuzz::sameTrendPage(x, y) && sameTexts(*again.blocks, *page.blocks));
    return 0;
}
