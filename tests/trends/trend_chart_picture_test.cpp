#include "platform/draw_surface.h"
#include "trends/trend_chart.h"
#include "tests/trends/trend_fixture.h"

#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

// The chart drawn into a window picture. TOLMAR_CHART_PNG=<file> saves the picture.
TEST(TrendChartPicture, SamplePageOnTheWindowPicture)
{
    TrendFixture f;
    f.trends->GRAFIK_Min(0) = -50; // pen 1 crosses zero
    f.blocks->Block_Value(kCellBase + 11 + 34) = -50;
    for (int n = 0; n <= 300; ++n)
        f.trends->GRAFIK_Data(n, 0) = 75.0f * std::sin(0.03f * n);
    DrawSurface window;
    DrawSurface report;
    window.resize(760, 460);
    window.setBackColor(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    window.setPrintFont(font);

    TrendChart chart(*f.trends, *f.blocks, window.paintTarget(), report.paintTarget());
    window.paintTarget().clear();
    chart.DRAW_GRAFIK_1_4();
    drawTrendTimeLabels(window.paintTarget(), f.trends->GRAFIK_Time_Str);

    const QImage& img = window.image();
    if (const QByteArray path = qgetenv("TOLMAR_CHART_PNG"); !path.isEmpty())
        img.save(QString::fromLocal8Bit(path));
    EXPECT_EQ(f.trends->GRAFIK_Zero_Y, 220);
    EXPECT_EQ(img.pixelColor(150, 300), QColor(Qt::black));              // Y axis
    EXPECT_EQ(img.pixelColor(400, 220), QColor(Qt::black));              // zero line
    EXPECT_EQ(img.pixelColor(200, 35), QColor(0xE0, 0xE0, 0xE0));        // light grid
    EXPECT_EQ(img.pixelColor(210, 35), QColor(0xC0, 0xC0, 0xC0));        // darker grid
    EXPECT_EQ(img.pixelColor(589, 14), QColor(Qt::white));               // page number box
    // Pen 1 (red, width 2) at point 0 sits on the zero line's level.
    EXPECT_EQ(img.pixelColor(151, 219).red(), 255);
    EXPECT_TRUE(report.shapes().empty());
    EXPECT_TRUE(report.printed().empty());
}
