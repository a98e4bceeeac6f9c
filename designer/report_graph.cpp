/*
 * Draws the report graph's frame with the shared trend chart helpers, then writes the blue digits
 * 8 down to 0 in one column at x 120.
 */
#include "designer/report_graph.h"

#include "trends/trend_chart.h"
#include "trends/trend_colours.h"
#include "trends/trend_page.h"

namespace tolmar {

namespace {

constexpr int kDigitsX = 120;
constexpr int kDigitsTop = 14;
constexpr int kDigitsGap = 37; // added below each digit's text line

} // namespace

void drawReportGraphFrame(PaintTarget& s, TrendTables& trends, const BlockModel& blocks)
{
    // The zero line is worked out once and stored in GRAFIK_Zero_Y before the frame is drawn with
    // it.
    const int zeroY = trendZeroY(trends, blocks);
    trends.GRAFIK_Zero_Y = static_cast<int16_t>(zeroY);
    drawTrendFrame(s, trends, blocks, zeroY, kTrendOnScreen);
    drawTrendPenNames(s, trends, blocks);

    s.setTextColour(kTrendBlue);
    int y = kDigitsTop;
    for (int digit = 8; digit >= 0; --digit) {
        const QString text = QStringLiteral(" %1 ").arg(digit);
        s.text(kDigitsX, y, text);
        // Each step adds the digit's own text height plus 37.
        y += s.textHeight(text) + kDigitsGap;
    }
}

} // namespace tolmar
