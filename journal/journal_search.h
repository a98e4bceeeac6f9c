#pragma once
#include "model/journal_tables.h"

namespace tolmar {

// Entries chosen in the date search's lists, counted from 0: hour "0".."23", day
// "1".."31", month "1".."12", year "19".."50".
struct JournalSearchEntries {
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;
};

constexpr int kSearchHours = 24;
constexpr int kSearchDays = 31;
constexpr int kSearchMonths = 12;
constexpr int kSearchYears = 32;
constexpr int kSearchFirstYear = 19;

// Opening the date search: the entries of the date searched last once the dialog has
// been open before, else the first entries; then JURNAL_Find_Remember := 1 and
// JURNAL_Find := 0. Entries are held within their lists.
JournalSearchEntries openJournalDateSearch(JournalTables& j);

// Ok of the date search: stores the date and raises the search (JURNAL_Find 1,
// JURNAL_Step 0, JURNAL_Request 1). False, and nothing changes, while a search is
// pending or when an entry lies outside its list.
bool startJournalDateSearch(JournalTables& j, const JournalSearchEntries& e);

constexpr int kSearchBarMaximum = 12;

// One tick of the search's progress bar after `ticks` ticks: the bar's new value, or -1
// when the bar goes away and the ticks stop.
int journalSearchBarTick(int ticks);

} // namespace tolmar
