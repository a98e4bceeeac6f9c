/*
 * Checks how fillTrendSheet lays the trend page out on a worksheet and how exportTrendPage saves
 * it as an xlsx workbook. Each sheet test builds a TrendFixture, changes a few table fields, fills
 * a fresh Sheet through sheetOf and reads cells back by row and column. Point n lands in row n +
 * 4, pen p in column p + 2, and time stamp k heads row 4 + 60k. The file tests write into a
 * temporary folder and read the package back with unzip. They then compare the tables with a fresh
 * fixture to show the export changes neither of them.
 */
#include "trends/trend_export.h"

#include "platform/reporter.h"
#include "tests/fuzz/table_compare.h"
#include "tests/platform/sheet_cells.h"
#include "tests/platform/temp_folder.h"
#include "tests/platform/xlsx_package.h"
#include "tests/trends/trend_fixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>


using namespace tolmar;
using namespace tolmar::test;

namespace {

// Eight clock stamps, 09:05:07 and one minute apart.
const QString kClockTime = QStringLiteral("05/03/24 09:05:07  09:06:07  09:07:07  09:08:07  09:09:07  "
                                          "09:10:07  09:11:07  09:12:07  ");

// Fills a new Sheet from the fixture's current tables, so a test that edits the fixture must call
// this again to see the edit.
Sheet sheetOf(const TrendFixture& f)
{
    Sheet s;
    fillTrendSheet(s, *f.trends, *f.blocks);
    return s;
}

} // namespace

// Column A holds the stamps of the clock page: one in every 60 rows, each made of the date, seven
// spaces and one clock field of the time text.
TEST(TrendExport, ClockPageHasOnlyTheStampRowsInColumnA)
{
    TrendFixture f;
    f.trends->GRAFIK_Time_Str = kClockTime;
    const Sheet s = sheetOf(f);

    // Stamp k lands in row 4 + 60k, so stamp 1 (09:06:07) is row 64 and stamp 7 (09:12:07) is row
    // 424.
    EXPECT_EQ(text(s, 4, 1), "05/03/24       09:05:07");
    EXPECT_EQ(text(s, 64, 1), "05/03/24       09:06:07");
    EXPECT_EQ(text(s, 424, 1), "05/03/24       09:12:07");
    // Rows 4 through 484 are checked, and only rows where (r - 4) is a multiple of 60, such as 4,
    // 64 and 484, may hold text.
    for (int r = 4; r <= 484; ++r) {
        if ((r - 4) % 60 != 0) {
            EXPECT_TRUE(empty(s, r, 1)) << "A" << r;
        }
    }

    // A short time text gives shorter stamps, and none past its end.
    f.trends->GRAFIK_Time_Str = QStringLiteral("05/03/24 09:05:07  09:0");
    // The text ends partway through the second clock field, so stamp 1 gets the four characters
    // that remain.
    const Sheet shortText = sheetOf(f);
    EXPECT_EQ(text(shortText, 4, 1), "05/03/24       09:05:07");
    EXPECT_EQ(text(shortText, 64, 1), "05/03/24       09:0");
    // Stamp 2 starts past the end of the text and keeps only the date and the spaces.
    EXPECT_EQ(text(shortText, 124, 1), "05/03/24       ");
    f.trends->GRAFIK_Time_Str.clear();
    // With an empty time text even the date is empty, so only the seven spaces remain.
    EXPECT_EQ(text(sheetOf(f), 4, 1), "       ");
}

// Every point from 0 to 479 of every pen is written to three decimals, rounding halves up. Values
// that cannot be shown leave their cells empty.
TEST(TrendExport, ValuesAreRoundedHalfUpForAll480Points)
{
    TrendFixture f;
    f.trends->GRAFIK_Count = 10;   // the count does not limit what is written
    struct Case {
        float sample;
        double shown;
    };
    // Worked cases: 0.0625 becomes 0.063 and -0.0625 becomes -0.062, because a half always rounds
    // toward plus infinity; -0.0004 rounds to plain 0.
    const Case cases[] = {
        {0.0625f, 0.063}, {-0.0625f, -0.062}, {2.0004f, 2.0},  {-0.0004f, 0.0},
        {123.4567f, 123.457}, {3.0e38f, static_cast<double>(3.0e38f)},   // no overflow
    };
    // Pen 1 of points 0 to 5 goes to column 3, rows 4 to 9.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        f.trends->GRAFIK_Data(static_cast<int>(i), 1) = cases[i].sample;
    // Point 479 is the last exported point, at row 483, column 5; point 480 would be row 484.
    f.trends->GRAFIK_Data(479, 3) = 7.25f;
    f.trends->GRAFIK_Data(480, 3) = 99.0f;   // point 480 is not exported
    // An infinite and a NaN sample of pen 0 at points 20 and 21 must leave cells B24 and B25
    // empty.
    f.trends->GRAFIK_Data(20, 0) = std::numeric_limits<float>::infinity();
    f.trends->GRAFIK_Data(21, 0) = std::numeric_limits<float>::quiet_NaN();

    const Sheet s = sheetOf(f);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(number(s, 4 + static_cast<int>(i), 3), cases[i].shown) << cases[i].sample;
    EXPECT_EQ(number(s, 483, 5), 7.25);
    EXPECT_TRUE(empty(s, 484, 5));
    EXPECT_TRUE(empty(s, 24, 2));
    EXPECT_TRUE(empty(s, 25, 2));
    // A fixture sample, point 300 in row 304, must equal what trendSheetValue makes of the stored
    // float.
    EXPECT_DOUBLE_EQ(number(s, 4 + 300, 2), trendSheetValue(f.trends->GRAFIK_Data(300, 0)));
}

