#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "platform/paint_target.h"

#include <QString>

namespace tolmar {

// Chart geometry in pixels of the surface: plot area x 150..630, y 20..420; point n of a
// pen is the segment from x 151 + n to 152 + n.
constexpr int kChartTop = 20;
constexpr int kChartBottom = 420;
// On paper a chart pixel is 25 twips.
constexpr int kTrendTwipsPerPixel = 25;

// How the chart lies on a surface: pixels on the window and the report form's graph,
// twips on paper. Places are chart pixels, `unit` surface units each.
struct TrendScale {
    int unit;
    int penNamesX;          // in surface units: right of the plot on a window, the left margin on paper
    int scaleX, scaleTop;   // the Y scale's column and its top text
    int penWidth;           // pen line width to one unit of GRAFIK_Color(0)
    bool levelLastSegment;  // the page's last segment is drawn level
    int labelFontSize;      // of the time labels, after which the font goes back to 10; 0 keeps the font
};
inline constexpr TrendScale kTrendOnScreen{1, 660, 100, 15, 1, true, 8};
inline constexpr TrendScale kTrendOnPaper{kTrendTwipsPerPixel, 660, 110, 20, 8, false, 0};

// The chart goes onto the report form's graph while GRAFIK_To_Rep or Rep_Load_State is
// set, else onto the trend window.
bool trendChartOnReport(const TrendTables& trends);
PaintTarget& trendChartSurface(const TrendTables& trends, PaintTarget& window, PaintTarget& report);

// y of sample v of a pen with the range mn..mx and the zero line at zeroY, clamped into
// the plot area. A range of zero width puts the pen on the zero line.
int trendPenY(float v, float mn, float mx, int zeroY);
// A Y scale number: the general form with a blank in the place of the sign.
QString trendScaleNumber(float v);
// Label of stamp k (0..7) and the date of a page's time string; shorter or empty when
// the string is short.
QString trendStampLabel(const QString& timeStr, int k);
QString trendDateLabel(const QString& timeStr);
// Time labels of a page: the stamps in blue under the plot, the date in black below them.
void drawTrendTimeLabels(PaintTarget& surface, const QString& timeStr, const TrendScale& scale = kTrendOnScreen);

// The chart's frame: the header, the time axis mark at the zero line `zeroY` (in chart
// pixels), the grid and axes, and the trend block's title. "Група - " takes the surface's
// text colour.
void drawTrendFrame(PaintTarget& surface, const TrendTables& trends, const BlockModel& blocks, int zeroY,
                    const TrendScale& scale);
// The names of the group's four inputs at y 118 + 50p in the pen colours; an input outside
// 0..31 has no name.
void drawTrendPenNames(PaintTarget& surface, const TrendTables& trends, const BlockModel& blocks,
                       const TrendScale& scale = kTrendOnScreen);
// The nine Y scale texts as the scale routine last wrote them (GRAFIK_Skal_Text), 50
// chart pixels apart from the scale's top, in the colour of the scale's pen (colour 5 for
// the percent view).
void drawTrendScaleTexts(PaintTarget& surface, const TrendTables& trends, const TrendScale& scale);

// What the chart does to the trend window itself besides drawing on it.
class TrendChartWindow {
public:
    virtual ~TrendChartWindow() = default;
    virtual void removeScaleBorder() {}  // the Y scale label loses its border
    virtual void resizeForChart() {}     // the window takes the chart's size
};

// Draws the trend page of `trends` with the title, names and configured ranges of the
// trend block. The routines never clear a surface: callers showing a new page clear it.
// A print pass (GRAFIK_Print_Pass = 1) draws on paper only: the window and the report
// form's graph keep their pixels and their drawing state (colour, font, position, width).
class TrendChart {
public:
    TrendChart(TrendTables& trends, const BlockModel& blocks, PaintTarget& window, PaintTarget& report,
               TrendChartWindow* windowSteps = nullptr);

    // The empty chart: header, zero line, grid, axes, title, pen names; the same scale
    // again. Fixes GRAFIK_Zero_Y and, for a page from the controller, the pen ranges; in a
    // print pass it only fixes them.
    void GRAFIK_NEW();
    // The empty chart, then the four pens of the group. In a print pass the pen lines go
    // to `printer`, on paper; without a printer they are left out.
    void DRAW_GRAFIK_1_4(PaintTarget* printer = nullptr);
    // The Y scale; a click moves to the next pen (pen 1..4, percent, pen 1 ...).
    void Skal_GRAF_label_Click();

private:
    PaintTarget& surface() const;
    // The surface the chart shows on, or null in a print pass.
    PaintTarget* screenSurface() const;
    // Walks the pens' points, keeping GRAFIK_Last_Y, and draws the segments on `target`
    // when there is one.
    void drawPens(PaintTarget* target, const TrendScale& scale);

    TrendTables& t_;
    const BlockModel& blocks_;
    PaintTarget& window_;
    PaintTarget& report_;
    TrendChartWindow* windowSteps_;
};

} // namespace tolmar
