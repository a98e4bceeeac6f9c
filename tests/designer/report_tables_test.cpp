/*
 * Tests the report table helpers. reportTableLayout builds a slot's size check and header format,
 * and reportTableFill turns the shared Tab_Data records into cell texts for each used table.
 * readReportTableBoxes parses the dialog's text boxes with range checks, and takeReportTableSlot
 * picks a slot. The fixture supplies 17 report names and 26 records, each holding a date, an hour
 * and 16 numbers; record r, column c holds r * 100 + c + 0.5.
 */
#include "designer/report_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

struct TableSlots {
    std::unique_ptr<DesignerTables> d = std::make_unique<DesignerTables>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();

    TableSlots()
    {
        for (int i = 0; i <= 16; ++i)
            project->REPORT_Names(i) = QStringLiteral("Назва %1").arg(i);
        for (int r = 0; r <= 25; ++r) {
            d->Tab_Data(r, 0) = QStringLiteral("01.02.24");
            d->Tab_Data(r, 1) = QStringLiteral("%1:00").arg(r);
            for (int c = 2; c <= 17; ++c)
                d->Tab_Data(r, c) = r * 100.0 + c + 0.5;
        }
    }

    // Marks slot t used and sets its size, first record, first column and auto format, storing
    // each as int16.
    void table(int t, int rows, int cols, int firstRow, int firstCol)
    {
        d->Rep_Tab_Used(t) = 1;
        d->Rep_Tab_Rows(t) = static_cast<int16_t>(rows);
        d->Rep_Tab_Cols(t) = static_cast<int16_t>(cols);
        d->Rep_Tab_First_Row(t) = static_cast<int16_t>(firstRow);
        d->Rep_Tab_First_Col(t) = static_cast<int16_t>(firstCol);
        d->Rep_Tab_Auto(t) = 1;
    }
};

TEST(ReportTableLayout, HeadersFromTheReportNames)
{
    TableSlots s;
    s.table(1, 3, 2, 1, 1);
    const ReportTableLayout l = reportTableLayout(*s.d, *s.project, 1);
    ASSERT_TRUE(l.sizeOk);
    // A 3 by 2 table grows to 4 by 3 with a header row and column. The format joins a padded
    // date/time title with names 1 and 2, counted from firstCol 1.
    EXPECT_EQ(l.rows, 4);
    EXPECT_EQ(l.cols, 3);
    EXPECT_FALSE(l.fixedWidths);
    EXPECT_EQ(l.format, QStringLiteral("Дата/Час               |Назва 1|Назва 2"));

    // With auto format off, the stored column width is used and widths become fixed.
    s.d->Rep_Tab_Auto(1) = 0;
    s.d->Rep_Tab_Col_Width(1) = 1;
    const ReportTableLayout fixed = reportTableLayout(*s.d, *s.project, 1);
    EXPECT_TRUE(fixed.fixedWidths);
    EXPECT_EQ(fixed.colWidth, 1);
}

TEST(ReportTableLayout, BadSlotsAreRefusedOrLoseTheirHeaders)
{
    struct Case {
        int slot, rows, cols, firstCol;
        bool sizeOk, headers;
    } cases[] = {
        {1, 32, 16, 1, true, true},  {1, 0, 0, 1, true, true},     {1, 33, 1, 1, false, false},
        {1, -1, 1, 1, false, false}, {1, 1, 17, 1, false, false},  {5, 1, 1, 1, false, false},
        {-1, 1, 1, 1, false, false}, {2, 3, 2, 16, true, false},   {2, 1, 1, 0, true, true},
        {2, 1, 1, -1, true, false},  {2, 1, 16, 2, true, false},
    };
    // Rows 0 to 32 and columns 0 to 16 pass the size check, and slots outside 0 to 4 fail. Headers
    // are dropped when firstCol is negative or firstCol + cols - 1 passes 16; for example, 16 with
    // 2 columns reaches 17.
    for (const Case& c : cases) {
        TableSlots s;
        // Only slots 0 to 4 are set up; slot -1 is passed without setup.
        if (c.slot >= 0 && c.slot <= 4)
            s.table(c.slot, c.rows, c.cols, 1, c.firstCol);
        const ReportTableLayout l = reportTableLayout(*s.d, *s.project, c.slot);
        EXPECT_EQ(l.sizeOk, c.sizeOk) << c.slot << " " << c.rows << "x" << c.cols << " from " << c.firstCol;
        EXPECT_EQ(l.format.has_value(), c.headers) << c.slot << " " << c.rows << "x" << c.cols << " from " << c.firstCol;
    }
}

