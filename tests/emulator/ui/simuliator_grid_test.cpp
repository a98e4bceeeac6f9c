/*
 * Tests the SIMULIATOR window's grid, which shows and edits the plant's SIM tables. Each test
 * builds a PlantWindowRig, fills table cells and row names, and only then calls show(), so the
 * grid is built from data already in place. The tests check the grid's looks and its edit menu.
 * Row delete and insert act on the row selected by the last press, whether it comes from real
 * mouse events on the viewport or from direct gridMouseDown calls. The Data_ZAD in-place editor
 * writes an entered value back to the table and to the grid text on Return, and drops it on a
 * click.
 */
#include "emulator/ui/simuliator.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace tolmar;

namespace {

// Test fixture for one window and its tables; the simulator factory captures this and dereferences
// plant and project when it runs, so it must run while the rig is alive.
struct PlantWindowRig {
    std::unique_ptr<PlantTables> plant = std::make_unique<PlantTables>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    RecordingReporter reporter;
    WindowRegistry registry;
    WindowOpener<Object> object;
    WindowOpener<SIMULIATOR> simulator;
    // Default-constructed before the constructor body switches the locale, so it holds the earlier
    // default, which the destructor restores.
    QLocale saved;

    PlantWindowRig()
    {
        // A fixed locale keeps the grid's number text the same on every machine; the tests expect
        // "12.5" with a point.
        QLocale::setDefault(QLocale::c());
        // The Object opener is registered first because the simulator factory passes it to the
        // window, and mnuSCHEMA_Click opens the Object window through it.
        object = registry.add<Object>([] { return std::make_unique<Object>(); });
        simulator = registry.add<SIMULIATOR>(
            [this] { return std::make_unique<SIMULIATOR>(*plant, *project, reporter, object); });
    }
    ~PlantWindowRig() { QLocale::setDefault(saved); }
    SIMULIATOR& show()
    {
        return simulator.show();
    }
};

// The point that the mouse tests send to the grid's viewport to hit cell (r, c).
QPoint cellCentre(SIMULIATOR& w, int r, int c)
{
    return w.MSFlexGrid1->cellRect(r, c).center();
}

} // namespace

TEST(SimuliatorWindow, GridLooksAndMenus)
{
    PlantWindowRig r;
    r.plant->SIM_Table(1, 1) = 99;
    r.plant->SIM_Table(2, 1) = 0;
    r.plant->SIM_Row_Name(1) = QStringLiteral("Котел");
    SIMULIATOR& w = r.show();
    EXPECT_EQ(w.size(), QSize(1194, 562));
    // 33 rows are the header row 0 and table rows 1 to 32; column 0 holds the row captions.
    EXPECT_EQ(w.MSFlexGrid1->rows(), 33);
    EXPECT_EQ(w.MSFlexGrid1->cols(), 19);
    EXPECT_EQ(w.MSFlexGrid1->text(0, 2), QString::fromUtf8("№аВих"));
    EXPECT_TRUE(w.MSFlexGrid1->bold(0, 2));
    // Colours are kept in BGR order, so they go through colourFromBgr before the comparison with
    // QColor.
    EXPECT_EQ(colourFromBgr(w.MSFlexGrid1->foreColour(0, 2)), QColor(0, 0, 255));
    EXPECT_EQ(w.MSFlexGrid1->colWidth(2) / 15, 60);
    EXPECT_NE(w.MSFlexGrid1->colWidth(7) / 15, 60);
    EXPECT_EQ(w.MSFlexGrid1->text(1, 0), QStringLiteral("Котел"));
    // Row 1 holds 99 and row 2 holds 0: the two rows must differ in background and boldness, and
    // row 3, left unset, has a third background.
    EXPECT_EQ(colourFromBgr(w.MSFlexGrid1->backColour(1, 1)), QColor(255, 128, 128));
    EXPECT_TRUE(w.MSFlexGrid1->bold(1, 1));
    EXPECT_EQ(colourFromBgr(w.MSFlexGrid1->backColour(2, 1)), QColor(255, 255, 255));
    EXPECT_FALSE(w.MSFlexGrid1->bold(2, 1));
    EXPECT_EQ(colourFromBgr(w.MSFlexGrid1->backColour(3, 1)), QColor(192, 255, 192));

    QStringList edit;
    // The menu's actions must come in this order, delete before insert.
    for (QAction* a : w.menus().menu(QStringLiteral("mnuRegSIM")).actions())
        edit << a->text();
    EXPECT_EQ(edit, (QStringList{QStringLiteral("&Видалити рядок"), QStringLiteral("&Вставити рядок")}));
    // The schema command opens the Object window through the rig's opener, so find() then returns
    // it.
    w.mnuSCHEMA_Click();
    ASSERT_NE(r.object.find(), nullptr);
    EXPECT_EQ(r.object.find()->windowTitle(), QStringLiteral("Об'єкт"));
}

