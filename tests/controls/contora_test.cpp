/*
 * Tests the shape control on its own: its default values and their save order, how property puts
 * clamp, refuse and report, how a saved list is restored without reports, how its inner shape and
 * label follow each resize, and what its painting and mouse signals produce. Each test builds its
 * own Contora, places it with moveControl and reads pixels from the image that rendered returns,
 * so colours are checked as the control really draws them.
 */
#include "controls/contora/contora_control.h"
#include "platform/control_host/control_host.h"
#include "tests/controls/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolmar;
using controls_test::entry;
using controls_test::kUntouched;
using controls_test::rendered;

namespace {

// One expected property: the name passed to property() and the whole number it should read as.
struct Value {
    const char* name;
    qint64 value;
};

// Checks every listed property, tagging each failure with its name so a table of expectations
// points straight at the wrong entry.
void expectValues(const Contora& c, std::initializer_list<Value> values)
{
    for (const Value& v : values)
        EXPECT_EQ(c.property(v.name).toLongLong(), v.value) << v.name;
}

} // namespace

TEST(Contora, NewInstanceShowsTheDefaultsAndSavesThemInOrder)
{
    Contora c;
    expectValues(c, {{"BackColor", 0x80000005}, {"BackStyle", 1}, {"BorderStyle", 1},
                     {"BorderWidth", 1}, {"BorderColor", qint32(0x80000008)}, {"Shape", 0}});
    // The saved state goes back through PropertyBag, so this checks the format a project stores,
    // not only the live properties; a null bag means saveState produced a list the bag cannot
    // parse.
    const auto bag = controls::PropertyBag::fromVariantList(c.saveState());
    ASSERT_TRUE(bag);
    QStringList names;
    for (const auto& e : bag->entries()) {
        names << e.name;
        // A fresh control saves each value equal to its default.
        EXPECT_EQ(e.value, e.defaultValue) << qPrintable(e.name);
    }
    EXPECT_EQ(names, (QStringList{"BackColor", "BackStyle", "BorderStyle", "BorderWidth",
                                  "BorderColor", "Shape"}));
    EXPECT_EQ(bag->read("BackColor", 0).toLongLong(), 0x80000005);

    // Window background inside, window text on the border.
    moveControl(&c, 0, 0, 40, 30);
    const QImage img = rendered(c);
    // Pixel (20, 15) is the middle of the 40 by 30 control; (0, 15) and (39, 29) lie on its first
    // and last column and row.
    EXPECT_EQ(QColor(img.pixel(20, 15)), c.palette().color(QPalette::Base));
    EXPECT_EQ(QColor(img.pixel(0, 15)), c.palette().color(QPalette::Text));
    EXPECT_EQ(QColor(img.pixel(39, 29)), c.palette().color(QPalette::Text));
}

TEST(Contora, SetsReportOnceOrRefuseWithoutChange)
{
    // One put attempt: taken says whether putProperty returns an empty error, and stored is what
    // property() must read afterwards.
    struct Case {
        const char* name;
        qint64 value;
        bool taken;
        qint64 stored; // when taken
    };
    // BackStyle 5 comes back as 1, so values above 1 are folded down rather than refused, while -1
    // is refused; Shape takes 5 but not 9, -1 or 70000, BorderStyle takes 6 but not 7, and
    // BorderWidth takes 0 but not -1.
    const Case cases[] = {
        {"BackStyle", 5, true, 1},
        {"BackStyle", 0, true, 0},
        {"BackStyle", -1, false, 0},
        {"Shape", 5, true, 5},
        {"Shape", 9, false, 0},
        {"Shape", -1, false, 0},
        {"BorderStyle", 6, true, 6},
        {"BorderStyle", 7, false, 0},
        {"BorderWidth", 0, true, 0},
        {"BorderWidth", -1, false, 0},
        {"BorderColor", 0x80000008, true, qint32(0x80000008)},
        {"BackColor", 0xFF, true, 0xFF},
        {"Shape", 70000, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(k.value));
        // A fresh control per case keeps one case's change from becoming the next case's old
        // value.
        Contora c;
        const QVariant old = c.property(k.name);
        QSignalSpy reports(&c, &Contora::PropertyChanged);
        const QString error = c.putProperty(QLatin1String(k.name), k.value);
        EXPECT_EQ(error.isEmpty(), k.taken) << qPrintable(error);
        if (k.taken) {
            EXPECT_EQ(c.property(k.name).toLongLong(), k.stored);
            ASSERT_EQ(reports.count(), 1);
            EXPECT_EQ(reports[0][0].toString(), QLatin1String(k.name));
        } else {
            // A refused put leaves the old QVariant as it was and sends no PropertyChanged at all.
            EXPECT_EQ(c.property(k.name), old);
            EXPECT_EQ(reports.count(), 0);
        }
    }
}

