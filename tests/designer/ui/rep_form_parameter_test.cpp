/*
 * Drives the report designer's parameter elements, lines, pictures, graph frame, date/time stamp
 * and coordinate grid dialog with synthetic mouse events and dialog clicks. It checks positions,
 * snapping, tool tips and the designer table slots these write. The fixture sets the C locale, a
 * grid step of 1 and a template background, builds the catalogue and shows the form. Helpers
 * either place elements straight from slot fields or open their dialogs by a double click. Refused
 * input is read from the recording reporter, and font choices are scripted through its choose
 * script, so no real dialog waits for input.
 */
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/rep_form.h"

#include "designer/report_slots.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/choose_dialogs.h"
#include "platform/draw_surface.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "tests/designer/ui/designer_rig.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

class RepFormParameterTest : public ::testing::Test, protected tolmar::test::DesignerRig {
protected:
    void SetUp() override
    {
        // The C locale makes decimals print with a point, as the millimetre tips such as "10.5832"
        // expect; TearDown restores the system locale.
        QLocale::setDefault(QLocale::c());
        buildCatalogue(*catalogue);
        // A grid step of 1 leaves drags unsnapped unless a test sets a larger step.
        designer->Setka_Step(0) = 1;
        // The template background as a BGR number; the template's palette and the font preview are
        // both checked against it.
        designer->Rep_Parametr_BackColor(0) = 0x80FFFF;
        registry.setMainWindow(&mainWindow);
        repForm = registry.add<Rep_form>([this] {
            return std::make_unique<Rep_form>(
                links(), reporter);
        });
        mainWindow.setEnabled(false);
        form = &repForm.get();
        form->show();
    }
    void TearDown() override
    {
        // The dialogs are unloaded before the form, and deferred deletes are flushed, so widgets
        // queued for deletion are gone before the locale is reset and the next test builds its
        // form.
        dialogs().repPar.unload();        
        dialogs().coordSetka.unload();        
        repForm.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::system());
    }

    static void send(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
    {
        // Both the local and the global position are given. sendEvent delivers synchronously, so
        // the form's handler has run by the time the call returns.
        QMouseEvent e(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static void press(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // For a press, the button that causes the event and the held buttons are the same.
        send(w, QEvent::MouseButtonPress, button, button, pos);
    }
    static void move(QWidget& w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move has no causing button, only held buttons. The drag tests check that only the left
        // button held alone drags.
        send(w, QEvent::MouseMove, Qt::NoButton, buttons, pos);
    }
    static void click(QWidget& w)
    {
        // A press and then a release at (1, 1), so the element sees a whole click.
        press(w, {1, 1});
        send(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {1, 1});
    }

    // A placed parameter element i at (x, y).
    QLabel& parameter(int i, int x, int y)
    {
        // The slot fields are written first because placeParameter builds the label from them.
        designer->Rep_Parametr_Used(i) = 1;
        designer->Rep_Parametr_X(i) = static_cast<int16_t>(x);
        designer->Rep_Parametr_Y(i) = static_cast<int16_t>(y);
        designer->Rep_Parametr_Width(i) = 40;
        designer->Rep_Parametr_Height(i) = 20;
        designer->Rep_Parametr_FontSize(i) = 14;
        return form->placeParameter(i);
    }
    QLabel& line(int i, QRect r)
    {
        designer->Rep_Line_Used(i) = 1;
        designer->Rep_Line_X(i) = static_cast<int16_t>(r.x());
        designer->Rep_Line_Y(i) = static_cast<int16_t>(r.y());
        designer->Rep_Line_Width(i) = static_cast<int16_t>(r.width());
        designer->Rep_Line_Height(i) = static_cast<int16_t>(r.height());
        return form->placeLine(i);
    }

    Rep_Par& openParameter(int i)
    {
        QTest::mouseDClick(&form->Rep_parametr(i), Qt::LeftButton, {}, QPoint(1, 1));
        auto* d = dialogs().repPar.find();
        EXPECT_TRUE(d);
        return *d;
    }
    Coord_Setka& openGrid()
    {
        form->menus().item("mnuCoordNet").trigger();
        auto* d = dialogs().coordSetka.find();
        EXPECT_TRUE(d);
        return *d;
    }
    // Checks that the dialog is gone and that the form is enabled again.
    template <class T>
    void expectLeft(const WindowOpener<T>& dialog)
    {
        EXPECT_EQ(dialog.find(), nullptr) << dialog.name();
        EXPECT_TRUE(form->isEnabled());
    }
    static QStringList items(const QComboBox& c)
    {
        QStringList l;
        for (int i = 0; i < c.count(); ++i)
            l << c.itemText(i);
        return l;
    }
    void choose(QComboBox& c, const QString& text)
    {
        // setCurrentIndex does not emit activated, so it is emitted by hand as a user's choice
        // would be. A missing text fails the test instead of choosing index -1.
        const int i = c.findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c.setCurrentIndex(i);
        emit c.activated(i);
    }

    Rep_form* form = nullptr;
    // This member is set up when the fixture is built, after the rig base, so each test starts
    // with an empty reporter.
    RecordingReporter& messages = reporter.cleared();
    ChooseScript& choices = reporter.choices;
};

TEST_F(RepFormParameterTest, DraggingSnapsMovesAndStores)
{
    form->setLocked(false);
    // With step 5, the press at (3, 3) stores 3 as the down X. The move to (14, 3) shifts by 11:
    // 12 + 11 = 23, cut to the step, gives 20, and Y stays 40.
    designer->Setka_Step(0) = 5;
    QLabel& e = parameter(1, 12, 40);
    press(e, {3, 3});
    EXPECT_EQ(designer->Mouse_Down_XY(0), 3);
    move(e, {14, 3});
    EXPECT_EQ(e.pos(), QPoint(20, 40));
    EXPECT_EQ(designer->Rep_Parametr_X(1), 20);
    EXPECT_EQ(designer->Rep_Parametr_Y(1), 40);
    EXPECT_EQ(e.toolTip(), "Параметр 1, X - 20, Y - 40 14");

    // Too far right: the element stays, the slot follows the pointer, snapped.
    e.move(745, 40);
    // From x 745 the move gives 745 + 15 = 760, which is stored while the widget stays at 745.
    move(e, {18, 3});
    EXPECT_EQ(e.pos(), QPoint(745, 40));
    EXPECT_EQ(designer->Rep_Parametr_X(1), 760);

    // Another button with the left one, or none: no drag.
    move(e, {50, 50}, Qt::LeftButton | Qt::RightButton);
    // Left held with right, or no button held, gives no drag.
    move(e, {50, 50}, Qt::NoButton);
    EXPECT_EQ(e.pos(), QPoint(745, 40));

    // Locked: nothing moves, the tip still follows.
    form->setLocked(true);
    // Moved by code, the element sits at (100, 200); the tip reports that place while the slot
    // keeps 760.
    e.move(100, 200);
    move(e, {30, 30});
    EXPECT_EQ(e.pos(), QPoint(100, 200));
    EXPECT_EQ(designer->Rep_Parametr_X(1), 760);
    EXPECT_EQ(e.toolTip(), "Параметр 1, X - 100, Y - 200 14");
}

TEST_F(RepFormParameterTest, TemplatesMoveButStoreNothingWhileGraphAndStampStore)
{
    form->setLocked(false);
    form->menus().item("mnuRepParametr").trigger();
    QLabel& t = form->Rep_parametr(0);
    // The template shown at (10, 11) is dragged by (30, 40) to (40, 51), yet slot 0 stays at 0, 0.
    press(t, {0, 0});
    move(t, {30, 40});
    EXPECT_EQ(t.pos(), QPoint(40, 51));
    EXPECT_EQ(designer->Rep_Parametr_X(0), 0);
    EXPECT_EQ(designer->Rep_Parametr_Y(0), 0);

    form->Data_Time->move(20, 5);
    form->Data_Time->show();
    press(*form->Data_Time, {0, 0});
    // Dragged by (20, 5) from (20, 5), the stamp stores (40, 10). Its tip gives millimetres at
    // 0.26458 per pixel: 40 gives 10.5832 and 10 gives 2.6458.
    move(*form->Data_Time, {20, 5});
    EXPECT_EQ(QPoint(designer->Rep_Time_X, designer->Rep_Time_Y), QPoint(40, 10));
    EXPECT_EQ(form->Data_Time->toolTip(), "Дата_Час , X - 10.5832, Y - 2.6458");

    form->Grafik_Rep->move(10, 100);
    form->Grafik_Rep->show();
    // Pressed at (5, 5) and moved to (15, 27), the frame shifts by (10, 22) from (10, 100) and
    // stores (20, 122).
    press(*form->Grafik_Rep, {5, 5});
    move(*form->Grafik_Rep, {15, 27});
    EXPECT_EQ(QPoint(designer->Rep_Graf_X, designer->Rep_Graf_Y), QPoint(20, 122));
    EXPECT_EQ(form->Grafik_Rep->toolTip(), "Графік X - 20Y - 122");

    // A text's tip in millimetres, even while locked.
    form->setLocked(true);
    designer->Rep_Text_Used(3) = 1;
    designer->Rep_Text_X(3) = 100;
    designer->Rep_Text_Y(3) = 200;
    designer->Rep_Text_Caption(3) = "T";
    QLabel& text = form->placeText(3);
    // A move with no button held still refreshes the tip: 100 and 200 pixels give 26.458 and
    // 52.916.
    move(text, {1, 1}, Qt::NoButton);
    EXPECT_EQ(text.toolTip(), "Tекст 3, X - 26.458, Y - 52.916");
}

TEST_F(RepFormParameterTest, HandleResizesTheClickedLine)
{
    QLabel& l = line(1, QRect(10, 100, 83, 2));
    // A click on a placed line shows handle Zoom(2) one pixel past the line's right end, x = 10 +
    // 83 + 1 = 94, and selects the line in mode 1.
    click(l);
    QLabel& handle = form->Zoom(2);
    EXPECT_TRUE(handle.isVisible());
    EXPECT_EQ(handle.pos(), QPoint(94, 97));
    EXPECT_EQ(designer->Zoom_Mode, 1);
    EXPECT_EQ(designer->Rep_Line_Selected, 1);

    // Hovering sets the grid step to 5.
    designer->Setka_Step(0) = 1;
    // Hovering over the handle sets the step to 5 without moving the handle.
    move(handle, {2, 2}, Qt::NoButton);
    EXPECT_EQ(designer->Setka_Step(0), 5);
    EXPECT_EQ(handle.pos(), QPoint(94, 97));

    // The lock does not stop the handle. ny = 150: 50 below the top, the line stays horizontal.
    form->setLocked(true);
    // The drag goes from (0, 0) within the handle, so its offsets shift the handle's position
    // directly.
    press(handle, {0, 0});
    // y = 97 + 53 = 150, and x 94 is cut to the step, 90. The line keeps its left at 10, so its
    // width is 90 - 10 = 80; 150 - 100 = 50 is not more than 80, so it stays horizontal.
    move(handle, {0, 53});
    EXPECT_EQ(handle.pos(), QPoint(90, 150));
    EXPECT_EQ(l.geometry(), QRect(10, 100, 80, 2));
    EXPECT_EQ(designer->Rep_Line_Width(1), 80);
    EXPECT_EQ(designer->Rep_Line_Height(1), 2);
    // ny = 200: further than the line is wide, it turns vertical.
    move(handle, {0, 50});
    // A further 50 gives y 200. 200 - 100 = 100 exceeds the width of 80, so the line stands 2 wide
    // and 100 high.
    EXPECT_EQ(l.geometry(), QRect(10, 100, 2, 100));
    EXPECT_EQ(designer->Rep_Line_Width(1), 2);
    EXPECT_EQ(designer->Rep_Line_Height(1), 100);

    // Once the line is gone, moving the handle resizes nothing, even a new line in its slot.
    form->removeMember(ReportKind::Line, 1);
    QLabel& other = line(1, QRect(300, 300, 50, 2));
    move(handle, {30, 0});
    EXPECT_EQ(other.geometry(), QRect(300, 300, 50, 2));
    EXPECT_EQ(designer->Rep_Line_Height(1), 2);

    // A click on the template line does nothing; on the page the handle goes.
    click(form->Line_1(0));
    EXPECT_EQ(designer->Rep_Line_Selected, 1);
    form->PAGE_Click();
    EXPECT_TRUE(handle.isHidden());
}

TEST_F(RepFormParameterTest, PictureAndGraphClicksMoveTheHandleToTheirCorner)
{
    // The handle goes to the frame's bottom-right corner, (10 + 755, 20 + 455) = (765, 475), in
    // mode 3, with no line selected. A hidden handle stays hidden.
    form->Grafik_Rep->setGeometry(10, 20, 755, 455);
    form->Grafik_Rep->show();
    click(*form->Grafik_Rep);
    EXPECT_EQ(form->Zoom(2).pos(), QPoint(765, 475));
    EXPECT_TRUE(form->Zoom(2).isHidden()); // visibility kept
    EXPECT_EQ(designer->Zoom_Mode, 3);
    EXPECT_EQ(designer->Rep_Line_Selected, 0);

    designer->Rep_Image_Used(1) = 1;
    designer->Rep_Image_X(1) = 50;
    designer->Rep_Image_Y(1) = 60;
    Image& p = form->placePicture(1);
    p.resize(32, 32);
    click(p);
    // The picture's corner is (50 + 32, 60 + 32) = (82, 92), in mode 2.
    EXPECT_EQ(form->Zoom(2).pos(), QPoint(82, 92));
    EXPECT_EQ(designer->Zoom_Mode, 2);
    // Mode 2: the handle moves, nothing else.
    press(form->Zoom(2), {0, 0});
    // In mode 2 a drag of (8, 8) moves the handle to (90, 100) and leaves the picture at 32 by 32.
    move(form->Zoom(2), {8, 8});
    EXPECT_EQ(form->Zoom(2).pos(), QPoint(90, 100));
    EXPECT_EQ(p.size(), QSize(32, 32));
}

TEST_F(RepFormParameterTest, GridDialogTakesTheLeadingNumberAndRefusesZero)
{
    // 2.5 gives 2 but 3.5 gives 4, halves going to the even number; text after the leading number
    // is ignored, so "7 ab" gives 7.
    const std::pair<const char*, int> good[] = {{"2.5", 2}, {"3.5", 4}, {"7 ab", 7}};
    for (const auto& [text, step] : good) {
        Coord_Setka& g = openGrid();
        EXPECT_EQ(g.windowTitle(), "Координатна сітка");
        // Room for the whole caption in a bold title bar font beside the title bar's buttons.
        QFont title(QStringLiteral("Sans"));
        title.setBold(true);
        title.setPointSize(9);
        EXPECT_GE(g.width(), QFontMetrics(title).horizontalAdvance(g.windowTitle()) + 100);
        EXPECT_EQ(g.Razmer_Coord_NET->text(), "1");
        EXPECT_FALSE(form->isEnabled());
        g.Razmer_Coord_NET->setText(text);
        g.Ok_Coord_Net->click();
        EXPECT_EQ(designer->Setka_Step(0), step) << text;
        expectLeft(dialogs().coordSetka);
    }
    // Zero, a non-number and a value past 32767 are each refused with one message. The step keeps
    // 7 from "7 ab", and the dialog stays open until Cancel.
    for (const char* text : {"0", "abc", "40000"}) {
        Coord_Setka& g = openGrid();
        g.Razmer_Coord_NET->setText(text);
        messages.messages.clear();
        g.Ok_Coord_Net->click();
        ASSERT_EQ(messages.messages.size(), 1u) << text;
        EXPECT_EQ(designer->Setka_Step(0), 7) << text;
        EXPECT_NE(dialogs().coordSetka.find(), nullptr);
        EXPECT_FALSE(form->isEnabled());
        g.Cancel_Coord_Net->click();
        expectLeft(dialogs().coordSetka);
    }
    // Escape cancels; the designer's closing takes the dialog with it.
    Coord_Setka& g = openGrid();
    g.Razmer_Coord_NET->setText("9");
    // Escape closes the dialog without storing the typed 9.
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(designer->Setka_Step(0), 7);
    expectLeft(dialogs().coordSetka);
    // A dialog still open when the form is unloaded is removed with it.
    openGrid();
    repForm.unload();
    EXPECT_EQ(dialogs().coordSetka.find(), nullptr);
}

TEST_F(RepFormParameterTest, TemplateOkPlacesSlotOneWithThePlaceholder)
{
    // With the page top at -99 the template appears at (10, 10 + 99) = (10, 109), and showing it
    // unlocks the form.
    form->VScroll1->setValue(20); // page top -99
    form->setLocked(true);
    form->menus().item("mnuRepParametr").trigger();
    QLabel& t = form->Rep_parametr(0);
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.pos(), QPoint(10, 109));
    EXPECT_FALSE(form->locked());
    EXPECT_EQ(designer->Rep_Parametr_FontSize(0), 14);
    // Colours are compared as BGR numbers: the background is 0x80FFFF from SetUp and the text is
    // black.
    EXPECT_EQ(bgrFromColour(t.palette().color(QPalette::Window)), 0x80FFFFu);
    EXPECT_EQ(bgrFromColour(t.palette().color(QPalette::WindowText)), 0x000000u);

    Rep_Par& d = openParameter(0);
    EXPECT_EQ(d.windowTitle(), "Параметр");
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d.Num_Par_Text->text(), "0");
    EXPECT_EQ(d.Coord_X_Parametr_Text->text(), "10");
    EXPECT_EQ(d.Coord_Y_Parametr_Text->text(), "109");
    // With block 0 the output list holds the four design entries "0" to "3".
    EXPECT_EQ(items(*d.Num_OUT_Par), (QStringList{"0", "1", "2", "3"}));
    // Choosing "3" digits shows the preview "888". It is stored as 2 and shows "3" again when the
    // dialog is reopened.
    choose(*d.Parametr_Num_Znak, "3");
    EXPECT_EQ(d.Par_Label->text(), "888");
    d.Coord_X_Parametr_Text->setText("30");
    // Ok takes free slot 1 and places the element at the typed X and the kept Y, sized from its
    // stored width and height. It also copies the settings into slot 0 for the template's next
    // use.
    d.Ok_Parametr->click();

    expectLeft(dialogs().repPar);
    ASSERT_TRUE(form->Rep_parametr.exists(1));
    QLabel& e = form->Rep_parametr(1);
    EXPECT_EQ(designer->Rep_Parametr_Used(1), 1);
    EXPECT_EQ(e.pos(), QPoint(30, 109));
    EXPECT_EQ(e.text(), "888");
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(QPoint(designer->Rep_Parametr_X(1), designer->Rep_Parametr_Y(1)), QPoint(30, 109));
    EXPECT_EQ(designer->Rep_Parametr_Digits(1), 2);
    EXPECT_EQ(designer->Rep_Parametr_Out(1), 0);
    EXPECT_EQ(e.size(), QSize(designer->Rep_Parametr_Width(1), designer->Rep_Parametr_Height(1)));
    EXPECT_GT(e.width(), 0);
    // The template remembers the settings and shows "0" next time.
    EXPECT_EQ(designer->Rep_Parametr_X(0), 30);
    EXPECT_EQ(designer->Rep_Parametr_Digits(0), 2);
    EXPECT_EQ(designer->Rep_Parametr_BackColor(0), 0x80FFFF);
    EXPECT_TRUE(t.isHidden());
    EXPECT_EQ(t.text(), "0");

    // Editing keeps the slot and moves the element to the typed place.
    Rep_Par& again = openParameter(1);
    EXPECT_EQ(again.Num_Par_Text->text(), "1");
    EXPECT_EQ(again.Parametr_Num_Znak->currentText(), "3");
    // Only Y is typed here, so the element moves to (30, 300) and keeps its slot.
    again.Coord_Y_Parametr_Text->setText("300");
    again.Ok_Parametr->click();
    EXPECT_EQ(e.pos(), QPoint(30, 300));
    EXPECT_EQ(designer->Rep_Parametr_Used(2), 0);
}