// Rows 1 to 32 of column 4 each hold their own row number, so a shift up or down shows in which
// values moved.
TEST(SimuliatorWindow, PressSelectsAndRowCommandsUseIt)
{
    PlantWindowRig r;
    for (int row = 1; row <= 32; ++row)
        r.plant->SIM_Table(row, 4) = static_cast<float>(row);
    SIMULIATOR& w = r.show();
    // With no row selected the delete does nothing: row 5 still holds 5.
    w.mnu_Delet_Line_SIM_Click(); // nothing selected yet
    EXPECT_EQ(r.plant->SIM_Table(5, 4), 5.0f);

    // A press and release at the centre of cell (5, 4) select that row and column.
    QTest::mousePress(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, cellCentre(w, 5, 4));
    QTest::mouseRelease(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, cellCentre(w, 5, 4));
    EXPECT_EQ(w.selectedRow(), 5);
    EXPECT_EQ(w.selectedColumn(), 4);
    // Deleting row 5 moves rows 6 to 32 up by one: row 5 gets 6, the last row 32 is cleared to 0,
    // and the grid text follows.
    w.mnu_Delet_Line_SIM_Click();
    EXPECT_EQ(r.plant->SIM_Table(5, 4), 6.0f);
    EXPECT_EQ(r.plant->SIM_Table(32, 4), 0.0f);
    EXPECT_EQ(w.MSFlexGrid1->text(5, 4), QStringLiteral("6"));
    // Inserting at the still-selected row 5 moves the rows down again: row 5 is cleared and row 6
    // gets its 6 back.
    w.mnu_Ins_Line_SIM_Click();
    EXPECT_EQ(r.plant->SIM_Table(5, 4), 0.0f);
    EXPECT_EQ(r.plant->SIM_Table(6, 4), 6.0f);

    // A right press selects and pops up the edit menu with insert as its default.
    w.gridMouseDown(7, 2, Qt::RightButton);
    EXPECT_EQ(w.selectedRow(), 7);
    QMenu& edit = w.menus().menu(QStringLiteral("mnuRegSIM"));
    ASSERT_NE(edit.defaultAction(), nullptr);
    EXPECT_EQ(edit.defaultAction()->text(), QStringLiteral("&Вставити рядок"));
    // Closes the popped-up menu so that it stays out of the checks that follow.
    edit.hide();
    w.gridMouseDown(40, 2, Qt::LeftButton); // outside the grid: ignored
    EXPECT_EQ(w.selectedRow(), 7);
}

