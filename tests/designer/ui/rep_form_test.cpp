/*
 * Drives the report form through the designer rig, with the designer and trend tables shared
 * between the rig and the form. `SetUp` registers a factory for the form, and `open()` disables
 * the main window before `get()` shows it. Tests then check the page layout, scrolling, wheel
 * handling and element placement, and what the New and close actions clear or keep. Closing
 * through the menu or the close box takes the form out of the registry. The next `open()` builds a
 * fresh form that reads the same tables, and `TearDown` unloads whatever is left.
 */
#include "designer/ui/rep_form.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/menu_items.h"
#include "tests/designer/ui/designer_rig.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

class RepFormTest : public ::testing::Test, protected tolmar::test::DesignerRig {
protected:
    // The registry holds a factory rather than a built form, so the tests can see `find()` return
    // null after a close and then get a new form from the next `open()`.
    void SetUp() override
    {
        registry.setMainWindow(&mainWindow);
        repForm = registry.add<Rep_form>([this] {
            return std::make_unique<Rep_form>(
                links(), reporter);
        });
    }
    // Unloading after every test keeps a form from one test from reaching the next.
    void TearDown() override { repForm.unload(); }

    Rep_form& open()
    {
        // The main window is disabled before showing, so the close tests can check that closing
        // the form enables it again.
        mainWindow.setEnabled(false);
        auto& f = repForm.get();
        f.show();
        return f;
    }

};

TEST_F(RepFormTest, LoadsAnEmptyLockedPage)
{
    // Set before opening, so the check below shows that loading resets the used flag to 0.
    designer->Rep_Text_Used(1) = 1;
    Rep_form& f = open();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Звіт А4"));
    EXPECT_TRUE(f.locked());
    EXPECT_EQ(designer->Rep_Text_Used(1), 0);
    EXPECT_EQ(designer->Out_Num_Table(1, 15), 16);
    EXPECT_EQ(f.Grafik_Rep->size(), QSize(755, 455));
    EXPECT_TRUE(f.Grafik_Rep->isHidden());
    EXPECT_TRUE(f.ProgressBar_GRAFIK->isHidden());
    EXPECT_EQ(f.ProgressBar_GRAFIK->parentWidget(), f.Grafik_Rep);
    EXPECT_EQ(f.ProgressBar_GRAFIK->maximum(), 34);
    // The page is as wide as the inner area, A4-tall, and the scroll bar sits on its right.
    const QWidget* body = f.VScroll1->parentWidget();
    EXPECT_EQ(f.PAGE->width(), body->width());
    // The page height is the width times 1.4143, rounded; a width of 600 gives 848.58, so 849.
    EXPECT_EQ(f.PAGE->height(), qRound(body->width() * 1.4143));
    // The scroll bar is 19 pixels wide, sits flush with the right edge and spans the full height
    // of the inner area.
    EXPECT_EQ(f.VScroll1->geometry(), QRect(body->width() - 19, 0, 19, body->height()));
    EXPECT_EQ(f.PAGE->pos(), QPoint(2, 1));
    // After loading, each kind holds only its template at index 0.
    for (ReportKind k : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Table,
                          ReportKind::Picture}) {
        EXPECT_EQ(f.members(k).indexes(), std::vector<int>{0});
        EXPECT_TRUE(f.members(k).exists(0));
    }
    EXPECT_TRUE(f.Rep_parametr(0).isHidden());
    EXPECT_EQ(f.Rep_parametr(0).text(), "1234");
    EXPECT_EQ(f.Line_1(0).size(), QSize(83, 2));
    EXPECT_EQ(f.MSFlexGrid1(0).size(), QSize(140, 45));
    EXPECT_EQ(f.Image_Rep(0).size(), QSize(32, 32));
    EXPECT_EQ(f.Data_Time->text(), "00.00.00 00:00");
    EXPECT_FALSE(f.Zapyr_Per.enabled());
    EXPECT_EQ(f.Zapyr_Per.interval(), 2000);

    // The same menu item toggles the lock, so two triggers return it to locked.
    f.menus().item("mnuBlockEl").trigger();
    EXPECT_FALSE(f.locked());
    f.menus().item("mnuBlockEl").trigger();
    EXPECT_TRUE(f.locked());
}

TEST_F(RepFormTest, ScrollingMovesThePage)
{
    Rep_form& f = open();
    // The page top follows 1 − 5 × value: 100 gives −499, and 37 gives 1 − 185 = −184.
    for (auto [value, top] : {std::pair{0, 1}, {100, -499}, {37, -184}}) {
        // Setting a different value first makes the next `setValue` a real change, so the form
        // reacts even when the bar already holds that value.
        f.VScroll1->setValue(value == 0 ? 5 : 0);
        f.VScroll1->setValue(value);
        EXPECT_EQ(f.PAGE->y(), top) << value;
    }
}

