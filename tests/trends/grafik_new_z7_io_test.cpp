/*
 * Drives the Grafik_NEW_Z7_IO oscilloscope window with QTest clicks, drags and key presses. Each
 * test checks both the window's widgets and the IoGrafTables and IoRecord it reads and writes.
 * OscWindow builds one window through a WindowRegistry over tables it owns, with a
 * RecordingReporter that answers message boxes, questions, colour and file dialogs from scripts
 * set before each action. The cursor checks fit three pixels per sample and two milliseconds per
 * sample, and clicking name label or value box k selects channel 45 − k. The file tests write .grf
 * files with saveOscFile or writeOscFile and read them back line by line through fileLine.
 */
#include "trends/grafik_new_z7_io.h"

#include "platform/choose_dialogs.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "platform/window_registry.h"
#include "platform/painter_target.h"
#include "trends/osc_drawing.h"
#include "trends/osc_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

// Owns the tables the window is built over, and the registry and opener that make it. The tables
// are declared before registry and oscilloscope, so they exist when the factory binds them by
// reference, and members are destroyed in reverse order.
struct OscWindow {
    std::unique_ptr<IoGrafTables> g = std::make_unique<IoGrafTables>();
    std::unique_ptr<IoRecord> rec = std::make_unique<IoRecord>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    ProjectTables project;
    RecordingReporter reporter;
    WindowRegistry registry;
    WindowOpener<Grafik_NEW_Z7_IO> oscilloscope;
    Grafik_NEW_Z7_IO* w = nullptr;

    OscWindow()
    {
        // Set before the window is made: the load test expects channel 45's scale to be 2..20, the
        // values given to blocks 5 and 9 here.
        blocks->Block_Value(5) = 2;
        blocks->Block_Value(9) = 20;
        // The factory lambda captures this and passes the owned tables by reference; get() on the
        // next line is what obtains the window from the opener.
        oscilloscope = registry.add<Grafik_NEW_Z7_IO>([this] {
            return std::make_unique<Grafik_NEW_Z7_IO>(*g, *rec, *blocks, project, nullptr, reporter);
        });
        w = &oscilloscope.get();
    }

    // A press on the handle at x 10, then a move with `buttons` to x.
    void drag(int x, Qt::MouseButtons buttons = Qt::LeftButton, int y = 100)
    {
        // x 10 is the middle of the 20-pixel handle, which loads at x -10 so that it straddles the
        // line at x 0.
        QTest::mousePress(w->LineCursor1, Qt::LeftButton, {}, QPoint(10, y));
        move(x, buttons, y);
    }
    void move(int x, Qt::MouseButtons buttons = Qt::LeftButton, int y = 100)
    {
        // Built by hand rather than with QTest::mouseMove so that held buttons can be given: the
        // event's own button is NoButton, as for any real move, and only `buttons` says what is
        // held.
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->LineCursor1->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(w->LineCursor1, &e);
    }
    void release() { QTest::mouseRelease(w->LineCursor1, Qt::LeftButton, {}, QPoint(10, 100)); }
    void typeEnter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        // The scale tests check the applied value only after Return; setText alone is enough for
        // the range warning.
        QTest::keyClick(box, Qt::Key_Return);
    }
    bool printed(const QString& text, QPoint at) const
    {
        for (const auto& p : w->Grafik_K3->printed())
            if (p.text == text && p.pos == at)
                return true;
        return false;
    }
};

} // namespace

