/*
 * Checks how a journal page becomes a spreadsheet. fillJournalSheet lays out a title row and a
 * heading row, then one row per active alarm, with each record's stamp only in its first row and
 * coloured by whether the record is valid. The layout tests read an in-memory Sheet for cell text,
 * fonts, borders, merges, column widths and row heights, and confirm the journal tables are left
 * unchanged. The file tests call exportJournalPage in a temporary folder with a fixed time. They
 * check the file name, that a repeat in the same second gets a new path, that the reporter opens
 * the file and posts one message, and that an unwritable folder gives a critical message.
 */
#include "journal/journal_export.h"

#include "platform/reporter.h"
#include "tests/journal/journal_fixture.h"
#include "tests/platform/sheet_cells.h"
#include "tests/platform/temp_folder.h"
#include "tests/platform/xlsx_package.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// Font colours as the sheet's cell formats report them; the tests compare them as plain integers,
// so these values must match what fillJournalSheet writes.
constexpr std::uint32_t kSheetBlue = 0xFF0000;
constexpr std::uint32_t kSheetGrey = 0x808080;
constexpr std::uint32_t kSheetRed = 0x0000FF;

// Fills a fresh in-memory Sheet from the fixture's journal and event names, so the layout tests
// never touch a file.
Sheet sheetOf(const JournalFixture& f)
{
    Sheet s;
    fillJournalSheet(s, f.journal, *f.blocks);
    return s;
}

} // namespace

TEST(JournalExport, OneRowForEachAlarmWithTheStampInTheRecordsFirstRow)
{
    JournalFixture f;
    f.journal.JURNAL_Page = 0;
    // The validity cases in journal_page_test fit the rule that record k is valid while
    // JURNAL_Count − 320 × page exceeds 10 × k: here 35 leaves k = 0..3, and k = 4 fails because
    // 40 is not below 35.
    f.journal.JURNAL_Count = 35;   // records 0..3 valid
    // Record k sets only bit k of alarm byte 1, which is alarm 8 + k, named "Подія 9 + k"; stamp
    // bytes run second, minute, hour, day, month, year, so day k + 1 prints as 0k+1/03/09.
    for (int k = 0; k <= 4; ++k)
        f.setRecord(k, {30, 5, 14, static_cast<uint8_t>(k + 1), 3, 9}, {0, static_cast<uint8_t>(1u << k), 0, 0});
    // 0x81 sets bits 0 and 7 of byte 0 and 0x80 sets bit 7 of byte 3, so the alarms are 0, 7 and
    // 31, named Подія 1, 8 and 32.
    f.setRecord(6, {0, 0, 8, 9, 3, 9}, {0x81, 0, 0, 0x80});   // three alarms
    const JournalTables before = f.journal;
    const Sheet s = sheetOf(f);

    // Two heading rows plus one row per alarm: 2 + 5 + 3 = 10.
    EXPECT_EQ(journalSheetLastRow(f.journal), 10);
    for (int k = 0; k <= 4; ++k) {
        // Records 0..4 take one row each, so record k's alarm lands on row 3 + k.
        const int r = 3 + k;
        EXPECT_EQ(text(s, r, 1), QStringLiteral("0%1/03/09    14:05:30").arg(k + 1)) << r;
        EXPECT_EQ(s.format(r, 1).fontColour, k < 4 ? kSheetBlue : kSheetGrey) << r;
        EXPECT_EQ(text(s, r, 2), QStringLiteral("Подія %1").arg(9 + k)) << r;
        EXPECT_TRUE(empty(s, r, 3)) << r;
    }
    // Record 5 has no alarm and no row; record 6's stamp stands in the first of its three rows.
    EXPECT_EQ(text(s, 8, 1), "09/03/09    08:00:00");
    // Record 6 lies past the four valid records, so its stamp is grey.
    EXPECT_EQ(s.format(8, 1).fontColour, kSheetGrey);
    EXPECT_TRUE(empty(s, 9, 1));
    EXPECT_TRUE(empty(s, 10, 1));
    EXPECT_EQ(text(s, 8, 2), "Подія 1");
    EXPECT_EQ(text(s, 9, 2), "Подія 8");
    EXPECT_EQ(text(s, 10, 2), "Подія 32");
    for (int r = 8; r <= 10; ++r) {
        EXPECT_TRUE(empty(s, r, 3)) << r;
        EXPECT_EQ(s.rowHeight(r), 10.0) << r;
    }
    // Rows without a stamp keep the blue of the stamp column.
    EXPECT_EQ(s.format(9, 1).fontColour, kSheetBlue);
    // Nothing is written below the last alarm row.
    EXPECT_TRUE(empty(s, 11, 2));
    // Filling the sheet leaves the journal bytes, page, count and find flag as they were.
    EXPECT_TRUE(samePage(f.journal, before));
}

