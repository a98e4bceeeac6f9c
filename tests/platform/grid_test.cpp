/*
 * Checks Grid, a table widget whose widths and heights are set in twips, at 15 per pixel in these
 * tests, with row 0 and column 0 fixed. setFormatString fills the headings and sets the column
 * count, widths and alignment. Cell text, colour and bold survive changes to the row and column
 * counts, and bad indexes throw Fault. Scrolling moves only the unfixed cells. cellAt and cellRect
 * map between viewport pixels and cells, and presses set the current cell and emit mouseDown and
 * doubleClicked.
 */
#include "platform/grid.h"

#include "model/fault.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(Grid, FormatStringGivesHeadingsWidthsAndAlignment)
{
    Grid g;
    g.setRows(3);
    g.setCols(2);
    // "|" separates columns, "^" centres a column and ">" right-aligns it. The marker is dropped
    // from the heading text.
    g.setFormatString("Дата/Час               |^T1|>Довга назва колонки");
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text(0, 0), "Дата/Час               ");
    EXPECT_EQ(g.text(0, 1), "T1");
    EXPECT_EQ(g.alignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(g.alignment(2, 2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Each column is as wide as its heading, in twips.
    const QFontMetrics fm(g.font());
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(g.colWidth(c), fm.horizontalAdvance(g.text(0, c)) * 15) << c;
    EXPECT_LT(g.colWidth(1), g.colWidth(2));

    // Text after ";" fills the rows below the heading in column 0.
    g.setFormatString("A|B;r1|r2");
    EXPECT_EQ(g.text(1, 0), "r1");
    EXPECT_EQ(g.text(2, 0), "r2");
}

TEST(Grid, ResizingKeepsCellsAndBadIndexesRaiseFaults)
{
    Grid g;
    g.setRows(33);
    g.setCols(4);
    g.setText(32, 3, "last");
    g.setText(1, 1, "kept");
    g.setForeColour(1, 1, 0xFF0000);
    g.setBold(1, 1, true);
    g.setRows(10);
    g.setCols(3);
    EXPECT_EQ(g.text(1, 1), "kept");
    EXPECT_EQ(g.foreColour(1, 1), 0xFF0000u);
    EXPECT_TRUE(g.bold(1, 1));
    g.setRows(33);
    // Shrinking to 10 rows dropped row 32, so growing back brings empty cells.
    EXPECT_EQ(g.text(32, 2), "");   // what was cut away stays gone

    EXPECT_THROW(g.text(33, 0), Fault);
    EXPECT_THROW(g.setText(0, -1, "x"), Fault);
    EXPECT_THROW(g.setColWidth(3, 100), Fault);
    // 34 fixed rows is more than the 33 rows that exist.
    EXPECT_THROW(g.setFixedRows(34), Fault);
    EXPECT_THROW(g.setCurrent(40, 1), Fault);
}

TEST(Grid, FixedRowsAndColumnsStayWhileTheRestScrolls)
{
    Grid g;
    g.setRows(40);
    g.setCols(20);
    for (int r = 0; r < 40; ++r)
        g.setRowHeight(r, 300);   // 20 pixels
    for (int c = 0; c < 20; ++c)
        g.setColWidth(c, 1500);   // 100 pixels
    // Each row is 20 px and each column 100 px, so the 420 x 230 widget shows the fixed row and
    // column plus a few scrolled ones.
    g.resize(420, 230);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    QSignalSpy scrolled(&g, &Grid::scrolled);
    g.setTopRow(10);
    g.setLeftCol(5);
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_EQ(g.cellAt(QPoint(5, 5)), QPoint(0, 0));       // the fixed corner
    EXPECT_EQ(g.cellAt(QPoint(150, 5)), QPoint(5, 0));     // heading of the first column shown
    EXPECT_EQ(g.cellAt(QPoint(5, 25)), QPoint(0, 10));     // caption of the first row shown
    // x 250 is in the third 100 px band on screen: fixed column 0, then 5, then 6. y 45 is in the
    // third 20 px band: row 0, then 10, then 11. cellAt answers as (column, row).
    EXPECT_EQ(g.cellAt(QPoint(250, 45)), QPoint(6, 11));
    EXPECT_TRUE(g.cellRect(5, 5).isEmpty());               // scrolled out of sight
    // Row 10, column 5 is the first scrolled cell, drawn just past the fixed 100 x 20 corner.
    EXPECT_EQ(g.cellRect(10, 5), QRect(100, 20, 100, 20));

    // The last position shows the last row at the bottom, never empty space below it.
    g.setTopRow(39);
    // Asking for row 39 at the top is held back, so that the last row ends at the bottom.
    EXPECT_LT(g.topRow(), 39);
    EXPECT_GE(g.topRow(), 30);
    const QRect last = g.cellRect(39, 0);
    EXPECT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), g.viewport()->height());
}

