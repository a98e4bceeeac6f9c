// Fuzz target: a downloaded trend page image, decoded and drawn.
// Input: byte 1 picks the encoding (odd: 32-bit floats) and the page (bit 1 set: the
// current page 200, else page byte 2), then the image from its byte 1 on.
#include "platform/paint_recorder.h"
#include "tests/fuzz/fuzz_check.h"
#include "trends/trend_chart.h"
#include "trends/trend_navigation.h"
#include "trends/trend_page_image.h"

#include <cmath>
#include <cstdint>
#include <memory>

using namespace tolmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int screensMax = (data[0] & 1) ? 8 : 16;
    // Made once; each input starts from a fresh page.
    static const std::unique_ptr<const TrendTables> fresh = [] {
        auto t = std::make_unique<TrendTables>();
        fillTrendPalette(*t);
        return t;
    }();
    static const std::unique_ptr<TrendTables> t = std::make_unique<TrendTables>();
    static const std::unique_ptr<const BlockModel> blocks = std::make_unique<BlockModel>();
    *t = *fresh;
    t->GRAFIK_Page = (data[0] & 2) ? 200 : data[1];
    t->GRAFIK_Find_State(0) = (data[0] & 4) ? 1 : 0;
    const QByteArray image(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    PaintRecorder window, report;
    decodeTrendPageImage(*t, image, screensMax, window);
    FUZZ_CHECK(t->GRAFIK_Count >= 0 && t->GRAFIK_Count <= 480);
    FUZZ_CHECK(t->GRAFIK_Find_State(0) == 0);
    FUZZ_CHECK(t->GRAFIK_Time_Str.size() <= 9 + 8 * 20);
    for (int n = 0; n <= 480; ++n)
        for (int p = 0; p < 4; ++p)
            FUZZ_CHECK(std::isfinite(t->GRAFIK_Data(n, p)));
    for (int pen = 1; pen <= 4; ++pen) {
        bool inPalette = false;
        for (int i = 0; i <= 20; ++i)
            inPalette = inPalette || t->GRAFIK_Color(pen) == t->GRAFIK_Palette(i);
        FUZZ_CHECK(inPalette);
    }

    TrendChart chart(*t, *blocks, window, report);
    chart.DRAW_GRAFIK_1_4();
    for (const auto& op : window.ofKind(PaintRecorder::Kind::Line))
        FUZZ_CHECK(op.y1 >= 20 && op.y1 <= 420 && op.y2 >= 20 && op.y2 <= 420);
    FUZZ_CHECK(report.ops().empty());
    return 0;
}
