/*
 * Turns the journal page into a spreadsheet. formatSheet styles a block whose height comes from
 * journalSheetLastRow, and fillJournalSheet writes one row per active alarm. exportJournalPage
 * hands that filler to the workbook export together with the name prefix and the time.
 */
#include "journal/journal_export.h"

#include "journal/journal_page.h"

namespace tolmar {

namespace {

constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr int kFirstRow = 3;

QString area(const char* from, const char* to, int row)
{
    // area("A3", "C", 7) reads "A3:C7".
    return QStringLiteral("%1:%2%3").arg(QLatin1String(from), QLatin1String(to)).arg(row);
}

// Formats in call order, a later one winning; with no alarm rows A3:C2 spans rows 2 and 3.
void formatSheet(Sheet& s, int last)
{
    s.range(area("A1", "C", last)).setHorizontalAlignment(xl::CentreLegacy);
    s.range("A1").setColumnWidth(20);
    s.range("B1").setColumnWidth(40);
    s.range("C1").setColumnWidth(35);
    s.range(area("A1", "C", last))
        .setFontName(QStringLiteral("Arial Cyr"))
        .setFontStyle(QStringLiteral("обычный"))
        .setFontSize(8)
        .setBorderWeight(xl::Hairline)
        .setVerticalAlignment(xl::Justify)
        .setReadingOrder(xl::Context);
    s.range(area("A3", "C", last)).setRowHeight(10);
    s.range("A1:C1").merge();
    // Set after the whole-range style, so the title's size 10 and thin border replace size 8 and
    // the hairline.
    s.range("A1:C1").setBorderWeight(xl::Thin).setFontSize(10);
    s.range("A1").setFontColour(kBlue).setBold(true);
    s.range("A1").setValue(QStringLiteral("Журнал подій"));

    s.range("A2:C2").setBorderWeight(3).setFontColour(kRed);
    s.range("A2:C2").setValues(
        {{QStringLiteral("Дата              Час"), QStringLiteral("Подія"), QStringLiteral("Коментар")}});

    // The number format "@" makes column A text, so each stamp stays as written.
    s.range(area("A3", "A", last)).setFontColour(kBlue).setBold(true).setNumberFormat(QStringLiteral("@"));
}

} // namespace

int journalSheetLastRow(const JournalTables& journal)
{
    // Rows 1 and 2 are the title and header, and each active alarm adds one. A record with alarms
    // 0 and 3 plus another with alarm 7 give 5.
    int rows = 2;
    for (int k = 0; k < kJournalRecords; ++k)
        rows += static_cast<int>(journalRecordAlarms(journal, k).size());
    return rows;
}

void fillJournalSheet(Sheet& sheet, const JournalTables& journal, const BlockModel& blocks)
{
    formatSheet(sheet, journalSheetLastRow(journal));
    int row = kFirstRow;
    for (int k = 0; k < kJournalRecords; ++k) {
        const std::vector<int> alarms = journalRecordAlarms(journal, k);
        if (alarms.empty())
            continue;
        // The stamp goes only on the record's first row. The row then advances once per alarm, so
        // a first record with three alarms fills rows 3, 4 and 5 of column B.
        sheet.cells(row, 1).setFontColour(journalRecordValid(journal, k) ? kBlue : kGrey);
        sheet.cells(row, 1).setValue(journalPrintStamp(journal, k));
        for (int a : alarms)
            sheet.cells(row++, 2).setValue(journalAlarmText(blocks, a));
    }
}

SavedWorkbook exportJournalPage(const JournalTables& journal, const BlockModel& blocks, Reporter& reporter,
                                const QDateTime& when)
{
    return exportNewWorkbook(QStringLiteral("Журнал"), when,
                             [&](Sheet& sheet) { fillJournalSheet(sheet, journal, blocks); }, reporter);
}

} // namespace tolmar