TEST(JournalExport, LayoutOfTheSheet)
{
    JournalFixture f;
    f.setRecord(0, {}, {1, 0, 0, 0});
    const Sheet s = sheetOf(f);   // R = 3

    EXPECT_EQ(text(s, 1, 1), "Журнал подій");
    EXPECT_EQ(text(s, 2, 1), "Дата              Час");
    EXPECT_EQ(text(s, 2, 2), "Подія");
    EXPECT_EQ(text(s, 2, 3), "Коментар");
    // Only the title row is merged, across columns A to C.
    EXPECT_EQ(s.merges(), (std::vector<CellArea>{{1, 1, 1, 3}}));
    EXPECT_EQ(s.columnWidth(1), 20.0);
    EXPECT_EQ(s.columnWidth(2), 40.0);
    EXPECT_EQ(s.columnWidth(3), 35.0);
    // The heading row gets no height of its own, while data rows get 10.
    EXPECT_FALSE(s.rowHeight(2));

    const CellFormat a1 = s.format(1, 1);
    EXPECT_EQ(a1.fontSize, 10.0);
    EXPECT_EQ(a1.borderWeight, xl::Thin);
    EXPECT_EQ(a1.fontColour, kSheetBlue);
    EXPECT_EQ(a1.bold, true);
    EXPECT_EQ(s.format(1, 3).fontSize, 10.0);

    for (int c = 1; c <= 3; ++c) {
        const CellFormat h = s.format(2, c);
        EXPECT_EQ(h.borderWeight, 3) << c;
        EXPECT_EQ(h.fontColour, kSheetRed) << c;
        EXPECT_EQ(h.fontSize, 8.0) << c;
    }
    // Column B of a data row carries the body font and alignment but no font colour of its own.
    const CellFormat b3 = s.format(3, 2);
    EXPECT_EQ(b3.fontName, "Arial Cyr");
    EXPECT_EQ(b3.fontSize, 8.0);
    EXPECT_EQ(b3.borderWeight, xl::Hairline);
    EXPECT_EQ(b3.horizontal, xl::CentreLegacy);
    EXPECT_EQ(b3.vertical, xl::Justify);
    EXPECT_EQ(b3.readingOrder, xl::Context);
    EXPECT_FALSE(b3.fontColour);
    const CellFormat a3 = s.format(3, 1);
    EXPECT_EQ(a3.numberFormat, "@");
    EXPECT_EQ(a3.bold, true);
    EXPECT_FALSE(s.format(4, 1).fontName);   // nothing past row R
}

TEST(JournalExport, WithoutAlarmsTheRowFormatsFallOnRows2And3)
{
    JournalFixture f;
    f.setRecord(0, {30, 5, 14, 7, 3, 9});   // a stamp but no alarm
    const Sheet s = sheetOf(f);

    // With no alarm there is no data row, so the last row stays at the heading row 2.
    EXPECT_EQ(journalSheetLastRow(f.journal), 2);
    // The data-row formats still reach rows 2 and 3, so the heading row's column A takes the blue,
    // bold text format while keeping its heading text.
    EXPECT_EQ(s.rowHeight(2), 10.0);
    EXPECT_EQ(s.rowHeight(3), 10.0);
    const CellFormat a2 = s.format(2, 1);
    EXPECT_EQ(a2.fontColour, kSheetBlue);
    EXPECT_EQ(a2.bold, true);
    EXPECT_EQ(a2.numberFormat, "@");
    EXPECT_EQ(text(s, 2, 1), "Дата              Час");
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(empty(s, 3, c)) << c;
}

