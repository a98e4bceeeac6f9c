/*
 * Draws the journal page on a print target in twips. It prints the heading and page number, then
 * each record with alarms at one 250-twip line per alarm, and breaks pages only between records.
 */
#include "journal/journal_print.h"

#include "journal/journal_page.h"

namespace tolmar {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;

constexpr int kHeadingY = 500;
constexpr int kFirstTop = 1000;
constexpr int kLaterTop = 500;
constexpr int kLineHeight = 250;
constexpr int kStampX = 500;
constexpr int kAlarmX = 4000;
constexpr int kLastFirstLine = 60;   // a record starting lower goes to the next page

void printRecords(PrintTarget& pr, const JournalTables& j, const BlockModel& blocks)
{
    int n = 0;
    int top = kFirstTop;
    for (int k = 0; k < kJournalRecords; ++k) {
        const std::vector<int> alarms = journalRecordAlarms(j, k);
        if (alarms.empty())
            continue;
        pr.setTextColour(journalRecordValid(j, k) ? kBlack : kGrey);
        // The check runs before a record is drawn, so no record splits. Lines on the following
        // page restart at y 500.
        if (n > kLastFirstLine) {
            pr.newPage();
            n = 0;
            top = kLaterTop;
        }
        // Line n sits at top + 250n, so the third line of the first page is at 1500.
        pr.text(kStampX, top + kLineHeight * n, journalPrintStamp(j, k));
        for (int a : alarms) {
            pr.text(kAlarmX, top + kLineHeight * n, journalAlarmText(blocks, a));
            ++n;
        }
        if (pr.failed())
            return;
    }
}

} // namespace

bool printJournalPage(PrintTarget& printer, const JournalTables& journal, const BlockModel& blocks)
{
    printer.setFontSize(10);
    printer.setOrientation(PageOrientation::Portrait);
    printer.setCopies(1);
    printer.setTextColour(kBlack);
    printer.text(3000, kHeadingY, QStringLiteral("Журнал подій"));
    printer.text(5000, kHeadingY, QStringLiteral("Сторінка - ") + QString::number(journal.JURNAL_Page + 1));
    if (!printer.failed())
        printRecords(printer, journal, blocks);
    return printer.endDoc();
}

} // namespace tolmar