TEST_F(RepFormParameterTest, SetPointAndOutputChoicesRoundTrip)
{
    blocks->Block_Type(7) = 25; // S_P
    blocks->Block_Type(8) = 1;  // A_I
    fillOutNumTable(*designer);
    form->menus().item("mnuRepParametr").trigger();
    Rep_Par& d = openParameter(0);
    d.Num_Block_Par_Text->setText("7");
    EXPECT_EQ(items(*d.Num_OUT_Par).first(), " 9");
    // Out_Zad switches the list to set-points, " 1" to " 8" for this block.
    d.Out_Zad->click();
    EXPECT_EQ(d.Label9->text(), "Номер задавача");
    EXPECT_EQ(items(*d.Num_OUT_Par), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}));
    // " 3" is index 2, stored with bit 7 set: 128 + 2 = 130.
    choose(*d.Num_OUT_Par, " 3");
    d.Ok_Parametr->click();
    EXPECT_EQ(designer->Rep_Parametr_Out(1), 130);
    EXPECT_EQ(designer->Rep_Parametr_Block(1), 7);

    Rep_Par& again = openParameter(1);
    EXPECT_TRUE(again.Out_Zad->isChecked());
    EXPECT_EQ(again.Label9->text(), "Номер задавача");
    EXPECT_EQ(again.Num_OUT_Par->currentText(), " 3");
    // Twice back to the outputs.
    again.Out_Zad->click();
    // A second click returns to the outputs. Block 8 lists 16 outputs, and " 16" is index 15,
    // stored without bit 7.
    EXPECT_EQ(again.Label9->text(), "Номер виходу");
    EXPECT_EQ(items(*again.Num_OUT_Par).size(), 8);
    again.Num_Block_Par_Text->setText("8");
    EXPECT_EQ(items(*again.Num_OUT_Par).size(), 16);
    choose(*again.Num_OUT_Par, " 16");
    again.Ok_Parametr->click();
    EXPECT_EQ(designer->Rep_Parametr_Out(1), 15);
    EXPECT_EQ(designer->Rep_Parametr_Block(1), 8);

    // A block-0 output element keeps the design list; with bit 7 the set-point list.
    designer->Rep_Parametr_Block(1) = 0;
    // For block 0, stored index 3 selects in the design list. With 128 the list is the single
    // set-point " 1", at index 0.
    designer->Rep_Parametr_Out(1) = 3;
    Rep_Par& zero = openParameter(1);
    EXPECT_EQ(items(*zero.Num_OUT_Par), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(zero.Num_OUT_Par->currentIndex(), 3);
    zero.Cancel_Par->click();
    designer->Rep_Parametr_Out(1) = 128;
    Rep_Par& zeroSp = openParameter(1);
    EXPECT_EQ(items(*zeroSp.Num_OUT_Par), QStringList{" 1"});
    EXPECT_EQ(zeroSp.Num_OUT_Par->currentIndex(), 0);
    zeroSp.Cancel_Par->click();

    // A stored position the list no longer reaches selects nothing: Ok asks for one.
    designer->Rep_Parametr_Block(1) = 7;
    // 128 + 20 points past the eight set-points listed for block 7, so nothing is selected and Ok
    // refuses without changing the slot.
    designer->Rep_Parametr_Out(1) = 128 + 20;
    Rep_Par& stale = openParameter(1);
    EXPECT_EQ(stale.Num_OUT_Par->currentIndex(), -1);
    stale.Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Виберіть номер задавача!");
    EXPECT_EQ(designer->Rep_Parametr_Out(1), 148);
    stale.Cancel_Par->click();
    expectLeft(dialogs().repPar);
}

