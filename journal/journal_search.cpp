/*
 * Converts between the date search's stored fields and its list indices, and guards the start of a
 * search.
 */
#include "journal/journal_search.h"

#include <algorithm>
#include <cstdlib>

namespace tolmar {

namespace {

int entry(int value, int count)
{
    // A negative offset folds to its absolute value, then is held to the list. A stored year of 60
    // gives 41, held to index 31.
    return std::clamp(std::abs(value), 0, count - 1);
}

bool inList(int index, int count)
{
    return index >= 0 && index < count;
}

} // namespace

JournalSearchEntries openJournalDateSearch(JournalTables& j)
{
    JournalSearchEntries e;
    if (j.JURNAL_Find_Remember == 1) {
        e.hour = entry(j.JURNAL_Find_Hour, kSearchHours);
        e.day = entry(j.JURNAL_Find_Day - 1, kSearchDays);
        e.month = entry(j.JURNAL_Find_Month - 1, kSearchMonths);
        e.year = entry(j.JURNAL_Find_Year - kSearchFirstYear, kSearchYears);
    }
    j.JURNAL_Find_Remember = 1;
    j.JURNAL_Find = 0;
    return e;
}

bool startJournalDateSearch(JournalTables& j, const JournalSearchEntries& e)
{
    if (j.JURNAL_Find != 0)
        return false;
    if (!inList(e.hour, kSearchHours) || !inList(e.day, kSearchDays) || !inList(e.month, kSearchMonths) ||
        !inList(e.year, kSearchYears))
        return false;
    j.JURNAL_Find_Hour = static_cast<int16_t>(e.hour);
    // Indices go back to values: day index 4 is day 5, year index 5 is 24.
    j.JURNAL_Find_Day = static_cast<int16_t>(e.day + 1);
    j.JURNAL_Find_Month = static_cast<int16_t>(e.month + 1);
    j.JURNAL_Find_Year = static_cast<int16_t>(e.year + kSearchFirstYear);
    j.JURNAL_Find = 1;
    j.JURNAL_Step = 0;
    j.JURNAL_Request = 1;
    return true;
}

int journalSearchBarTick(int ticks)
{
    return ticks > 10 ? -1 : ticks + 1;
}

} // namespace tolmar
