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
// Time labels of a page read from a file: the stamps in blue under the plot, the date
// in black below them, in font size 8; the font is left at size 10.
void drawTrendTimeLabels(PaintTarget& surface, const QString& timeStr);

// The chart's frame at `scale` surface units to a chart pixel (1 on a window, 25 twips on
// paper): the header, the time axis mark at the zero line `zeroY` (in pixels), the grid
// and axes when `grid` is set, and the trend block's title. "Група - " takes the
// surface's text colour.
void drawTrendFrame(PaintTarget& surface, const TrendTables& trends, const BlockModel& blocks, int zeroY, int scale,
                    bool grid);
// The names of the group's four inputs at (660, 118 + 50p) in the pen colours; an input
// outside 0..31 has no name.
void drawTrendPenNames(PaintTarget& surface, const TrendTables& trends, const BlockModel& blocks);

// What the chart does to the trend window itself besides drawing on it.
class TrendChartWindow {
public:
    virtual ~TrendChartWindow() = default;
    virtual void removeScaleBorder() {}  // the Y scale label loses its border
    virtual void resizeForChart() {}     // the window takes the chart's size
};

// Draws the trend page of `trends` with the title, names and configured ranges of the
// trend block. The routines never clear a surface: callers showing a new page clear it.
class TrendChart {
public:
    TrendChart(TrendTables& trends, const BlockModel& blocks, PaintTarget& window, PaintTarget& report,
               TrendChartWindow* windowSteps = nullptr);

    // The empty chart: header, zero line, grid, axes, title, pen names; the same scale
    // again. Fixes GRAFIK_Zero_Y and, for a page from the controller, the pen ranges.
    void GRAFIK_NEW();
    // The empty chart, then the four pens of the group. In a print pass
    // (GRAFIK_Print_Pass = 1) the pen lines go to `printer` only, in twips (25 a pixel);
    // without a printer they are left out.
    void DRAW_GRAFIK_1_4(PaintTarget* printer = nullptr);
    // The Y scale; a click moves to the next pen (pen 1..4, percent, pen 1 ...).
    void Skal_GRAF_label_Click();

private:
    PaintTarget& surface() const;

    TrendTables& t_;
    const BlockModel& blocks_;
    PaintTarget& window_;
    PaintTarget& report_;
    TrendChartWindow* windowSteps_;
};

} // namespace tolmar
