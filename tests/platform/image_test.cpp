/*
 * Checks Image, a widget that shows a picture at its own size or stretched to fill the widget. A
 * picture can be given as a size and a function that draws it. The widget takes the size at once,
 * calls the function at the first paint only, and drops a pending function when a picture is set
 * directly. A stretched picture follows resizes and picture changes. When it is far larger than
 * its parent, the part the parent shows still appears correctly scaled.
 */
#include "platform/image.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Left half blue, right half red, so a pixel's colour shows how the picture was placed or scaled.
QPixmap twoColours(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::red);
    QPainter p(&pm);
    p.fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);
    return pm;
}

// Repaints, then grabs the widget's pixels.
QImage shot(QWidget& w)
{
    w.repaint();
    return w.grab().toImage();
}

} // namespace

TEST(Image, DrawsADeferredPictureOnceWhenFirstNeeded)
{
    QWidget parent;
    parent.resize(100, 100);
    auto* img = new Image(&parent);
    int draws = 0;
    img->setPicture(QSize(20, 10), [&draws] {
        ++draws;
        return twoColours(QSize(20, 10));
    });
    EXPECT_EQ(img->size(), QSize(20, 10)); // sized before it is drawn
    EXPECT_EQ(draws, 0);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QImage shown = shot(*img);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(shown.pixelColor(2, 5), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(17, 5), QColor(Qt::red));
    const qint64 key = img->picture().cacheKey();
    shot(*img);
    // The same cacheKey means the drawn pixmap is kept rather than drawn again.
    EXPECT_EQ(img->picture().cacheKey(), key);
    EXPECT_EQ(draws, 1);

    // A picture set directly replaces the pending one.
    Image other;
    other.setPicture(QSize(5, 5), [&draws] {
        ++draws;
        return QPixmap();
    });
    other.setPicture(twoColours(QSize(8, 4)));
    EXPECT_EQ(other.picture().size(), QSize(8, 4));
    // The pending function is never called once a picture is set directly.
    EXPECT_EQ(draws, 1);
}

TEST(Image, StretchedPictureFollowsTheSizeAndThePicture)
{
    QWidget parent;
    parent.resize(200, 200);
    auto* img = new Image(&parent);
    img->setStretch(true);
    img->setPicture(twoColours(QSize(10, 10)));
    img->resize(40, 20);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QImage shown = shot(*img);
    EXPECT_EQ(shown.pixelColor(5, 10), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(35, 10), QColor(Qt::red));

    img->resize(80, 20);
    shown = shot(*img);
    // At 80 px wide, the blue half covers x 0 to 39.
    EXPECT_EQ(shown.pixelColor(35, 10), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(75, 10), QColor(Qt::red));

    QPixmap green(10, 10);
    green.fill(Qt::green);
    img->setPicture(green);
    shown = shot(*img);
    EXPECT_EQ(shown.pixelColor(5, 10), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(75, 10), QColor(Qt::green));
}

TEST(Image, AStretchedPictureLargerThanItsParentDrawsOnlyTheShownPart)
{
    // Four quadrants, so that the scale and the offset of the shown part both show.
    QPixmap quads(20, 20);
    quads.fill(Qt::red);
    {
        QPainter p(&quads);
        p.fillRect(0, 0, 10, 10, Qt::blue);
        p.fillRect(10, 0, 10, 10, Qt::green);
        p.fillRect(0, 10, 10, 10, Qt::yellow);
    }
    struct Case {
        QRect geometry; // in a 200 x 100 parent
        QPoint at;      // a point of the parent
        QColor colour;
    };
    // A 32767 square scales each 10 px quadrant to 16383.5 px, so (199, 99) is in the blue
    // top-left. Shifted left by 16300, point 150 maps to x 16450, in the green top-right. Shifted
    // up by 16400, it maps to the yellow bottom-left. At 400 x 200, each quadrant is 200 x 100:
    // offset (-200, -100) puts (5, 5) in red. Offset (-100, 0) puts (50, 50) in blue and (150, 50)
    // in green.
    const Case cases[] = {
        {{0, 0, 32767, 32767}, {199, 99}, Qt::blue},
        {{-16300, 0, 32767, 32767}, {150, 50}, Qt::green},
        {{0, -16400, 32767, 32767}, {150, 50}, Qt::yellow},
        {{-200, -100, 400, 200}, {5, 5}, Qt::red},
        {{-100, 0, 400, 200}, {50, 50}, Qt::blue},
        {{-100, 0, 400, 200}, {150, 50}, Qt::green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        QWidget parent;
        parent.resize(200, 100);
        auto* img = new Image(&parent);
        img->setStretch(true);
        img->setPicture(quads);
        img->setGeometry(c.geometry);
        // Grabbing the parent renders its children without showing a window.
        const QImage shown = parent.grab().toImage();
        EXPECT_EQ(shown.size(), QSize(200, 100));
        EXPECT_EQ(shown.pixelColor(c.at), c.colour);
    }
}
