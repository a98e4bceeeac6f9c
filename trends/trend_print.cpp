#include "trends/trend_print.h"

#include "trends/trend_colours.h"
#include "trends/trend_page.h"

namespace tolmar {

namespace {

// The plot area on paper: chart pixels x 150..630, y 20..420 at 25 twips each.
constexpr int kLeft = 3750;
constexpr int kRight = 15750;
constexpr int kTop = 500;
constexpr int kBottom = 10500;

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

    // Header; "Група - " in the green just set.
    pr.text(9675, 100, QStringLiteral("Група - "));
    pr.setTextColour(kTrendRed);
    pr.text(11000, 100, QString::number(t.GRAFIK_Group + 1));
    pr.setTextColour(kTrendBlack);
    pr.text(4750, 100, QStringLiteral("Графіки: "));
    pr.text(12125, 100, QStringLiteral("Сторінка - "));
    pr.box(13875, 100, 14750, 375, kTrendWhite, true);
    pr.text(13875, 100, QString::number((t.GRAFIK_Page == 200 ? t.GRAFIK_Page_Tek : t.GRAFIK_Page) + 1));
    if (pr.failed())
        return false;

    const int zero = 25 * trendZeroY(t, blocks);
    pr.text(16000, zero - 75, QStringLiteral("Т"));

    for (int x = 4000; x <= kRight && !pr.failed(); x += 250)
        pr.line(x, kTop, x, kBottom, kTrendLightGrid);
    for (int y = kTop; y <= kBottom && !pr.failed(); y += 250)
        pr.line(3775, y, kRight, y, kTrendLightGrid);
    for (int x = 5250; x <= kRight && !pr.failed(); x += 1500)
        pr.line(x, kTop, x, kBottom, kTrendDarkGrid);
    for (int y = kTop; y <= kBottom && !pr.failed(); y += 1250)
        pr.line(3775, y, kRight, y, kTrendDarkGrid);
    pr.line(kLeft, kTop, kLeft, kBottom, kTrendBlack);
    pr.line(kLeft, zero, kRight, zero, kTrendBlack);
    if (pr.failed())
        return false;

    pr.setTextColour(kTrendRed);
    pr.text(6250, 100, trendTitle(blocks));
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
        pr.text(kLeft + 1500 * k, 10600, trendStampLabel(t.GRAFIK_Time_Str, k));
    pr.setTextColour(kTrendBlack);
    pr.text(kLeft, 10900, trendDateLabel(t.GRAFIK_Time_Str));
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
