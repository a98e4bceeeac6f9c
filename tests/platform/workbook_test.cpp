/*
 * Tests the in-memory Sheet model (address parsing, formats applied range by range, values,
 * merges, column and row sizes, page setup) and then saving a Workbook as an .xlsx package with
 * saveNewWorkbook. The file tests use the TempFolderTest fixture: its reporter records each path
 * handed over for opening, and files() lists what stays in the temporary folder. Saved packages
 * are checked by pulling single XML parts out with unzip through packagePart.
 */
#include "platform/workbook.h"
#include "platform/xlsx_writer.h"
#include "temp_folder.h"
#include "xlsx_package.h"

#include "model/fault.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolmar;
using tolmar::test::hasExportPageSetup;
using tolmar::test::packagePart;

namespace {

using WorkbookFile = TempFolderTest;

// Any alternative other than a double gives NaN, which compares unequal to everything, so an
// EXPECT_EQ on a cell holding text or nothing fails rather than passing by accident.
double number(const CellValue& v)
{
    const double* d = std::get_if<double>(&v);
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TEST(Workbook, AddressesParseToAreas)
{
    struct Case {
        const char* text;
        std::optional<CellArea> area;
    };
    // Areas read first row, first column, last row, last column: "$B$4" gives {4, 2, 4, 2}.
    // Lower-case letters and reversed corners give the same area, and a whole column spans rows 1
    // to xl::MaxRows.
    const Case cases[] = {
        {"A1", CellArea{1, 1, 1, 1}},
        {"$B$4", CellArea{4, 2, 4, 2}},
        {"A1:E484", CellArea{1, 1, 484, 5}},
        {"e484:a1", CellArea{1, 1, 484, 5}},
        {"C:C", CellArea{1, 3, xl::MaxRows, 3}},
        {"$1:$3", CellArea{1, 1, 3, xl::MaxColumns}},
        {"XFD1048576", CellArea{xl::MaxRows, xl::MaxColumns, xl::MaxRows, xl::MaxColumns}},
        {"", std::nullopt},
        {"A0", std::nullopt},
        {"XFE1", std::nullopt},
        {"A1:B2:C3", std::nullopt},
        {"1A", std::nullopt},
        {"C", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCellArea(QString::fromUtf8(c.text)), c.area) << c.text;
    // For example, 27 is one past Z, so it gives "AA".
    EXPECT_EQ(columnName(1), "A");
    EXPECT_EQ(columnName(27), "AA");
    EXPECT_EQ(columnName(xl::MaxColumns), "XFD");

    // Sheet throws Fault for an address that does not parse, an area with too many cells, row 0
    // and a resize to zero rows.
    Sheet s;
    EXPECT_THROW(s.range("A1:B"), Fault);
    EXPECT_THROW(s.range("A1:Z100000").setBold(true), Fault);   // far too many cells
    EXPECT_THROW(s.cells(0, 1), Fault);
    EXPECT_THROW(s.range("B4").resize(0, 1), Fault);
}

TEST(Workbook, RangeCallsApplyInCallOrderAndWholeColumnsSetTheDefault)
{
    Sheet s;
    // Overlapping calls apply in call order, cell by cell: row 1's size 10 replaces the 7 set on
    // the whole block, and A1 keeps CentreLegacy because C:C does not reach column A.
    s.range("A1:E484").setHorizontalAlignment(xl::CentreLegacy);
    s.range("A1:E484").setFontName("Arial Cyr").setFontStyle("полужирный").setFontSize(7).setBorderWeight(1);
    s.range("A1:E484").setFontStyle("обычный");   // regular undoes the bold above
    s.range("A1:E1").setBorderWeight(2).setFontSize(10);
    s.range("A1").setFontColour(0xFF0000).setBold(true);
    s.range("C:C").setHorizontalAlignment(xl::Centre).setVerticalAlignment(xl::Centre);

    const CellFormat a1 = s.format(1, 1);
    EXPECT_EQ(a1.fontSize, 10.0);
    EXPECT_EQ(a1.bold, true);
    EXPECT_EQ(a1.fontColour, 0xFF0000u);
    EXPECT_EQ(a1.borderWeight, 2);
    EXPECT_EQ(a1.horizontal, xl::CentreLegacy);
    const CellFormat b100 = s.format(100, 2);
    EXPECT_EQ(b100.fontSize, 7.0);
    EXPECT_EQ(b100.bold, false);
    EXPECT_EQ(b100.borderWeight, 1);
    EXPECT_EQ(b100.fontName, QString("Arial Cyr"));
    EXPECT_EQ(s.format(100, 3).horizontal, xl::Centre);   // a cell that was there
    EXPECT_EQ(s.format(100, 3).fontSize, 7.0);

    // A cell made later in the column starts from the column's default.
    s.cells(600, 3).setValue(1.5);
    EXPECT_EQ(s.format(600, 3).vertical, xl::Centre);
    // Only settings made on the whole column carry over: size 7 came from A1:E484, which ends at
    // row 484, so the optional is empty at row 600.
    EXPECT_FALSE(s.format(600, 3).fontSize);
    s.cells(600, 4).setValue(2.5);
    // Column D had no whole-column call, so its new cell has no vertical alignment.
    EXPECT_FALSE(s.format(600, 4).vertical);
}

TEST(Workbook, ValuesMergesSizesAndThePageSetup)
{
    Sheet s;
    // resize(2, 2) turns B4 into B4:C5, and setValues fills only that block: the 99.0 and the
    // third row are dropped, and NaN is stored as an empty cell.
    s.range("B4").resize(2, 2).setValues({{1.0, 2.0, 99.0}, {QString("x"), std::nan("")}, {7.0}});
    EXPECT_EQ(number(s.value(4, 2)), 1.0);
    EXPECT_EQ(number(s.value(4, 3)), 2.0);
    EXPECT_EQ(std::get<QString>(s.value(5, 2)), "x");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.value(5, 3)));   // not finite: empty
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.value(4, 4)));   // outside the range
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.value(6, 2)));

    s.range("A1:E1").merge();
    s.range("B3:E3").merge();
    s.range("B3:E3").setMergeCells(false);
    EXPECT_EQ(s.merges(), (std::vector<CellArea>{{1, 1, 1, 5}}));

    // Widths and heights are optional per column and per row, so column F and row 3, never set,
    // stay empty.
    s.range("A1").setColumnWidth(20);
    s.range("B1:E1").setColumnWidth(16);
    s.range("A4:E484").setRowHeight(10);
    EXPECT_EQ(s.columnWidth(1), 20.0);
    EXPECT_EQ(s.columnWidth(5), 16.0);
    EXPECT_FALSE(s.columnWidth(6));
    EXPECT_EQ(s.rowHeight(484), 10.0);
    EXPECT_FALSE(s.rowHeight(3));

    EXCEL_Page_Setup(s);
    const SheetPageSetup& p = s.pageSetup;
    EXPECT_EQ(p.paperSize, 9);
    EXPECT_EQ(p.orientation, PageOrientation::Portrait);
    EXPECT_EQ(p.zoom, 100);
    EXPECT_EQ(p.order, xl::DownThenOver);
    EXPECT_EQ(p.firstPageNumber, xl::Automatic);
    EXPECT_FALSE(p.printGridlines || p.printHeadings || p.centerHorizontally || p.centerVertically || p.blackAndWhite);
    const double margins[] = {p.leftMargin, p.rightMargin, p.topMargin, p.bottomMargin, p.headerMargin, p.footerMargin};
    const double expected[] = {0.293700787401575, 0.293700787401575, 0.684251968503937,
                               0.584251968503937, 0.511811023622047, 0.511811023622047};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(margins[i], expected[i], 1e-12) << i;
}