// On an elapsed-seconds page, the time text is "Second" padded to 9 characters, followed by one
// 10-character field per stamp. Each stamp row then has 59 number rows under it, counting on from
// that stamp's seconds by GRAFIK_Period.
TEST(TrendExport, ElapsedPageRunsSecondsOnFromEachStamp)
{
    TrendFixture f;
    f.trends->GRAFIK_Period = 0.5;
    // Stamp k starts at 120 + 100k; stamp 3 has a decimal comma, stamp 7 no number.
    QString time = QStringLiteral("Second   ");
    for (int k = 0; k < 8; ++k) {
        // Stamp 3 is written with a decimal comma and stamp 7 with no number, to show that the
        // first reads as 420.5 and the second as 0.
        QString stamp = k == 3 ? QStringLiteral("420,5") : k == 7 ? QStringLiteral("x") : QString::number(120 + 100 * k);
        time += stamp.leftJustified(10);
    }
    f.trends->GRAFIK_Time_Str = time;
    const Sheet s = sheetOf(f);

    // Worked for k = 0: the stamp row is 4, row 5 holds 120 + 0.5 and row 63 holds 120 + 59 × 0.5
    // = 149.5.
    for (int k = 0; k < 8; ++k) {
        const int r = 4 + 60 * k;
        const double start = k == 3 ? 420.5 : k == 7 ? 0.0 : 120 + 100 * k;
        // The stamp row shows "Second" padded to 15 characters, followed by the first 8 characters
        // of that stamp's field.
        EXPECT_EQ(text(s, r, 1), QStringLiteral("Second         ") + time.mid(9 + 10 * k, 8)) << k;
        EXPECT_DOUBLE_EQ(number(s, r + 1, 1), start + 0.5) << k;
        EXPECT_DOUBLE_EQ(number(s, r + 2, 1), start + 1.0) << k;
        EXPECT_DOUBLE_EQ(number(s, r + 59, 1), start + 29.5) << k;
        // Number rows use the one-decimal format, while stamp rows keep the text format "@".
        EXPECT_EQ(s.format(r + 1, 1).numberFormat, QString("#0.0")) << k;
        EXPECT_EQ(s.format(r, 1).numberFormat, QString("@")) << k;
    }
    EXPECT_EQ(number(s, 5, 1), 120.5);
    EXPECT_EQ(number(s, 6, 1), 121.0);
    EXPECT_EQ(number(s, 63, 1), 149.5);
}

// Row 1 holds the title, row 2 the fixed headings, and row 3 the name of each of the four pens of
// the group, in that pen's colour. Pen p shows input GRAFIK_Param(4 × group + p), named by
// Block_Text(text base + 1 + input) and coloured by GRAFIK_Color(p + 1).
TEST(TrendExport, TitleAndPenNamesInThePensColours)
{
    TrendFixture f;
    f.trends->GRAFIK_Color(4) = 0xFFFFFF;                  // a hidden pen's name is written white
    f.trends->GRAFIK_Param(2 * 4 + 2) = 40;                // no such input: empty name
    // Clears the name of the input that pen 1 shows, so column 3 must come out empty.
    f.blocks->Block_Text(kTextBase + 1 + f.trends->GRAFIK_Param(2 * 4 + 1)).clear();
    Sheet s = sheetOf(f);

    // The title is the text 33 places past the block's text base.
    EXPECT_EQ(text(s, 1, 1), "Сушарка 1");
    const QString heads[] = {"Дата              Час", "Параметр 1", "Параметр 2", "Параметр 3", "Параметр 4"};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(text(s, 2, c), heads[c - 1]);
    EXPECT_EQ(text(s, 3, 2), QStringLiteral("Параметр %1").arg(f.trends->GRAFIK_Param(8)));
    EXPECT_EQ(text(s, 3, 3), "");
    EXPECT_EQ(text(s, 3, 4), "");
    EXPECT_EQ(text(s, 3, 5), QStringLiteral("Параметр %1").arg(f.trends->GRAFIK_Param(11)));
    // Pen 3 is white because of the GRAFIK_Color(4) change above; the other pens keep the
    // fixture's colours.
    const std::uint32_t colours[] = {0x0000FF, 0x008000, 0xFF0000, 0xFFFFFF};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(s.format(3, 2 + p).fontColour, colours[p]) << p;
        EXPECT_EQ(s.format(3, 2 + p).wrap, true) << p;
        EXPECT_EQ(s.format(3, 2 + p).horizontal, xl::Centre) << p;
        EXPECT_EQ(s.format(3, 2 + p).vertical, xl::Centre) << p;
    }

    // No title: an empty A1; a trend block whose texts lie outside the store: empty names.
    f.blocks->Block_Text(kTextBase + 33).clear();
    EXPECT_EQ(text(sheetOf(f), 1, 1), "");
    // With the text base at 32000, the title's and the names' indices lie outside the text store,
    // and they must read as empty rather than fail.
    f.blocks->Block_Text_Base(BLOCK_GRA) = 32000;
    s = sheetOf(f);
    EXPECT_EQ(text(s, 1, 1), "");
    EXPECT_EQ(text(s, 3, 2), "");
}

