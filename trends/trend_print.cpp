#include "trends/trend_print.h"

#include "trends/trend_colours.h"
#include "trends/trend_page.h"

namespace tolmar {

namespace {

constexpr int kStampsLeft = 3750;   // under the Y axis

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

    // Header, grid and title as on the screen, 25 twips to a chart pixel; "Група - " in
    // the green just set.
    drawTrendFrame(pr, t, blocks, trendZeroY(t, blocks), kTrendTwipsPerPixel, true);
    if (pr.failed())
        return false;

    for (int p = 0; p < 4; ++p) {
        pr.setTextColour(trendColour(t.GRAFIK_Color(p + 1)));
        pr.text(660, 2950 + 1250 * p, trendInputName(blocks, trendPenInput(t, p)));
    }
    if (pr.failed())
        return false;

    // The scale texts as the screen last wrote them; the percent view takes colour 5.
    const int scalePen = t.GRAFIK_Skal_Pen >= 0 && t.GRAFIK_Skal_Pen <= 4 ? t.GRAFIK_Skal_Pen : 0;
    pr.setTextColour(trendColour(t.GRAFIK_Color(scalePen + 1)));
    for (int k = 0; k <= 8; ++k)
        pr.text(2750, 500 + 1250 * k, t.GRAFIK_Skal_Text(k));

    pr.setTextColour(kTrendBlue);
    for (int k = 0; k <= 7; ++k)
        pr.text(kStampsLeft + 1500 * k, 10600, trendStampLabel(t.GRAFIK_Time_Str, k));
    pr.setTextColour(kTrendBlack);
    pr.text(kStampsLeft, 10900, trendDateLabel(t.GRAFIK_Time_Str));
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