TEST(ReportTableFill, TimeStampsThenValuesFromTheFirstRecordAndColumn)
{
    TableSlots s;
    s.table(1, 3, 2, 1, 1);
    // Clears record 0, column 3, which gives the empty cell checked below.
    s.d->Tab_Data(0, 3) = ReportValue{};
    // All time stamps come first as "date - time". Values then follow row by row, with table row 1
    // reading record firstRow - 1 = 0 and table column 1 reading data column firstCol + 1 = 2.
    const ReportTableFill f = reportTableFill(*s.d);
    EXPECT_FALSE(f.failed);
    ASSERT_EQ(f.cells.size(), 9u);
    EXPECT_EQ(f.cells[0].row, 1);
    EXPECT_EQ(f.cells[0].col, 0);
    EXPECT_EQ(f.cells[0].text, "01.02.24 - 0:00");
    EXPECT_EQ(f.cells[2].text, "01.02.24 - 2:00");
    EXPECT_EQ(f.cells[3].table, 1);
    EXPECT_EQ(f.cells[3].row, 1);
    EXPECT_EQ(f.cells[3].col, 1);
    EXPECT_EQ(f.cells[3].text, "2.5");  // record 0, column 2
    EXPECT_EQ(f.cells[4].text, "");     // an unset value
    EXPECT_EQ(f.cells[8].text, "203.5"); // record 2, column 3
}

TEST(ReportTableFill, StopsAtTheFirstRecordOrColumnOutsideTheData)
{
    struct Case {
        int firstRow, firstCol;
        int cells;
        bool failed;
    } cases[] = {
        {24, 1, 3 + 6, false}, // records 23..25
        {25, 1, 2, true},      // time stamps of records 24 and 25, then record 26
        {0, 1, 0, true},       // record -1
        {1, 16, 3 + 1, true},  // column 17, then 18
        {1, -2, 3, true},      // column -1
    };
    // firstRow 24 reads records 23 to 25, the last ones. firstRow 25 fails at record 26 after two
    // stamps, firstRow 0 asks for record -1, and firstCol 16 runs past column 17. After a failure
    // table 3 is never filled, so every cell belongs to table 2.
    for (const Case& c : cases) {
        TableSlots s;
        s.table(2, 3, 2, c.firstRow, c.firstCol);
        s.table(3, 1, 1, 1, 1);
        const ReportTableFill f = reportTableFill(*s.d);
        EXPECT_EQ(f.failed, c.failed) << c.firstRow << "," << c.firstCol;
        const int expected = c.cells + (c.failed ? 0 : 2); // table 3 only after a good table 2
        EXPECT_EQ(int(f.cells.size()), expected) << c.firstRow << "," << c.firstCol;
        for (const ReportTableCell& cell : f.cells) {
            if (c.failed) {
                EXPECT_EQ(cell.table, 2);
            }
        }
    }
    TableSlots s;
    s.table(2, 3, 2, 24, 1);
    // Record 25's hour reads "25:00" because the fixture writes r as the hour.
    EXPECT_EQ(reportTableFill(*s.d).cells[2].text, "01.02.24 - 25:00");
}

TEST(ReportTableFill, OnlyUsedSlots)
{
    TableSlots s;
    s.table(4, 1, 1, 1, 1);
    // A flag of 2 leaves the slot out of the fill, although lowestFreeSlot counts 2 as taken.
    s.d->Rep_Tab_Used(4) = 2;
    EXPECT_TRUE(reportTableFill(*s.d).cells.empty());
    // Slot 0 is filled when its flag is 1, giving one stamp and one value.
    s.table(0, 1, 1, 1, 1);
    EXPECT_EQ(reportTableFill(*s.d).cells.size(), 2u);
}