// Fixed formats of the sheet: the title row, the two heading rows, column A as text stamps, and
// columns B to E as small centred numbers. Also checked are the one merge, the column widths, and
// row heights set only on the data rows 4 to 484.
TEST(TrendExport, LayoutOfTheSheet)
{
    TrendFixture f;
    const Sheet s = sheetOf(f);

    // A1 is the merged title cell over A1:E1; E1 shares its thin border but is not bold.
    const CellFormat a1 = s.format(1, 1);
    EXPECT_EQ(a1.fontColour, 0xFF0000u);
    EXPECT_EQ(a1.bold, true);
    EXPECT_EQ(a1.fontSize, 10.0);
    EXPECT_EQ(a1.borderWeight, xl::Thin);
    EXPECT_EQ(s.format(1, 5).borderWeight, xl::Thin);
    EXPECT_EQ(s.format(1, 5).bold, false);
    // Both heading rows carry border weight 3 across all five columns.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(s.format(2, c).fontColour, 0x0000FFu) << c;
        EXPECT_EQ(s.format(2, c).borderWeight, 3) << c;
        EXPECT_EQ(s.format(3, c).bold, true) << c;
        EXPECT_EQ(s.format(3, c).borderWeight, 3) << c;
    }
    // Data rows of column A are bold red text cells, so the stamps stay text.
    const CellFormat a100 = s.format(100, 1);
    EXPECT_EQ(a100.fontColour, 0xFF0000u);
    EXPECT_EQ(a100.bold, true);
    EXPECT_EQ(a100.numberFormat, QString("@"));
    EXPECT_FALSE(s.format(481, 1).numberFormat);   // the text format stops at row 480

    // Number cells use a 7-point Arial Cyr font with hairline borders and no font colour of their
    // own.
    const CellFormat b100 = s.format(100, 2);
    EXPECT_EQ(b100.fontName, QString("Arial Cyr"));
    EXPECT_EQ(b100.fontSize, 7.0);
    EXPECT_EQ(b100.bold, false);
    EXPECT_EQ(b100.borderWeight, xl::Hairline);
    EXPECT_EQ(b100.horizontal, xl::CentreLegacy);
    EXPECT_EQ(b100.vertical, xl::Justify);
    EXPECT_EQ(b100.readingOrder, xl::Context);
    EXPECT_FALSE(b100.fontColour);
    // Column C is centred in both directions from the title row down to the last data row.
    for (int r : {1, 100, 484}) {
        EXPECT_EQ(s.format(r, 3).horizontal, xl::Centre) << r;
        EXPECT_EQ(s.format(r, 3).vertical, xl::Centre) << r;
    }
    EXPECT_EQ(s.format(600, 3).vertical, xl::Centre);   // the whole column
    EXPECT_FALSE(s.format(485, 2).fontSize);             // nothing past the area

    // Only the title is merged.
    EXPECT_EQ(s.merges(), (std::vector<CellArea>{{1, 1, 1, 5}}));
    EXPECT_EQ(s.columnWidth(1), 20.0);
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(s.columnWidth(c), 16.0) << c;
    // Only the data rows 4 to 484 get the height of 10; the heading rows and rows past the data
    // keep the default.
    EXPECT_EQ(s.rowHeight(4), 10.0);
    EXPECT_EQ(s.rowHeight(484), 10.0);
    EXPECT_FALSE(s.rowHeight(3));
    EXPECT_FALSE(s.rowHeight(485));
}

using TrendExportFile = TempFolderTest;

