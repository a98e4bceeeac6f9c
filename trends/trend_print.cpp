#include "trends/trend_print.h"

#include "trends/trend_colours.h"
#include "trends/trend_page.h"

namespace tolmar {

namespace {

// Clears the print pass flag however the pass ends.
struct PrintPassGuard {
    TrendTables& trends;
    ~PrintPassGuard() { trends.GRAFIK_Print_Pass = 0; }
};

// The page up to the pen lines; false as soon as the printer fails.
bool drawPage(PrintTarget& pr, const TrendTables& t, const BlockModel& blocks)
{
    pr.setFontSize(10);
    pr.setOrientation(PageOrientation::Landscape);
    pr.setCopies(1);
    pr.setLineWidth(6);
    pr.setLineStyle(LineStyle::Solid);
    pr.setTextColour(kTrendGreen);
    pr.setLineWidth(4);
    pr.setLineStyle(LineStyle::Solid);
    if (pr.failed())
        return false;

    // The screen's header, grid, title, names, scale and time labels on paper; "Група - "
    // in the green just set.
    drawTrendFrame(pr, t, blocks, trendZeroY(t, blocks), kTrendOnPaper);
    if (pr.failed())
        return false;
    drawTrendPenNames(pr, t, blocks, kTrendOnPaper);
    if (pr.failed())
        return false;
    drawTrendScaleTexts(pr, t, kTrendOnPaper);
    drawTrendTimeLabels(pr, t.GRAFIK_Time_Str, kTrendOnPaper);
    return !pr.failed();
}

} // namespace

bool printTrendPage(PrintTarget& printer, TrendChart& chart, TrendTables& trends, const BlockModel& blocks)
{
    {
        PrintPassGuard guard{trends};
        if (drawPage(printer, trends, blocks)) {
            trends.GRAFIK_Print_Pass = 1;
            chart.DRAW_GRAFIK_1_4(&printer);
        }
    }
    return printer.endDoc();
}

} // namespace tolmar
