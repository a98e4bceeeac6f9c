/*
 * Tests how Rep_form prints its page, and how it runs the load-from-Z7 question with its timer.
 * Each test places elements through the designer tables and the form's place methods, prints to a
 * PrintRecorder, and checks the recorded text, box, line and picture operations. Paper positions
 * are the control's pixel position times 15, so pixel (10, 20) prints at (150, 300). The fixture
 * fixes the form's clock and sends documents to a temporary folder, and the load tests script the
 * reporter's answer before triggering the menu item.
 */
#include "designer/ui/rep_form.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/print_recorder.h"
#include "platform/printer.h"
#include "tests/platform/temp_folder.h"
#include "tests/designer/ui/designer_rig.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLine>
#include <QPixmap>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

using PrintKind = PaintRecorder::Kind;

class RepFormPrintTest : public TempFolderTest, protected tolmar::test::DesignerRig {
protected:
    void SetUp() override
    {
        // The temporary folder is set up before the reporter is pointed at it, so any PDF the form
        // writes lands inside it and goes with it.
        TempFolderTest::SetUp();
        DesignerRig::reporter.setDocumentFolder(dir.path());
        registry.setMainWindow(&mainWindow);
        // The factory replaces the links' clock with the fixture's fixed time, so a load stamps a
        // known text.
        repForm = registry.add<Rep_form>([this] {
            DesignerLinks l = links();
            l.now = [this] { return clock; };
            return std::make_unique<Rep_form>(l, DesignerRig::reporter);
        });
        form = &repForm.get();
        form->show();
    }
    void TearDown() override
    {
        // The form is unloaded first, in the reverse order of SetUp.
        repForm.unload();
        TempFolderTest::TearDown();
    }

    QPoint textAt(const QString& text) const
    {
        // Takes the first recorded text equal to `text`. (-1, -1) marks text that was not printed,
        // so a position check fails instead of dereferencing null.
        const auto* op = printer.drawing.findText(text);
        return op ? QPoint(op->x1, op->y1) : QPoint(-1, -1);
    }
    // Answers the load question and returns what it asked.
    QuestionRequest load(Answer answer)
    {
        RecordingReporter& script = DesignerRig::reporter.cleared();
        script.answer(answer);
        // The reporter is cleared and given its answer before the menu item fires, since the form
        // asks its question while the item runs.
        form->menus().item("MnuRepLoadZ7").trigger();
        EXPECT_EQ(script.requests.size(), 1u);
        // A default request is returned when nothing was asked, so the caller's checks fail
        // instead of reading past the end.
        return script.requests.empty() ? QuestionRequest{} : script.requests[0];
    }

    // Read by the form as its current time; the graph-load test expects the stamp formatted from
    // it as day, month, two-digit year, hours and minutes.
    QDateTime clock{QDate(2024, 3, 5), QTime(14, 7, 33)};
    Rep_form* form = nullptr;
    PrintRecorder printer;
    // Bound when the fixture is built, before SetUp, to the recorder the form reports its messages
    // to.
    RecordingReporter& messages = DesignerRig::reporter.cleared();
};

TEST_F(RepFormPrintTest, ParametersTextsAndTheStampPrintFromTheirControls)
{
    designer->Rep_Parametr_Used(1) = 1;
    designer->Rep_Parametr_X(1) = 10;
    designer->Rep_Parametr_Y(1) = 20;
    designer->Rep_Parametr_FontName(1) = "Arial";
    designer->Rep_Parametr_FontSize(1) = 12;
    designer->Rep_Parametr_Bold(1) = 1;
    designer->Rep_Parametr_ForeColor(1) = 0x0000FF;
    form->placeParameter(1);
    form->printPage(printer);
    // A used parameter with no value prints nothing at all.
    EXPECT_TRUE(printer.drawing.ofKind(PrintKind::Text).empty()); // never given a value

    designer->Rep_Parametr_Value(1) = QStringLiteral("8"); // what a save leaves
    designer->Rep_Text_Used(5) = 1;
    designer->Rep_Text_X(5) = 4;
    designer->Rep_Text_Y(5) = 6;
    designer->Rep_Text_Caption(5) = "a\r\nb\r\nc";
    designer->Rep_Text_Underline(5) = 1;
    form->placeText(5);
    designer->Rep_Time_Placed = 1;
    form->Data_Time->move(40, 50);
    form->Data_Time->show();
    printer.drawing.reset();
    // The recorder is reset so that only the second printing is checked.
    form->printPage(printer);

    // The parameter at pixel (10, 20) prints at 10 × 15 = 150 and 20 × 15 = 300.
    EXPECT_EQ(textAt("8"), QPoint(150, 300));
    const auto* value = printer.drawing.findText("8");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font.name, "Arial");
    EXPECT_EQ(value->font.size, 12);
    EXPECT_TRUE(value->font.bold);
    EXPECT_EQ(value->colour, 0x0000FFu);
    EXPECT_EQ(textAt("a"), QPoint(60, 90));
    // The caption is split on CR LF, and each line prints 240 below the one before: b at 90 + 240,
    // c at 90 + 480.
    EXPECT_EQ(textAt("b"), QPoint(60, 90 + 240));
    EXPECT_EQ(textAt("c"), QPoint(60, 90 + 480));
    // The split lines are kept in the designer tables, with the third line at index 2.
    EXPECT_EQ(designer->Rep_Text_Line(2), "c");
    const auto* stamp = printer.drawing.findText("00.00.00 00:00");
    ASSERT_NE(stamp, nullptr);
    // The stamp at pixel (40, 50) prints at (600, 750) and still shows the zero text, because no
    // load has stamped it.
    EXPECT_EQ(QPoint(stamp->x1, stamp->y1), QPoint(600, 750));
    EXPECT_TRUE(stamp->font.bold);
    EXPECT_TRUE(stamp->font.underline); // left by the underlined text
}

