/*
 * Turns the journal window's selection and page keys into changes of JournalTables. It moves
 * Sel_Row, remembers the tinted row and raises page requests. Each page request sets the page,
 * resets the selection to row 1, clears JURNAL_Find and raises JURNAL_Request.
 */
#include "journal/journal_select.h"

#include "journal/journal_page.h"
#include "model/number_text.h"
#include "model/numeric.h"

namespace tolmar {

namespace {

void requestSteps(JournalTables& j)
{
    j.Sel_Row = 1;
    // With JURNAL_Find 0, decodeJournalPage highlights row 1 unless the page is kCurrentPage.
    j.JURNAL_Find = 0;
    j.JURNAL_Request = 1;
}

} // namespace

JournalSelection selectJournalRow(JournalTables& j, const BlockModel& blocks)
{
    JournalSelection s;
    // JURNAL_Base(1) holds the row tinted on the previous call. It is returned as untint beside
    // Sel_Row as tint and then replaced, so each call pairs the old tint with the new one.
    s.untint = j.JURNAL_Base(1);
    s.tint = j.Sel_Row;
    s.alarms = journalAlarmList(j, blocks, j.Sel_Row);
    j.JURNAL_Base(1) = j.Sel_Row;
    return s;
}

bool journalPress(JournalTables& j, bool leftButton, int row)
{
    if (row < 0 || row > kJournalRecords)
        return false;
    // Any button on a grid row is accepted, but only the left one moves the selection.
    if (leftButton)
        j.Sel_Row = static_cast<int16_t>(row);
    return true;
}

int journalArrowTick(JournalTables& j, int interval, const JournalArrows& keys, const JournalTickHooks& hooks)
{
    // A page key lengthens the interval for one tick only. The next tick returns to the key
    // interval unless a page key is still down.
    if (interval == kJournalPageKeyInterval)
        interval = kJournalKeyInterval;
    if (j.Sel_Row > 1 && keys.up) {
        --j.Sel_Row;
        hooks.upDown();
    }
    // Up and down together leave the row where it was, except at row 1, where only down applies.
    if (j.Sel_Row < kJournalRecords && keys.down) {
        ++j.Sel_Row;
        hooks.upDown();
    }
    if (keys.left) {
        interval = kJournalPageKeyInterval;
        hooks.previous();
    }
    if (keys.right) {
        interval = kJournalPageKeyInterval;
        hooks.next();
    }
    return interval;
}

void requestCurrentJournalPage(JournalTables& j)
{
    j.JURNAL_Page = kCurrentPage;
    requestSteps(j);
}

void requestPreviousJournalPage(JournalTables& j)
{
    if (j.JURNAL_Page > 0)
        --j.JURNAL_Page;
    requestSteps(j);
}

void requestNextJournalPage(JournalTables& j)
{
    if (j.JURNAL_Page < 31)
        ++j.JURNAL_Page;
    requestSteps(j);
}

std::optional<QString> requestJournalPageByNumber(JournalTables& j, const QString& text)
{
    // A number beyond double range reads as none.
    const double n = roundHalfEven(readTypedDouble(text).value_or(0.0));
    std::optional<QString> shown;
    int page = 1;
    // "2.5" rounds to 2 and is used as typed. "0", "-3" or unreadable text give page 1 with "1" to
    // show, and a number above kJournalPages gives the last page.
    if (n > kJournalPages) {
        page = kJournalPages;
        shown = QString::number(kJournalPages);
    } else if (n >= 1) {
        page = static_cast<int>(n);
    } else {
        shown = QStringLiteral("1");
    }
    j.JURNAL_Page = static_cast<int16_t>(page - 1);
    requestSteps(j);
    return shown;
}

} // namespace tolmar