TEST(ReportTableBoxes, RangesOfTheDialog)
{
    // A valid set of boxes: x 10, y 20, 3 rows, 2 columns, auto format on.
    const ReportTableBoxes good{"10", "20", "1", "1", "3", "2", "1", "1", true};
    const auto f = readReportTableBoxes(good);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->x, 10);
    EXPECT_EQ(f->y, 20);
    EXPECT_EQ(f->rows, 3);
    EXPECT_EQ(f->cols, 2);
    EXPECT_TRUE(f->autoFormat);

    // Each case changes one box of the valid set. Rows must be 1 to 32, columns at most 16, and x
    // and y 0 to 32767. A column width of 40000, a row height of -3 and a firstCol of 99999 fail,
    // while a non-numeric x and a negative firstRow still pass.
    struct Case {
        QString ReportTableBoxes::*box;
        const char* text;
        bool ok;
    } cases[] = {
        {&ReportTableBoxes::rows, "0", false},     {&ReportTableBoxes::rows, "33", false},
        {&ReportTableBoxes::rows, "32", true},     {&ReportTableBoxes::rows, "abc", false},
        {&ReportTableBoxes::cols, "17", false},    {&ReportTableBoxes::cols, "16", true},
        {&ReportTableBoxes::x, "-1", false},       {&ReportTableBoxes::x, "32767", true},
        {&ReportTableBoxes::y, "32768", false},    {&ReportTableBoxes::colWidth, "40000", false},
        {&ReportTableBoxes::rowHeight, "-3", false}, {&ReportTableBoxes::x, "abc", true},
        {&ReportTableBoxes::firstRow, "-5", true}, {&ReportTableBoxes::firstCol, "99999", false},
    };
    for (const Case& c : cases) {
        ReportTableBoxes b = good;
        b.*c.box = QString::fromUtf8(c.text);
        EXPECT_EQ(readReportTableBoxes(b).has_value(), c.ok) << c.text;
    }
    ReportTableBoxes half = good;
    // A comma decimal keeps only its whole part, so "2,5" reads as 2 rows.
    half.rows = "2,5";
    EXPECT_EQ(readReportTableBoxes(half)->rows, 2);
}

TEST(ReportTableSlots, EditKeepsItsSlotNewTakesTheLowestFree)
{
    auto d = std::make_unique<DesignerTables>();
    d->Rep_Tab_Used(1) = 1;
    d->Rep_Tab_Used(3) = 1;
    // A used slot passed in is kept. Passing 0 takes the lowest free slot and marks it used, -1
    // comes back once none is left, and slot 0 is never handed out.
    EXPECT_EQ(takeReportTableSlot(*d, 3), 3);
    EXPECT_EQ(takeReportTableSlot(*d, 0), 2);
    EXPECT_EQ(d->Rep_Tab_Used(2), 1);
    EXPECT_EQ(takeReportTableSlot(*d, 0), 4);
    EXPECT_EQ(takeReportTableSlot(*d, 0), -1);
    EXPECT_EQ(d->Rep_Tab_Used(0), 0);
}

TEST(ReportTableSlots, TheFormsFirstTableStartsWithoutRecords)
{
    auto d = std::make_unique<DesignerTables>();
    d->Tab_Data(0, 0) = QStringLiteral("old");
    d->Tab_Data(25, 17) = 1.5;
    // Taking a slot while none is used clears every record, for example (0, 0) and (25, 17).
    EXPECT_EQ(takeReportTableSlot(*d, 0), 1);
    EXPECT_EQ(d->Tab_Data(0, 0), ReportValue{});
    EXPECT_EQ(d->Tab_Data(25, 17), ReportValue{});

    // A second table shares the records of the form's first.
    d->Tab_Data(3, 4) = QStringLiteral("07:00");
    // Later takes leave Tab_Data alone, and taking slot 2 again returns it.
    EXPECT_EQ(takeReportTableSlot(*d, 0), 2);
    EXPECT_EQ(takeReportTableSlot(*d, 2), 2);
    EXPECT_EQ(d->Tab_Data(3, 4), ReportValue{QStringLiteral("07:00")});
}

} // namespace
} // namespace tolmar