TEST(OscWindow, LoadPlacesTheChannelsAndDrawsOnlyTheGrid)
{
    OscWindow o;
    EXPECT_EQ(o.w->windowTitle(), "Графік Z7_IO - QLM -");
    EXPECT_EQ(o.w->Name_IO_Z7(0).text(), "aINP_1");
    // Name labels run from index 0 at the bottom left (y 590) to index 45 at the top (y 5), each
    // 73 by 11 pixels.
    EXPECT_EQ(o.w->Name_IO_Z7(0).geometry(), QRect(0, 590, 73, 11));
    EXPECT_EQ(o.w->Name_IO_Z7(45).text(), "dOUT_32");
    EXPECT_EQ(o.w->Name_IO_Z7(45).geometry(), QRect(55, 5, 73, 11));
    EXPECT_EQ(o.w->aINP_OUT(2).geometry(), QRect(80, 564, 50, 15));
    EXPECT_EQ(o.w->OFF_ON_IO(3).geometry(), QRect(142, 45, 10, 10));
    EXPECT_EQ(o.w->lampColour(3), 0x404040u);
    EXPECT_EQ(o.g->IO_Graf_Min(45), 2.0f);
    EXPECT_EQ(o.g->IO_Graf_Max(45), 20.0f);
    // The picture is 15010 pixels wide and the scroll bar runs to 15000; the later cursor tests
    // show the handle stopping at 15000 with the line at 15010.
    EXPECT_EQ(o.w->Grafik_K3->size(), QSize(15010, 640));
    EXPECT_EQ(o.w->LineCursor->geometry(), QRect(0, 1, 1, 620));
    // The handle is 20 pixels wide and centred on the one-pixel line at x 0.
    EXPECT_EQ(o.w->LineCursor1->geometry(), QRect(-10, 1, 20, 620));
    EXPECT_EQ(o.w->HScroll1->maximum(), 15000);
    EXPECT_TRUE(o.w->Timer5.enabled());
    EXPECT_FALSE(o.w->Timer4.enabled());
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    EXPECT_TRUE(o.printed(QStringLiteral("0 мс"), QPoint(0, 620)));
    // At three pixels and two milliseconds per sample, the label at x 14900 reads 14900 × 2 / 3 =
    // 9933 ms.
    EXPECT_TRUE(o.printed(QStringLiteral("9933 мс"), QPoint(14900, 620)));
    for (const auto& s : o.w->Grafik_K3->shapes())
        EXPECT_EQ(s.style, LineStyle::Dot); // grid only, no traces
    const QStringList items = o.w->menus().names();
    for (const char* item : {"mnuOpen", "mnuSave", "mnuLoadOSC", "mnuDelOSC_Z7", "mnuDelGraf"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(item))) << item;
}

TEST(OscWindow, ScaleBoxesWarnAndApply)
{
    OscWindow o;
    RecordingReporter& messages = o.reporter.cleared();
    struct Case {
        const char* text;
        bool warns;
    };
    // Negative, non-numeric and above-10000 texts warn; an empty box, 0, 10000 and a comma decimal
    // do not, even though the warning names 1 as the lowest number.
    for (const Case& c : {Case{"-5", true}, {"abc", true}, {"10001", true}, {"", false}, {"0", false},
                          {"10000", false}, {"12,5", false}}) {
        messages.messages.clear();
        // Setting 7 first makes each case a real change of text, and the clear after it drops
        // whatever that change reported, so the count covers only the case's own text.
        o.w->Mashtab_Y_max->setText(QStringLiteral("7"));
        messages.messages.clear();
        o.w->Mashtab_Y_max->setText(QString::fromUtf8(c.text));
        ASSERT_EQ(messages.messages.size(), c.warns ? 1u : 0u) << c.text;
        if (c.warns) {
            EXPECT_EQ(messages.messages[0].text, "Число (1 - 10000)");
            EXPECT_EQ(messages.messages[0].icon, MsgIcon::Exclamation);
        }
    }

    // Name label 1 selects channel 44 and shows the value panel; the frame's name, label 46, then
    // shows the name of label 1.
    QTest::mouseClick(&o.w->Name_IO_Z7(1), Qt::LeftButton);
    EXPECT_EQ(o.g->IO_Graf_Channel, 44);
    EXPECT_FALSE(o.w->Curr_Data->isHidden());
    EXPECT_EQ(o.w->Name_IO_Z7(46).text(), "aINP_2");
    o.typeEnter(o.w->Mashtab_Y_max, QStringLiteral("50"));
    EXPECT_EQ(o.g->IO_Graf_Max(44), 50.0f);
    o.typeEnter(o.w->Mashtab_Y_min, QStringLiteral("12,5"));
    EXPECT_EQ(o.g->IO_Graf_Min(44), 12.5f);
    messages.messages.clear();
    o.typeEnter(o.w->Mashtab_Y_max, QStringLiteral("abc"));
    EXPECT_EQ(o.g->IO_Graf_Max(44), 50.0f);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, "Число (1 - 10000)");
    o.typeEnter(o.w->Mashtab_Y_max, QStringLiteral("20000")); // warned, still applied
    EXPECT_EQ(o.g->IO_Graf_Max(44), 20000.0f);
}

