/*
 * Tests the report designer form's graph frame, tables and date/time stamp through its menu items,
 * double clicks and element dialogs. Each test checks both the widgets on screen and the designer,
 * project and trend tables they write. The fixture registers the form with a factory that pins its
 * clock, names the project columns P0 to P16 and fills the report records, so every test starts
 * from the same data; open() then shows the form. Placements are checked in page coordinates while
 * the view is scrolled. Refused input is read from the recording reporter's messages while the
 * dialog stays open.
 */
#include "designer/ui/rep_form.h"
#include "designer/ui/rep_grafik.h"
#include "designer/ui/tablycia.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "tests/designer/ui/designer_rig.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// Each test gets a fresh form from the registry, and TearDown unloads it again; the last test
// shows that dialogs it opened go with it.
class GraphTableStampTest : public ::testing::Test, protected tolmar::test::DesignerRig {
protected:
    void SetUp() override
    {
        registry.setMainWindow(&mainWindow);
        // The factory copies the rig's links and replaces only the time source, so the stamp text
        // is predictable: the fixed clock below formats as "03.03.24 14:05".
        repForm = registry.add<Rep_form>([this] {
            DesignerLinks l = links();
            l.now = [this] { return clock; };
            return std::make_unique<Rep_form>(l, reporter);
        });
        // Names for indexes 0 to 16 become table headers, so a table starting at name column 1
        // heads its two columns P1 and P2.
        for (int i = 0; i <= 16; ++i)
            project->REPORT_Names(i) = QStringLiteral("P%1").arg(i);
        writeRecords();
    }
    // Report records as a load from the controller or a form file leaves them.
    void writeRecords()
    {
        // Twenty-six records, 0 to 25, each hold a date in column 0, a time in column 1 and the
        // number r*100+c in columns 2 to 17. A cell's value therefore tells its record and column:
        // 203 is record 2, column 3. A fill that asks for record 26 runs past the end.
        for (int r = 0; r <= 25; ++r) {
            designer->Tab_Data(r, 0) = QStringLiteral("d%1").arg(r);
            designer->Tab_Data(r, 1) = QStringLiteral("t%1").arg(r);
            for (int c = 2; c <= 17; ++c)
                designer->Tab_Data(r, c) = double(r * 100 + c);
        }
    }
    void TearDown() override { repForm.unload(); }

    Rep_form& open()
    {
        mainWindow.setEnabled(false);
        auto& f = repForm.get();
        f.show();
        return f;
    }
    Rep_Grafik* graphDialog() { return dialogs().repGrafik.find(); }
    Tablycia* tableDialog() { return dialogs().tablycia.find(); }