// Saves the page through exportTrendPage and reads the xlsx package back. The file name is built
// from the given date and time. The saved path is opened and reported in exactly one message. The
// worksheet, shared strings and styles carry the laid-out content.
TEST_F(TrendExportFile, WrittenWorkbookReadsBackAndItsPathIsShown)
{
    // Reading the package needs the unzip tool, so the test skips itself when the tool is absent.
    if (!canReadPackages())
        GTEST_SKIP() << "unzip is not installed";
    // Both names refer to the same recording reporter, cleared before the export.
    RecordingReporter& opener = reporter.cleared();
    RecordingReporter& messages = reporter.cleared();
    TrendFixture f;
    f.trends->GRAFIK_Time_Str = kClockTime;
    f.trends->GRAFIK_Data(0, 0) = 0.0625f;

    const QDateTime when(QDate(2024, 3, 5), QTime(9, 5, 7));
    // The time is passed in, so the file name is fixed: 2024-03-05 09:05:07 gives "Графік
    // 2024-03-05 09-05-07.xlsx".
    const SavedWorkbook saved = exportTrendPage(*f.trends, *f.blocks, reporter, when);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(QFileInfo(saved.path).fileName(), "Графік 2024-03-05 09-05-07.xlsx");
    EXPECT_EQ(opener.opened, std::vector<QString>{saved.path});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Файл Excel: " + saved.path);
    // The saved workbook is the only file the export leaves in the folder.
    EXPECT_EQ(files(), QStringList{QFileInfo(saved.path).fileName()});

    const QString sheet = packagePart(saved.path, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip could not read the workbook";
    EXPECT_TRUE(sheet.contains(R"(<mergeCell ref="A1:E1"/>)"));
    // A4 is stored as a shared string and B4 as the number 0.063, which is point 0 of pen 0
    // (0.0625) rounded half up.
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="A4"[^>]* t="s"[^>]*><v>\d+</v></c>)")));
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="B4"[^>]*><v>0.063</v></c>)")));
    EXPECT_TRUE(hasExportPageSetup(sheet)) << sheet.toStdString();
    const QString strings = packagePart(saved.path, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("05/03/24       09:05:07"));
    EXPECT_TRUE(strings.contains("Сушарка 1"));

    const QString styles = packagePart(saved.path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains(R"(<name val="Arial Cyr"/>)"));
    EXPECT_TRUE(styles.contains(R"(<color rgb="FFFF0000"/>)"));   // pen 1, &H0000FF, is red
    EXPECT_TRUE(styles.contains(R"(<color rgb="FF0000FF"/>)"));   // &HFF0000 is blue
    EXPECT_TRUE(styles.contains(R"(vertical="justify")"));
    for (const char* border : {R"(<left style="hair">)", R"(<left style="thin">)", R"(<left style="medium">)"})
        EXPECT_TRUE(styles.contains(border)) << border;

    // The export reads the page and changes none of it.
    TrendFixture expected;
    // A second fixture with the same two edits is the reference for showing that the export
    // changed nothing.
    expected.trends->GRAFIK_Time_Str = kClockTime;
    expected.trends->GRAFIK_Data(0, 0) = 0.0625f;
    EXPECT_TRUE(fuzz::sameTrendPage(*f.trends, *expected.trends));
    EXPECT_TRUE(fuzz::sameBlocks(*f.blocks, *expected.blocks));
}

// When the workbook cannot be written, the export reports failure. It shows one critical message
// that names the target file, opens nothing, leaves no file behind and leaves the tables
// unchanged.
TEST_F(TrendExportFile, AFolderThatCannotBeWrittenShowsTheFailureAndLeavesNoFile)
{
    RecordingReporter& opener = reporter.cleared();
    RecordingReporter& messages = reporter.cleared();
    TrendFixture f;
    // Runs before the export so that its write fails.
    loseCurrentFolder();

    const QDateTime when(QDate(2024, 3, 5), QTime(9, 5, 7));
    const SavedWorkbook saved = exportTrendPage(*f.trends, *f.blocks, reporter, when);
    EXPECT_FALSE(saved.ok());
    ASSERT_EQ(messages.messages.size(), 1u);
    // The message begins with the fixed error text and ends with the full target path, so it names
    // the file that was not written.
    EXPECT_TRUE(messages.messages[0].text.startsWith("Помилка запису файла Excel!!! "));
    EXPECT_TRUE(messages.messages[0].text.endsWith("Графік 2024-03-05 09-05-07.xlsx"));
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(files().isEmpty());
    // Comparing against a freshly built fixture shows that the failed export left both tables as
    // they were.
    const TrendFixture untouched;
    EXPECT_TRUE(fuzz::sameTrendPage(*f.trends, *untouched.trends));
    EXPECT_TRUE(fuzz::sameBlocks(*f.blocks, *untouched.blocks));
}
