#include "platform/control_array.h"
#include "platform/draw_surface.h"
#include "platform/image.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

QPixmap solid(QColor c, int w = 40, int h = 40)
{
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

} // namespace

TEST(ControlArray, CreateCopiesThePatternHidden)
{
    QWidget host;
    auto* pattern = new Image(&host);
    pattern->setPicture(solid(Qt::red));
    pattern->setGeometry(46, 56, 40, 40);
    QFont f("Arial", 11);
    f.setBold(true);
    pattern->setFont(f);
    QPalette pal = pattern->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    pattern->setPalette(pal);
    pattern->setVisible(true);   // even a visible pattern gives hidden copies
    ControlArray<Image> icons("Block_IMAGE", pattern);

    Image& e = icons.create(7);
    EXPECT_EQ(e.parentWidget(), &host);
    EXPECT_EQ(e.geometry(), QRect(46, 56, 40, 40));
    EXPECT_EQ(e.picture().toImage(), pattern->picture().toImage());
    EXPECT_EQ(e.font(), f);
    EXPECT_EQ(e.palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(e.isHidden());
    EXPECT_EQ(&icons(7), &e);
    EXPECT_EQ(icons.indexes(), (std::vector<int>{0, 7}));
    EXPECT_EQ(e.objectName(), "Block_IMAGE(7)");
}

TEST(ControlArray, LabelsAndDrawingSurfacesKeepTheirKindsProperties)
{
    QWidget host;
    auto* label = new QLabel("0000", &host);
    label->setFrameStyle(QFrame::NoFrame);
    label->setAlignment(Qt::AlignRight);
    ControlArray<QLabel> labels("Parametr_Label", label);
    QLabel& l = labels.create(33);
    EXPECT_EQ(l.text(), "0000");
    EXPECT_EQ(l.frameStyle(), int(QFrame::NoFrame));
    EXPECT_EQ(l.alignment(), Qt::AlignRight);

    auto* box = new DrawSurface(&host);
    box->resize(30, 20);
    box->setBackColor(QColor(0xC0, 0xFF, 0xC0));
    box->setForeColor(Qt::blue);
    ControlArray<DrawSurface> boxes("SCADA_Picture", box);
    DrawSurface& b = boxes.create(1);
    EXPECT_EQ(b.backColor(), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(b.foreColor(), QColor(Qt::blue));
    EXPECT_EQ(b.size(), QSize(30, 20));
}

TEST(ControlArray, BadCreatesAndDestroysFailVisiblyAndChangeNothing)
{
    QWidget host;
    ControlArray<Image> a("Control_Image", new Image(&host));
    a.create(5);
    auto* designed = new Image(&host);
    a.addDesigned(3, designed);

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"create existing", [&] { a.create(5); }},
        {"create element 0", [&] { a.create(0); }},
        {"create below 0", [&] { a.create(-1); }},
        {"create above the last index", [&] { a.create(ControlArrayBase::MaxIndex + 1); }},
        {"destroy element 0", [&] { a.destroy(0); }},
        {"destroy a designed element", [&] { a.destroy(3); }},
        {"destroy a missing element", [&] { a.destroy(9); }},
        {"touch a missing element", [&] { a(9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.act(), Fault);
        EXPECT_EQ(a.indexes(), (std::vector<int>{0, 3, 5}));
    }

    QPointer<Image> five = &a(5);
    a.destroy(5);
    EXPECT_FALSE(a.exists(5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(five.isNull());
    a.create(5);   // the index is free again
    EXPECT_TRUE(a.exists(5));

    ControlArray<Image> empty("Nothing");
    EXPECT_THROW(empty.create(1), Fault);
}

TEST(ControlArray, EventsCarryTheIndexAndStayOffTheContainer)
{
    QWidget host;
    host.resize(300, 200);
    auto* screen = new DrawSurface(&host);
    screen->setGeometry(0, 0, 300, 200);
    ControlArray<DrawSurface> screens("SCADA_Picture", screen);
    auto* pattern = new Image(screen);
    pattern->setPicture(solid(Qt::gray));
    pattern->move(10, 10);
    ControlArray<Image> controls("Control_Image", pattern);
    Image& e = controls.create(35);
    e.move(100, 50);
    e.show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    QSignalSpy clicks(&controls, &ControlArrayBase::clicked);
    QSignalSpy downs(&controls, &ControlArrayBase::mouseDown);
    QSignalSpy ups(&controls, &ControlArrayBase::mouseUp);
    QSignalSpy screenDowns(&screens, &ControlArrayBase::mouseDown);

    QTest::mouseClick(&e, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 35);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].toInt(), 35);
    EXPECT_EQ(downs[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(downs[0][3].toPoint(), QPoint(5, 6));
    EXPECT_EQ(ups.count(), 1);

    QTest::mouseClick(&e, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);   // no Click for the right button
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs[1][1].value<Qt::MouseButton>(), Qt::RightButton);

    EXPECT_EQ(screenDowns.count(), 0);
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    EXPECT_EQ(screenDowns.count(), 1);
    EXPECT_EQ(downs.count(), 2);
}

TEST(ControlArray, MovesOverAnElementCarryItsIndexAndTheButtonsHeld)
{
    QWidget host;
    auto* pattern = new QLabel("x", &host);
    ControlArray<QLabel> labels("Label1", pattern);
    QLabel& e = labels.create(4);
    QSignalSpy moves(&labels, &ControlArrayBase::mouseMove);

    auto move = [&](Qt::MouseButtons buttons, QPoint pos) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(pos), e.mapToGlobal(QPointF(pos)), Qt::NoButton, buttons,
                       Qt::ShiftModifier);
        QCoreApplication::sendEvent(&e, &ev);
    };
    move(Qt::NoButton, QPoint(3, 4));       // hovering
    move(Qt::LeftButton, QPoint(7, 8));     // dragging
    ASSERT_EQ(moves.count(), 2);
    EXPECT_TRUE(e.hasMouseTracking());
    EXPECT_EQ(moves[0][0].toInt(), 4);
    EXPECT_EQ(moves[0][1].value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(moves[1][1].value<Qt::MouseButtons>(), Qt::LeftButton);
    EXPECT_EQ(moves[1][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(moves[1][3].toPoint(), QPoint(7, 8));
}