TEST(Grid, PressingACellMakesItCurrentAndReportsTheCellUnderThePointer)
{
    Grid g;
    g.setRows(5);
    g.setCols(3);
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, 1500);
    for (int r = 0; r < 5; ++r)
        g.setRowHeight(r, 300);
    g.setBackColour(2, 1, 0xC0C0FF);
    g.resize(330, 130);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    QSignalSpy downs(&g, &Grid::mouseDown);
    QSignalSpy doubles(&g, &Grid::doubleClicked);
    // (150, 50) falls in column 1 (100 to 199) and row 2 (40 to 59).
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 5));   // the heading row
    EXPECT_EQ(g.row(), 2);   // a fixed cell never becomes current
    QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(250, 70));
    EXPECT_EQ(g.row(), 2);
    // The heading-row press still emits mouseDown, so three presses give three signals.
    ASSERT_EQ(downs.count(), 3);
    EXPECT_EQ(downs[1][2].toInt(), 0);
    EXPECT_EQ(downs[2][0].value<Qt::MouseButton>(), Qt::RightButton);
    // The mouseDown arguments are the button (0), the row (2) and the column (3). (250, 70) gives
    // row 3, column 2.
    EXPECT_EQ(std::pair(downs[2][2].toInt(), downs[2][3].toInt()), std::pair(3, 2));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 90));
    ASSERT_EQ(doubles.count(), 1);
    // (250, 90) is row 4, column 2.
    EXPECT_EQ(std::pair(doubles[0][0].toInt(), doubles[0][1].toInt()), std::pair(4, 2));

    // The cell shows its background colour.
    const QImage shot = g.viewport()->grab().toImage();
    // 0xC0C0FF is stored as 0xBBGGRR, so it shows as RGB (0xFF, 0xC0, 0xC0). (110, 50) is in cell
    // (2, 1) and (210, 50) is in the next column.
    EXPECT_EQ(shot.pixelColor(110, 50), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_NE(shot.pixelColor(210, 50), QColor(0xFF, 0xC0, 0xC0));
}

TEST(Grid, FittingAColumnShowsItsLongestTextWholeButKeepsTheMinimum)
{
    Grid g;
    g.setRows(4);
    g.setCols(2);
    g.setText(1, 0, "короткий");
    g.setText(2, 0, "значно довший підпис рядка");
    g.setBold(2, 0, true);
    g.fitColWidth(0);
    QFont bold = g.font();
    bold.setBold(true);
    const int need = QFontMetrics(bold).horizontalAdvance(g.text(2, 0));
    // The fitted width is the bold text's advance plus 6 to 12 px of padding, converted back from
    // twips.
    EXPECT_GE(g.colWidth(0) / 15, need + 6); // the text and its padding
    EXPECT_LE(g.colWidth(0) / 15, need + 12);

    // Short texts leave the minimum; an empty column shrinks to it as well.
    g.setText(2, 0, "x");
    // The second argument is a minimum width that the fit never goes below.
    g.fitColWidth(0, 3000);
    EXPECT_EQ(g.colWidth(0), 3000);
    g.fitColWidth(1, 450);
    EXPECT_EQ(g.colWidth(1), 450);
}
