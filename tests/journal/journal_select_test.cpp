/*
 * Checks the handlers that act on JournalTables for selection and page changes. journalArrowTick
 * moves Sel_Row on arrow keys, calls back for row moves and page changes, and returns the next
 * timer interval. journalPress handles a mouse press on a row. The request functions set
 * JURNAL_Page, clear the find flag, raise JURNAL_Request and reset the selection.
 * requestJournalPageByNumber parses a typed number and returns new box text only when it had to
 * change what was typed.
 */
#include "journal/journal_select.h"

#include <gtest/gtest.h>

using namespace tolmar;

TEST(JournalArrowTick, StepsWithinTheRowsAndSlowsForPageKeys)
{
    // Rows run 1..32 with 0 as the heading: up stops at 1, down stops at 32, and down from the
    // heading goes to row 1. Up and down together each move once, ending back on 5. Left or right
    // asks for a page and returns 1000, and a tick with no key returns 100.
    struct Case {
        const char* name;
        int selRow;
        int interval;
        JournalArrows keys;
        int wantRow, wantInterval, wantMoves, wantPrevious, wantNext;
    } cases[] = {
        {"up on row 1", 1, 100, {true, false, false, false}, 1, 100, 0, 0, 0},
        {"down on row 32", 32, 100, {false, true, false, false}, 32, 100, 0, 0, 0},
        {"down from the heading", 0, 100, {false, true, false, false}, 1, 100, 1, 0, 0},
        {"up and down together", 5, 100, {true, true, false, false}, 5, 100, 2, 0, 0},
        {"after a page key", 5, 1000, {}, 5, 100, 0, 0, 0},
        {"left", 5, 100, {false, false, true, false}, 5, 1000, 0, 1, 0},
        {"right", 5, 1000, {false, false, false, true}, 5, 1000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        JournalTables j;
        j.Sel_Row = static_cast<int16_t>(c.selRow);
        int moves = 0, previous = 0, next = 0;
        const int interval = journalArrowTick(j, c.interval, c.keys,
                                              {[&] { ++moves; }, [&] { ++previous; }, [&] { ++next; }});
        EXPECT_EQ(j.Sel_Row, c.wantRow) << c.name;
        EXPECT_EQ(interval, c.wantInterval) << c.name;
        EXPECT_EQ(moves, c.wantMoves) << c.name;
        EXPECT_EQ(previous, c.wantPrevious) << c.name;
        EXPECT_EQ(next, c.wantNext) << c.name;
    }
}

TEST(JournalPress, OnlyARowSelectsAndOnlyTheLeftButtonMoves)
{
    JournalTables j;
    j.Sel_Row = 5;
    // Rows outside 0..32 are rejected and leave the selection alone.
    EXPECT_FALSE(journalPress(j, true, -1));
    EXPECT_FALSE(journalPress(j, true, 33));
    EXPECT_EQ(j.Sel_Row, 5);
    // A press with the other button on a row is accepted but does not move the selection.
    EXPECT_TRUE(journalPress(j, false, 9));
    EXPECT_EQ(j.Sel_Row, 5);
    // Row 0, the heading, can be selected.
    EXPECT_TRUE(journalPress(j, true, 0));
    EXPECT_EQ(j.Sel_Row, 0);
}

TEST(JournalRequests, PageStaysInRangeAndEveryRequestIsRaised)
{
    // Previous stops at 0 and next at 31; from page 200, previous gives 199 and next keeps 200,
    // and current jumps to 200.
    struct Case {
        void (*request)(JournalTables&);
        int page, wantPage;
    } cases[] = {
        {requestPreviousJournalPage, 0, 0},   {requestPreviousJournalPage, 5, 4},
        {requestPreviousJournalPage, 200, 199}, {requestNextJournalPage, 31, 31},
        {requestNextJournalPage, 5, 6},       {requestNextJournalPage, 200, 200},
        {requestCurrentJournalPage, 7, 200},
    };
    for (const Case& c : cases) {
        JournalTables j;
        j.JURNAL_Page = static_cast<int16_t>(c.page);
        j.JURNAL_Find = 1;
        j.Sel_Row = 9;
        c.request(j);
        EXPECT_EQ(j.JURNAL_Page, c.wantPage) << c.page;
        // Every request clears the find flag, raises JURNAL_Request and puts the selection on row
        // 1.
        EXPECT_EQ(j.JURNAL_Find, 0);
        EXPECT_EQ(j.JURNAL_Request, 1);
        EXPECT_EQ(j.Sel_Row, 1);
    }
}

TEST(JournalGoTo, TypedNumberIsRoundedAndHeldToThePages)
{
    // The typed number is rounded half to even and then one is taken off: 2.5 gives page 1, 3.5
    // page 3 and 32.5 page 31. Text that is out of range or unreadable is held to 0..31, and the
    // box shows the held number; a page in range keeps what was typed, leading spaces included.
    struct Case {
        const char* text;
        int page;
        const char* shown;   // nullptr: the box keeps what was typed
    } cases[] = {
        {"40", 31, "32"}, {"32", 31, nullptr}, {"1", 0, nullptr},  {"0", 0, "1"},
        {"-5", 0, "1"},   {"abc", 0, "1"},     {"", 0, "1"},       {"2.5", 1, nullptr},
        {"3.5", 3, nullptr}, {" 7", 6, nullptr}, {"0.4", 0, "1"},  {"32.5", 31, nullptr},
        {"1e300", 31, "32"}, {"-1e300", 0, "1"},
    };
    for (const Case& c : cases) {
        JournalTables j;
        j.JURNAL_Page = 12;
        j.JURNAL_Find = 1;
        j.Sel_Row = 9;
        const std::optional<QString> shown = requestJournalPageByNumber(j, QString::fromUtf8(c.text));
        EXPECT_EQ(j.JURNAL_Page, c.page) << c.text;
        EXPECT_EQ(shown.has_value(), c.shown != nullptr) << c.text;
        if (shown && c.shown) {
            EXPECT_EQ(*shown, QString::fromUtf8(c.shown)) << c.text;
        }
        EXPECT_EQ(j.JURNAL_Find, 0);
        EXPECT_EQ(j.JURNAL_Request, 1);
        EXPECT_EQ(j.Sel_Row, 1);
    }
}