TEST_F(RepFormParameterTest, RefusedOkChangesNoSlot)
{
    blocks->Block_Type(5) = 45; // ALG
    form->menus().item("mnuRepParametr").trigger();
    Rep_Par& d = openParameter(0);
    d.Num_Block_Par_Text->setText("5");
    d.Out_Zad->click();
    // This block type lists 161 set-points, yet Ok refuses any above 128: " 129" gives one message
    // and takes no slot.
    EXPECT_EQ(d.Num_OUT_Par->count(), 161);
    choose(*d.Num_OUT_Par, " 129");
    d.Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Номер задавача більше 128!");
    EXPECT_NE(dialogs().repPar.find(), nullptr);
    EXPECT_EQ(designer->Rep_Parametr_Used(1), 0);
    EXPECT_FALSE(form->Rep_parametr.exists(1));

    choose(*d.Num_OUT_Par, " 128");
    // 40000 is past 32767, so Ok refuses again, and neither slot 1 nor the template's X changes.
    d.Coord_Y_Parametr_Text->setText("40000");
    d.Ok_Parametr->click();
    EXPECT_EQ(messages.messages.back().text, "Координата має бути від -32768 до 32767!");
    EXPECT_EQ(designer->Rep_Parametr_Used(1), 0);
    EXPECT_EQ(designer->Rep_Parametr_X(0), 0);

    // Too big a preview.
    d.Coord_Y_Parametr_Text->setText("40");
    // A 200-point font makes the preview too big, so Ok gives a third message and still places
    // nothing.
    FontChoice big;
    big.font.name = "DejaVu Sans";
    big.font.size = 200;
    choices.answerFont(big);
    d.Font_Text->click();
    d.Ok_Parametr->click();
    EXPECT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(designer->Rep_Parametr_Used(1), 0);

    d.Cancel_Par->click();
    expectLeft(dialogs().repPar);
    EXPECT_TRUE(form->Rep_parametr(0).isVisible()); // Cancel leaves the template

    // The close box too leaves everything as it was.
    Rep_Par& closed = openParameter(0);
    closed.Coord_X_Parametr_Text->setText("77");
    // The close box discards the typed 77, as Cancel would.
    closed.close();
    expectLeft(dialogs().repPar);
    EXPECT_EQ(designer->Rep_Parametr_Used(1), 0);
    EXPECT_EQ(designer->Rep_Parametr_X(0), 0);
    EXPECT_TRUE(form->Rep_parametr(0).isVisible());
}

