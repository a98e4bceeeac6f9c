/*
 * Checks ControlArray, which takes a pattern widget and makes indexed copies of it under the
 * pattern's parent, naming each copy name(index). Index 0 is in the list from construction and can
 * be neither created nor destroyed. Bad calls to create, destroy or operator() throw Fault and
 * leave the index list as it was. Mouse events on any element come out of the array's clicked,
 * mouseDown, mouseUp and mouseMove signals with that element's index first. Copies of a
 * display-only QLineEdit stay display-only.
 */
#include "platform/control_array.h"
#include "platform/display_text.h"
#include "platform/draw_surface.h"
#include "platform/image.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Builds a pixmap of one colour, so a copied picture can be compared pixel by pixel with the
// pattern's picture.
QPixmap solid(QColor c, int w = 40, int h = 40)
{
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

} // namespace

// The copy must get the pattern's parent, geometry, picture, font and palette. Visibility is not
// copied: the copy stays hidden until it is shown.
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
    // "Block_IMAGE" becomes the stem of each copy's objectName, as the last check shows.
    ControlArray<Image> icons("Block_IMAGE", pattern);

    Image& e = icons.create(7);
    EXPECT_EQ(e.parentWidget(), &host);
    EXPECT_EQ(e.geometry(), QRect(46, 56, 40, 40));
    // Both pixmaps are turned into QImage so that their pixels are compared.
    EXPECT_EQ(e.picture().toImage(), pattern->picture().toImage());
    EXPECT_EQ(e.font(), f);
    EXPECT_EQ(e.palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(e.isHidden());
    EXPECT_EQ(&icons(7), &e);
    // The list holds index 0 as well as the created 7.
    EXPECT_EQ(icons.indexes(), (std::vector<int>{0, 7}));
    EXPECT_EQ(e.objectName(), "Block_IMAGE(7)");
}

// Copying must reach properties of the element's own class: a QLabel's text, frame and alignment,
// and a DrawSurface's back colour, fore colour and size.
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

// Each bad call must throw Fault and leave the indexes at exactly {0, 3, 5}. Destroying a created
// element then frees its index.
TEST(ControlArray, BadCreatesAndDestroysFailVisiblyAndChangeNothing)
{
    QWidget host;
    ControlArray<Image> a("Control_Image", new Image(&host));
    a.create(5);
    auto* designed = new Image(&host);
    // addDesigned registers an existing widget under index 3 without copying the pattern. A case
    // below checks that such an element cannot be destroyed.
    a.addDesigned(3, designed);

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Each call runs under SCOPED_TRACE, so a failure names its case.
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

    // QPointer becomes null once the widget is deleted, which shows whether destroy really removes
    // the copy.
    QPointer<Image> five = &a(5);
    a.destroy(5);
    EXPECT_FALSE(a.exists(5));
    // The index goes at once, but the widget itself goes only when the posted DeferredDelete
    // events are processed, so they are flushed before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(five.isNull());
    a.create(5);   // the index is free again
    EXPECT_TRUE(a.exists(5));

    // An array built without a pattern has nothing to copy, so create throws.
    ControlArray<Image> empty("Nothing");
    EXPECT_THROW(empty.create(1), Fault);
}

// An element's mouse events must reach its array's signals with its index. They must not count as
// mouse-downs for the array of the surface that holds it.
TEST(ControlArray, EventsCarryTheIndexAndStayOffTheContainer)
{
    QWidget host;
    host.resize(300, 200);
    auto* screen = new DrawSurface(&host);
    screen->setGeometry(0, 0, 300, 200);
    ControlArray<DrawSurface> screens("SCADA_Picture", screen);
    // The pattern's parent is the surface, so copies sit on the surface too. A click on a copy
    // therefore lands inside the surface's area.
    auto* pattern = new Image(screen);
    pattern->setPicture(solid(Qt::gray));
    pattern->move(10, 10);
    ControlArray<Image> controls("Control_Image", pattern);
    Image& e = controls.create(35);
    e.move(100, 50);
    e.show();
    host.show();
    // Simulated clicks are delivered only once the window is exposed.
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
    // The mouseDown arguments are the index (0), the button (1) and the position within the
    // element (3). Here that position is the (5, 6) given to mouseClick.
    EXPECT_EQ(downs[0][3].toPoint(), QPoint(5, 6));
    EXPECT_EQ(ups.count(), 1);

    QTest::mouseClick(&e, Qt::RightButton);
    // clicked fires for the left button only. mouseDown still fires for the right button.
    EXPECT_EQ(clicks.count(), 1);   // no Click for the right button
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs[1][1].value<Qt::MouseButton>(), Qt::RightButton);

    // Neither click on the copy reached the surface's array.
    EXPECT_EQ(screenDowns.count(), 0);
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    EXPECT_EQ(screenDowns.count(), 1);
    // The point (250, 150) is well away from the copy at (100, 50), so only the surface's array
    // sees this press.
    EXPECT_EQ(downs.count(), 2);
}

