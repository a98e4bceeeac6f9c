/*
 * Tests the signal control: how each Type_Signal value lays out its line table, square and circle
 * for a given pixel size and drawing scale, how ForeColor and Border_Style colour and frame the
 * shown symbol, how each set redraws and reports, how state saves and restores, and the order of
 * its mouse signals. Geometry is checked in drawing units by mapping element coordinates through
 * toUnits, and appearance through rendered pixels. makeSignal gives each test a fresh instance
 * already initialised, placed and typed.
 */
#include "controls/signal/signal_control.h"
#include "platform/control_host/control_host.h"
#include "tests/controls/test_support.h"

#include <QPainterPath>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolmar;
using controls_test::entry;
using controls_test::kUntouched;
using controls_test::rendered;

namespace {

// Colours keep red in the low byte, so 0x0000FF renders as qRgb(255, 0, 0) and 0x00FF00 as green.
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kGreen = 0x00FF00;

std::unique_ptr<Signal> makeSignal(int w, int h, int type)
{
    auto s = std::make_unique<Signal>();
    // initNew gives the values a new instance shows, such as a black ForeColor, which differ from
    // the bag defaults a restore brings back.
    s->initNew();
    moveControl(s.get(), 0, 0, w, h);
    s->setType_Signal(quint8(type));
    return s;
}

// Line i of the table, mapped from element coordinates to drawing units.
QLineF unitsLine(const Signal& s, int i)
{
    const QLineF l = s.elements().Line1[size_t(i)].line;
    return QLineF(s.toUnits(l.p1()), s.toUnits(l.p2()));
}

// Maps a rectangle through its two corners, so a scaled width and height come out too.
QRectF unitsRect(const Signal& s, const QRectF& r)
{
    return QRectF(s.toUnits(r.topLeft()), s.toUnits(r.bottomRight()));
}

void expectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
}

// Distance of point p from the infinite line through l.
double distance(const QLineF& l, QPointF p)
{
    const QPointF d = l.p2() - l.p1();
    const double len = std::hypot(d.x(), d.y());
    // The cross product of the line's direction and the offset to p, divided by the line's length,
    // is the perpendicular distance, 0 for a point on the line.
    return std::abs(d.x() * (l.p1().y() - p.y()) - d.y() * (l.p1().x() - p.x())) / len;
}

// Counts the entries of the line table marked visible.
int visibleLines(const Signal& s)
{
    int n = 0;
    for (const auto& l : s.elements().Line1)
        n += l.visible ? 1 : 0;
    return n;
}

} // namespace

TEST(Signal, TriangleUpOn33PixelsDrawsOneLinePerPixelRow)
{
    auto s = makeSignal(33, 33, 2);
    // At 33 pixels the scale stays one unit per pixel.
    EXPECT_DOUBLE_EQ(s->scaleWidth(), 33);
    EXPECT_DOUBLE_EQ(s->scaleHeight(), 33);
    for (int i = 0; i <= 50; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s->elements().Line1[size_t(i)].visible, i <= 33);
        if (i <= 33) {
            // Row i spans i units centred on 16.5: row 10 runs from 11.5 to 21.5, and row 33 from
            // 0 to 33, the base.
            expectNear(unitsLine(*s, i).p1(), QPointF(16.5 - i / 2.0, i), "start");
            expectNear(unitsLine(*s, i).p2(), QPointF(16.5 + i / 2.0, i), "end");
        }
    }

    s->setForeColor(kRed);
    // ForeColor colours every entry of the line table, hidden ones too.
    for (const auto& line : s->elements().Line1)
        EXPECT_EQ(line.color, std::uint32_t(kRed));
    const QImage img = rendered(*s);
    // (16, 32) is on the base row; (2, 2) and (30, 5) are upper corners outside the triangle.
    EXPECT_EQ(img.pixel(16, 32), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(2, 2), kUntouched);
    EXPECT_EQ(img.pixel(30, 5), kUntouched);
}