// Drives the editor through direct calls: a press picks the cell and the double click opens
// Data_ZAD on it.
TEST(SimuliatorWindow, InPlaceEditing)
{
    PlantWindowRig r;
    SIMULIATOR& w = r.show();
    // The header row opens no editor.
    w.gridMouseDown(0, 3, Qt::LeftButton);
    // A double click on the header row 0 opens no editor.
    w.gridDblClick();
    EXPECT_FALSE(w.Data_ZAD->isVisible());

    w.gridMouseDown(3, 7, Qt::LeftButton);
    w.gridDblClick();
    ASSERT_TRUE(w.Data_ZAD->isVisible());
    EXPECT_TRUE(w.Data_ZAD->text().isEmpty());
    // The value is typed with a comma, yet it is stored as 12.5 and shown as "12.5".
    QTest::keyClicks(w.Data_ZAD, QStringLiteral("12,5"));
    // The edited cell turns bold while the text is still being typed, before Return.
    EXPECT_TRUE(w.MSFlexGrid1->bold(3, 7));
    w.gridMouseDown(9, 9, Qt::RightButton); // a right press keeps the editor open
    w.menus().menu(QStringLiteral("mnuRegSIM")).hide();
    EXPECT_TRUE(w.Data_ZAD->isVisible());
    // Return writes the value to the table and the grid and hides the editor.
    QTest::keyClick(w.Data_ZAD, Qt::Key_Return);
    EXPECT_EQ(r.plant->SIM_Table(3, 7), 12.5f);
    EXPECT_EQ(w.MSFlexGrid1->text(3, 7), QStringLiteral("12.5"));
    EXPECT_FALSE(w.Data_ZAD->isVisible());

    // A click during an edit discards it.
    w.gridMouseDown(4, 7, Qt::LeftButton);
    w.gridDblClick();
    QTest::keyClicks(w.Data_ZAD, QStringLiteral("8"));
    // A click during the edit hides the editor and leaves the table cell at 0, so the typed "8" is
    // dropped.
    w.gridClick();
    EXPECT_FALSE(w.Data_ZAD->isVisible());
    EXPECT_EQ(r.plant->SIM_Table(4, 7), 0.0f);

    // Column 0 takes a caption.
    w.gridMouseDown(4, 0, Qt::LeftButton);
    // In column 0 the editor writes SIM_Row_Name, not SIM_Table.
    w.gridDblClick();
    QTest::keyClicks(w.Data_ZAD, QStringLiteral("Pump"));
    QTest::keyClick(w.Data_ZAD, Qt::Key_Return);
    EXPECT_EQ(r.plant->SIM_Row_Name(4), QStringLiteral("Pump"));
    EXPECT_EQ(w.MSFlexGrid1->text(4, 0), QStringLiteral("Pump"));
}

// The mouse as a user works it: a double click opens the editor and leaves it open, typing
// and Enter store the value; a single click elsewhere closes an open editor.
TEST(SimuliatorWindow, DoubleClickWithTheMouseEditsTheCell)
{
    PlantWindowRig r;
    SIMULIATOR& w = r.show();
    // Every real mouse event goes to the viewport, because that widget receives the grid's clicks.
    QWidget* grid = w.MSFlexGrid1->viewport();
    const QPoint at = cellCentre(w, 3, 7);
    QTest::mousePress(grid, Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    // Press and release first, as a real double click begins; the release that follows the double
    // click must leave the editor open.
    QTest::mouseDClick(grid, Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    ASSERT_TRUE(w.Data_ZAD->isVisible());
    QTest::keyClicks(w.Data_ZAD, QStringLiteral("12,5"));
    QTest::keyClick(w.Data_ZAD, Qt::Key_Return);
    EXPECT_EQ(r.plant->SIM_Table(3, 7), 12.5f);
    EXPECT_EQ(w.MSFlexGrid1->text(3, 7), QStringLiteral("12.5"));
    EXPECT_FALSE(w.Data_ZAD->isVisible());

    // Open again, then a plain click on another cell abandons the edit.
    QTest::mouseDClick(grid, Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    ASSERT_TRUE(w.Data_ZAD->isVisible());
    QTest::keyClicks(w.Data_ZAD, QStringLiteral("8"));
    // A plain click on cell (5, 2) closes the editor, and the typed "8" never reaches row 3, which
    // keeps 12.5.
    QTest::mouseClick(grid, Qt::LeftButton, {}, cellCentre(w, 5, 2));
    EXPECT_FALSE(w.Data_ZAD->isVisible());
    EXPECT_EQ(r.plant->SIM_Table(3, 7), 12.5f);
}