TEST_F(RepFormParameterTest, FullSlotsAndDelete)
{
    // With slots 1 to 32 in use, Ok reports that the number passes 32, hides the template and
    // closes the dialog.
    for (int i = 1; i <= 32; ++i)
        designer->Rep_Parametr_Used(i) = 1;
    form->menus().item("mnuRepParametr").trigger();
    openParameter(0).Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Номер елемента більше 32!");
    EXPECT_TRUE(form->Rep_parametr(0).isHidden());
    expectLeft(dialogs().repPar);

    // Delete on the template: hidden, its slot cleared, nothing removed.
    QLabel& placed = parameter(4, 50, 60);
    form->menus().item("mnuRepParametr").trigger();
    // Delete on the template clears its slot fields, such as this X, and hides it, leaving placed
    // element 4 in place.
    designer->Rep_Parametr_X(0) = 33;
    openParameter(0).Delete_Parametr->click();
    EXPECT_TRUE(form->Rep_parametr(0).isHidden());
    EXPECT_EQ(designer->Rep_Parametr_X(0), 0);
    EXPECT_TRUE(form->Rep_parametr.exists(4));
    expectLeft(dialogs().repPar);

    // Delete on a placed element removes it and frees its slot.
    designer->Rep_Parametr_Block(4) = 9;
    // Delete clears the used flag and the position but keeps Block, set to 9 here.
    Rep_Par& d = openParameter(4);
    EXPECT_EQ(d.Coord_X_Parametr_Text->text(), "50");
    d.Delete_Parametr->click();
    EXPECT_FALSE(form->Rep_parametr.exists(4));
    EXPECT_EQ(designer->Rep_Parametr_Used(4), 0);
    EXPECT_EQ(designer->Rep_Parametr_Y(4), 0);
    EXPECT_EQ(designer->Rep_Parametr_Block(4), 9);
    (void)placed;
}

