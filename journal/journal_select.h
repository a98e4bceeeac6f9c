#pragma once
#include "model/block_model.h"
#include "model/journal_tables.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace tolmar {

// What one selection changes on the grid: the stamp of `untint` goes white, that of
// `tint` light red, and column 3 lists `alarms`.
struct JournalSelection {
    int untint = 0;
    int tint = 0;
    QStringList alarms;
};

// Moves the highlight to Sel_Row: JURNAL_Base(1) := Sel_Row.
JournalSelection selectJournalRow(JournalTables& j, const BlockModel& blocks);

// A press on grid row `row` (-1 outside the rows): a left press selects that row; any
// press on a row re-runs the selection. False when the press changes nothing.
bool journalPress(JournalTables& j, bool leftButton, int row);

// Arrow keys as the timer reads them: true when down or pressed since the last reading.
struct JournalArrows {
    bool up = false, down = false, left = false, right = false;
};

struct JournalTickHooks {
    std::function<void()> upDown;     // Sel_Row moved: run the selection
    std::function<void()> previous;   // previous-page request
    std::function<void()> next;       // next-page request
};

constexpr int kJournalKeyInterval = 100;
constexpr int kJournalPageKeyInterval = 1000;

// One tick of the arrow-key timer whose interval is `interval`; returns the new interval.
int journalArrowTick(JournalTables& j, int interval, const JournalArrows& keys, const JournalTickHooks& hooks);

// Page requests: the page changes (within 0..31, or to the current page 200), then
// Sel_Row := 1, JURNAL_Find := 0 and JURNAL_Request := 1, also when the page stays.
void requestCurrentJournalPage(JournalTables& j);
void requestPreviousJournalPage(JournalTables& j);
void requestNextJournalPage(JournalTables& j);

constexpr int kJournalPages = 32;

// Go-to: the page whose number `text` begins with (halves to even), held to 1..32, then
// the request steps. Returns the text the number box must show when the number was
// out of range ("32" or "1"), else nothing.
std::optional<QString> requestJournalPageByNumber(JournalTables& j, const QString& text);

} // namespace tolmar
