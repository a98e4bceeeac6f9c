/*
 * Checks DrawSurface, a widget that keeps what is drawn on it and logs it. Text goes to printed()
 * and lines and boxes to shapes(), so repaints show the drawing again until cls() clears both the
 * pixels and the logs. Drawing goes either through the surface itself or through the PaintTarget
 * it hands out. The PaintTarget takes colours as 0xBBGGRR integers and has its own font size, line
 * width and style. The tests expect no backing image until something is drawn, while the back
 * colour and picture still show.
 */
#include "platform/draw_surface.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Repaints first so the grab holds the current drawing.
QImage shot(QWidget& w)
{
    w.repaint();
    return w.grab().toImage();
}

} // namespace

// Printed text and lines must come back after a hide and show, and cls must return the surface to
// how it looked before anything was drawn.
TEST(DrawSurface, PrintedTextAndLinesSurviveRepaintsUntilCls)
{
    DrawSurface s;
    s.resize(200, 100);
    s.setBackColor(QColor(0xC0, 0xFF, 0xC0));
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    // blank shows only the back colour.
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
    // The red line runs along y 90 from x 0 to 199, so it passes through (100, 90).
    EXPECT_EQ(drawn.pixelColor(100, 90), QColor(Qt::red));

    s.cls();
    EXPECT_EQ(shot(s), blank);
    // cls also empties the text log.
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
    // print without a position starts the next line: x 0, and y is the previous 106 plus the line
    // height of the 8-point font.
    s.print(" 96");   // at the current position: start of the next line
    ASSERT_EQ(s.printed().size(), 2u);
    EXPECT_EQ(s.printed()[0].pos, QPoint(22, 106));
    EXPECT_EQ(s.printed()[0].text, "SCADA");
    // Before any setForeColor, the fore colour is black.
    EXPECT_EQ(s.printed()[0].color, QColor(Qt::black));
    EXPECT_EQ(s.printed()[0].font.pointSize(), 8);
    EXPECT_EQ(s.printed()[1].pos, QPoint(0, 106 + QFontMetrics(f).height()));
    EXPECT_EQ(s.printed()[1].color, QColor(0, 0, 255));
}

// Printing the same text at the same place again must change no pixel. This means text edges are
// not blended again over themselves.
TEST(DrawSurface, TextPrintedAgainAtItsPlaceChangesNoPixel)
{
    DrawSurface s;
    s.resize(260, 60);
    s.setBackColor(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    s.setPrintFont(f);
    const QString text = QStringLiteral("Графіки: Група - 1");
    s.setForeColor(Qt::blue);
    s.print(10, 4, text);
    // Takes a deep copy to compare against after further printing.
    const QImage once = s.image().copy();
    s.print(10, 4, text);
    s.print(10, 4, text);
    EXPECT_EQ(s.image(), once);

    // Another colour over it leaves only its own colour and the background: no blend.
    s.setForeColor(Qt::red);
    s.print(10, 4, text);
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 260; ++x) {
            const QColor c = s.image().pixelColor(x, y);
            ASSERT_TRUE(c == QColor(Qt::white) || c == QColor(Qt::red)) << x << "," << y;
            red += c == QColor(Qt::red);
            // Red pixels appear exactly where blue ones were, so the red text fully covers the
            // blue.
            EXPECT_EQ(c == QColor(Qt::red), once.pixelColor(x, y) == QColor(Qt::blue)) << x << "," << y;
        }
    // More than 50 red pixels shows that text was actually drawn.
    EXPECT_GT(red, 50);
}

// Growing keeps the old drawing and lets new drawing reach the added area. cls then restores the
// back colour and the picture at the top left.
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
    // The 10 x 10 picture sits at the origin, so (5, 5) is green.
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(Qt::green));
}