TEST(Signal, LargeControlIsRescaledToFiftyUnitsAndKeepsColoursAcrossTypes)
{
    auto s = makeSignal(60, 60, 0);
    // A 60-pixel control is rescaled to 50 units each way, so one unit is 1.2 pixels.
    EXPECT_DOUBLE_EQ(s->scaleWidth(), 50);
    EXPECT_DOUBLE_EQ(s->scaleHeight(), 50);
    EXPECT_TRUE(s->elements().KWADRAT.visible);
    EXPECT_EQ(s->elements().KWADRAT.rect, QRectF(0, 0, 60, 60));

    // The square and circle keep separate colours: green set while the square showed stays on it,
    // and red set on the circle stays on the circle after switching back.
    s->setForeColor(kGreen);
    s->setType_Signal(1);
    s->setForeColor(kRed);
    s->setType_Signal(0);
    EXPECT_TRUE(s->elements().KWADRAT.visible);
    EXPECT_FALSE(s->elements().sCircle.visible);
    EXPECT_EQ(s->elements().KWADRAT.backColor, std::uint32_t(kGreen));
    EXPECT_EQ(s->elements().sCircle.fillColor, std::uint32_t(kRed));
    const QImage img = rendered(*s);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(59, 59), qRgb(0, 255, 0));

    // The mouse reports drawing units.
    controls_test::ShownHost host(*s);
    QSignalSpy down(s.get(), &Signal::MouseDown);
    QTest::mousePress(host.handle(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(host.handle(), Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(down.count(), 1);
    // Pixel (30, 30) reports 25 units: 30 × 50 / 60.
    EXPECT_FLOAT_EQ(down[0][2].toFloat(), 25);
    EXPECT_FLOAT_EQ(down[0][3].toFloat(), 25);
}

TEST(Signal, ValvesMeetAtOneJointWithTheActuatorInTheNotch)
{
    auto s = makeSignal(60, 60, 6);
    s->setForeColor(kRed);
    // The valve shows 51 lines, each through the joint at (25, 12.5), half the width across and a
    // quarter of the height down.
    EXPECT_EQ(visibleLines(*s), 51);
    for (int i = 0; i <= 50; ++i)
        EXPECT_LT(distance(unitsLine(*s, i), QPointF(25, 12.5)), 1e-9) << i;
    const auto& k = s->elements().KWADRAT;
    EXPECT_TRUE(k.visible);
    // The actuator square has no frame and its own colour 0x00FF8080, not the ForeColor.
    EXPECT_FALSE(k.frame);
    EXPECT_EQ(k.backColor, 0x00FF8080u);
    const QRectF actuator = unitsRect(*s, k.rect);
    // The actuator spans a third to two thirds across and the top sixth, above the joint.
    EXPECT_NEAR(actuator.left(), 50.0 / 3, 1e-9);
    EXPECT_NEAR(actuator.top(), 0, 1e-9);
    EXPECT_NEAR(actuator.width(), 50.0 / 3, 1e-9);
    EXPECT_NEAR(actuator.height(), 50.0 / 6, 1e-9);

    // The vertical valve is the same figure mirrored in the diagonal.
    s->setType_Signal(7);
    EXPECT_EQ(visibleLines(*s), 51);
    for (int i = 0; i <= 50; ++i)
        EXPECT_LT(distance(unitsLine(*s, i), QPointF(12.5, 25)), 1e-9) << i;
    const QRectF side = unitsRect(*s, s->elements().KWADRAT.rect);
    EXPECT_NEAR(side.left(), 0, 1e-9);
    EXPECT_NEAR(side.top(), 50.0 / 3, 1e-9);
    EXPECT_NEAR(side.width(), 50.0 / 6, 1e-9);
    EXPECT_NEAR(side.height(), 50.0 / 3, 1e-9);
    EXPECT_EQ(s->elements().KWADRAT.backColor, 0x00FF8080u);

    // Back to the square: full size at the corner, in the actuator's colour until ForeColor.
    s->setType_Signal(0);
    // The square returns to the full 60 by 60 pixels but keeps the actuator colour until a
    // ForeColor is set.
    EXPECT_EQ(s->elements().KWADRAT.rect, QRectF(0, 0, 60, 60));
    EXPECT_EQ(s->elements().KWADRAT.backColor, 0x00FF8080u);
}

TEST(Signal, LineTablesFollowTheDrawingSize)
{
    struct Case {
        const char* what;
        int w, h, type;
        int lastLine;      // highest visible line
        int i;             // a line to check
        QLineF expected;   // in drawing units
    };
    const double w3 = 40 * 50.0 / 60; // 60 px shrunk to 40 after rescaling
    const Case cases[] = {
        {"apex right", 33, 33, 3, 33, 10, QLineF(23, 11.5, 23, 21.5)},
        {"apex down", 33, 33, 4, 33, 33, QLineF(0, 0, 33, 0)},
        {"apex left", 33, 33, 5, 33, 0, QLineF(0, 16.5, 0, 16.5)},
        {"wide and low: laid out on the width", 40, 30, 2, 40, 40, QLineF(0, 40, 40, 40)},
        {"shrunk after rescale: fractional width", 40, 40, 2, 33, 33,
         QLineF(w3 / 2 - 16.5, 33, w3 / 2 + 16.5, 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<Signal>();
        // Only the shrunk case is first moved to 60 pixels, fixing a scale of 50 units per 60
        // pixels that the 40-pixel move keeps, so the last row is 33 and the base is centred on w3
        // / 2.
        if (std::string(c.what).rfind("shrunk", 0) == 0)
            moveControl(s.get(), 0, 0, 60, 60);
        moveControl(s.get(), 0, 0, c.w, c.h);
        s->setType_Signal(quint8(c.type));
        EXPECT_EQ(visibleLines(*s), c.lastLine + 1);
        const QLineF got = unitsLine(*s, c.i);
        expectNear(got.p1(), c.expected.p1(), "start");
        expectNear(got.p2(), c.expected.p2(), "end");
    }
}

TEST(Signal, PropertySetsRedrawReportAndShowAsTheirTablesSay)
{
    enum Prop { Type, Border, Fore };
    struct Case {
        const char* what;
        int before;   // types set in turn before the change
        int start;
        Prop prop;
        int value;
        bool redraws;
        bool square;
        bool circle;
    };
    // ForeColor never redraws while Border_Style and Type_Signal redraw once; type 8 keeps
    // whichever symbol was shown before it, and Border_Style on type 8 shows the square.
    const Case cases[] = {
        {"ForeColor on the square", 0, 0, Fore, kRed, false, true, false},
        {"ForeColor on the circle", 0, 1, Fore, kRed, false, false, true},
        {"ForeColor on a triangle", 0, 3, Fore, kRed, false, false, false},
        {"ForeColor on a valve", 0, 6, Fore, kRed, false, true, false},
        {"Border_Style on a valve", 0, 6, Border, 1, true, true, false},
        {"Border_Style on the circle", 0, 1, Border, 1, true, false, true},
        {"Type_Signal square to circle", 0, 0, Type, 1, true, false, true},
        {"type 8 after the circle", 0, 1, Type, 8, true, false, true},
        {"type 8 after the square", 0, 0, Type, 8, true, true, false},
        {"ForeColor on type 8", 1, 8, Fore, kRed, false, false, true},
        {"Border_Style on type 8", 0, 8, Border, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = makeSignal(33, 33, c.before);
        s->setType_Signal(quint8(c.start));
        // Copied so a ForeColor on type 8 can be shown to leave every element as it was.
        const SignalElements elementsBefore = s->elements();
        const int redraws = s->redrawCount();
        QSignalSpy reports(s.get(), &Signal::PropertyChanged);
        const char* name = c.prop == Type ? "Type_Signal" : c.prop == Border ? "Border_Style" : "ForeColor";
        EXPECT_EQ(s->putProperty(QLatin1String(name), c.value), QString());
        // Compared as a difference because makeSignal and setType_Signal have already redrawn.
        EXPECT_EQ(s->redrawCount() - redraws, c.redraws ? 1 : 0);
        // Every case reports exactly once, whether it redraws or not.
        ASSERT_EQ(reports.count(), 1);
        EXPECT_EQ(reports[0][0].toString(), QLatin1String(name));
        EXPECT_EQ(s->elements().KWADRAT.visible, c.square);
        EXPECT_EQ(s->elements().sCircle.visible, c.circle);
        if (c.start == 8 && c.prop == Fore) {
            EXPECT_TRUE(s->elements() == elementsBefore); // only the stored value changes
        }
        EXPECT_EQ(s->property(name).toInt(), c.value);
    }
}

TEST(Signal, ForeColorColoursTheShownSymbolsElements)
{
    auto s = makeSignal(40, 30, 1);
    s->setForeColor(kGreen);
    EXPECT_EQ(s->elements().sCircle.fillColor, std::uint32_t(kGreen));
    // On the circle type ForeColor colours only the circle: lines keep kWindowText and the
    // square's back stays 0.
    EXPECT_EQ(s->elements().Line1[0].color, controls::kWindowText); // lines keep their colour
    EXPECT_EQ(s->elements().KWADRAT.backColor, 0u);
    const QImage img = rendered(*s);
    EXPECT_EQ(img.pixel(20, 14), qRgb(0, 255, 0));
    // (2, 14) is near the left edge of the 40 by 30 control yet inside the fill, so the circle is
    // an ellipse over the full width.
    EXPECT_EQ(img.pixel(2, 14), qRgb(0, 255, 0)); // an ellipse over the whole width
    EXPECT_EQ(img.pixel(1, 1), kUntouched);       // corner outside it
}

TEST(Signal, BorderStyleFramesTheSquareAndOutlinesTheCircle)
{
    auto s = makeSignal(33, 33, 1);
    s->setBorder_Style(0);
    EXPECT_EQ(s->elements().sCircle.borderStyle(), 0);
    EXPECT_EQ(s->elements().sCircle.borderWidth(), 0);
    s->setBorder_Style(1);
    EXPECT_EQ(s->elements().sCircle.borderStyle(), 1);
    // Style 0 gives the circle border width 0; style 1 gives it style 1 with width 2.
    EXPECT_EQ(s->elements().sCircle.borderWidth(), 2);

    // A style the circle cannot take stops the set quietly: stored and reported, not drawn.
    const int redraws = s->redrawCount();
    QSignalSpy reports(s.get(), &Signal::PropertyChanged);
    // Style 9 is stored and reported, yet the circle keeps style 1 and width 2 and no redraw
    // happens.
    s->setBorder_Style(9);
    EXPECT_EQ(s->Border_Style(), 9);
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(s->redrawCount(), redraws);
    EXPECT_EQ(s->elements().sCircle.borderStyle(), 1);
    EXPECT_EQ(s->elements().sCircle.borderWidth(), 2);

    // Any style above 0 gives the square one frame of one pixel.
    s->setType_Signal(0);
    s->setForeColor(kGreen);
    s->setBorder_Style(2);
    EXPECT_TRUE(s->elements().KWADRAT.frame);
    const QImage img = rendered(*s);
    // Column 0 is the frame and column 1 already the green back, so the frame is one pixel wide.
    EXPECT_NE(img.pixel(0, 10), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(1, 10), qRgb(0, 255, 0));
    s->setBorder_Style(0);
    EXPECT_FALSE(s->elements().KWADRAT.frame);
}

TEST(Signal, SavedStateTravelsInItsBag)
{
    auto s = makeSignal(33, 33, 0);
    EXPECT_EQ(s->ForeColor(), 0); // a new instance is black

    s->setType_Signal(3);
    s->setBorder_Style(1);
    s->setForeColor(0x123456);
    // The state passes through PropertyBag as a project stores it.
    const auto bag = controls::PropertyBag::fromVariantList(s->saveState());
    ASSERT_TRUE(bag);
    QStringList names;
    for (const auto& e : bag->entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"Type_Signal", "Border_Style", "ForeColor"}));
    EXPECT_EQ(bag->entries()[0].defaultValue.toInt(), 0);
    EXPECT_EQ(bag->entries()[1].defaultValue.toInt(), 0);
    // The bag's ForeColor default is 255, not the 0 a new instance shows.
    EXPECT_EQ(bag->entries()[2].defaultValue.toInt(), 255);
    EXPECT_EQ(bag->read("ForeColor", 0).toInt(), 0x123456);

    // An empty bag restores the defaults, without drawing or colouring anything.
    auto t = makeSignal(33, 33, 2);
    const SignalElements before = t->elements();
    const int redraws = t->redrawCount();
    QSignalSpy reports(t.get(), &Signal::PropertyChanged);
    // An empty list restores the defaults into the stored values only: elements, redraw count and
    // reports stay unchanged although type 2 was shown.
    EXPECT_EQ(t->restoreState({}), QString());
    EXPECT_EQ(t->Type_Signal(), 0);
    EXPECT_EQ(t->Border_Style(), 0);
    EXPECT_EQ(t->ForeColor(), 255);
    EXPECT_TRUE(t->elements() == before);
    EXPECT_EQ(t->redrawCount(), redraws);
    EXPECT_EQ(reports.count(), 0);

    // The bag's own variant list brings back all three saved values.
    EXPECT_EQ(t->restoreState(bag->toVariantList()), QString());
    EXPECT_EQ(t->Type_Signal(), 3);
    EXPECT_EQ(t->Border_Style(), 1);
    EXPECT_EQ(t->ForeColor(), 0x123456);
}

TEST(Signal, RestoreRefusesValuesOutsideTheirTypeAndChangesNothing)
{
    // Type 256 does not fit the quint8 type; a valid Type_Signal 4 sits beside a bad Border_Style
    // to show nothing applies when one entry fails; then a non-number, a ForeColor too large for
    // 32 bits and an item that is no entry.
    const QVariantList bad[] = {
        {entry("Type_Signal", 256, 0)},
        {entry("Type_Signal", 4, 0), entry("Border_Style", -1, 0)},
        {entry("Border_Style", "x", 0)},
        {entry("ForeColor", 5e12, 255)},
        {QVariant("not an entry")},
    };
    for (const QVariantList& list : bad) {
        auto s = makeSignal(33, 33, 2);
        // Green gives a non-default ForeColor that a partly applied restore would overwrite.
        s->setForeColor(kGreen);
        EXPECT_FALSE(s->restoreState(list).isEmpty());
        EXPECT_EQ(s->Type_Signal(), 2);
        EXPECT_EQ(s->Border_Style(), 0);
        EXPECT_EQ(s->ForeColor(), kGreen);
    }
}

TEST(Signal, RepeatingTheSameForeColorRepaintsNothing)
{
    auto s = makeSignal(33, 33, 2);
    controls_test::ShownHost host(*s);
    int paints = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    // The first change and its paints are processed before the filter goes in, so only paints
    // caused by the repeat are counted.
    s->setForeColor(kRed);
    QCoreApplication::processEvents();
    s->installEventFilter(&counter);

    s->setForeColor(kRed);
    QCoreApplication::processEvents();
    // Setting the colour already held brings no paint; a different colour brings at least one.
    EXPECT_EQ(paints, 0);
    s->setForeColor(kGreen);
    QCoreApplication::processEvents();
    EXPECT_GE(paints, 1);
}

TEST(Signal, MouseEventsComeInTheOrderOfAClickAndADoubleClick)
{
    auto s = makeSignal(33, 33, 2);
    controls_test::ShownHost host(*s);
    QStringList seen;
    QObject::connect(s.get(), &Signal::Click, [&] { seen << "Click"; });
    QObject::connect(s.get(), &Signal::DblClick, [&] { seen << "DblClick"; });
    // Mouse down is logged with button and shift: left is 1, right 2, and Shift with Control gives
    // 3.
    QObject::connect(s.get(), &Signal::MouseDown,
                     [&](short b, short sh, float, float) { seen << QString("Down%1/%2").arg(b).arg(sh); });
    QObject::connect(s.get(), &Signal::MouseUp,
                     [&](short b, short, float, float) { seen << QString("Up%1").arg(b); });

    // Beside the triangle, still on the control.
    QTest::mouseClick(host.handle(), Qt::LeftButton, {}, QPoint(1, 1));
    // The press at (1, 1) lies beside the triangle yet on the control, and still gives a full
    // click.
    EXPECT_EQ(seen, (QStringList{"Down1/0", "Up1", "Click"}));

    seen.clear();
    QTest::mouseDClick(host.handle(), Qt::LeftButton, {}, QPoint(16, 20));
    EXPECT_EQ(seen, (QStringList{"Down1/0", "Up1", "Click", "DblClick", "Up1"}));

    seen.clear();
    QTest::mouseClick(host.handle(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(16, 20));
    // A right click gives no Click.
    EXPECT_EQ(seen, (QStringList{"Down2/3", "Up2"}));

    // A press beside the control is not the control's.
    seen.clear();
    // (100, 100) is outside the 33 by 33 control, so no signal fires.
    QTest::mouseClick(host.handle(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(seen.isEmpty());
}