    // Opens the table dialog on the template and fills its boxes.
    Tablycia& tableDialogOnTemplate(Rep_form& f, const QString& rows, const QString& cols, const QString& firstRow,
                                    const QString& firstCol, bool autoFormat)
    {
        // The menu item shows the table template; the double click on its grid viewport opens the
        // table dialog for slot 0.
        f.menus().item("mnu_Tablycia").trigger();
        QTest::mouseDClick(f.MSFlexGrid1(0).viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        Tablycia* t = tableDialog();
        EXPECT_TRUE(t);
        t->Num_Riad_Tab->setText(rows);
        t->Num_Stovb_Tab->setText(cols);
        t->Start_Riad_Tab->setText(firstRow);
        t->Start_Stovb_Tab->setText(firstCol);
        // The box is clicked only when its state differs from the wanted one, so the dialog reacts
        // as to a user's click and a second call never turns it back.
        if (t->Tab_Auto_Form->isChecked() != autoFormat)
            t->Tab_Auto_Form->click();
        return *t;
    }

    // The form reads this fixed time through the overridden link, giving the stamp text checked in
    // DateTimeStamp.
    QDateTime clock{QDate(2024, 3, 3), QTime(14, 5)};
};

TEST_F(GraphTableStampTest, GraphFrameBelowTheVisibleTop)
{
    blocks->Block_Base(BLOCK_GRA) = 500;
    blocks->Block_Value(500 + 6 + 34) = -1.0f; // pen 2 shows input 6
    trends->GRAFIK_Param(2) = 6;
    designer->Rep_Graf_Group = 4;
    designer->Rep_Graf_X = 33;
    Rep_form& f = open();
    f.VScroll1->setValue(20); // page top -99
    f.menus().item("mnu_Grafik").trigger();
    EXPECT_TRUE(f.Grafik_Rep->isVisible());
    // With the page top at -99 the graph lands 10 pixels below the visible top: y = 10 - (-99) =
    // 109, while x stays 10.
    EXPECT_EQ(f.Grafik_Rep->pos(), QPoint(10, 109));
    // The place it shows at is recorded, so a save without a drag keeps it there.
    EXPECT_EQ(QPoint(designer->Rep_Graf_X, designer->Rep_Graf_Y), QPoint(10, 109));
    EXPECT_EQ(designer->Rep_Graf_Placed, 1);
    EXPECT_FALSE(f.locked());
    EXPECT_EQ(trends->GRAFIK_Zero_Y, 220);
    // Samples of the drawn image: black where the drawing lies and white in the untouched area.
    // The point (400, 220) is sampled again after the redraw.
    const QImage& image = f.Grafik_Rep->image();
    EXPECT_EQ(image.pixelColor(150, 300), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(400, 220), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(700, 440), QColor(Qt::white));
    bool header = false;
    for (const auto& t : f.Grafik_Rep->printed())
        header = header || (t.pos == QPoint(440, 4) && t.text == "1"); // the trend window's group
    EXPECT_TRUE(header);

    // Placed again: the old drawing goes.
    trends->GRAFIK_Param(2) = 0;
    // With pen 2's input cleared, placing the graph again repaints it, so the earlier black at
    // (400, 220) turns grey (0xC0C0C0).
    f.menus().item("mnu_Grafik").trigger();
    EXPECT_EQ(f.Grafik_Rep->image().pixelColor(400, 220), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(GraphTableStampTest, GraphDialog)
{
    designer->Rep_Graf_Group = 2;
    designer->Rep_Graf_Page = 0;
    Rep_form& f = open();
    f.menus().item("mnu_Grafik").trigger();
    // The frame is moved by hand so the dialog's coordinate boxes can be checked against its
    // position.
    f.Grafik_Rep->move(30, 40);

    // The group list stores at once; Cancel keeps it.
    f.Grafik_Rep_DblClick();
    Rep_Grafik* g = graphDialog();
    ASSERT_TRUE(g);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(g->windowTitle(), "Звіт графік");
    EXPECT_EQ(g->Coord_X_Grafik_Text->text(), "30");
    EXPECT_EQ(g->Coord_Y_Grafik_Text->text(), "40");
    // Stored group 2 shows as "3": the item text is one more than the group, and index 4 chosen
    // below stores group 4.
    EXPECT_EQ(g->Grafik_Grup->currentText(), "3");
    EXPECT_EQ(g->Grafik_Sheet_rep->currentText(), "Поточна");
    EXPECT_FALSE(g->Grafik_Grup->isEditable());
    g->Grafik_Grup->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would. The
    // group is stored on activation, before Ok or Cancel.
    emit g->Grafik_Grup->activated(4);
    g->Cancel_Grafik->click();
    EXPECT_FALSE(graphDialog());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(designer->Rep_Graf_Group, 4);

    // A coordinate outside Integer is refused; Ok stores place, group and page.
    f.Grafik_Rep_DblClick();
    g = graphDialog();
    RecordingReporter& messages = reporter.cleared();
    // 40000 is past 32767, so Ok gives one message, keeps the dialog open and stores nothing.
    g->Coord_X_Grafik_Text->setText("40000");
    g->Ok_Grafik->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    ASSERT_EQ(graphDialog(), g);
    // Only the leading number is taken: "12.5" stores 12 and a non-number such as "x" stores 0.
    // The page list's index 7 is stored as page 7.
    g->Coord_X_Grafik_Text->setText("12.5");
    g->Coord_Y_Grafik_Text->setText("x");
    g->Grafik_Sheet_rep->setCurrentIndex(7);
    g->Ok_Grafik->click();
    EXPECT_FALSE(graphDialog());
    EXPECT_EQ(designer->Rep_Graf_X, 12);
    EXPECT_EQ(designer->Rep_Graf_Y, 0);
    EXPECT_EQ(f.Grafik_Rep->pos(), QPoint(12, 0));
    EXPECT_EQ(designer->Rep_Graf_Page, 7);
    EXPECT_EQ(designer->Rep_Graf_Group, 4);

    // Delete, and the close box.
    f.Grafik_Rep_DblClick();
    // Delete hides the frame, clears its placed flag and X, and closes the dialog, so the form is
    // enabled again.
    graphDialog()->Delete_Grafik->click();
    EXPECT_TRUE(f.Grafik_Rep->isHidden());
    EXPECT_EQ(designer->Rep_Graf_Placed, 0);
    EXPECT_EQ(designer->Rep_Graf_X, 0);
    EXPECT_TRUE(f.isEnabled());
    // Double-clicking the hidden frame marks it placed again; closing the dialog by its close box
    // then re-enables the form as Cancel does.
    f.Grafik_Rep_DblClick();
    EXPECT_EQ(designer->Rep_Graf_Placed, 1);
    graphDialog()->close();
    EXPECT_FALSE(graphDialog());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(GraphTableStampTest, TableLaidOutAndFilled)
{
    Rep_form& f = open();
    // The view is scrolled, yet the template still sits at page position (10, 10), not at a place
    // relative to the visible part.
    f.VScroll1->setValue(30);
    // Three rows and two columns, starting at record row 1 and name column 1, auto-formatted.
    // Auto-format disables the cell-width box and its label.
    Tablycia& t = tableDialogOnTemplate(f, "3", "2", "1", "1", true);
    EXPECT_EQ(f.MSFlexGrid1(0).pos(), QPoint(10, 10)); // of the page, not of its visible part
    EXPECT_FALSE(f.locked());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(t.Num_Rep_Tab->text(), "0");
    EXPECT_FALSE(t.Rozmir_X_Klit_Tab->isEnabled());
    EXPECT_FALSE(t.Label6->isEnabled());
    t.Coord_X_Rep_Tab->setText("50");
    t.Coord_Y_Rep_Tab->setText("60");
    t.Ok_Parametr->click();
    EXPECT_FALSE(tableDialog());
    EXPECT_TRUE(f.isEnabled());
    // Ok takes the first free slot, 1, hides the template and builds a grid with one header row
    // and one date/time column: 3+1 rows and 2+1 columns.
    EXPECT_TRUE(f.MSFlexGrid1(0).isHidden());
    ASSERT_TRUE(f.MSFlexGrid1.exists(1));
    Grid& g = f.MSFlexGrid1(1);
    EXPECT_EQ(designer->Rep_Tab_Used(1), 1);
    EXPECT_EQ(designer->Rep_Tab_Rows(1), 3);
    EXPECT_EQ(designer->Rep_Tab_Auto(1), 1);
    EXPECT_EQ(g.pos(), QPoint(50, 60));
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text(0, 0), "Дата/Час               ");
    EXPECT_EQ(g.text(0, 1), "P1");
    EXPECT_EQ(g.text(0, 2), "P2");
    EXPECT_EQ(g.text(1, 0), "");
    EXPECT_GT(g.colWidth(0), g.colWidth(1)); // as wide as their headers
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.rowHeight(r), g.rowHeight(0));
    // Sizes are held in twips and shown at 15 twips per pixel, plus 5: the width is 5 +
    // totalWidth/15.
    EXPECT_EQ(g.width(), 5 + g.totalWidth() / 15);
    EXPECT_EQ(g.height(), 5 + g.totalHeight() / 15);
    // The form's first table starts with no records: those present were another form's.
    EXPECT_EQ(designer->Tab_Data(0, 0), ReportValue{});
    EXPECT_EQ(designer->Tab_Data(25, 17), ReportValue{});

    // The records are written again after placing, since the first table cleared them, so the fill
    // has data to read.
    writeRecords();
    f.Fill_TABLICA_REP();
    // Grid row r shows record firstRow-1+(r-1), and grid column j shows record column firstCol+j.
    // Row 1 is record 0, giving "d0 - t0", and column 1 holds 0*100+2 = 2. Row 3, column 2 is
    // record 2, column 3, giving 203.
    EXPECT_EQ(g.text(1, 0), "d0 - t0");
    EXPECT_EQ(g.text(1, 1), "2");
    EXPECT_EQ(g.text(3, 2), "203");
    EXPECT_EQ(g.alignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);

    // Edit: the same slot, the dialog shows it; the fill stops at record 26.
    f.MSFlexGrid1_DblClick(1);
    Tablycia* e = tableDialog();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Num_Rep_Tab->text(), "1");
    EXPECT_EQ(e->Coord_X_Rep_Tab->text(), "50");
    EXPECT_EQ(e->Num_Riad_Tab->text(), "3");
    EXPECT_TRUE(e->Tab_Auto_Form->isChecked());
    // Starting at row 25, three rows need records 24, 25 and 26. Record 26 is past the last one,
    // so the fill reports once, clears the request flag and leaves grid row 3 showing record 2
    // from the earlier fill.
    e->Start_Riad_Tab->setText("25");
    e->Ok_Parametr->click();
    // Ok on an edit rewrites slot 1 instead of taking slot 2.
    EXPECT_EQ(designer->Rep_Tab_Used(2), 0);
    project->REPORT_Request = 1;
    RecordingReporter& messages = reporter.cleared();
    f.Fill_TABLICA_REP();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка параметрів таблиці!!!");
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(project->REPORT_Request, 0);
    EXPECT_EQ(g.text(1, 0), "d24 - t24");
    EXPECT_EQ(g.text(2, 0), "d25 - t25");
    EXPECT_EQ(g.text(3, 0), "d2 - t2"); // left from the earlier fill
}

TEST_F(GraphTableStampTest, TableWidthsAndBadColumns)
{
    Rep_form& f = open();
    Tablycia& t = tableDialogOnTemplate(f, "2", "2", "1", "1", false);
    EXPECT_TRUE(t.Rozmir_X_Klit_Tab->isEnabled());
    EXPECT_EQ(t.Rozmir_X_Klit_Tab->text(), "0"); // the template's slot
    // The typed width of 1 becomes the width of every data column, so columns 1 and 2 both read 1.
    t.Rozmir_X_Klit_Tab->setText("1");
    t.Ok_Parametr->click();
    Grid& g = f.MSFlexGrid1(1);
    EXPECT_EQ(g.colWidth(1), 1);
    EXPECT_EQ(g.colWidth(2), 1);

    RecordingReporter& messages = reporter.cleared();
    // Two columns starting at name column 16 are refused with the table error. Unlike the row
    // check below, this refusal comes after a slot has been taken.
    tableDialogOnTemplate(f, "2", "2", "1", "16", true).Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка параметрів таблиці!!!");
    // Placed, partly laid out: size and 10-twip columns, no headers.
    ASSERT_TRUE(f.MSFlexGrid1.exists(2));
    EXPECT_EQ(designer->Rep_Tab_Used(2), 1);
    EXPECT_EQ(f.MSFlexGrid1(2).cols(), 3);
    EXPECT_EQ(f.MSFlexGrid1(2).colWidth(1), 10);
    EXPECT_EQ(f.MSFlexGrid1(2).text(0, 1), "");
}

TEST_F(GraphTableStampTest, TableSlotsRefusalsAndDelete)
{
    Rep_form& f = open();
    RecordingReporter& messages = reporter.cleared();
    // Rows outside 1..32: refused before a slot is taken; the dialog stays.
    Tablycia& bad = tableDialogOnTemplate(f, "0", "2", "1", "1", true);
    bad.Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Помилка параметрів таблиці!!!");
    EXPECT_EQ(tableDialog(), &bad);
    EXPECT_FALSE(f.isEnabled());
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(designer->Rep_Tab_Used(i), 0);
    // Cancel closes the refused dialog and re-enables the form.
    bad.Cancel_Par->click();
    EXPECT_TRUE(f.isEnabled());

    // Four tables fill slots 1 to 4, so the grid list holds the template and four grids. A fifth
    // Ok reports that the element number passes 4, closes the dialog and hides the template.
    for (int n = 1; n <= 4; ++n)
        tableDialogOnTemplate(f, "1", "1", "1", "1", true).Ok_Parametr->click();
    EXPECT_EQ(f.MSFlexGrid1.indexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    messages.messages.clear();
    tableDialogOnTemplate(f, "1", "1", "1", "1", true).Ok_Parametr->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Номер елемента більше 4!");
    EXPECT_FALSE(tableDialog());
    EXPECT_TRUE(f.MSFlexGrid1(0).isHidden());

    // Delete frees the slot; the next table takes it.
    designer->Rep_Tab_X(3) = 77;
    // X was set beforehand to show that Delete clears the slot's fields, not only its used flag.
    f.MSFlexGrid1_DblClick(3);
    tableDialog()->Delete_Parametr->click();
    EXPECT_FALSE(f.MSFlexGrid1.exists(3));
    EXPECT_EQ(designer->Rep_Tab_Used(3), 0);
    EXPECT_EQ(designer->Rep_Tab_X(3), 0);
    EXPECT_TRUE(f.isEnabled());
    // The next Ok takes the lowest free slot, 3, not slot 5.
    tableDialogOnTemplate(f, "1", "1", "1", "1", true).Ok_Parametr->click();
    EXPECT_TRUE(f.MSFlexGrid1.exists(3));

    // Format refuses a slot from a file that is too big, before touching the grid.
    designer->Rep_Tab_Rows(2) = 40;
    // A row count of 40, as a loaded file might carry, is refused by Format before the grid is
    // resized, so grid 2 keeps its 1+1 rows.
    messages.messages.clear();
    f.Format_TABLICA_REP(2);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(f.MSFlexGrid1(2).rows(), 2);
    // The fill compares each grid with its slot and reports again, because grid 2 has fewer rows
    // than slot 2 records.
    f.Fill_TABLICA_REP(); // a grid smaller than its slot stops the fill
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(GraphTableStampTest, DateTimeStamp)
{
    Rep_form& f = open();
    // With the page top at -49 the stamp lands at y = 10 + 49 = 59, x 40.
    f.VScroll1->setValue(10); // page top -49
    f.menus().item("mnuTime").trigger();
    EXPECT_EQ(f.Data_Time->text(), "03.03.24 14:05");
    EXPECT_TRUE(f.Data_Time->isVisible());
    EXPECT_EQ(f.Data_Time->pos(), QPoint(40, 59));
    EXPECT_EQ(designer->Rep_Time_Placed, 1);
    EXPECT_EQ(designer->Rep_Time_X, 40);
    EXPECT_EQ(designer->Rep_Time_Y, 59);
    EXPECT_FALSE(f.locked());

    RecordingReporter& answers = reporter.cleared();
    // Answers are used in order: the first double click is answered No and the second Yes.
    answers.answer(Answer::No).answer(Answer::Yes);
    f.Data_Time_DblClick();
    ASSERT_EQ(answers.requests.size(), 1u);
    EXPECT_EQ(answers.requests[0].text, "Видалити Дата/Час?");
    EXPECT_EQ(answers.requests[0].kind, QuestionKind::YesNo);
    EXPECT_EQ(answers.requests[0].icon, MsgIcon::Question);
    EXPECT_TRUE(f.Data_Time->isVisible());
    EXPECT_EQ(designer->Rep_Time_Placed, 1);
    f.Data_Time_DblClick();
    EXPECT_TRUE(f.Data_Time->isHidden());
    EXPECT_EQ(designer->Rep_Time_Placed, 0);
    // Removal clears only the placed flag; the stored Y stays 59.
    EXPECT_EQ(designer->Rep_Time_Y, 59);
}

TEST_F(GraphTableStampTest, TemplatesShowAboveTheGraphTheyLieOn)
{
    Rep_form& f = open();
    f.menus().item("mnu_Grafik").trigger();
    // The graph's corner at (10, 11) lies over the table template's spot at (10, 10), so templates
    // must stack above it.
    ASSERT_EQ(f.Grafik_Rep->pos(), QPoint(10, 11));

    // The table template at (10, 10), under the graph's corner: a double click where it
    // shows opens the table's dialog.
    f.menus().item("mnu_Tablycia").trigger();
    const QPoint inside(15, 15);
    // childAt returns the topmost child at the point, so the grid template, or one of its own
    // children such as its viewport, must be what lies there.
    QWidget* at = f.PAGE->childAt(inside);
    ASSERT_TRUE(at);
    EXPECT_TRUE(f.MSFlexGrid1(0).isAncestorOf(at));
    QTest::mouseDClick(at, Qt::LeftButton, {}, at->mapFrom(f.PAGE, inside));
    ASSERT_TRUE(tableDialog());
    EXPECT_FALSE(graphDialog());
    tableDialog()->Cancel_Par->click();

    const std::pair<const char*, QWidget*> others[] = {{"mnu_text", &f.Label1(0)},
                                                       {"mnu_line", &f.Line_1(0)},
                                                       {"mnuImage", &f.Image_Rep(0)},
                                                       {"mnuRepParametr", &f.Rep_parametr(0)},
                                                       {"mnu_Tablycia", &f.MSFlexGrid1(0)}};
    // Each menu item shows its template. The point one pixel inside its corner must hit the
    // template or a child of it, which fails if the graph is stacked above.
    for (const auto& [item, element] : others) {
        f.menus().item(item).trigger();
        QWidget* top = f.PAGE->childAt(element->pos() + QPoint(1, 1));
        EXPECT_TRUE(top == element || element->isAncestorOf(top)) << item;
    }
}

TEST_F(GraphTableStampTest, DialogsGoWithTheDesigner)
{
    Rep_form& f = open();
    f.menus().item("mnu_Tablycia").trigger();
    f.MSFlexGrid1_DblClick(0);
    ASSERT_TRUE(tableDialog());
    // Unloading the form removes the open table dialog as well.
    repForm.unload();
    EXPECT_FALSE(tableDialog());
}

} // namespace
} // namespace tolmar
