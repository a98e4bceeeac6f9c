#include "platform/draw_surface.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

QImage shot(QWidget& w)
{
    w.repaint();
    return w.grab().toImage();
}

} // namespace

TEST(DrawSurface, PrintedTextAndLinesSurviveRepaintsUntilCls)
{
    DrawSurface s;
    s.resize(200, 100);
    s.setBackColor(QColor(0xC0, 0xFF, 0xC0));
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    const QImage blank = shot(s);

    s.setForeColor(Qt::blue);
    s.print(30, 20, "07");
    s.line(0, 90, 199, 90, Qt::red);
    const QImage drawn = shot(s);
    EXPECT_NE(drawn, blank);

    // Covered and uncovered: the drawing comes back.
    s.hide();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    EXPECT_EQ(shot(s), drawn);
    EXPECT_EQ(drawn.pixelColor(100, 90), QColor(Qt::red));

    s.cls();
    EXPECT_EQ(shot(s), blank);
    EXPECT_TRUE(s.printed().empty());
}

TEST(DrawSurface, LogsTextPositionColourAndMovesToTheNextLine)
{
    DrawSurface s;
    s.resize(300, 200);
    QFont f = s.font();
    f.setPointSize(8);
    s.setFont(f);
    s.print(22, 106, "SCADA");
    s.setForeColor(QColor(0, 0, 255));
    s.print(" 96");   // at the current position: start of the next line
    ASSERT_EQ(s.printed().size(), 2u);
    EXPECT_EQ(s.printed()[0].pos, QPoint(22, 106));
    EXPECT_EQ(s.printed()[0].text, "SCADA");
    EXPECT_EQ(s.printed()[0].color, QColor(Qt::black));
    EXPECT_EQ(s.printed()[0].font.pointSize(), 8);
    EXPECT_EQ(s.printed()[1].pos, QPoint(0, 106 + QFontMetrics(f).height()));
    EXPECT_EQ(s.printed()[1].color, QColor(0, 0, 255));
}

TEST(DrawSurface, GrowingKeepsTheDrawingAndClsShowsTheBackgroundPicture)
{
    DrawSurface s;
    s.resize(50, 50);
    s.setBackColor(Qt::white);
    QImage pic(10, 10, QImage::Format_RGB32);
    pic.fill(Qt::green);
    s.setPicture(pic);
    s.line(40, 40, 45, 40, Qt::red);
    s.resize(120, 80);
    s.line(100, 70, 110, 70, Qt::red);
    EXPECT_EQ(s.image().pixelColor(42, 40), QColor(Qt::red));
    EXPECT_EQ(s.image().pixelColor(105, 70), QColor(Qt::red));
    s.cls();
    EXPECT_EQ(s.image().pixelColor(42, 40), QColor(Qt::white));
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(Qt::green));
}