TEST(DrawSurface, BoxesAndLineStylesAreDrawnAndLogged)
{
    DrawSurface s;
    s.resize(100, 100);
    s.setBackColor(Qt::white);
    s.box(10, 10, 20, 15, Qt::blue, true);
    EXPECT_EQ(s.image().pixelColor(10, 10), QColor(Qt::blue));
    // Box corners are inclusive: (20, 15) is filled and (21, 15) is not.
    EXPECT_EQ(s.image().pixelColor(20, 15), QColor(Qt::blue));
    EXPECT_EQ(s.image().pixelColor(21, 15), QColor(Qt::white));
    // The corners are given reversed, and the box is not filled. (40, 50) lies on its left edge
    // and (45, 50) inside it.
    s.box(50, 60, 40, 40, Qt::red, false); // corners in any order
    EXPECT_EQ(s.image().pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(s.image().pixelColor(45, 50), QColor(Qt::white));
    s.setLineStyle(LineStyle::Dot);
    s.setDrawWidth(1000);
    s.line(0, 90, 99, 90, Qt::green);
    ASSERT_EQ(s.shapes().size(), 3u);
    EXPECT_EQ(s.shapes()[0].kind, DrawSurface::DrawnShape::Kind::FilledBox);
    EXPECT_EQ(s.shapes()[1].kind, DrawSurface::DrawnShape::Kind::Box);
    EXPECT_EQ(s.shapes()[2].style, LineStyle::Dot);
    // A width of 1000 is logged as 256.
    EXPECT_EQ(s.shapes()[2].width, 256);

    s.setDrawWidth(1);
    s.line(0, 95, 99, 95, Qt::black);
    int black = 0;
    for (int x = 0; x < 100; ++x)
        black += s.image().pixelColor(x, 95) == QColor(Qt::black);
    EXPECT_GT(black, 10);
    // Between 10 and 90 set pixels out of 100 tells a dotted line apart from both no line and a
    // solid one.
    EXPECT_LT(black, 90); // dotted, not solid
    s.cls();
    EXPECT_TRUE(s.shapes().empty());
}

TEST(DrawSurface, PaintTargetCarriesFontColourAndWidthAndTakesColoursAsBgr)
{
    DrawSurface s;
    s.resize(200, 100);
    s.setBackColor(Qt::white);
    PaintTarget& t = s.paintTarget();
    t.setFontSize(14);
    // In 0xBBGGRR, 0xFF0000 is blue. The high bit is dropped, as textColour shows.
    t.setTextColour(0xFF0000u | 0x80000000u); // blue; only the low 24 bits count
    t.setLineWidth(3);
    t.setLineStyle(LineStyle::Dash);
    EXPECT_EQ(t.font().size, 14);
    EXPECT_EQ(t.textColour(), 0xFF0000u);
    EXPECT_EQ(t.lineWidth(), 3);
    EXPECT_EQ(t.lineStyle(), LineStyle::Dash);

    t.text(5, 6, QStringLiteral("Тиск"));
    ASSERT_EQ(s.printed().size(), 1u);
    EXPECT_EQ(s.printed()[0].pos, QPoint(5, 6));
    EXPECT_EQ(s.printed()[0].color, QColor(Qt::blue));
    EXPECT_EQ(s.printed()[0].font.pointSizeF(), 14);
    EXPECT_GT(t.textWidth(QStringLiteral("Тиск")), t.textWidth(QStringLiteral("Т")));
    // textHeight is the print font's line height.
    EXPECT_EQ(t.textHeight(QStringLiteral("Т")), QFontMetrics(s.printFont()).height());

    // 0x0000FF is red in this byte order.
    t.box(100, 50, 110, 60, 0x0000FF, true);
    EXPECT_EQ(s.image().pixelColor(105, 55), QColor(Qt::red));
    t.line(120, 10, 120, 40, 0x00FF00);
    EXPECT_EQ(s.shapes().back().color, QColor(Qt::green));
    EXPECT_EQ(s.shapes().back().width, 3);
    // clear works like cls: the log empties and the filled box goes.
    t.clear();
    EXPECT_TRUE(s.printed().empty());
    EXPECT_EQ(s.image().pixelColor(105, 55), QColor(Qt::white));
}

TEST(DrawSurface, ShowsBackAndPictureWithoutABackingImageUntilSomethingIsDrawn)
{
    DrawSurface s;
    s.resize(60, 40);
    s.setBackColor(Qt::white);
    // An indexed picture must show in the same colours as an RGB one.
    QImage pic(10, 10, QImage::Format_Indexed8); // converted once for painting
    pic.setColorCount(1);
    pic.setColor(0, qRgb(0, 0, 255));
    pic.fill(0);
    s.setPicture(pic);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    const QImage shown = shot(s);
    // The back colour and picture show without a backing image.
    EXPECT_FALSE(s.hasBackingImage());
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(Qt::white));
    s.resize(120, 80); // growing needs no image either
    s.cls();
    EXPECT_FALSE(s.hasBackingImage());

    s.line(0, 30, 119, 30, Qt::red);
    ASSERT_TRUE(s.hasBackingImage());
    // The image is made at the size in use, 120 x 80, not the 60 x 40 that was shown.
    EXPECT_EQ(s.image().size(), QSize(120, 80)); // the size in use
    const QImage drawn = shot(s);
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(100, 30), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(100, 60), QColor(Qt::white));
    s.cls(); // the drawing goes, the picture stays
    const QImage cleared = shot(s);
    EXPECT_EQ(cleared.pixelColor(100, 30), QColor(Qt::white));
    EXPECT_EQ(cleared.pixelColor(5, 5), QColor(Qt::blue));
    // The top-left 60 x 40 after cls matches the first grab, so only the drawing was removed.
    EXPECT_EQ(cleared.copy(0, 0, 60, 40), shown);
}