TEST_F(RepFormParameterTest, FontDialogGivesThePreviewItsFontOnWhite)
{
    form->menus().item("mnuRepParametr").trigger();
    Rep_Par& d = openParameter(0);
    // The preview starts on the template's background. Opening the font dialog turns it white even
    // when the choice is cancelled.
    EXPECT_EQ(d.previewBack(), 0x80FFFFu);
    choices.cancelFont();
    d.Font_Text->click();
    ASSERT_EQ(choices.fontKinds.size(), 1u);
    // The request asks for font and colour together and starts from the template's size of 14.
    EXPECT_EQ(choices.fontKinds[0], FontDialogKind::FontAndColour);
    EXPECT_DOUBLE_EQ(choices.fontRequests[0].font.size, 14);
    EXPECT_EQ(d.previewBack(), 0xFFFFFFu);

    FontChoice c;
    c.font.name = "DejaVu Serif";
    c.font.size = 10;
    c.font.italic = true;
    c.colour = 0x0000FF;
    choices.answerFont(c);
    // An italic 10-point font in 0x0000FF, with "Центр" chosen. Ok stores the colour, a white
    // back, the size, italic and alignment 2 in slot 1, and the colours and size in slot 0 as
    // well.
    d.Font_Text->click();
    choose(*d.Just, "Центр");
    d.Ok_Parametr->click();
    EXPECT_EQ(designer->Rep_Parametr_ForeColor(1), 0x0000FF);
    EXPECT_EQ(designer->Rep_Parametr_BackColor(1), 0xFFFFFF);
    EXPECT_EQ(designer->Rep_Parametr_FontSize(1), 10);
    EXPECT_EQ(designer->Rep_Parametr_FontSize(0), 10);
    EXPECT_EQ(designer->Rep_Parametr_Italic(1), 1);
    EXPECT_EQ(designer->Rep_Parametr_Alignment(1), 2);
    EXPECT_EQ(designer->Rep_Parametr_ForeColor(0), 0x0000FF);
    EXPECT_EQ(designer->Rep_Parametr_BackColor(0), 0xFFFFFF);
    EXPECT_TRUE(form->Rep_parametr(1).font().italic());
}