// A text box that only shows its text, and the copies an array makes of it: no focus by
// tab or click, no typing, no selection by mouse, and still clickable.
TEST(ControlArray, DisplayOnlyTextBoxesAndTheirCopiesTakeNoFocusTypingOrSelection)
{
    QWidget window;
    window.resize(300, 100);
    auto* editable = new QLineEdit(&window);
    editable->setGeometry(0, 60, 100, 20);
    // The pattern is made display-only before the array exists, so the copy can only get that
    // state by copying.
    auto* pattern = new QLineEdit(&window);
    pattern->setGeometry(0, 0, 113, 21);
    makeDisplayOnly(*pattern);
    ControlArray<QLineEdit> texts("Menu_Text", pattern);
    QLineEdit& copy = texts.create(9);
    copy.move(150, 0);
    copy.show();
    window.show();
    window.activateWindow();
    // Focus checks need an active window, not just an exposed one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QSignalSpy clicks(&texts, &ControlArrayBase::clicked);
    // The pattern and its copy get the same checks.
    for (QLineEdit* box : {pattern, &copy}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(QStringLiteral("Бункер"));
        EXPECT_TRUE(isDisplayOnly(*box));
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);

        // Counting from the previous total checks each box's click on its own.
        const qsizetype before = clicks.count();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(clicks.count(), before + 1);
        EXPECT_FALSE(box->hasFocus());
        // A double click would usually select a word. A display-only box must select nothing.
        QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(box->hasSelectedText());
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2, 10));
        QTest::mouseMove(box, QPoint(60, 10));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(60, 10));
        EXPECT_FALSE(box->hasSelectedText());
        // Even a selectAll call from code leaves no selection.
        box->selectAll();
        EXPECT_FALSE(box->hasSelectedText());

        // Typed keys must leave the text unchanged.
        QTest::keyClicks(box, QStringLiteral("abc"));
        EXPECT_EQ(box->text(), QStringLiteral("Бункер"));
    }

    // Tabbing through the window stops only at the box that can be edited.
    editable->setFocus(Qt::TabFocusReason);
    // Each of the three Tabs must land back on the editable box, because the pattern and the copy
    // take no focus.
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), editable);
    }
}

TEST(ControlArray, MovesOverAnElementCarryItsIndexAndTheButtonsHeld)
{
    QWidget host;
    auto* pattern = new QLabel("x", &host);
    ControlArray<QLabel> labels("Label1", pattern);
    QLabel& e = labels.create(4);
    QSignalSpy moves(&labels, &ControlArrayBase::mouseMove);

    // Sends a MouseMove straight to the element with no button changing, the given buttons held
    // and Shift pressed. No real pointer is involved.
    auto move = [&](Qt::MouseButtons buttons, QPoint pos) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(pos), e.mapToGlobal(QPointF(pos)), Qt::NoButton, buttons,
                       Qt::ShiftModifier);
        QCoreApplication::sendEvent(&e, &ev);
    };
    move(Qt::NoButton, QPoint(3, 4));       // hovering
    move(Qt::LeftButton, QPoint(7, 8));     // dragging
    ASSERT_EQ(moves.count(), 2);
    // Qt sends move events without a held button only to widgets with mouse tracking on, so the
    // copy needs it for hovering to be reported.
    EXPECT_TRUE(e.hasMouseTracking());
    // The mouseMove arguments are the index (0), the buttons held (1), the modifiers (2) and the
    // position (3).
    EXPECT_EQ(moves[0][0].toInt(), 4);
    EXPECT_EQ(moves[0][1].value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(moves[1][1].value<Qt::MouseButtons>(), Qt::LeftButton);
    EXPECT_EQ(moves[1][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(moves[1][3].toPoint(), QPoint(7, 8));
}
