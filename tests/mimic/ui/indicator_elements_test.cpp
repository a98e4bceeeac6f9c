/*
 * Opens projects through the main window's load command and checks what each opening builds on the
 * screens. Element records become child controls of a screen's picture box: value labels, signals,
 * text signals, level bars, go-to labels and shapes. Screen pictures set the tab captions, and
 * oversized elements and pictures are left out and reported in one message. Each test calls start,
 * which sets the control registry and assembles the program, then open, which writes a PrtFixture
 * and answers the file dialog with its path. The checks then look controls up by element key and
 * read the state tables and the recorded messages.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "mimic/ui/mimic_elements.h"
#include "controls/common/control_ids.h"
#include "platform/control_host/control_host.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"
#include "tests/support/element_section_lines.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/prt_records.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

using E = ElementSectionLines;

// The main window with the display controls registered (or not), and projects opened
// through its command as a user would.
class ScreenSectionsWindow : public ::testing::Test {
protected:
    // Saves the working directory for TearDown and writes a minimal scheme.net into the temporary
    // directory every project of the test is written to.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), {QStringLiteral("(netlist \"s\""), QStringLiteral(")")}));
    }
    void TearDown() override
    {
        // Restores the working directory and removes the registry variable, so neither carries
        // into the next test.
        QDir::setCurrent(previousDir);
        qunsetenv("TOLMAR_CONTROLS");
    }
    // Must run before open or any control lookup. The registry variable is set before the program
    // is assembled so assembly sees it, and the window and element set are taken out of the
    // assembled Program for the tests to reach. The default is the build's registry; a test passes
    // an empty directory to register no display controls.
    void start(const QByteArray& registry = TOLMAR_BUILD_CONTROLS_REGISTRY)
    {
        qputenv("TOLMAR_CONTROLS", registry);
        state = std::make_unique<AppState>();
        program = assembleProgram(*state, windows, reporter);
        w = std::move(program.window);
        mimic = program.elements;
    }
    // Writes the fixture and opens it through "&Відкрити проект"; the message shown, if any.
    QString open(const PrtFixture& f, const QString& name = QStringLiteral("p.prt"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(f.write(path, state->catalogue));
        // Clearing the recorder first means any text returned belongs to this opening alone; only
        // the first message is returned, so an empty result means nothing was reported.
        RecordingReporter& messages = reporter.cleared();
        // The scripted answer is what the file dialog opened by the load command returns, so
        // triggering the menu item loads exactly this path.
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        w->menus().item("mnuLoad").trigger();
        return messages.messages.empty() ? QString() : messages.messages[0].text;
    }
    // Finds an element's control by kind, screen and item; part selects among an element's
    // controls, here 0 for a level bar's back picture and 1 for its front. A null result means no
    // control was made for that key.
    QWidget* control(ElementKind kind, int s, int j, int part = 0)
    {
        return mimic->elements().control({kind, s, j}, part);
    }
    QLabel* label(ElementKind kind, int s, int j) { return qobject_cast<QLabel*>(control(kind, s, j)); }
    // Fills a picture of the given size with one colour and saves it as BMP in the test directory,
    // so pixel checks can tell the picture apart from the screen's back colour.
    void writePicture(const QString& name, const QColor& colour, QSize size = QSize(40, 30))
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(dir.filePath(name), "BMP"));
    }

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> w;
    // Not owned: it points into the assembled program and stays null until start runs.
    MimicElements* mimic = nullptr;
};

// Read the background and text roles of a widget's palette, where the checks expect an element's
// back and fore colours.
QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }
QColor fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

} // namespace

TEST_F(ScreenSectionsWindow, RecordsBecomeControlsAtTheirPixels)
{
    start();
    // Signal and shape elements need both hosted patterns; on failure the error text is printed
    // with the assertion.
    ASSERT_TRUE(w->mimic.hostedPatternError().isEmpty()) << qPrintable(w->mimic.hostedPatternError());
    // Colour numbers carry red in the low byte: 255 comes out as (255, 0, 0) and 16711680 as (0,
    // 0, 255), as the checks below show.
    E s(8);
    // Value labels: exist, X, Y, fore, back, border, font size, digits.
    s.set(0, 7, E::Value, {"1", "30", "40", "255", "65535", "1", "18", "2"})
        .set(0, 12, E::Value, {"1", "30", "80", "0", "16777215", "0", "14", "0"})
        .set(0, 5, E::Value, {"1", "30", "120", "0", "16777215", "0", "10", "4"})
        .set(0, 6, E::Value, {"1", "30", "160", "0", "16777215", "0", "0", "5"})
        // Signals: exist, X, Y, W, H, colour off, colour on, border.
        .set(0, 1, E::Signal, {"1", "10", "600", "84", "20", "65280", "255", "1"})
        .set(0, 2, E::Signal, {"1", "50", "50", "222", "94", "255", "0", "0"})
        // Text signal: exist, X, Y, font size, fore, back, OFF, ON, border.
        .set(0, 10, E::TextSignal, {"1", "300", "3172", "12", "16711680", "0", "Стоп", "Пуск", "1"})
        // Level bars: exist, X, Y, W, H, scale, A, B, mode.
        .set(0, 9, E::Level, {"1", "400", "100", "30", "120", "100", "255", "16711680", "3"})
        .set(0, 13, E::Level, {"1", "450", "100", "-5", "40", "100", "255", "16711680", "0"})
        // Go-to labels: exist, X, Y.
        .set(0, 3, E::Go, {"2", "200", "100"})
        .set(0, 4, E::Go, {"1", "200", "300"})
        .set(0, 8, E::Go, {"-1", "200", "400"})
        // Shape: exist, X, Y, W, H, border colour, shape, border width.
        .set(0, 11, E::Shape, {"1", "500", "300", "60", "-3", "65280", "2", "5"});
    PrtFixture f;
    f.sections[PrtSection::ElementsI] = s.lines();
    // Opening must report nothing and mark the project loaded before any control is looked up.
    ASSERT_EQ(open(f), QString());
    ASSERT_EQ(state->run.Project_Loaded, 1);
    QWidget* box0 = &w->SCADA_Picture(0);

    struct LabelCase {
        int item;
        QRect place; // left, top; width and height unchecked
        QString caption;
        qreal points;
        bool bold;
        bool border;
    };
    // The caption is the item number padded with zeros to digits + 2 characters: item 7 with
    // digits 2 gives "0007", item 5 with 4 gives "000005" and item 12 with 0 gives "12". Digits 5
    // keeps the pattern's caption "0" and its 14.25 points. Font size 14 comes out regular, 10 and
    // 18 bold, and 18 is shown at 14 points.
    const LabelCase labels[] = {
        {7, QRect(30, 40, 0, 0), "0007", 14, true, true},
        {12, QRect(30, 80, 0, 0), "12", 14, false, false},
        {5, QRect(30, 120, 0, 0), "000005", 10, true, false},
        {6, QRect(30, 160, 0, 0), "0", 14.25, true, false}, // digits 5: the pattern's caption and size
    };
    for (const LabelCase& c : labels) {
        SCOPED_TRACE(c.item);
        QLabel* l = label(ElementKind::ValueLabel, 0, c.item);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->parentWidget(), box0);
        EXPECT_TRUE(l->isVisibleTo(box0));
        EXPECT_EQ(l->pos(), c.place.topLeft());
        EXPECT_EQ(l->text(), c.caption);
        EXPECT_EQ(l->size(), l->sizeHint()); // auto-size
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), c.points);
        EXPECT_EQ(l->font().bold(), c.bold);
        EXPECT_EQ(l->frameStyle() != QFrame::NoFrame, c.border);
    }
    // Fore 255 gives red and back 65535 gives red plus green, which is yellow, under the
    // low-byte-red order.
    EXPECT_EQ(fore(label(ElementKind::ValueLabel, 0, 7)), QColor(255, 0, 0));
    EXPECT_EQ(back(label(ElementKind::ValueLabel, 0, 7)), QColor(255, 255, 0));

    struct SignalCase {
        int item;
        QRect geometry;
        int symbol, colour, border;
    };
    // Geometry and symbol are what the loader derives, not the record's fields: item 1's 84 x 20
    // at Y 600 becomes 20 x 20 at Y 88, and item 2's 222 x 94 becomes 30 x 30 with symbol 7.
    for (const SignalCase& c : {SignalCase{1, QRect(10, 88, 20, 20), 1, 65280, 1}, SignalCase{2, QRect(50, 50, 30, 30), 7, 255, 0}}) {
        SCOPED_TRACE(c.item);
        QWidget* sig = control(ElementKind::Signal, 0, c.item);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->parentWidget(), box0);
        EXPECT_TRUE(sig->isVisibleTo(box0));
        EXPECT_EQ(sig->geometry(), c.geometry);
        EXPECT_EQ(w->controls().property(sig, "Type_Signal").toInt(), c.symbol);
        EXPECT_EQ(w->controls().property(sig, "ForeColor").toInt(), c.colour);
        EXPECT_EQ(w->controls().property(sig, "Border_Style").toInt(), c.border);
    }

    QLabel* text = label(ElementKind::TextSignal, 0, 10);
    ASSERT_NE(text, nullptr);
    // The record's X 300 is kept while its Y 3172 is placed at 100.
    EXPECT_EQ(text->pos(), QPoint(300, 100));
    EXPECT_EQ(text->text(), "Сигнализация"); // until the refresh sets a caption
    EXPECT_EQ(fore(text), QColor(0, 0, 255));
    EXPECT_EQ(back(text), QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 12);
    EXPECT_NE(text->frameStyle(), int(QFrame::NoFrame));

    auto* levelBack = qobject_cast<PictureBox*>(control(ElementKind::LevelBar, 0, 9, 0));
    auto* levelFront = qobject_cast<PictureBox*>(control(ElementKind::LevelBar, 0, 9, 1));
    ASSERT_TRUE(levelBack && levelFront);
    EXPECT_EQ(levelBack->geometry(), QRect(400, 100, 30, 120));
    EXPECT_EQ(levelFront->geometry(), QRect(400, 100, 30, 120));
    EXPECT_EQ(levelBack->borderStyle(), 1);
    EXPECT_EQ(levelFront->borderStyle(), 1);
    EXPECT_EQ(levelBack->backColor(), QColor(0, 0, 255));  // mode 3: back gets B
    EXPECT_EQ(levelFront->backColor(), QColor(255, 0, 0)); // and front A
    // A widget later in its parent's children list paints above its earlier siblings, so this
    // order puts the front bar over the back one.
    const QObjectList& order = box0->children();
    EXPECT_GT(order.indexOf(levelFront), order.indexOf(levelBack)); // front in front
    auto* verticalBack = qobject_cast<PictureBox*>(control(ElementKind::LevelBar, 0, 13, 0));
    ASSERT_NE(verticalBack, nullptr);
    EXPECT_EQ(verticalBack->geometry(), QRect(450, 100, 0, 40)); // negative width counts as 0
    EXPECT_EQ(verticalBack->borderStyle(), 0);
    EXPECT_EQ(verticalBack->backColor(), QColor(255, 0, 0)); // mode 0: back gets A

    // Go-to labels sit 10 left of and 15 above the record's X and Y, so (200, 100) becomes (190,
    // 85). Exist 2 gives a 100-wide label, exist 1 a 40-wide one and exist -1 no control at all.
    QLabel* wide = label(ElementKind::GoLabel, 0, 3);
    QLabel* narrow = label(ElementKind::GoLabel, 0, 4);
    ASSERT_TRUE(wide && narrow);
    EXPECT_EQ(wide->geometry(), QRect(190, 85, 100, 60));
    EXPECT_EQ(narrow->geometry(), QRect(190, 285, 40, 60));
    EXPECT_EQ(wide->frameStyle(), int(QFrame::NoFrame)); // start-up took the pattern's border off
    EXPECT_FALSE(wide->autoFillBackground());
    // Exist -1 is stored but makes no control, so the lookup returns null.
    EXPECT_EQ(control(ElementKind::GoLabel, 0, 8), nullptr);

    // The record's height -3 becomes 0, as the level bar's negative width does.
    QWidget* shape = control(ElementKind::Shape, 0, 11);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->geometry(), QRect(500, 300, 60, 0));
    EXPECT_EQ(w->controls().property(shape, "BorderColor").toInt(), 65280);
    EXPECT_EQ(w->controls().property(shape, "BorderWidth").toInt(), 5);
    EXPECT_EQ(w->controls().property(shape, "Shape").toInt(), 2);
    EXPECT_EQ(w->controls().property(shape, "BackStyle").toInt(), 0); // the pattern's

    // The patterns stay hidden and as designed.
    EXPECT_TRUE(w->mimic.Parametr_Label(0).isHidden());
    EXPECT_EQ(w->mimic.Parametr_Label(0).text(), "0");
    EXPECT_TRUE(w->mimic.Signal_Picture(0).isHidden());
    // The signal pattern's ForeColor stays 0, although the elements copied from it were given
    // 65280 and 255.
    EXPECT_EQ(w->controls().property(&w->mimic.Signal_Picture(0), "ForeColor").toInt(), 0);
    // The dispatch numbers set above are the ones the controls publish.
    QWidget* sig = control(ElementKind::Signal, 0, 1);
    EXPECT_EQ(w->controls().propertyName(sig, controls::kSignalType_Signal), "Type_Signal");
    EXPECT_EQ(w->controls().propertyName(sig, controls::kSignalForeColor), "ForeColor");
    EXPECT_EQ(w->controls().propertyName(sig, controls::kSignalBorder_Style), "Border_Style");
    EXPECT_EQ(w->controls().propertyName(shape, controls::kContoraShape), "Shape");
    EXPECT_EQ(w->controls().propertyName(shape, controls::kContoraBorderColor), "BorderColor");
    EXPECT_EQ(w->controls().propertyName(shape, controls::kContoraBorderWidth), "BorderWidth");
}

// Item 32 of screen 0 and item 0 of screen 1 must give two separate controls, each on its own
// screen. Item (0, 0) must be a control of its own, apart from the pattern, with its own font.
TEST_F(ScreenSectionsWindow, KeysKeepNeighbouringItemsApartAndEveryElementStartsFromThePattern)
{
    start();
    writePicture("Red.bmp", QColor(255, 0, 0), QSize(200, 200));
    PrtFixture f;
    f.sections[PrtSection::PictureNames] = {"\\Red.bmp"};
    f.sections[PrtSection::ScreenFlags] = {"1"};
    f.sections[PrtSection::BackColours] = {"0", "12648384"}; // screen 0's back colour, &H00C0FFC0
    E s(8);
    // Item (0, 0) is given font 14 and item (0, 1) font 10, so one comes out regular and the other
    // bold, which tells an element's own font from the pattern's bold one.
    s.set(0, 32, E::Value, {"1", "10", "10", "0", "16777215", "0", "10", "0"})
        .set(1, 0, E::Value, {"1", "20", "20", "0", "16777215", "0", "10", "0"})
        .set(0, 0, E::Value, {"1", "30", "30", "0", "16777215", "0", "14", "0"})
        .set(0, 1, E::Value, {"1", "40", "40", "0", "16777215", "0", "10", "0"})
        .set(0, 0, E::Shape, {"1", "20", "100", "60", "60", "65280", "0", "3"})
        .set(0, 0, E::Signal, {"1", "150", "20", "20", "20", "255", "0", "0"});
    f.sections[PrtSection::ElementsI] = s.lines();
    ASSERT_EQ(open(f), QString());

    // Caption "32" comes from digits 0 padding to two characters; item 0 of screen 1 pads to "00".
    QLabel* last = label(ElementKind::ValueLabel, 0, 32);
    QLabel* first = label(ElementKind::ValueLabel, 1, 0);
    ASSERT_TRUE(last && first);
    EXPECT_NE(last, first);
    EXPECT_EQ(last->parentWidget(), &w->SCADA_Picture(0));
    EXPECT_EQ(first->parentWidget(), &w->SCADA_Picture(1));
    EXPECT_EQ(last->text(), "32");
    EXPECT_EQ(first->text(), "00");
    EXPECT_TRUE(last->isVisibleTo(&w->SCADA_Picture(0)));
    EXPECT_TRUE(first->isVisibleTo(&w->SCADA_Picture(1)));

    // Item (0, 0) is an element like any other: its regular font stays its own.
    QLabel* zero = label(ElementKind::ValueLabel, 0, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_NE(zero, &w->mimic.Parametr_Label(0));
    EXPECT_FALSE(zero->font().bold());
    EXPECT_TRUE(label(ElementKind::ValueLabel, 0, 1)->font().bold());
    EXPECT_TRUE(w->mimic.Parametr_Label(0).isHidden());
    EXPECT_TRUE(w->mimic.Parametr_Label(0).font().bold());

    // A shape is transparent inside its outline: the screen's picture shows through.
    w->show();
    // The screen's picture is 200 x 200 red, and the shape is 60 x 60 at (20, 100) with a 3-pixel
    // green outline. (50, 130) falls inside the shape and shows the picture, (21, 130) falls on
    // the outline, and (300, 300) lies past the picture, where the back colour shows.
    const QImage shot = w->SCADA_Picture(0).grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(50, 130)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(21, 130)), QColor(0, 255, 0)); // the outline
    EXPECT_EQ(QColor(shot.pixel(300, 300)), QColor(0xC0, 0xFF, 0xC0)); // beyond the picture: back colour

    // Clicks come with the element's key.
    QSignalSpy clicks(&mimic->events(), &ElementEvents::clicked);
    // The tab of the element's screen is selected before each click; the spy then records one
    // clicked signal per click with the element's full key.
    w->SCADA_SSTab->setTab(1);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, 2));
    w->SCADA_SSTab->setTab(0);
    QTest::mouseClick(control(ElementKind::Signal, 0, 0), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].value<ElementKey>(), (ElementKey{ElementKind::ValueLabel, 1, 0}));
    EXPECT_EQ(clicks[1][0].value<ElementKey>(), (ElementKey{ElementKind::Signal, 0, 0}));
}

// Selecting screens and failed pictures: a name that loads gives its tab a caption and picture,
// while an empty, missing, unreadable or flagged-off name leaves the default caption and no
// picture.
TEST_F(ScreenSectionsWindow, PicturesSetTheTabsAndFailuresLeaveTheDefaults)
{
    start();
    writePicture("Kotel.bmp", QColor(10, 20, 30));
    writePicture("Pump.bmp", QColor(40, 50, 60));
    writePicture("k.b", QColor(70, 80, 90));
    ASSERT_TRUE(writeLines(dir.filePath("Scheme.wmf"), {"not a picture"}));
    PrtFixture f;
    f.prtClass = 1; // no equipment section, whose captions would replace these
    // Six names for eight tabs. 0 loads and gives its caption, 1 is empty, 2 has flag 0, 3 is
    // missing, 4 loads but its short name gives no caption, and 5 is not a picture. Only 0 and 4
    // keep a picture.
    f.sections[PrtSection::PictureNames] = {"\\Kotel.bmp", "", "\\Pump.bmp", "\\missing.bmp", "\\k.b", "\\Scheme.wmf"};
    f.sections[PrtSection::ScreenFlags] = {"1", "1", "0", "1", "1", "1", "0", "0", "1"};
    for (int i = 0; i < 8; ++i) // back colours &H00C0FFC0, as at start
        f.sections[PrtSection::BackColours] << "0" << "12648384";
    // Starting on tab 3 and recording every switch shows which screens the load selects and that
    // it ends back on tab 0.
    w->SCADA_SSTab->setTab(3);
    std::vector<int> tabsSeen;
    // The handler also copies the selected tab into Cur_Screen, so the final screen can be checked
    // as well as the tab.
    w->SCADA_SSTab->setClickHandler([&](int) {
        tabsSeen.push_back(w->SCADA_SSTab->tab());
        state->run.Cur_Screen = static_cast<int16_t>(w->SCADA_SSTab->tab());
    });
    ASSERT_EQ(open(f), QString());
    ASSERT_EQ(state->run.Project_Loaded, 1);

    const QStringList captions = {"Kotel",      "Сторінка 2", "Сторінка 3", "Сторінка 4",
                                  "Сторінка 5", "Сторінка 6", "Сторінка 7", "Сторінка 8"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->SCADA_SSTab->tabCaption(i), captions[i]) << i;
    // Tab 8 has no picture name and is not among the eight captioned tabs, so its caption is left
    // untouched.
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(8), "Tab 8");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->SCADA_Picture(i).picture().isNull(), i != 0 && i != 4) << i;
    // Unscaled at (0, 0).
    EXPECT_EQ(w->SCADA_Picture(0).picture().size(), QSize(40, 30));
    // The 40 x 30 picture is drawn at its own size: (39, 29) is its last pixel and (40, 29)
    // already shows the back colour.
    EXPECT_EQ(QColor(w->SCADA_Picture(0).image().pixel(39, 29)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(w->SCADA_Picture(0).image().pixel(40, 29)), QColor(0xC0, 0xFF, 0xC0));
    // Screens 0 (picture), 1 (no name) and 4 (picture, no caption from a short name) were
    // selected in turn; the empty name hid its box, and the back colours showed it again.
    EXPECT_EQ(tabsSeen, (std::vector<int>{0, 1, 4, 0}));
    EXPECT_FALSE(w->SCADA_Picture(1).isHidden());
    // After the load's own tab switches, both the tab and Cur_Screen end on screen 0, not on the
    // tab 3 set before opening.
    EXPECT_EQ(state->run.Cur_Screen, 0);
    EXPECT_EQ(w->SCADA_SSTab->tab(), 0);
}

TEST_F(ScreenSectionsWindow, ElementsOfTheLastScreenBlocksLandInPlace)
{
    start();
    PrtFixture eight;
    // ALG parameter lines written after the element section check that screen 8's records were
    // read to their end, so nothing that follows is shifted.
    eight.blockTypes[3] = ALG;
    eight.parameterLines[3] = QStringList{"0", "after the screens"};
    // Item 32 of screen 8 is the last slot of the last screen; a three-field record is enough to
    // make the label at (30, 40).
    eight.sections[PrtSection::ElementsI] = E(8).set(8, 32, E::Value, {"1", "30", "40"}).lines();
    ASSERT_EQ(open(eight), QString());
    QLabel* l = label(ElementKind::ValueLabel, 8, 32);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->parentWidget(), &w->SCADA_Picture(8));
    EXPECT_EQ(l->pos(), QPoint(30, 40));
    EXPECT_EQ(state->project.ALG_PRT_Par(0, 1), "after the screens"); // the rest read in step
    // Only the one record was made into a control; no empty slot of the section produced one.
    EXPECT_EQ(mimic->elements().count(), 1);

    // Screen 16 of a 16-screen project has no picture box: stored, no control.
    PrtFixture sixteen;
    // Picture boxes go up to screen 15, so screen 16's record is kept in the table with no
    // control, while screen 15's one-field record still makes one.
    sixteen.screens = 16;
    sixteen.sections[PrtSection::ElementsI] = E(16).set(16, 0, E::Value, {"1", "30", "40"}).set(15, 0, E::Value, {"1"}).lines();
    ASSERT_EQ(open(sixteen, "sixteen.prt"), QString());
    EXPECT_EQ(state->run.Project_Loaded, 1);
    EXPECT_EQ(state->screens.Parametr_Exist(16, 0), 1);
    EXPECT_EQ(control(ElementKind::ValueLabel, 16, 0), nullptr);
    EXPECT_NE(control(ElementKind::ValueLabel, 15, 0), nullptr);
}

TEST_F(ScreenSectionsWindow, ASecondProjectLeavesNothingOfTheFirst)
{
    start();
    // Counts the direct children of picture boxes 0 to 15, where every element control and pattern
    // is placed.
    auto childrenOf = [this] {
        int n = 0;
        for (int i = 0; i <= 15; ++i)
            n += static_cast<int>(w->SCADA_Picture(i).findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
        return n;
    };
    const int before = childrenOf();
    PrtFixture first;
    E s(8);
    // Six kinds on three screens make 18 elements; a level bar adds two pictures, so 21 widgets.
    for (int screen : {0, 3, 8}) {
        s.set(screen, 0, E::Value, {"1"})
            .set(screen, 1, E::Signal, {"1", "0", "0", "10", "10"})
            .set(screen, 2, E::TextSignal, {"1"})
            .set(screen, 3, E::Level, {"1", "0", "0", "5", "5"})
            .set(screen, 4, E::Go, {"1"})
            .set(screen, 5, E::Shape, {"1", "0", "0", "5", "5"});
    }
    first.sections[PrtSection::ElementsI] = s.lines();
    ASSERT_EQ(open(first), QString());
    // Each of the 18 records makes one element key, whatever number of widgets it has.
    EXPECT_EQ(mimic->elements().count(), 18);
    // The first opening also makes the two display-control patterns, once.
    const int patterns = 2;
    EXPECT_EQ(childrenOf(), before + patterns + 21); // a level bar has two pictures

    PrtFixture second;
    second.sections[PrtSection::ElementsI] = E(8).set(3, 4, E::Go, {"2", "50", "50"}).lines();
    ASSERT_EQ(open(second, "second.prt"), QString());
    // Processes pending deferred deletions, so first-project controls queued with deleteLater are
    // gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mimic->elements().keys(), (std::vector<ElementKey>{{ElementKind::GoLabel, 3, 4}}));
    EXPECT_EQ(childrenOf(), before + patterns + 1);
    // The state tables are cleared too: the first project's value label and level bar records read
    // 0.
    EXPECT_EQ(state->screens.Parametr_Exist(0, 0), 0);
    EXPECT_EQ(state->screens.Level_Exist(8, 3), 0);
}

TEST_F(ScreenSectionsWindow, AnUnregisteredControlClassSkipsOnlyItsElements)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // An empty directory as registry leaves both display-control classes unregistered, so their
    // patterns cannot be built.
    start(empty.path().toLocal8Bit());
    ASSERT_FALSE(w->mimic.ensureHostedPatterns());
    PrtFixture f;
    f.sections[PrtSection::ElementsI] = E(8)
                                            .set(0, 1, E::Signal, {"1", "0", "0", "10", "10"})
                                            .set(0, 1, E::Shape, {"1", "0", "0", "5", "5"})
                                            .set(0, 1, E::Value, {"1"})
                                            .lines();
    // One message for each opening names both classes and how to register them.
    const QString path = dir.filePath("p.prt");
    ASSERT_TRUE(f.write(path, state->catalogue));
    // Opening twice shows the message comes on every opening, not only the first. The project
    // still loads with only the value label as a control, and the signal's record stays in the
    // table.
    for (int opening = 0; opening < 2; ++opening) {
        RecordingReporter& messages = reporter.cleared();
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        w->menus().item("mnuLoad").trigger();
        ASSERT_EQ(messages.messages.size(), 1u) << opening;
        const QString text = messages.messages[0].text;
        for (const char* part : {"«Signal»", "«Contora»", controls::kSignalClassId, controls::kContoraClassId,
                                 "regctl <шлях>/libSignal.so", "regctl <шлях>/libContora.so"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << qPrintable(text);
        EXPECT_EQ(state->run.Project_Loaded, 1);
        // The value label shares item (0, 1) with the skipped signal and shape yet is still made,
        // so only the unregistered kinds are dropped.
        EXPECT_EQ(mimic->elements().keys(), (std::vector<ElementKey>{{ElementKind::ValueLabel, 0, 1}}));
        EXPECT_EQ(state->screens.Signal_Exist(0, 1), 1);
    }

    // A project without such elements says nothing.
    PrtFixture plain;
    plain.sections[PrtSection::ElementsI] = E(8).set(0, 2, E::Value, {"1"}).lines();
    EXPECT_EQ(open(plain, "plain.prt"), QString());
}

TEST_F(ScreenSectionsWindow, ABadRecordChangesNothing)
{
    start();
    PrtFixture good;
    good.sections[PrtSection::ElementsI] = E(8).set(0, 3, E::Value, {"1", "5", "5"}).lines();
    ASSERT_EQ(open(good), QString());
    // QPointer turns null if the label is deleted, so it shows whether the failed opening tore
    // down the first project's controls.
    QPointer<QLabel> kept = label(ElementKind::ValueLabel, 0, 3);

    PrtFixture bad;
    // The text signal's last field, 2, makes this record fail. The message must name the file, and
    // the first project's table entries and control must remain.
    bad.sections[PrtSection::ElementsI] = E(8).set(1, 1, E::TextSignal, {"1", "0", "0", "0", "0", "0", "a", "b", "2"}).lines();
    const QString message = open(bad, "bad.prt");
    EXPECT_TRUE(message.contains("bad.prt")) << message.toStdString();
    EXPECT_FALSE(kept.isNull());
    EXPECT_EQ(state->screens.Parametr_Exist(0, 3), 1);
    // The bad record is not stored, so its table entry keeps 0.
    EXPECT_EQ(state->screens.Text_Signal_Exist(1, 1), 0);
    EXPECT_EQ(mimic->elements().count(), 1);
}

TEST_F(ScreenSectionsWindow, ElementsLargerThanTheirScreenAreLeftOutAndNamedOnce)
{
    start();
    struct Case {
        ElementKind kind;
        int s, j;         // the element's key
        int w, h;
        bool shown;
        const char* named; // its line in the message
    };
    // The screen is 800 x 480: exactly that size is kept, and one pixel more in either direction
    // is left out. A negative shape width is kept. Trend pictures are one per screen, so their
    // key's item is 0.
    const Case cases[] = {
        {ElementKind::LevelBar, 0, 1, 800, 480, true, nullptr},
        {ElementKind::LevelBar, 0, 2, 801, 10, false, "сторінка 1, елемент 2: індикатор рівня 801 x 10"},
        {ElementKind::LevelBar, 1, 3, 10, 481, false, "сторінка 2, елемент 3: індикатор рівня 10 x 481"},
        {ElementKind::Shape, 0, 4, -5, 480, true, nullptr},
        {ElementKind::Shape, 2, 5, 32767, 32767, false, "сторінка 3, елемент 5: контур 32767 x 32767"},
        {ElementKind::TrendPicture, 1, 0, 800, 480, true, nullptr},
        {ElementKind::TrendPicture, 2, 0, 32767, 32767, false, "сторінка 2: графік 32767 x 32767"},
        {ElementKind::TrendPicture, 3, 0, 16000, 5, false, "сторінка 3: графік 16000 x 5"},
        {ElementKind::OperatorControl, 0, 6, 800, 480, true, nullptr},
        {ElementKind::OperatorControl, 3, 7, 900, 100, false, "сторінка 4, елемент 7: кнопка керування 900 x 100"},
    };
    E indicators(8);
    // Trend and operator-control records go in their own sections, written through SectionLines;
    // controlRecord gives the record number for an operator control's key.
    SectionLines trends(PrtSection::TrendPictures, 0, 8, kTrendPictureLines);
    SectionLines controls(PrtSection::OperatorControls, 0, 8, kControlLines);
    const auto n = [](int v) { return QString::number(v); };
    for (const Case& c : cases) {
        switch (c.kind) {
        case ElementKind::LevelBar: indicators.set(c.s, c.j, E::Level, {"1", "5", "5", n(c.w), n(c.h)}); break;
        case ElementKind::Shape: indicators.set(c.s, c.j, E::Shape, {"1", "5", "5", n(c.w), n(c.h)}); break;
        case ElementKind::TrendPicture: trends.set(c.s, 2, {"1", "0", "0", n(c.w), n(c.h)}); break;
        // Only operator controls reach the default branch; their width and height are the seventh
        // and eighth fields.
        default: controls.set(controlRecord(c.s, c.j), 2, {"1", "5", "5", "0", "0", "", n(c.w), n(c.h)}); break;
        }
    }
    PrtFixture f;
    f.sections[PrtSection::ElementsI] = indicators.lines();
    f.sections[PrtSection::TrendPictures] = trends.lines;
    f.sections[PrtSection::OperatorControls] = controls.lines;
    const QString path = dir.filePath("big.prt");
    ASSERT_TRUE(f.write(path, state->catalogue));
    // Opened twice: each opening must give exactly one message with the same lines, whatever the
    // first opening left behind.
    for (int opening = 0; opening < 2; ++opening) {
        RecordingReporter& messages = reporter.cleared();
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        w->menus().item("mnuLoad").trigger();
        ASSERT_EQ(state->run.Project_Loaded, 1);
        ASSERT_EQ(messages.messages.size(), 1u) << opening;
        const QString text = messages.messages[0].text;
        // The heading names the 800 x 480 limit once; the six oversized elements follow, one line
        // each.
        EXPECT_TRUE(text.contains("більші за екран (800 x 480 точок)")) << qPrintable(text);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " (" << c.s << ", " << c.j << ")");
            QWidget* made = control(c.kind, c.s, c.j);
            EXPECT_EQ(made != nullptr, c.shown);
            if (made) { // at most the screen, and an operator control's click area round it
                EXPECT_LE(made->width(), 820);
                EXPECT_LE(made->height(), 500);
            }
            if (c.named) {
                EXPECT_TRUE(text.contains(QString::fromUtf8(c.named))) << qPrintable(text);
            }
        }
        EXPECT_EQ(text.count(QLatin1Char('\n')), 6) << qPrintable(text); // the heading and one line each
    }
    EXPECT_EQ(state->screens.Grafik_Image_Exist(2), 1); // the table keeps the record

    // A long list names the first ten.
    E many(8);
    // Twelve oversized bars: the message lists items 1 to 10 and ends with the count of the rest,
    // 12 - 10 = 2.
    for (int j = 1; j <= 12; ++j)
        many.set(0, j, E::Level, {"1", "0", "0", "1000", "10"});
    PrtFixture crowded;
    crowded.sections[PrtSection::ElementsI] = many.lines();
    const QString text = open(crowded, "many.prt");
    EXPECT_TRUE(text.contains("елемент 10: ")) << qPrintable(text);
    EXPECT_FALSE(text.contains("елемент 11: ")) << qPrintable(text);
    EXPECT_TRUE(text.endsWith("та ще 2")) << qPrintable(text);
}

TEST_F(ScreenSectionsWindow, AScreenKeepsWhatItsBoxShowsOfAPictureAndLeavesATooLargeOne)
{
    start();
    // A 1000 x 600 picture with a red column at x 799, the box's last column, is saved as both BMP
    // and PNG, so both formats are checked to be cut the same way.
    QImage wide(QSize(1000, 600), QImage::Format_RGB32);
    wide.fill(QColor(10, 20, 30));
    for (int y = 0; y < 600; ++y)
        wide.setPixelColor(799, y, QColor(200, 0, 0));
    ASSERT_TRUE(wide.save(dir.filePath("Wide.bmp"), "BMP"));
    ASSERT_TRUE(wide.save(dir.filePath("Wide.png"), "PNG"));
    // Width 4097 is one past the 4096 limit, so the whole picture is left out, though its height
    // is only 2.
    writePicture("Huge.bmp", QColor(1, 2, 3), QSize(4097, 2));
    // Its directory says 256 x 256.
    QFile icon(dir.filePath("Lying.ico"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    // The icon wraps a 5700 x 5700 PNG while its directory entry claims 256, and the message
    // reports 5700, so the size checked is the image's own.
    icon.write(test::iconAround(test::blackPng(5700, 5700), 256));
    icon.close();
    PrtFixture f;
    f.prtClass = 1;
    f.sections[PrtSection::PictureNames] = {"\\Wide.bmp", "\\Wide.png", "\\Huge.bmp", "\\Lying.ico"};
    f.sections[PrtSection::ScreenFlags] = {"1", "1", "1", "1", "0", "0", "0", "0", "0"};
    const QString text = open(f);
    ASSERT_EQ(state->run.Project_Loaded, 1);
    // One heading gives the 4096 x 4096 limit; each refused picture is then named with its page,
    // file and real size.
    EXPECT_TRUE(text.contains("більші за 4096 x 4096 точок")) << qPrintable(text);
    EXPECT_TRUE(text.contains("сторінка 3: \\Huge.bmp 4097 x 2")) << qPrintable(text);
    EXPECT_TRUE(text.contains("сторінка 4: \\Lying.ico 5700 x 5700")) << qPrintable(text);
    EXPECT_TRUE(w->SCADA_Picture(3).picture().isNull());
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(3), "Сторінка 4");
    for (int i : {0, 1}) {
        const QImage& kept = w->SCADA_Picture(i).picture();
        // The kept picture is cut to the 800 x 480 box from its top-left corner, so (799, 479)
        // still lies on the red column.
        EXPECT_EQ(kept.size(), QSize(800, 480)) << i;
        EXPECT_EQ(kept.pixelColor(799, 479), QColor(200, 0, 0)) << i;
        EXPECT_EQ(kept.pixelColor(0, 0), QColor(10, 20, 30)) << i;
    }
    EXPECT_TRUE(w->SCADA_Picture(2).picture().isNull());
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(0), "Wide");
    EXPECT_EQ(w->SCADA_SSTab->tabCaption(2), "Сторінка 3");
}