TEST_F(RepFormPrintTest, LinesPicturesAndTheGraphWhenVisible)
{
    designer->Rep_Line_Used(1) = 1;
    designer->Rep_Line_X(1) = 10;
    designer->Rep_Line_Y(1) = 20;
    designer->Rep_Line_Width(1) = 100;
    designer->Rep_Line_Height(1) = 2;
    designer->Rep_Line_Color(1) = 0xFF0000;
    form->placeLine(1);
    designer->Rep_Image_Used(1) = 1;
    designer->Rep_Image_X(1) = 30;
    designer->Rep_Image_Y(1) = 40;
    QPixmap red(20, 10);
    red.fill(Qt::red);
    form->placePicture(1).setPicture(red);
    designer->Rep_Image_Used(2) = 1; // its picture did not load: no element
    form->Grafik_Rep->move(5, 6);

    form->printPage(printer);
    const auto boxes = printer.drawing.ofKind(PrintKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The box runs from (10×15, 20×15) = (150, 300) to x 150 + 100×15 = 1650 and y 300 − 2×15 =
    // 270, so the line's height is measured upward from its y.
    EXPECT_EQ(QLine(boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2), QLine(150, 300, 1650, 270));
    EXPECT_EQ(boxes[0].colour, 0xFF0000u);
    // Only the placed picture prints, at (30×15, 40×15). The hidden graph and the slot whose
    // picture did not load print nothing.
    EXPECT_EQ(printer.pictures, (std::vector<std::pair<int, int>>{{450, 600}}));

    form->Grafik_Rep->show();
    printer.pictures.clear();
    // Once shown, the graph prints at (5×15, 6×15) = (75, 90).
    form->printPage(printer);
    // The graph goes first: what lies over it on the page lies over it on paper.
    EXPECT_EQ(printer.pictures, (std::vector<std::pair<int, int>>{{75, 90}, {450, 600}}));
}

TEST_F(RepFormPrintTest, ATablePrintsAtItsSlotsPlace)
{
    designer->Rep_Tab_Used(1) = 1;
    designer->Rep_Tab_X(1) = 100;
    designer->Rep_Tab_Y(1) = 200;
    Grid& g = form->placeTable(1);
    g.move(0, 0); // the control's place does not count
    g.setRows(3);
    g.setCols(2);
    g.setColWidth(0, 1000);
    g.setColWidth(1, 1000);
    g.setText(1, 0, "1234567890");

    form->printPage(printer);
    std::vector<QLine> lines;
    for (const auto& op : printer.drawing.ofKind(PrintKind::Line))
        lines.emplace_back(op.x1, op.y1, op.x2, op.y2);
    // The grid has 3 rows of 300 and 2 columns of 1000 from the slot's (1500, 3000). Only inner
    // lines are drawn: horizontals at 3300 and 3600 across 1500..3500, and one vertical at 2500
    // running from 3000 to 3000 + 3×300 = 3900.
    EXPECT_EQ(lines, (std::vector<QLine>{{1500, 3300, 3500, 3300}, {1500, 3600, 3500, 3600}, {2500, 3000, 2500, 3900}}));
    // The cell text starts 20 right of and 30 below its cell's corner (1500, 3300), and is cut to
    // the first eight of its ten characters.
    EXPECT_EQ(textAt("12345678"), QPoint(1520, 3330));
}

TEST_F(RepFormPrintTest, WithoutAPrinterThePageBecomesAPdf)
{
    // With a default printer the page goes to paper, and there is no file to check.
    if (Printer::hasDefaultPrinter())
        GTEST_SKIP() << "a default printer is installed: the page would go to paper";
    RecordingReporter& opener = DesignerRig::reporter.cleared();
    designer->Rep_Text_Used(1) = 1;
    designer->Rep_Text_Caption(1) = "Звіт";
    form->placeText(1);
    form->menus().item("mnuPrint_REP").trigger();
    ASSERT_EQ(opener.opened.size(), 1u);
    // The file is named after the page's text followed by "А4 ", and it is the only file in the
    // folder.
    EXPECT_TRUE(QFileInfo(opener.opened[0]).fileName().startsWith("Звіт А4 ")) << opener.opened[0].toStdString();
    EXPECT_EQ(files(), QStringList{QFileInfo(opener.opened[0]).fileName()});
    // A PDF print reports no message; its file is opened through the reporter instead.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RepFormPrintTest, LoadOnAnEmptyFormSaysNothingIsPlaced)
{
    const QuestionRequest asked = load(Answer::Yes);
    // Answering Yes on a form with nothing placed ends the load at once with an information
    // message.
    EXPECT_EQ(asked.text, "Завантажити ЗВІТ з Z7?");
    EXPECT_EQ(asked.kind, QuestionKind::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Не встановлені елементи!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Information);
    // Nothing starts: the state stays 0, the timer stays off and the stamp keeps its zero text.
    // Both flags read 1 because no parameter or table was found.
    EXPECT_EQ(trends->Rep_Load_State, 0);
    EXPECT_FALSE(form->Zapyr_Per.enabled());
    EXPECT_EQ(form->Data_Time->text(), "00.00.00 00:00");
    EXPECT_EQ(designer->Rep_Load_Par_Done, 1);
    EXPECT_EQ(designer->Rep_Load_No_Tab, 1);
}

TEST_F(RepFormPrintTest, LoadOfAGraphStampsTheTimeAndTimesOut)
{
    // Only the graph is placed, so the load starts with no message and no table bar.
    designer->Rep_Graf_Placed = 1;
    load(Answer::Yes);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(trends->Rep_Load_State, 1);
    EXPECT_TRUE(form->Zapyr_Per.enabled());
    EXPECT_EQ(form->Data_Time->text(), "05.03.24 14:07"); // the stamp is not placed
    EXPECT_TRUE(form->Data_Time->isHidden());
    EXPECT_EQ(designer->Rep_Time_Placed, 0);
    EXPECT_TRUE(form->ProgressBar_REP_FORM->isHidden());

    // Firing the timer stands for no answer arriving: the load ends and the timeout message is
    // shown.
    form->Zapyr_Per.fire();
    EXPECT_EQ(trends->Rep_Load_State, 0);
    EXPECT_FALSE(form->Zapyr_Per.enabled());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Z7 не відповідає!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Information);
}

TEST_F(RepFormPrintTest, LoadOfATableShowsTheBarUntilAnswerNo)
{
    designer->Rep_Tab_Used(2) = 1;
    designer->Rep_Parametr_Used(0) = 1; // the template's slot counts too
    form->ProgressBar_REP_FORM->setValue(40);
    load(Answer::Yes);
    // A used table clears the no-table flag and a used parameter clears the done flag; the bar is
    // shown and reset from 40 to 0.
    EXPECT_EQ(designer->Rep_Load_No_Tab, 0);
    EXPECT_EQ(designer->Rep_Load_Par_Done, 0);
    EXPECT_TRUE(form->ProgressBar_REP_FORM->isVisible());
    EXPECT_EQ(form->ProgressBar_REP_FORM->value(), 0);
    form->Zapyr_Per.fire();
    // While a table load is pending, a timer tick leaves the bar shown.
    EXPECT_TRUE(form->ProgressBar_REP_FORM->isVisible());

    // Asking again and answering No ends the pending load: the bar is hidden, the state is 0 and
    // the timer is off.
    load(Answer::No);
    EXPECT_TRUE(form->ProgressBar_REP_FORM->isHidden());
    EXPECT_EQ(trends->Rep_Load_State, 0);
    EXPECT_FALSE(form->Zapyr_Per.enabled());
}

TEST_F(RepFormPrintTest, ClosingWhileALoadIsPendingEndsIt)
{
    designer->Rep_Parametr_Used(3) = 1;
    load(Answer::Yes);
    ASSERT_EQ(trends->Rep_Load_State, 1);
    // Closing unloads the form and ends the pending load without the timeout message.
    form->menus().item("mnu_close").trigger();
    EXPECT_EQ(repForm.find(), nullptr);
    EXPECT_EQ(trends->Rep_Load_State, 0);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace tolmar