TEST(Contora, RestoreHandsValuesToTheShapeWithoutReports)
{
    Contora c;
    QSignalSpy reports(&c, &Contora::PropertyChanged);
    // Every value differs from its default, so the values read back below can only come from the
    // list.
    const QVariantList saved{
        entry("BackColor", 0x00FF00, 0x80000005u), entry("BackStyle", 0, 1),
        entry("BorderStyle", 2, 1),                entry("BorderWidth", 4, 1),
        entry("BorderColor", 0xFF, qint32(0x80000008)), entry("Shape", 3, 0)};
    EXPECT_EQ(c.restoreState(saved), QString());
    expectValues(c, {{"BackColor", 0x00FF00}, {"BackStyle", 0}, {"BorderStyle", 2},
                     {"BorderWidth", 4}, {"BorderColor", 0xFF}, {"Shape", 3}});
    EXPECT_EQ(reports.count(), 0);

    // Missing names yield their defaults.
    EXPECT_EQ(c.restoreState({entry("Shape", 2, 0)}), QString());
    // The second restore lists only Shape, yet BackColor and BackStyle return to 0x80000005 and 1,
    // so a restore starts from the defaults, not from the current values.
    expectValues(c, {{"BackColor", 0x80000005}, {"BackStyle", 1}, {"Shape", 2}});

    // The set's limit does not apply: the shape itself refuses a BackStyle of 5.
    EXPECT_FALSE(c.restoreState({entry("BackStyle", 5, 1)}).isEmpty());
    // The refused restore leaves BackStyle at the 1 the previous restore set, so the failing entry
    // is not applied.
    EXPECT_EQ(c.BackStyle(), 1);
    EXPECT_FALSE(c.restoreState({entry("Shape", 9, 0)}).isEmpty());
    EXPECT_EQ(c.Shape(), 2);
    // 40000 is refused as a BorderWidth on restore; none of the restores, accepted or refused,
    // raised PropertyChanged.
    EXPECT_FALSE(c.restoreState({entry("BorderWidth", 40000, 1)}).isEmpty());
    EXPECT_EQ(reports.count(), 0);
}

TEST(Contora, ShapeAndLabelCoverTheInnerAreaAfterEverySizeChange)
{
    Contora c;
    // A new control is 102 by 92 pixels before any move, and both elements already cover it.
    EXPECT_EQ(c.elements().Shape1.rect, QRectF(0, 0, 102, 92)); // laid out on creation
    EXPECT_EQ(c.elements().Label1.rect, QRectF(0, 0, 102, 92));
    for (int shape : {0, 3, 5}) {
        c.setShape(qint16(shape));
        // The shape changes before each move, so the checks show that the layout follows the size
        // for plain and square kinds alike.
        moveControl(&c, 7, 9, 50 + shape, 40);
        EXPECT_EQ(c.elements().Shape1.rect, QRectF(0, 0, 50 + shape, 40));
        EXPECT_EQ(c.elements().Label1.rect, QRectF(0, 0, 50 + shape, 40));
    }
}