TEST(JournalExport, EveryAlarmOfEveryRecordGivesTheLargestSheet)
{
    JournalFixture f;
    f.journal.JURNAL_Page = 200;   // the current page: stamps grey unless valid
    f.journal.JURNAL_Count = 64000 + 105;   // records 0..10 valid
    for (int k = 0; k < 32; ++k)
        f.setRecord(k, {}, {0xFF, 0xFF, 0xFF, 0xFF});
    const Sheet s = sheetOf(f);

    // 32 records × 32 alarms give 1024 data rows after the two heading rows.
    EXPECT_EQ(journalSheetLastRow(f.journal), 2 + 1024);
    EXPECT_EQ(text(s, 1026, 2), "Подія 32");
    EXPECT_EQ(s.rowHeight(1026), 10.0);
    // Record k's first row is 3 + 32k; with 105 left over, records 0..10 are valid, so record 10
    // is blue and record 11 grey.
    EXPECT_EQ(s.format(3 + 32 * 10, 1).fontColour, kSheetBlue);
    EXPECT_EQ(s.format(3 + 32 * 11, 1).fontColour, kSheetGrey);
    // Record 31's stamp bytes are all zero and still print as a full stamp.
    EXPECT_EQ(text(s, 3 + 32 * 31, 1), "00/00/00    00:00:00");
}

using JournalExportFile = TempFolderTest;

TEST_F(JournalExportFile, AnXlsxFileAppearsAndIsOpened)
{
    RecordingReporter& opener = reporter.cleared();
    RecordingReporter& messages = reporter.cleared();
    JournalFixture f;
    f.setRecord(0, {30, 5, 14, 7, 3, 9}, {5, 0, 0, 0});

    // A fixed time makes the name predictable: 2024-03-05 09:05:07 gives "Журнал 2024-03-05
    // 09-05-07.xlsx", with the time fields joined by dashes.
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 5, 7));
    const SavedWorkbook saved = exportJournalPage(f.journal, *f.blocks, reporter, when);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(QFileInfo(saved.path).fileName(), "Журнал 2024-03-05 09-05-07.xlsx");
    // The folder holds nothing but the new workbook.
    EXPECT_EQ(files(), QStringList{QFileInfo(saved.path).fileName()});
    // The saved path is handed to the reporter to open, and the single message names the same
    // path.
    EXPECT_EQ(opener.opened, std::vector<QString>{saved.path});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Файл Excel: " + saved.path);

    // A second export in the same second never replaces the first.
    const SavedWorkbook again = exportJournalPage(f.journal, *f.blocks, reporter, when);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again.path, saved.path);
    EXPECT_EQ(files().size(), 2);

    // The workbook's inner parts are checked only where packages can be read back.
    if (!canReadPackages())
        return;
    const QString sheet = packagePart(saved.path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains(R"(<mergeCell ref="A1:C1"/>)"));
    EXPECT_TRUE(hasExportPageSetup(sheet)) << sheet.toStdString();
    const QString strings = packagePart(saved.path, "xl/sharedStrings.xml");
    // Alarm byte 5 sets bits 0 and 2, so record 0's alarms are Подія 1 and Подія 3.
    EXPECT_TRUE(strings.contains("07/03/09    14:05:30"));
    EXPECT_TRUE(strings.contains("Подія 3"));
}

TEST_F(JournalExportFile, AFolderThatCannotBeWrittenShowsTheFailure)
{
    RecordingReporter& opener = reporter.cleared();
    RecordingReporter& messages = reporter.cleared();
    JournalFixture f;
    // With the current folder gone, the workbook cannot be written.
    loseCurrentFolder();

    const SavedWorkbook saved = exportJournalPage(f.journal, *f.blocks, reporter, QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)));
    EXPECT_FALSE(saved.ok());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith("Помилка запису файла Excel!!! "));
    // A failed save posts exactly one critical message and opens nothing.
    EXPECT_EQ(messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(opener.opened.empty());
}