TEST_F(WorkbookFile, WorkbookWrittenToANewFileReadsBack)
{
    if (!tolmar::test::canReadPackages())
        GTEST_SKIP() << "unzip is not installed";
    RecordingReporter& opener = reporter.cleared();
    Workbook book;
    Sheet& s = book.activeSheet();
    EXCEL_Page_Setup(s);
    s.range("A1:E10").setFontName("Arial Cyr").setFontSize(7).setBorderWeight(1);
    s.range("A1:E1").merge();
    s.range("A1:E1").setBorderWeight(2).setFontSize(10);
    s.range("A1").setFontColour(0xFF0000).setBold(true).setValue(QString("Сушарка №1"));
    s.range("A2:E2").setBorderWeight(3).setFontColour(255);
    s.range("A2:E2").setValues({{QString("Дата              Час"), QString("Параметр 1")}});
    s.range("B4").setValue(0.063);
    s.range("A1").setColumnWidth(20);
    s.range("A4:E10").setRowHeight(10);

    // Saving twice under one name does not overwrite: the second file gets " (2)" before the
    // extension, and both paths reach the reporter in save order.
    const SavedWorkbook first = saveNewWorkbook(book, "Графік 2024-03-05 09-05-07", reporter);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    const SavedWorkbook second = saveNewWorkbook(book, "Графік 2024-03-05 09-05-07", reporter);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(QFileInfo(first.path).fileName(), "Графік 2024-03-05 09-05-07.xlsx");
    EXPECT_EQ(QFileInfo(second.path).fileName(), "Графік 2024-03-05 09-05-07 (2).xlsx");
    EXPECT_EQ(opener.opened, (std::vector<QString>{first.path, second.path}));
    // Only the two workbooks: no temporary file stays.
    EXPECT_EQ(files().size(), 2);

    // packagePart returns an empty string when unzip fails, so an empty result means an unreadable
    // package, not an empty sheet.
    const QString sheet = packagePart(first.path, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip could not read the workbook";
    EXPECT_TRUE(sheet.contains(R"(<mergeCell ref="A1:E1"/>)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="B4"[^>]*><v>0.063</v></c>)")));
    // Only the start is matched: width 20 is written as a value beginning 20.7.
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<col min="1" max="1" width="20\.7)")));
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<row r="4"[^>]* ht="10")")));
    EXPECT_TRUE(hasExportPageSetup(sheet)) << sheet.toStdString();
    const QString strings = packagePart(first.path, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("Сушарка №1"));
    EXPECT_TRUE(strings.contains("Дата              Час"));

    // Formats are shared: A1, the rest of row 1, row 2, and the body, besides the default.
    const QString styles = packagePart(first.path, "xl/styles.xml");
    // Equal formats share one cellXfs entry; one entry per cell would give a larger count.
    EXPECT_TRUE(styles.contains(R"(<cellXfs count="5">)")) << styles.toStdString();
    EXPECT_TRUE(styles.contains(R"(<color rgb="FF0000FF"/>)"));   // &HFF0000 is blue
    // Border weights 1, 2 and 3 come out as three different border styles.
    EXPECT_TRUE(styles.contains(R"(<left style="hair">)"));
    EXPECT_TRUE(styles.contains(R"(<left style="thin">)"));
    EXPECT_TRUE(styles.contains(R"(<left style="medium">)"));
}