TEST_F(RepFormParameterTest, FontDialogStartsFromTheElementsFontAndAColourKeepsIt)
{
    QLabel& e = parameter(2, 30, 40);
    // The font fields are written after the element exists, so placeParameter is called again to
    // rebuild it from them.
    designer->Rep_Parametr_FontName(2) = "Arial Narrow";
    designer->Rep_Parametr_FontSize(2) = 12;
    designer->Rep_Parametr_Italic(2) = 1;
    form->placeParameter(2);
    Rep_Par& d = openParameter(2);
    FontChoice recoloured;
    recoloured.font.name = "Arial Narrow";
    recoloured.font.size = 12;
    recoloured.font.italic = true;
    recoloured.colour = 0xFF0000;
    choices.answerFont(recoloured);
    d.Font_Text->click();
    ASSERT_EQ(choices.fontRequests.size(), 1u);
    // The request starts from the element's stored name, size, bold and italic.
    const PaintFont& asked = choices.fontRequests[0].font;
    EXPECT_EQ(asked.name, "Arial Narrow");
    EXPECT_DOUBLE_EQ(asked.size, 12);
    EXPECT_FALSE(asked.bold);
    EXPECT_TRUE(asked.italic);
    // Only the colour changed, so Ok stores 0xFF0000 and keeps the element's font.
    d.Ok_Parametr->click();
    EXPECT_EQ(designer->Rep_Parametr_FontName(2), "Arial Narrow");
    EXPECT_EQ(designer->Rep_Parametr_FontSize(2), 12);
    EXPECT_EQ(designer->Rep_Parametr_Bold(2), 0);
    EXPECT_EQ(designer->Rep_Parametr_Italic(2), 1);
    EXPECT_EQ(designer->Rep_Parametr_ForeColor(2), 0xFF0000);
    EXPECT_EQ(e.font().family(), "Arial Narrow");
}

} // namespace
} // namespace tolmar
