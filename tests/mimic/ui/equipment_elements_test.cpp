/*
 * Tests how opening a project file builds the mimic screen elements: mechanisms, tab captions and
 * the warning line, text labels, back colours, trend pictures, clocks, operator controls and menu
 * buttons. The fixture assembles the whole program over a fresh AppState and works inside a
 * temporary directory holding a netlist. It writes a .prt built by PrtFixture and opens it through
 * OpenProject, asserting that no messages were reported and that Project_Loaded is set. Checks
 * then look up widgets in the MimicElements registry by kind, screen, item and part, and compare
 * them with the per-screen draw surfaces of the configuration window. The last tests check that a
 * following opening removes every element and that a staged project opens just as its file does.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "mimic/ui/mimic_elements.h"
#include "platform/image.h"
#include "platform/reporter.h"
#include "mimic/ui/mimic_pictures.h"
#include "mimic/ui/vent_pictures.h"
#include "platform/window_registry.h"
#include "mimic/ui/element_events.h"
#include "project/ui/open_project.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/prt_records.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Written as scheme.net into the working directory before each test, next to the project file.
const QStringList kNetlist = {
    QStringLiteral("(netlist \"scheme\""),
    QStringLiteral("  (compInst \"U01\""),
    QStringLiteral(")"),
};

// Converting both sides to ARGB32 lets pixmaps of different origin compare pixel by pixel with
// QImage equality.
QImage imageOf(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(2, 2))
{
    // Qt reports no held button on a release and the pressed button on a press; the event carries
    // the same state so that handlers see a normal click.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is mapped from the local one, so a release at (500, 500) lies outside
    // the widget just as a real pointer would.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Equipment lines of one mechanism record: exists, X, Y, W, H, kind.
QStringList mechanism(int x, int y, int w, int h, int kind)
{
    // The kind is followed by two zero fields that complete the record's lines.
    return {QStringLiteral("1"), QString::number(x), QString::number(y), QString::number(w), QString::number(h),
            QString::number(kind), QStringLiteral("0"), QStringLiteral("0")};
}

class ScreenElementsIITest : public ::testing::Test {
protected:
    // state is made before assembleProgram runs, and the program keeps references into it, so it
    // must outlive program. The declaration order of the members keeps that.
    ScreenElementsIITest() : state(std::make_unique<AppState>())
    {
        program = assembleProgram(*state, windows, reporter);
        // The configuration window is moved out of program into w, which from now on owns it.
        w = std::move(program.window);
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The old working directory is saved so that TearDown can restore it and later tests are
        // not run inside a removed temporary directory.
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), kNetlist));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    void open(const PrtFixture& f)
    {
        const QString path = dir.filePath("p.prt");
        ASSERT_TRUE(f.write(path, state->catalogue));
        // cleared() empties the recorder, so only messages from this opening are checked.
        RecordingReporter& messages = reporter.cleared();
        command().openFile(path);
        // messages[0] is evaluated only when the assertion fails, that is when at least one
        // message exists.
        ASSERT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
        ASSERT_EQ(state->run.Project_Loaded, 1);
    }
    OpenProject& command() { return *program.openProject; }
    MimicElements& mimic() { return *program.elements; }
    // part picks one widget of a multi-widget element, such as a mechanism's base (0) and overlay
    // (1), or a clock's time and date.
    QWidget* control(ElementKind kind, int s, int j, int part = 0)
    {
        return mimic().elements().control({kind, s, j}, part);
    }
    // Yields null both when no control exists and when the control is not an Image.
    Image* image(ElementKind kind, int s, int j, int part = 0) { return qobject_cast<Image*>(control(kind, s, j, part)); }
    DrawSurface& box(int s) { return w->SCADA_Picture(s); }
    // Stacking position among the siblings (later is in front).
    static qsizetype zOf(const QWidget* c) { return c->parentWidget()->children().indexOf(c); }

    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> w;
    QTemporaryDir dir;
    QString previousDir;
};

} // namespace

TEST_F(ScreenElementsIITest, MechanismsShowTheirBasesAndFirstFramesAtTheirPlaces)
{
    // The bit words in record 2 apply one bit per screen and item. Where a bit is set, the fan is
    // shown bared; motor kinds ignore it.
    PrtFixture f;
    SectionLines eq(PrtSection::Equipment, 0, 8, kEquipmentLines);
    eq.set(equipmentRecord(0, 2), 10, "16");          // screen 0: item 5's bit
    eq.set(equipmentRecord(0, 2), 11, "16");          // screen 1: item 5's bit
    eq.set(equipmentRecord(0, 2), 12, "65536");       // screen 2: bit 16 is no item's
    eq.set(equipmentRecord(0, 4), 12, "1");           // screen 2: item 17's bit
    eq.set(equipmentRecord(0, 5), 2, mechanism(100, 50, 60, 60, 11));
    eq.set(equipmentRecord(0, 6), 2, mechanism(30, 40, 60, 60, 2));
    // Kind 9 gives the same (4, 8) overlay offset at 5×5 here and at 60×60 on screen 1, so the
    // overlay place follows the kind and not the size.
    eq.set(equipmentRecord(0, 7), 2, mechanism(30, 40, 5, 5, 9));
    eq.set(equipmentRecord(0, 0), 2, mechanism(100, 100, 10, 10, 0));
    eq.set(equipmentRecord(1, 5), 2, mechanism(30, 40, 60, 60, 2));
    eq.set(equipmentRecord(1, 6), 2, mechanism(30, 40, 60, 60, 9));
    eq.set(equipmentRecord(2, 1), 2, mechanism(10, 10, 60, 60, 4));
    eq.set(equipmentRecord(2, 17), 2, mechanism(70, 80, 60, 60, 6));
    eq.set(equipmentRecord(2, 32), 2, mechanism(5, 5, 60, 60, 17));
    // Kind 22 has no picture: no control is made, yet the table keeps the kind (checked after the
    // loop).
    eq.set(equipmentRecord(3, 0), 2, mechanism(5, 5, 60, 60, 22));  // no such kind
    f.sections[PrtSection::Equipment] = eq.lines;
    open(f);

    // Screens 0 and 1 set item 5's bit; item 6 of screen 0 has none.
    const QImage bigBare = imageOf(bareImpellerPicture(true));
    const QImage smallBare = imageOf(bareImpellerPicture(false));
    struct Case {
        int s, j;
        QPoint basePos;
        QImage base;
        QPoint overlayPos;
        MechanismFrames frames;
        int frame;
        bool motor;
    };
    const Case cases[] = {
        // D1: kind 11 at (100, 50): its own base picture; a vertical motor 47, 8 in.
        {0, 5, {100, 50}, imageOf(PictureVent(11)), {147, 58}, MechanismFrames::ImageMotorVert, 1, true},
        {0, 6, {30, 40}, imageOf(PictureVent(2)), {38, 48}, MechanismFrames::Image_Vent1, 0, false},
        {0, 7, {30, 40}, imageOf(PictureVent(9)), {34, 48}, MechanismFrames::ImageMotorVert, 1, true},
        {0, 0, {100, 100}, imageOf(PictureVent(0)), {112, 112}, MechanismFrames::Image_Vent1, 0, false},
        // D2: a set bit bares a big fan at its own place; a motor kind ignores it.
        {1, 5, {30, 40}, bigBare, {30, 40}, MechanismFrames::Image_Vent1, 0, false},
        {1, 6, {30, 40}, imageOf(PictureVent(9)), {34, 48}, MechanismFrames::ImageMotorVert, 1, true},
        {2, 1, {10, 10}, imageOf(PictureVent(4)), {16, 19}, MechanismFrames::Image_Vent01, 0, false},
        {2, 17, {70, 80}, smallBare, {70, 80}, MechanismFrames::Image_Vent01, 0, false},
        {2, 32, {5, 5}, imageOf(PictureVent(17)), {5, 5}, MechanismFrames::PictureKonveer_R, 0, true},
    };
    // Each base and overlay is parented to its screen's surface, visible there, and the overlay is
    // stacked in front of the base.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.s << ", " << c.j << ")");
        Image* base = image(ElementKind::Mechanism, c.s, c.j, 0);
        Image* overlay = image(ElementKind::Mechanism, c.s, c.j, 1);
        ASSERT_TRUE(base && overlay);
        EXPECT_EQ(base->parentWidget(), &box(c.s));
        EXPECT_EQ(overlay->parentWidget(), &box(c.s));
        EXPECT_EQ(base->pos(), c.basePos);
        EXPECT_EQ(base->size(), c.base.size());
        EXPECT_TRUE(imageOf(base->picture()) == c.base);
        const QImage first = imageOf(mechanismFrame(c.frames, c.frame));
        EXPECT_EQ(overlay->geometry(), QRect(c.overlayPos, first.size()));
        EXPECT_TRUE(imageOf(overlay->picture()) == first);
        EXPECT_EQ(overlay->objectName().startsWith(c.motor ? "Motor" : "Krylcatka"), true)
            << overlay->objectName().toStdString();
        EXPECT_TRUE(base->isVisibleTo(&box(c.s)));
        EXPECT_TRUE(overlay->isVisibleTo(&box(c.s)));
        EXPECT_GT(zOf(overlay), zOf(base));
    }
    EXPECT_EQ(control(ElementKind::Mechanism, 3, 0), nullptr);
    EXPECT_EQ(state->screens.Vent_Kind(3, 0), 22);
    // Opening a file with mechanisms leaves the animation timer running.
    EXPECT_TRUE(w->Timer_Vent.enabled());
    // The patterns stay as they were.
    EXPECT_TRUE(w->mimic.Ventilator_Picture(0).picture().isNull());
    EXPECT_TRUE(w->mimic.Krylcatka(0).isHidden());
}

TEST_F(ScreenElementsIITest, ScreenSettingsCaptionTheTabsAndPlaceTheWarningLine)
{
    std::vector<int> tabsSeen;
    // The handler records each tab it is called with and makes it the current screen, as the real
    // tab handler does.
    w->SCADA_SSTab->setClickHandler([&](int) {
        tabsSeen.push_back(w->SCADA_SSTab->tab());
        state->run.Cur_Screen = static_cast<int16_t>(w->SCADA_SSTab->tab());
    });
    PrtFixture f;
    SectionLines eq(PrtSection::Equipment, 0, 8, kEquipmentLines);
    QStringList captions;
    for (char c = 'A'; c <= 'P'; ++c)
        captions << QString(QChar::fromLatin1(c));
    eq.set(equipmentRecord(0, 1), 10, captions);
    // These screen settings produce the warning line checked below: 400×19 at (102, 102), red on
    // yellow.
    eq.set(equipmentRecord(0, 5), 10, {"2", "100", "20", "255", "65535", "7", "1"});
    f.sections[PrtSection::Equipment] = eq.lines;
    open(f);

    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(w->SCADA_SSTab->tabCaption(k), captions[k]);
    std::vector<int> expected;
    for (int k = 1; k <= 15; ++k)
        expected.push_back(k);
    expected.push_back(0); // the final steps select screen 0
    // Opening steps through tabs 1 to 15 and ends on tab 0.
    EXPECT_EQ(tabsSeen, expected);

    QLineEdit* v = w->Varning_Text;
    EXPECT_EQ(v->geometry(), QRect(102, 102, 400, 19));
    EXPECT_EQ(v->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(v->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(v->isHidden());
    EXPECT_TRUE(v->isReadOnly());
    EXPECT_EQ(v->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(v->font().bold());
    EXPECT_EQ(v->parentWidget(), w->SCADA_SSTab->parentWidget());
    EXPECT_GT(zOf(v), zOf(w->SCADA_SSTab));
    // Bringing the screens forward must not bury the warning line beneath the tab control.
    w->menus().item("mnuSCADA").trigger(); // "&SCADA" brings the screens forward again
    EXPECT_GT(zOf(v), zOf(w->SCADA_SSTab));

    // A class 1 file keeps the warning line where it is; the tabs beyond its screens keep
    // their captions.
    PrtFixture one;
    one.prtClass = 1;
    open(one);
    EXPECT_EQ(v->pos(), QPoint(102, 102));
    // Tab 3 falls within the class 1 file's screens and returns to its default caption, while tab
    // 12 keeps "M" from the project before.
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(3), "Сторінка 4");
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(12), "M");
}

TEST_F(ScreenElementsIITest, TextLabelsBackColoursTrendPicturesAndClocks)
{
    // Box 8 is hidden first, so the later check proves that opening a file with 8 back-colour
    // records (0 to 7) leaves it untouched.
    w->SCADA_Picture(8).hide();
    PrtFixture f;
    SectionLines labels(PrtSection::TextLabels, 0, 8, kTextLabelLines);
    labels.set(textLabelRecord(0, 0), 2, {"1", "10", "20", "255", "Котел №1", "Courier New", "2", "-1", "14"});
    // An unknown family with size 0 keeps the pattern label's 9.75 points, and colour 0 gives
    // black.
    labels.set(textLabelRecord(0, 64), 2, {"1", "30", "40", "0", "Last", "NoSuchFamilyAtAll", "0", "0", "0"});
    labels.set(textLabelRecord(1, 0), 2, {"1", "50", "60", "65280", "Next", "", "0", "1", "10"});
    // The first field is 0, so this label is not made (checked as null below).
    labels.set(textLabelRecord(2, 3), 2, {"0", "50", "60", "0", "absent", "Arial", "0", "0", "10"});
    SectionLines colours(PrtSection::BackColours, 0, 8, kBackColourLines);
    // 16711680 (0xFF0000) shows as blue and 255 as red, so the low byte of the value is the red
    // channel.
    colours.set(0, 2, "16711680");
    colours.set(7, 2, "255");
    SectionLines trends(PrtSection::TrendPictures, 0, 8, kTrendPictureLines);
    // Record N goes to screen N-1, so record 8 lands on box 7 and record 0 gets no widget,
    // although Grafik_Image_Exist(0) is still set.
    trends.set(0, 2, {"1", "1", "1", "10", "10"});   // record 0: no screen
    trends.set(8, 2, {"1", "15", "25", "300", "200"});
    SectionLines clocks(PrtSection::Clocks, 0, 8, kClockLines);
    clocks.set(0, 2, {"1", "1", "1"});
    // Clock record 1 lands on box 0; record 0 gets no widget.
    clocks.set(1, 2, {"1", "10", "20"});
    f.sections[PrtSection::TextLabels] = labels.lines;
    f.sections[PrtSection::BackColours] = colours.lines;
    f.sections[PrtSection::TrendPictures] = trends.lines;
    f.sections[PrtSection::Clocks] = clocks.lines;
    open(f);

    struct Label {
        int s, j;
        QPoint pos;
        QString text;
        bool bold, italic;
        qreal points;
        QColor colour;
    };
    const Label cases[] = {
        {0, 0, {10, 20}, "Котел №1", true, true, 14, QColor(255, 0, 0)},
        {0, 64, {30, 40}, "Last", false, false, 9.75, QColor(0, 0, 0)},   // size 0 keeps the pattern's
        {1, 0, {50, 60}, "Next", false, true, 10, QColor(0, 255, 0)},
    };
    for (const Label& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.s << ", " << c.j << ")");
        auto* l = qobject_cast<QLabel*>(control(ElementKind::TextLabel, c.s, c.j));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->parentWidget(), &box(c.s));
        EXPECT_EQ(l->pos(), c.pos);
        EXPECT_EQ(l->text(), c.text);
        EXPECT_EQ(l->font().bold(), c.bold);
        EXPECT_EQ(l->font().italic(), c.italic);
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), c.points);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.colour);
        EXPECT_FALSE(l->autoFillBackground());
        // Each label is sized to its own size hint rather than to a size taken from the file.
        EXPECT_EQ(l->size(), l->sizeHint());
        EXPECT_TRUE(l->isVisibleTo(&box(c.s)));
    }
    EXPECT_EQ(qobject_cast<QLabel*>(control(ElementKind::TextLabel, 0, 0))->font().family(), "Courier New");
    EXPECT_EQ(control(ElementKind::TextLabel, 2, 3), nullptr);
    EXPECT_EQ(w->mimic.Text_Label_Label(0).text(), QString());

    EXPECT_EQ(box(0).backColor(), QColor(0, 0, 255));
    EXPECT_EQ(box(7).backColor(), QColor(255, 0, 0));
    EXPECT_FALSE(box(7).isHidden());
    EXPECT_TRUE(box(8).isHidden()); // N records: box N is not set

    Image* trend = image(ElementKind::TrendPicture, 8, 0);
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->parentWidget(), &box(7));
    EXPECT_EQ(trend->geometry(), QRect(15, 25, 300, 200));
    EXPECT_TRUE(trend->stretch());
    EXPECT_FALSE(trend->picture().isNull());
    EXPECT_EQ(control(ElementKind::TrendPicture, 0, 0), nullptr);
    EXPECT_EQ(state->screens.Grafik_Image_Exist(0), 1);

    auto* time = qobject_cast<QLabel*>(control(ElementKind::Clock, 1, 0, 0));
    auto* date = qobject_cast<QLabel*>(control(ElementKind::Clock, 1, 0, 1));
    ASSERT_TRUE(time && date);
    EXPECT_EQ(time->parentWidget(), &box(0));
    EXPECT_EQ(time->geometry(), QRect(10, 20, 61, 27));
    // The date label sits 22 pixels below the time label's top, at the same x and width.
    EXPECT_EQ(date->geometry(), QRect(10, 42, 61, 15));
    EXPECT_EQ(time->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(time->palette().color(QPalette::Window), QColor(0, 0x40, 0));
    EXPECT_EQ(date->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(time->isVisibleTo(&box(0)) && date->isVisibleTo(&box(0)));
    EXPECT_EQ(control(ElementKind::Clock, 0, 0), nullptr);
}

TEST_F(ScreenElementsIITest, OperatorControlsAndMenuButtons)
{
    // This label is made before the project opens, so the check after the loop proves that the
    // opened controls stack in front of older widgets at the same place.
    auto* valueLabel = new QLabel(QStringLiteral("12.5"), &box(0)); // an earlier element at the same place
    valueLabel->move(100, 100);
    valueLabel->show();

    PrtFixture f;
    SectionLines controls(PrtSection::OperatorControls, 0, 8, kControlLines);
    const QStringList rect{"1", "100", "100", "5", "1", "caption", "40", "40"};
    // Field 10 picks the STOP_Image picture. The cases show that it also moves the rectangle: 14
    // and 0 give (90, 90, 60, 60) with no picture, 13 gives (100, 90, 40, 40), 4 and 21 give (100,
    // 100, 40, 40), and 30 lies beyond the pictures.
    controls.set(controlRecord(0, 1), 2, rect).set(controlRecord(0, 1), 10, "14");
    controls.set(controlRecord(0, 2), 2, rect).set(controlRecord(0, 2), 10, "13");
    controls.set(controlRecord(0, 3), 2, rect).set(controlRecord(0, 3), 10, "4");
    controls.set(controlRecord(0, 4), 2, rect).set(controlRecord(0, 4), 10, "0");
    controls.set(controlRecord(1, 0), 2, rect).set(controlRecord(1, 0), 10, "21");
    controls.set(controlRecord(1, 1), 2, rect).set(controlRecord(1, 1), 10, "30");
    SectionLines menus(PrtSection::MenuButtons, 0, 8, kMenuLines);
    menus.set(menuRecord(0, 0), 2, {"1", "200", "100", "Котел", "3"});
    // An empty caption still makes the text part (checked non-null below).
    menus.set(menuRecord(1, 8), 2, {"1", "10", "20", "", "16"});
    f.sections[PrtSection::OperatorControls] = controls.lines;
    f.sections[PrtSection::MenuButtons] = menus.lines;
    open(f);

    struct Control {
        int s, j;
        QRect geometry;
        int picture; // STOP_Image element, -1 none
    };
    const Control cases[] = {
        {0, 1, {90, 90, 60, 60}, -1},
        {0, 2, {100, 90, 40, 40}, 13},
        {0, 3, {100, 100, 40, 40}, 4},
        {0, 4, {90, 90, 60, 60}, -1},
        {1, 0, {100, 100, 40, 40}, 21},
        {1, 1, {100, 100, 40, 40}, -1},   // beyond the pictures
    };
    for (const Control& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.s << ", " << c.j << ")");
        Image* img = image(ElementKind::OperatorControl, c.s, c.j);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->parentWidget(), &box(c.s));
        EXPECT_EQ(img->geometry(), c.geometry);
        EXPECT_TRUE(img->stretch());
        if (c.picture < 0)
            EXPECT_TRUE(img->picture().isNull());
        else
            EXPECT_TRUE(imageOf(img->picture()) == imageOf(w->STOP_Image(c.picture).picture()));
        EXPECT_TRUE(img->isVisibleTo(&box(c.s)));
    }
    EXPECT_GT(zOf(image(ElementKind::OperatorControl, 0, 3)), zOf(valueLabel));

    QSignalSpy pressed(&mimic().events(), &ElementEvents::pressed);
    QSignalSpy released(&mimic().events(), &ElementEvents::released);
    QSignalSpy clicked(&mimic().events(), &ElementEvents::clicked);
    Image* area = image(ElementKind::OperatorControl, 0, 1); // no picture: still a key
    // Controls report press and release for any button, right as well as left, but never emit
    // clicked.
    mouse(area, QEvent::MouseButtonPress, Qt::RightButton);
    mouse(area, QEvent::MouseButtonRelease, Qt::RightButton);
    mouse(image(ElementKind::OperatorControl, 1, 0), QEvent::MouseButtonPress);
    ASSERT_EQ(pressed.size(), 2);
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(pressed[0][0].value<ElementKey>(), (ElementKey{ElementKind::OperatorControl, 0, 1}));
    EXPECT_EQ(pressed[0][2].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(released[0][0].value<ElementKey>(), (ElementKey{ElementKind::OperatorControl, 0, 1}));
    EXPECT_EQ(pressed[1][0].value<ElementKey>(), (ElementKey{ElementKind::OperatorControl, 1, 0}));
    EXPECT_TRUE(clicked.isEmpty());
    pressed.clear();

    Image* picture = image(ElementKind::MenuButton, 0, 0, 0);
    auto* text = qobject_cast<QLineEdit*>(control(ElementKind::MenuButton, 0, 0, 1));
    ASSERT_TRUE(picture && text);
    // The picture frames the text: it starts 7 and 13 pixels up and left of (200, 100) and is 10
    // pixels wider than the 113×21 text.
    EXPECT_EQ(picture->geometry(), QRect(193, 87, 123, 44));
    EXPECT_FALSE(picture->stretch());
    EXPECT_EQ(text->geometry(), QRect(200, 100, 113, 21));
    EXPECT_EQ(text->text(), "Котел");
    EXPECT_FALSE(text->hasFrame());
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(text->font().family(), "Arial");
    EXPECT_TRUE(text->font().bold());
    EXPECT_GT(zOf(text), zOf(picture));
    EXPECT_TRUE(picture->isVisibleTo(&box(0)) && text->isVisibleTo(&box(0)));
    EXPECT_NE(control(ElementKind::MenuButton, 1, 8, 1), nullptr);
    EXPECT_TRUE(w->Menu_Text(0).isHidden());

    mouse(text, QEvent::MouseButtonPress);
    mouse(text, QEvent::MouseButtonRelease);
    mouse(picture, QEvent::MouseButtonPress);
    mouse(picture, QEvent::MouseButtonRelease);
    mouse(picture, QEvent::MouseButtonPress);
    // A release outside the picture does not click. The right-button click that follows does not
    // either, which leaves only the text's and the picture's left clicks.
    mouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(500, 500)); // released outside
    mouse(picture, QEvent::MouseButtonPress, Qt::RightButton);
    mouse(picture, QEvent::MouseButtonRelease, Qt::RightButton);
    ASSERT_EQ(clicked.size(), 2);
    for (const auto& args : clicked)
        EXPECT_EQ(args[0].value<ElementKey>(), (ElementKey{ElementKind::MenuButton, 0, 0}));
    // The second argument is the part that was clicked: 1 for the text, 0 for the picture.
    EXPECT_EQ(clicked[0][1].toInt(), 1); // the text's click, then the picture's
    EXPECT_EQ(clicked[1][1].toInt(), 0);
}

TEST_F(ScreenElementsIITest, ScreenSixteenIsStoredWithoutControlsAndTheNextProjectRemovesEverything)
{
    PrtFixture f;
    // With 16 screens, records on screen 16 are stored in the tables but get no controls. The only
    // exception is trend record 16, which lands on box 15.
    f.screens = 16;
    SectionLines eq(PrtSection::Equipment, 0, 16, kEquipmentLines);
    eq.set(equipmentRecord(16, 3), 2, mechanism(5, 5, 10, 10, 8));
    eq.set(equipmentRecord(15, 32), 2, mechanism(5, 5, 10, 10, 8));
    SectionLines labels(PrtSection::TextLabels, 0, 16, kTextLabelLines);
    labels.set(textLabelRecord(16, 1), 2, {"1", "1", "1", "0", "x", "Arial", "0", "0", "8"});
    SectionLines trends(PrtSection::TrendPictures, 0, 16, kTrendPictureLines);
    trends.set(16, 2, {"1", "1", "1", "10", "10"});
    SectionLines controls(PrtSection::OperatorControls, 0, 16, kControlLines);
    controls.set(controlRecord(16, 2), 2, {"1", "1", "1", "0", "0", "", "5", "5", "1"});
    SectionLines menus(PrtSection::MenuButtons, 0, 16, kMenuLines);
    menus.set(menuRecord(16, 0), 2, {"1", "1", "1", "x", "0"});
    menus.set(menuRecord(15, 8), 2, {"1", "1", "1", "x", "0"});
    f.sections[PrtSection::Equipment] = eq.lines;
    f.sections[PrtSection::TextLabels] = labels.lines;
    f.sections[PrtSection::TrendPictures] = trends.lines;
    f.sections[PrtSection::OperatorControls] = controls.lines;
    f.sections[PrtSection::MenuButtons] = menus.lines;
    open(f);

    ScreenTables& t = state->screens;
    EXPECT_EQ(t.Vent_Exist(16, 3), 1);
    EXPECT_EQ(t.Text_Label_Exist(16, 1), 1);
    EXPECT_EQ(t.Control_Exist(16, 2), 1);
    EXPECT_EQ(t.Menu_Exist(16, 0), 1);
    EXPECT_EQ(mimic().elements().countOnScreen(16), 1); // trend record 16: screen 15
    EXPECT_EQ(image(ElementKind::TrendPicture, 16, 0)->parentWidget(), &box(15));
    // QPointer turns null when its widget is deleted, so it can detect destruction of the widgets
    // by the next opening.
    std::vector<QPointer<QWidget>> made;
    for (const ElementKey& k : mimic().elements().keys())
        for (int part = 0; part < 2; ++part)
            if (QWidget* c = mimic().elements().control(k, part))
                made.emplace_back(c);
    // The mechanism and the menu button have two parts each, and the trend picture one, giving 5
    // widgets.
    ASSERT_EQ(made.size(), 5u); // mechanism (15, 32), menu button (15, 8), trend picture
    // Run state is set here so that the next opening can be shown to reset it to 0.
    t.Vent_State(15, 32) = 1;

    open(PrtFixture{});
    EXPECT_EQ(mimic().elements().count(), 0);
    for (const QPointer<QWidget>& c : made)
        EXPECT_TRUE(c.isNull());
    EXPECT_EQ(t.Vent_Exist(15, 32), 0);
    EXPECT_EQ(t.Menu_Exist(15, 8), 0);
    EXPECT_EQ(t.Grafik_Image_Exist(16), 0);
    EXPECT_EQ(t.Vent_State(15, 32), 0);
}

TEST_F(ScreenElementsIITest, AProjectReadBeforeOpensAsItsFileDoes)
{
    PrtFixture f;
    f.sections[PrtSection::TextLabels] = SectionLines(PrtSection::TextLabels, 0, 8, kTextLabelLines)
                                             .set(textLabelRecord(0, 4), 2, {"1", "30", "40", "255", "Котел"})
                                             .lines;
    f.sections[PrtSection::Equipment] =
        SectionLines(PrtSection::Equipment, 0, 8, kEquipmentLines).set(equipmentRecord(1, 3), 2, mechanism(5, 5, 10, 10, 8)).lines;
    open(f);
    // What the opening made: each element's key and place, the caption.
    const auto made = [&] {
        std::vector<std::pair<ElementKey, QRect>> out;
        for (const ElementKey& k : mimic().elements().keys())
            out.emplace_back(k, control(k.kind, k.screen, k.item)->geometry());
        return std::make_pair(out, w->windowTitle());
    };
    const auto fromFile = made();
    ASSERT_EQ(fromFile.first.size(), 2u);

    const QString path = dir.filePath("p.prt");
    auto staged = std::make_unique<StagedProject>();
    QString message;
    const ProjectModel model{state->blocks,   state->catalogue,     state->run,    state->project,
                             state->netlist,  state->link.settings, state->trends, state->screens,
                             state->designer, state->compiler};
    // Parses the same file into a StagedProject without opening it. The empty project opened next
    // then clears the elements.
    ASSERT_TRUE(parseProject(path, model, *staged, &message)) << message.toStdString();
    open(PrtFixture{});
    ASSERT_EQ(mimic().elements().count(), 0);
    for (int time = 0; time < 2; ++time) {
        RecordingReporter& messages = reporter.cleared();
        // Each pass opens its own copy, so both passes and the final call start from the same
        // parsed data.
        auto copy = std::make_unique<StagedProject>(*staged);
        command().openStaged(path, *copy);
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(state->run.Project_Loaded, 1);
        EXPECT_EQ(made(), fromFile) << time;
        EXPECT_EQ(state->screens.Text_Label_Caption(0, 4), QStringLiteral("Котел"));
    }
    // Not while another opening is under way.
    open(PrtFixture{});
    // While Loading_Project is set, openStaged makes no elements, so the count stays 0.
    state->run.Loading_Project = true;
    command().openStaged(path, *staged);
    state->run.Loading_Project = false;
    EXPECT_EQ(mimic().elements().count(), 0);
}