TEST(Contora, MouseReportsTwipsAndAnOvalsCornerClicks)
{
    Contora c;
    moveControl(&c, 0, 0, 50, 40);
    c.setShape(2);
    controls_test::ShownHost host(c);
    QSignalSpy down(&c, &Contora::MouseDown);
    QSignalSpy clicks(&c, &Contora::Click);
    QTest::mouseClick(host.handle(), Qt::LeftButton, {}, QPoint(10, 4));
    ASSERT_EQ(down.count(), 1);
    // Argument 0 is the button, 1 for the left one; arguments 2 and 3 are x and y, and the press
    // at pixel (10, 4) arrives as 150 and 60, fifteen units per pixel.
    EXPECT_EQ(down[0][0].value<short>(), 1);
    EXPECT_FLOAT_EQ(down[0][2].toFloat(), 150);
    EXPECT_FLOAT_EQ(down[0][3].toFloat(), 60);
    // Pixel (1, 1) lies outside the oval of Shape 2 but inside the control, and it still counts as
    // the second click.
    QTest::mouseClick(host.handle(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(Contora, TransparentBackShowsNoFill)
{
    Contora c;
    moveControl(&c, 0, 0, 40, 30);
    c.setBackStyle(0);
    c.setBorderWidth(3);
    c.setBorderColor(0xFF);
    const QImage img = rendered(c);
    // With BackStyle 0 the centre keeps the untouched colour; BorderColor 0xFF renders as pure
    // red, the low byte being the red part.
    EXPECT_EQ(img.pixel(20, 15), kUntouched);
    EXPECT_EQ(img.pixel(1, 15), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(20, 1), qRgb(255, 0, 0));
}

// The outline lies inside the figure: along the middle row and column every side shows
// exactly the border width, from the figure's edge inwards, for every kind of shape.
TEST(Contora, OutlineShowsItsFullWidthOnEverySide)
{
    constexpr int W = 60, H = 40;
    const QRgb border = qRgb(255, 0, 0);
    for (qint16 shape = 0; shape <= 5; ++shape) {
        // Shapes 1, 3 and 5 are the square kinds.
        const bool square = shape == 1 || shape == 3 || shape == 5;
        // Square kinds are centred on the shorter side.
        const QRect fig = square ? QRect((W - H) / 2, 0, H, H) : QRect(0, 0, W, H);
        for (qint16 width : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", width " << width);
            Contora c;
            moveControl(&c, 0, 0, W, H);
            // A white back keeps the fill from ever matching the red border colour along the rows
            // and columns scanned.
            c.setBackColor(0xFFFFFF);
            c.setBorderColor(0xFF);
            c.setBorderWidth(width);
            c.setShape(shape);
            const QImage img = rendered(c);
            const int midX = fig.center().x(), midY = fig.center().y();
            // Border pixels from a side's edge pixel inwards, one step at a time.
            auto run = [&](QPoint from, QPoint step) {
                int n = 0;
                // Counting stops at the image edge or at the first pixel that is not border
                // colour, so an outline wider or narrower than asked gives a count other than
                // width.
                for (QPoint p = from; img.rect().contains(p) && img.pixel(p) == border; p += step)
                    ++n;
                return n;
            };
            EXPECT_EQ(run({fig.left(), midY}, {1, 0}), width) << "left";
            EXPECT_EQ(run({fig.right(), midY}, {-1, 0}), width) << "right";
            EXPECT_EQ(run({midX, fig.top()}, {0, 1}), width) << "top";
            EXPECT_EQ(run({midX, fig.bottom()}, {0, -1}), width) << "bottom";
            if (square) {
                // For square kinds the column just left of the figure must not be border colour,
                // so the outline is not drawn outside the square.
                EXPECT_NE(img.pixel(fig.left() - 1, midY), border) << "nothing outside the figure";
            }
        }
    }
}