TEST_F(RepFormTest, TheScrollReachesThePagesBottomAndTheWheelMovesItThreeStepsANotch)
{
    Rep_form& f = open();
    const QWidget* body = f.VScroll1->parentWidget();
    f.VScroll1->setValue(f.VScroll1->maximum());
    const int bottom = f.PAGE->y() + f.PAGE->height();
    // Together with the next check, this shows the maximum leaves the page bottom within one
    // 5-pixel step above the lower edge.
    EXPECT_LE(bottom, body->height()); // the last row of the page can be seen
    EXPECT_GT(bottom + 5, body->height()); // and no more than a step beyond it

    // Over the free page, an element and the graph; a half notch waits for the next half.
    designer->Rep_Text_Used(1) = 1;
    designer->Rep_Text_Caption(1) = QStringLiteral("Зміна");
    QWidget& text = f.placeText(1);
    // Triggered so that the graph widget takes part in the wheel cases below.
    f.menus().item("mnu_Grafik").trigger();
    // Sends a vertical wheel event straight to the widget, at local point (2, 2), with the given
    // angle delta.
    auto turn = [](QWidget& w, int angle) {
        QWheelEvent e(QPointF(2, 2), QPointF(w.mapToGlobal(QPoint(2, 2))), {}, QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    f.VScroll1->setValue(10);
    // Starting at 10: −120 adds three steps (13) and −240 adds six (19). Then 120 over the text
    // takes three off (16). Half a notch over the graph moves nothing (16), and the next half over
    // the text completes the notch (13).
    const std::tuple<QWidget*, int, int> cases[] = {
        {f.PAGE, -120, 13}, {f.PAGE, -240, 19}, {&text, 120, 16}, {f.Grafik_Rep, 60, 16}, {&text, 60, 13},
    };
    for (const auto& [target, angle, value] : cases) {
        turn(*target, angle);
        EXPECT_EQ(f.VScroll1->value(), value) << angle;
        EXPECT_EQ(f.PAGE->y(), Rep_form::pageTop(value));
    }
    // From 1, a full notch up asks for −2, and the bar stops at its minimum 0.
    f.VScroll1->setValue(1);
    turn(*f.PAGE, 120);
    EXPECT_EQ(f.VScroll1->value(), 0);
}

TEST_F(RepFormTest, PageClickHidesTheHandles)
{
    Rep_form& f = open();
    f.Zoom(1).show();
    f.Zoom(2).show();
    // A click on free space of the page, away from any element, hides both handles.
    QTest::mouseClick(f.PAGE, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_TRUE(f.Zoom(1).isHidden());
    EXPECT_TRUE(f.Zoom(2).isHidden());
}

TEST_F(RepFormTest, NewClearsPlacedElementsAndKeepsTemplatesAndLock)
{
    Rep_form& f = open();
    f.Label1(0).show();
    f.setLocked(false);
    designer->Rep_Text_Used(2) = 1;
    // The caption's CR-LF pair shows as a single line break in the label, while the table keeps
    // the CR-LF.
    designer->Rep_Text_Caption(2) = "A\r\nB";
    QLabel& text = f.placeText(2);
    EXPECT_EQ(text.text(), "A\nB");
    EXPECT_TRUE(text.isVisible());
    designer->Rep_Line_Used(1) = 1;
    designer->Rep_Line_Width(1) = 40;
    designer->Rep_Line_Height(1) = 2;
    f.placeLine(1);
    // A used flag with no element on the page is still cleared by New.
    designer->Rep_Parametr_Used(4) = 2; // kept in the file, no element
    designer->Rep_Graf_Placed = 1;
    f.Grafik_Rep->show();
    designer->Rep_Time_Placed = 1;
    f.Data_Time->show();
    designer->Tab_Data(3, 4) = QString("x");

    f.menus().item("mnu_rep_NEW").trigger();
    // The template stays visible after New; only placed elements are removed.
    EXPECT_TRUE(f.Label1(0).isVisible());
    EXPECT_FALSE(f.Label1.exists(2));
    EXPECT_FALSE(f.Line_1.exists(1));
    EXPECT_EQ(designer->Rep_Text_Used(2), 0);
    EXPECT_EQ(designer->Rep_Parametr_Used(4), 0);
    EXPECT_TRUE(f.Grafik_Rep->isHidden());
    EXPECT_TRUE(f.Data_Time->isHidden());
    EXPECT_EQ(designer->Rep_Graf_Placed, 0);
    EXPECT_EQ(designer->Rep_Time_Placed, 0);
    EXPECT_FALSE(f.locked());
    EXPECT_EQ(designer->Rep_Text_Caption(2), "A\r\nB");
    EXPECT_EQ(std::get<QString>(designer->Tab_Data(3, 4)), "x");
    // Removing what is not there, or the template, does nothing.
    f.removeMember(ReportKind::Text, 2);
    f.removeMember(ReportKind::Text, 0);
    EXPECT_TRUE(f.Label1.exists(0));
}

TEST_F(RepFormTest, ClosingEmptiesThePageAndClearsTheFlags)
{
    Rep_form& f = open();
    designer->Rep_Text_Used(1) = 1;
    designer->Rep_Text_X(1) = 120;
    f.placeText(1);
    trends->GRAFIK_To_Rep = 1;
    trends->Rep_Load_State = 1;
    f.Zapyr_Per.setEnabled(true);
    f.menus().item("mnu_close").trigger();
    // The menu close removes the form from the registry and also clears both trend flags.
    EXPECT_EQ(repForm.find(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(trends->GRAFIK_To_Rep, 0);
    EXPECT_EQ(trends->Rep_Load_State, 0);

    Rep_form& again = open();
    // Reopening does not restore the element and its used flag stays 0, but its X position is
    // still in the table.
    EXPECT_FALSE(again.Label1.exists(1));
    EXPECT_EQ(designer->Rep_Text_Used(1), 0);
    EXPECT_EQ(designer->Rep_Text_X(1), 120);

    // The close box does the same and takes the stamp off the page.
    trends->GRAFIK_To_Rep = 1;
    trends->Rep_Load_State = 1;
    designer->Rep_Time_Placed = 1;
    again.Data_Time->show();
    again.close();
    EXPECT_EQ(repForm.find(), nullptr);
    EXPECT_EQ(trends->GRAFIK_To_Rep, 0);
    EXPECT_EQ(trends->Rep_Load_State, 0);
    EXPECT_EQ(designer->Rep_Time_Placed, 0);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(RepFormTest, CloseBoxIsIgnoredWhileADialogHasItDisabled)
{
    Rep_form& f = open();
    f.setEnabled(false);
    f.close();
    // While disabled, the close is refused, so the form stays registered.
    EXPECT_NE(repForm.find(), nullptr);
    // Re-enabled so the form is back in its normal state before `TearDown` unloads it.
    f.setEnabled(true);
}

TEST_F(RepFormTest, PlacedElementsTakeTheirSlots)
{
    Rep_form& f = open();
    designer->Rep_Parametr_X(3) = 100;
    designer->Rep_Parametr_Y(3) = 200;
    designer->Rep_Parametr_Width(3) = 30;
    designer->Rep_Parametr_Height(3) = 15;
    designer->Rep_Parametr_FontName(3) = "Arial";
    designer->Rep_Parametr_FontSize(3) = 12;
    designer->Rep_Parametr_Bold(3) = 1;
    designer->Rep_Parametr_Alignment(3) = 1;
    designer->Rep_Parametr_Value(3) = QString("888  ");
    QLabel& p = f.placeParameter(3);
    EXPECT_EQ(p.geometry(), QRect(100, 200, 30, 15));
    // Trailing spaces are trimmed from the value.
    EXPECT_EQ(p.text(), "888");
    EXPECT_EQ(p.font().family(), "Arial");
    EXPECT_EQ(p.font().pointSize(), 12);
    EXPECT_TRUE(p.font().bold());
    // Alignment 1 gives right-aligned text.
    EXPECT_TRUE(p.alignment() & Qt::AlignRight);
    EXPECT_EQ(p.parentWidget(), f.PAGE);

    designer->Rep_Line_X(2) = 10;
    designer->Rep_Line_Y(2) = 20;
    designer->Rep_Line_Width(2) = 2;
    designer->Rep_Line_Height(2) = 100;
    designer->Rep_Line_Color(2) = 0x0000FF;
    QLabel& l = f.placeLine(2);
    EXPECT_EQ(l.geometry(), QRect(10, 20, 2, 100));
    // The colour value keeps red in the low byte, so 0x0000FF comes out as pure red.
    EXPECT_EQ(l.palette().color(QPalette::Window), QColor(255, 0, 0));

    designer->Rep_Tab_X(1) = 50;
    designer->Rep_Tab_Y(1) = 60;
    EXPECT_EQ(f.placeTable(1).pos(), QPoint(50, 60));
    designer->Rep_Image_X(1) = 5;
    // The Y position was left unset, so the picture lands at Y 0.
    EXPECT_EQ(f.placePicture(1).pos(), QPoint(5, 0));
    EXPECT_TRUE(f.Image_Rep(1).isVisible());
}

} // namespace
} // namespace tolmar