TEST(OscWindow, SelectionByNameValueBoxAndWindow)
{
    OscWindow o;
    QTest::mouseClick(&o.w->Name_IO_Z7(2), Qt::LeftButton);
    EXPECT_EQ(o.g->IO_Graf_Channel, 43);
    EXPECT_FALSE(o.w->Curr_Data->isHidden());
    // A click on the window's own background at (20, 200) drops the selection back to channel 0
    // and hides the value panel.
    QTest::mouseClick(o.w, Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_EQ(o.g->IO_Graf_Channel, 0);
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    // Value box 5 selects channel 40 but, unlike a name label, leaves the value panel hidden.
    QTest::mouseClick(&o.w->aINP_OUT(5), Qt::LeftButton);
    EXPECT_EQ(o.g->IO_Graf_Channel, 40);
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    QTest::mouseClick(&o.w->Name_IO_Z7(10), Qt::LeftButton); // digital: no selection
    EXPECT_EQ(o.g->IO_Graf_Channel, 40);
}

TEST(OscWindow, NameEditing)
{
    OscWindow o;
    // A double-click opens the one edit box, Name_IO_Z7_Text, at the label's position.
    QTest::mouseDClick(&o.w->Name_IO_Z7(7), Qt::LeftButton);
    EXPECT_FALSE(o.w->Name_IO_Z7_Text->isHidden());
    EXPECT_EQ(o.w->Name_IO_Z7_Text->pos(), o.w->Name_IO_Z7(7).pos());
    o.typeEnter(o.w->Name_IO_Z7_Text, QStringLiteral("Насос"));
    // Return writes the text to both the label and IO_Graf_Name at the same index, then hides the
    // box.
    EXPECT_EQ(o.w->Name_IO_Z7(7).text(), "Насос");
    EXPECT_EQ(o.g->IO_Graf_Name(7), "Насос");
    EXPECT_TRUE(o.w->Name_IO_Z7_Text->isHidden());

    QTest::mouseDClick(&o.w->Name_IO_Z7(8), Qt::LeftButton);
    o.w->Name_IO_Z7_Text->setText(QStringLiteral("кинуто"));
    // Clicking elsewhere hides the box and drops what was typed, so label 8 keeps its default
    // name.
    QTest::mouseClick(o.w, Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_TRUE(o.w->Name_IO_Z7_Text->isHidden());
    EXPECT_EQ(o.g->IO_Graf_Name(8), "dINP_3");

    QTest::mouseDClick(&o.w->Name_IO_Z7(46), Qt::LeftButton); // the frame's name: nothing
    EXPECT_TRUE(o.w->Name_IO_Z7_Text->isHidden());
}

TEST(OscWindow, Colours)
{
    OscWindow o;
    // The script answers the next colour dialog; colourRequests records the colour each dialog was
    // opened with.
    ChooseScript& script = o.reporter.newChooseScript();
    script.answerColour(0x00FF00);
    o.w->Grafik_K3_DblClick();
    // The background dialog opens on the current background, black.
    EXPECT_EQ(script.colourRequests.at(0), 0x000000u);
    EXPECT_EQ(o.w->Grafik_K3->backColor(), QColor(0, 255, 0));
    // Colours are BGR values; the cursor takes white minus the background, 0xFFFFFF − 0x00FF00 =
    // 0xFF00FF, shown as (255, 0, 255).
    EXPECT_EQ(o.w->cursorColour(), 0xFF00FFu);
    EXPECT_EQ(o.w->LineCursor->palette().color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_EQ(o.w->aINP_OUT(0).palette().color(QPalette::Window), QColor(0, 255, 0));

    script.answerColour(0x0000FF);
    o.w->OFF_ON_IO_DblClick(5);
    // In BGR 0x0000FF is red; channel 5 keeps it in IO_Graf_Color and lamp 5 shows it.
    EXPECT_EQ(o.g->IO_Graf_Color(5), 0x0000FF);
    EXPECT_EQ(o.w->lampColour(5), 0x0000FFu);
    script.cancelColour(); // a cancel gives back the colour the dialog started from
    o.w->OFF_ON_IO_DblClick(5);
    // The second dialog opened on channel 5's current colour, so the cancel leaves that colour as
    // it was.
    EXPECT_EQ(script.colourRequests.back(), 0x0000FFu);
    EXPECT_EQ(o.g->IO_Graf_Color(5), 0x0000FF);

    script.answerColour(0xFF0000);
    o.w->OFF_ON_IO_DblClick(44);
    // Channel 44 is the one value box 1 stands for; BGR 0xFF0000 is blue, which becomes that box's
    // text colour.
    EXPECT_EQ(o.w->aINP_OUT(1).palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(OscWindow, ClearingAsksFirst)
{
    OscWindow o;
    RecordingReporter& questions = o.reporter.cleared();
    o.g->IO_Graf_Name(3) = QStringLiteral("Тиск");
    o.g->IO_Graf_Color(7) = 0x00FF00;
    o.g->IO_Graf_Max(42) = 50;
    (*o.rec)(7, 10) = 1;

    // With No, mnuDelOSC_Z7 asks its question and leaves samples and scales as they were.
    questions.answer(Answer::No);
    o.w->mnuDelOSC_Z7_Click();
    EXPECT_EQ(questions.requests.back().text, "Видалити все?");
    EXPECT_EQ((*o.rec)(7, 10), 1.0f);
    EXPECT_EQ(o.g->IO_Graf_Max(42), 50.0f);

    questions.answer(Answer::Yes);
    // mnuDelGraf clears only the samples: name and colour stay, and lamp 7 is redrawn as 0.
    o.w->mnuDelGraf_Click();
    EXPECT_EQ(questions.requests.back().text, "Видалити дані?");
    EXPECT_EQ((*o.rec)(7, 10), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Name(3), "Тиск");
    EXPECT_EQ(o.g->IO_Graf_Color(7), 0x00FF00);
    EXPECT_EQ(o.w->lampColour(7), 0u);

    (*o.rec)(7, 10) = 1;
    o.w->Name_IO_Z7(3).setText(QStringLiteral("Тиск"));
    questions.answer(Answer::Yes);
    // With Yes, mnuDelOSC_Z7 clears samples, colours and scales, and puts the default names back
    // on both the table and the labels, including the label renamed by hand above.
    o.w->mnuDelOSC_Z7_Click();
    EXPECT_EQ((*o.rec)(7, 10), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Color(7), 0);
    EXPECT_EQ(o.g->IO_Graf_Max(42), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Name(3), "aINP_4");
    EXPECT_EQ(o.w->Name_IO_Z7(3).text(), "aINP_4");
    EXPECT_EQ(o.w->aINP_OUT(0).palette().color(QPalette::WindowText), QColor(0, 255, 255));
}

TEST(OscWindow, LoadCommandDrawsRowsAndTraces)
{
    OscWindow o;
    o.w->show();
    o.w->Curr_Data->show();
    o.g->IO_Graf_Color(2) = 0x00FF00;
    // BGR 0x00FFFF is yellow, the colour expected for channel 45's trace below.
    o.g->IO_Graf_Color(45) = 0x00FFFF;
    // Samples of 50 on a 0..100 scale put the trace at half height.
    o.g->IO_Graf_Max(45) = 100;
    o.g->IO_Graf_Min(45) = 0;
    for (int n = 0; n < 100; ++n) {
        (*o.rec)(2, n) = 1;
        (*o.rec)(45, n) = 50;
    }
    o.w->mnuLoadOSC_Click();
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    // TOLMAR_OSC_PNG=<file> saves the window.
    if (const QByteArray path = qgetenv("TOLMAR_OSC_PNG"); !path.isEmpty())
        o.w->grab().save(QString::fromLocal8Bit(path));
    const QImage& img = o.w->Grafik_K3->image();
    EXPECT_EQ(img.pixelColor(151, 32), QColor(0, 255, 0));   // row of channel 2 is on
    EXPECT_EQ(img.pixelColor(151, 570), QColor(255, 255, 0)); // trace at 50 %
    // At three pixels per sample, x 400 lies past sample 99, the last one set, so the trace is
    // back on its zero line at y 620.
    EXPECT_EQ(img.pixelColor(400, 620), QColor(255, 255, 0)); // back at 0 after sample 99
}

TEST(OscWindow, CursorDragReadsTheSamples)
{
    OscWindow o;
    o.g->IO_Graf_Color(0) = 0x0000FF;
    (*o.rec)(0, 99) = 1;
    (*o.rec)(45, 99) = 42;
    (*o.rec)(45, 4999) = 7;
    o.w->Curr_Data->show();

    // The move is 298 pixels from the press at x 10, so the handle goes from -10 to 288 and the
    // line, 10 pixels right of the handle's edge, to 298; 298 / 3 gives sample 99.
    o.drag(308); // handle 288, line 298, sample 99
    EXPECT_EQ(o.g->IO_Graf_Drag, 1);
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    EXPECT_EQ(o.w->LineCursor1->x(), 288);
    EXPECT_EQ(o.w->LineCursor->x(), 298);
    EXPECT_EQ(o.g->IO_Graf_Cursor, 99);
    // Two milliseconds per sample: 99 × 2 = 198.
    EXPECT_EQ(o.w->Time_ms->text(), "198");
    EXPECT_EQ(o.w->lampColour(0), 0x0000FFu);
    EXPECT_EQ(o.w->lampColour(1), 0x000000u); // the picture's background
    EXPECT_EQ(o.w->aINP_OUT(0).text(), "42");
    EXPECT_FALSE(o.w->Cur_Ekran->isHidden());
    EXPECT_EQ(o.w->Cur_Ekran->text(), "dOUT_32 = 1"); // channel 0 until one is selected
    EXPECT_EQ(o.w->Cur_Ekran->pos(), QPoint(308, 120));
    o.release();
    EXPECT_EQ(o.g->IO_Graf_Drag, 0);

    OscWindow last;
    (*last.rec)(45, 4999) = 7;
    // 14998 / 3 gives sample 4999, the one set to 7, read as 4999 × 2 = 9998 ms.
    last.drag(15008); // handle 14988, line 14998
    EXPECT_EQ(last.w->Time_ms->text(), "9998");
    EXPECT_EQ(last.w->aINP_OUT(0).text(), "7");
    last.release();

    OscWindow edge;
    // The pointer does not move, yet the handle steps from -10 to -9: the line is kept at x 1 or
    // more, with the handle 10 pixels left of it.
    edge.drag(10); // p = -10
    EXPECT_EQ(edge.w->LineCursor1->x(), -9);
    EXPECT_EQ(edge.w->LineCursor->x(), 1);
    edge.release();
}

TEST(OscWindow, CursorBeyondTheLastSampleAndOtherButtons)
{
    OscWindow o;
    o.drag(308);
    o.release();
    const QString time = o.w->Time_ms->text();
    const std::uint32_t lamp = o.w->lampColour(0);
    const QString readout = o.w->Cur_Ekran->text();
    QTest::mousePress(o.w->LineCursor1, Qt::LeftButton, {}, QPoint(10, 100));
    // From 288 the handle moves 14712 pixels to its right end. At 15010 the line is beyond the
    // recording, so a drag keeps the time, lamp and read-out of sample 99.
    o.move(10 + 15000 - 288); // handle 15000, line 15010
    EXPECT_EQ(o.w->LineCursor1->x(), 15000);
    EXPECT_EQ(o.w->LineCursor->x(), 15010);
    EXPECT_EQ(o.w->Time_ms->text(), time);
    EXPECT_EQ(o.w->lampColour(0), lamp);
    EXPECT_EQ(o.w->Cur_Ekran->text(), readout);
    o.move(50000); // far outside: the handle stays
    EXPECT_EQ(o.w->LineCursor1->x(), 15000);

    EXPECT_FALSE(o.w->Cur_Ekran->isHidden());
    // A move with only the right button held hides the read-out and leaves the handle where it
    // was.
    o.move(300, Qt::RightButton);
    EXPECT_TRUE(o.w->Cur_Ekran->isHidden());
    EXPECT_EQ(o.w->LineCursor1->x(), 15000);
    o.release();
}

// The pointer passing over the handle with no button held, as the window system reports
// it: the read-out goes, the cursor stays where it was dragged to.
TEST(OscWindow, PointerPassingOverTheHandleHidesTheReadout)
{
    OscWindow o;
    o.w->show();
    // QTest::mouseMove on the window handle goes through the window system, so the window must be
    // exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(o.w));
    o.drag(308);
    o.release();
    ASSERT_FALSE(o.w->Cur_Ekran->isHidden());
    QWidget* top = o.w->window();
    // No button is held, so this is a passing pointer rather than a drag; handle and cursor sample
    // must stay at 288 and 99.
    QTest::mouseMove(top->windowHandle(), o.w->LineCursor1->mapTo(top, QPoint(10, 300)));
    EXPECT_TRUE(o.w->Cur_Ekran->isHidden());
    EXPECT_EQ(o.w->LineCursor1->x(), 288);
    EXPECT_EQ(o.g->IO_Graf_Cursor, 99);
}

TEST(OscWindow, ReadoutFollowsTheSelectedChannel)
{
    OscWindow o;
    (*o.rec)(44, 99) = 3;
    // Value box 1 selects channel 44, named by label 1 ("aINP_2"); its sample 99 is 3.
    QTest::mouseClick(&o.w->aINP_OUT(1), Qt::LeftButton);
    o.drag(308);
    EXPECT_EQ(o.w->Cur_Ekran->text(), "aINP_2 = 3");
    o.release();
    // A background click drops the selection, so the read-out falls back to channel 0, named by
    // label 45, whose sample 99 is 0.
    QTest::mouseClick(o.w, Qt::LeftButton, {}, QPoint(20, 200));
    o.drag(308);
    EXPECT_EQ(o.w->Cur_Ekran->text(), "dOUT_32 = 0");
    o.release();
}

TEST(OscWindow, BlinkAndTheCursorSwitch)
{
    OscWindow o;
    int hidden = 0;
    // Hidden states are counted after each tick; exactly one of 21 ticks leaves the line hidden.
    for (int i = 0; i < 21; ++i) {
        o.w->Timer5.fire();
        hidden += o.w->LineCursor->isHidden() ? 1 : 0;
    }
    EXPECT_EQ(hidden, 1);
    QTest::mousePress(o.w->LineCursor1, Qt::LeftButton, {}, QPoint(10, 100));
    // While the handle is held, twice as many ticks never hide the line.
    for (int i = 0; i < 42; ++i) {
        o.w->Timer5.fire();
        ASSERT_FALSE(o.w->LineCursor->isHidden());
    }
    o.release();

    // Cur_OFF_ON switches the whole cursor: the first click hides line and handle and stops
    // Timer5, the second shows the handle and starts Timer5 again.
    o.w->Cur_OFF_ON->click();
    EXPECT_TRUE(o.w->LineCursor->isHidden());
    EXPECT_TRUE(o.w->LineCursor1->isHidden());
    EXPECT_FALSE(o.w->Timer5.enabled());
    o.w->Cur_OFF_ON->click();
    EXPECT_FALSE(o.w->LineCursor1->isHidden());
    EXPECT_TRUE(o.w->Timer5.enabled());
}

TEST(OscWindow, ScrollMovesThePictureAndTheCursor)
{
    OscWindow o;
    // Scrolling by 500 moves the picture to x -499 and puts handle and line both at 510; a drag
    // then places the line again at handle + 10.
    o.w->HScroll1->setValue(500);
    EXPECT_EQ(o.w->Grafik_K3->x(), -499);
    EXPECT_EQ(o.w->LineCursor1->x(), 510);
    EXPECT_EQ(o.w->LineCursor->x(), 510);
    o.drag(10); // no movement: the line goes 10 px right of the handle's edge
    EXPECT_EQ(o.w->LineCursor1->x(), 510);
    EXPECT_EQ(o.w->LineCursor->x(), 520);
    o.release();
}

namespace {

// Line n (1-based) of a written oscilloscope file.
QString fileLine(const QString& path, int n)
{
    // Reads the whole file and decodes it with decode1251; a missing file or a line past the end
    // gives an empty string, since value() returns a default for an index out of range.
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes ? decode1251(*bytes).split(QStringLiteral("\r\n")).value(n - 1) : QString();
}

} // namespace

TEST(OscWindowFile, SaveAsksWhenThePathChangesAndNoWritesNothing)
{
    OscWindow o;
    o.project.Project_Name = QStringLiteral("demo");
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.grf"));
    const QString b = dir.filePath(QStringLiteral("b.grf"));
    OpenFileScript& files = o.reporter.newFileScript();
    RecordingReporter& questions = o.reporter.cleared();
    RecordingReporter& messages = o.reporter.cleared();

    // The file dialog answers a.grf and the question gets No; the dialog's filter and proposed
    // name ("demo" plus ".grf") are checked, and nothing is written.
    files.answer(a);
    questions.answer(Answer::No);
    o.w->mnuSave_Click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, "Grafik file|*.grf");
    EXPECT_EQ(files.proposedNames[0], "demo.grf");
    ASSERT_EQ(questions.requests.size(), 1u);
    EXPECT_EQ(questions.requests[0].text, "Ім'я проекта не співпадає! Зберегти проект?");
    EXPECT_EQ(questions.requests[0].kind, QuestionKind::YesNo);
    EXPECT_FALSE(QFile::exists(a));
    // A declined save leaves IO_Graf_Path unset, so the next save to a.grf is asked about again.
    EXPECT_TRUE(o.g->IO_Graf_Path.isEmpty());

    files.answer(a);
    questions.answer(Answer::Yes);
    o.w->mnuSave_Click();
    EXPECT_EQ(o.g->IO_Graf_Path, a);
    // The first line after the header follows rec(0, 0): " 0 " now, " 1 " once it has been set
    // below.
    EXPECT_EQ(fileLine(a, kOscFileHeaderLines + 1), " 0 ");

    // Same path: no question, the file is written again.
    (*o.rec)(0, 0) = 1;
    files.answer(a);
    o.w->mnuSave_Click();
    // The question count stays at 2: saving again to the path already saved asks nothing.
    EXPECT_EQ(questions.requests.size(), 2u);
    EXPECT_EQ(fileLine(a, kOscFileHeaderLines + 1), " 1 ");

    // A path differing only in case is another path.
    files.answer(dir.filePath(QStringLiteral("A.grf")));
    questions.answer(Answer::No);
    o.w->mnuSave_Click();
    EXPECT_EQ(questions.requests.size(), 3u);

    files.answer(b);
    questions.answer(Answer::Yes);
    o.w->mnuSave_Click();
    EXPECT_EQ(questions.requests.size(), 4u);
    EXPECT_EQ(o.g->IO_Graf_Path, b);
    EXPECT_TRUE(QFile::exists(b));

    // A cancelled dialog ends silently.
    files.cancel();
    o.w->mnuSave_Click();
    EXPECT_EQ(questions.requests.size(), 4u);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(OscWindowFile, FailedSaveSaysSoAndKeepsTheOldFile)
{
    OscWindow o;
    QTemporaryDir dir;
    OpenFileScript& files = o.reporter.newFileScript();
    RecordingReporter& questions = o.reporter.cleared();
    RecordingReporter& messages = o.reporter.cleared();
    // A folder named folder.grf cannot be opened as a file, so this save fails whatever the
    // permissions.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.grf")));
    files.answer(dir.filePath(QStringLiteral("folder.grf")));
    questions.answer(Answer::Yes);
    o.w->mnuSave_Click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка запису файла!!!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);

    // A read-only file in a read-only folder, where the permissions bind this process.
    const QString old = dir.filePath(QStringLiteral("old.grf"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(old, QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    QFile probe(old);
    // The save is tried only if this process really cannot append to the file; where the
    // permissions do not bind, the block is skipped.
    if (!probe.open(QIODevice::Append)) {
        files.answer(old);
        questions.answer(Answer::Yes);
        o.w->mnuSave_Click();
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[1].text, "Помилка запису файла!!!");
        // The failed save left the file's old bytes as they were.
        EXPECT_EQ(*readFileBytes(old), "old\r\n");
    }
    probe.close();
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
}

TEST(OscWindowFile, OpenAppliesTheFileAndLampsShowTheCursorSample)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rec.grf"));
    {
        OscWindow src;
        src.g->IO_Graf_State = 9;
        src.g->IO_Graf_Port = 3;
        for (int c = 0; c < kOscChannels; ++c)
            src.g->IO_Graf_Color(c) = 0x000100 * (c + 1);
        src.g->IO_Graf_Name(2) = QStringLiteral("Тиск");
        (*src.rec)(5, 0) = 1;
        (*src.rec)(6, 5000) = 1;
        (*src.rec)(45, 0) = 33.33333f;
        ASSERT_TRUE(saveOscFile(path, *src.g, *src.rec, 0x102030).ok);
    }
    OscWindow o;
    OpenFileScript& files = o.reporter.newFileScript();
    RecordingReporter& messages = o.reporter.cleared();
    o.w->Curr_Data->show();
    files.answer(path);
    o.w->mnuOpen_Click();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(files.requests.at(0).filter, "Grafik file|*.grf");
    EXPECT_EQ(o.g->IO_Graf_State, 9);
    EXPECT_EQ(o.g->IO_Graf_Port, 3);
    // Saved as 33.33333 and read back as 33.3 to float precision, so the file carries the value to
    // one decimal.
    EXPECT_FLOAT_EQ((*o.rec)(45, 0), 33.3f);
    EXPECT_EQ(bgrFromColour(o.w->Grafik_K3->backColor()), 0x102030u);
    EXPECT_EQ(o.w->cursorColour(), 0xFFFFFFu - 0x102030u);
    EXPECT_EQ(o.w->Name_IO_Z7(2).text(), "Тиск");
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
    EXPECT_EQ(o.g->IO_Graf_Cursor, 0);
    // The open puts the cursor at sample 0, where channel 5 is on, so lamp 5 shows 0x100 × 6.
    EXPECT_EQ(o.w->lampColour(5), 0x000600u); // on at sample 0
    EXPECT_EQ(o.w->lampColour(6), 0x102030u); // off: the background
    for (int k = 0; k < 6; ++k) {
        // Value box k and lamp 45 − k show the same channel, whose colour is 0x100 × (45 − k + 1).
        const auto colour = static_cast<std::uint32_t>(0x000100 * (46 - k));
        EXPECT_EQ(o.w->lampColour(45 - k), colour) << k;
        EXPECT_EQ(o.w->aINP_OUT(k).palette().color(QPalette::WindowText), colourFromBgr(colour)) << k;
    }

    // With the view scrolled to the end the line stands past the recording: the last sample counts.
    o.w->HScroll1->setValue(kOscHandleMax);
    EXPECT_EQ(o.w->LineCursor->x(), 15010);
    files.answer(path);
    o.w->mnuOpen_Click();
    EXPECT_EQ(o.g->IO_Graf_Cursor, 5000);
    EXPECT_EQ(o.w->lampColour(6), 0x000700u);
    EXPECT_EQ(o.w->lampColour(5), 0x102030u);
}

TEST(OscWindowFile, RefusedOrCancelledOpenRedrawsFromTheDataHeld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.grf"));
    OscWindow o;
    o.g->IO_Graf_Color(4) = 0x0000FF;
    (*o.rec)(4, 0) = 1;
    {
        TextFileWriter out;
        writeOscFile(*o.g, *o.rec, 0, out);
        QStringList lines = out.lines();
        lines[1] = QStringLiteral("300");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encode1251(lines.join(QStringLiteral("\r\n"))));
    }
    (*o.rec)(4, 0) = 0.5f;
    OpenFileScript& files = o.reporter.newFileScript();
    RecordingReporter& messages = o.reporter.cleared();
    files.answer(path);
    o.w->Curr_Data->show();
    o.w->mnuOpen_Click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка файлу осцилографа!!! Рядок 2");
    // The sample was changed to 0.5 after writing, so 0.5 here shows the refused file was not
    // applied.
    EXPECT_EQ((*o.rec)(4, 0), 0.5f);
    // Lamp 4 is redrawn from the data held, where channel 4's sample 0 is 0.5, and shows channel
    // 4's colour.
    EXPECT_EQ(o.w->lampColour(4), 0x0000FFu);
    EXPECT_TRUE(o.w->Curr_Data->isHidden());

    files.answer(dir.filePath(QStringLiteral("missing.grf")));
    o.w->mnuOpen_Click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, "Помилка файлу осцилографа!!! Файл не відкривається");

    (*o.rec)(4, 0) = 0;
    o.w->Curr_Data->show();
    // With sample 0 now 0, a cancelled dialog still redraws: lamp 4 goes to 0 and the value panel
    // is hidden, without a message.
    files.cancel();
    o.w->mnuOpen_Click();
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(o.w->lampColour(4), 0u);
    EXPECT_TRUE(o.w->Curr_Data->isHidden());
}