TEST_F(WorkbookFile, AFolderThatCannotBeWrittenGivesAnErrorAndNoFile)
{
    RecordingReporter& opener = reporter.cleared();
    // After loseCurrentFolder the save must fail as a whole: nothing is handed over for opening,
    // and no partial or temporary file stays.
    loseCurrentFolder();

    Workbook book;
    book.activeSheet().range("A1").setValue(1.0);
    const SavedWorkbook saved = saveNewWorkbook(book, "Графік", reporter);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(files().isEmpty());
}

// Workbooks go to the documents' folder, not to the folder a file dialog visited last.
TEST_F(WorkbookFile, WorkbooksGoToTheDocumentsFolder)
{
    // The process's current folder moves into a new subfolder. The save still lands in the
    // fixture's folder and leaves the subfolder empty, so the target path does not depend on the
    // current folder.
    ASSERT_TRUE(QDir().mkdir("visited"));
    QDir::setCurrent("visited");
    Workbook book;
    book.activeSheet().range("A1").setValue(1.0);
    const SavedWorkbook saved = saveNewWorkbook(book, "Журнал", reporter);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.path, QDir(dir.path()).absoluteFilePath("Журнал.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(saved.path));
    EXPECT_TRUE(QDir(dir.filePath("visited")).isEmpty());
}
