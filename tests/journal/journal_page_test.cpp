/*
 * Checks the page-level helpers that turn the journal image into what the screens show. These
 * cover byte and stamp formatting and the rule for which records are valid. decodeJournalPage
 * takes the page and count from bytes 324..326 into JournalTables and builds a JournalView of
 * numbered rows and a highlighted row. Alarm bits are read in byte-then-bit order and named from
 * the journal block's texts.
 */
#include "journal/journal_page.h"

#include "tests/journal/journal_fixture.h"

#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

TEST(JournalPage, FormatsBytesAndStamps)
{
    // Values below 10 get a leading zero; larger ones print all their digits, so 255 stays three
    // characters wide.
    const std::pair<uint8_t, const char*> bytes[] = {{0, "00"}, {9, "09"}, {10, "10"}, {255, "255"}};
    for (const auto& [v, text] : bytes)
        EXPECT_EQ(Format_Byte(v), QString::fromLatin1(text)) << int(v);

    JournalFixture f;
    f.setRecord(31, {30, 5, 14, 7, 3, 9});
    // The stamp bytes are second, minute, hour, day, month, year; the print stamp joins date and
    // time with four spaces.
    EXPECT_EQ(journalDateText(f.journal, 31), "07/03/09");
    EXPECT_EQ(journalTimeText(f.journal, 31), "14:05:30");
    EXPECT_EQ(journalPrintStamp(f.journal, 31), "07/03/09    14:05:30");
}

TEST(JournalPage, ValidityCountsRecordBytesInThirtyTwoBits)
{
    struct Case {
        int16_t page;
        int32_t count;
        int lastValid; // records 0..lastValid are valid, -1 none
    };
    // Each case fits record k being valid while JURNAL_Count − 320 × page is above 10 × k: page
    // 204 leaves 65535 − 65280 = 255, so records 0..25; page 255 would need 81600, more than the
    // count, so none.
    const Case cases[] = {
        {0, 35, 3},
        {1, 330, 0},
        {0, 0, -1},
        {150, 48010, 0},
        {204, 65535, 25},  // 320 × 204 is past 16 bits
        {255, 65535, -1},
    };
    JournalTables j;
    for (const Case& c : cases) {
        j.JURNAL_Page = c.page;
        j.JURNAL_Count = c.count;
        for (int k = 0; k < kJournalRecords; ++k)
            EXPECT_EQ(journalRecordValid(j, k), k <= c.lastValid) << "page " << c.page << " record " << k;
    }
}

TEST(JournalPage, DecodingTakesPageAndCountFromTheImage)
{
    struct Case {
        uint8_t b324, b325, b326;
        int16_t page;
        int32_t count;
        int lastValid;
    };
    // The cases fit count = byte 325 × 256 + byte 326, for example 3 × 256 + 200 = 968, and page =
    // byte 324, except that 199 gives page 0.
    const Case cases[] = {
        {3, 3, 200, 3, 968, 0},
        {199, 0, 35, 0, 35, 3},
        {150, 187, 138, 150, 48010, 0},
        {255, 255, 255, 255, 65535, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.b324));
        JournalFixture f;
        f.journal.JURNAL_Page = 7;
        f.journal.JURNAL_Find = 1;
        f.journal.JURNAL_Byte(324) = c.b324;
        f.journal.JURNAL_Byte(325) = c.b325;
        f.journal.JURNAL_Byte(326) = c.b326;
        f.setRecord(0, {1, 2, 3, 4, 5, 6});
        f.setRecord(31, {59, 59, 23, 31, 12, 99});

        const JournalView v = decodeJournalPage(f.journal, *f.blocks);
        EXPECT_EQ(f.journal.JURNAL_Page, c.page);
        EXPECT_EQ(f.journal.JURNAL_Count, c.count);
        // Decoding clears the find flag.
        EXPECT_EQ(f.journal.JURNAL_Find, 0);
        EXPECT_EQ(v.label, QString::number(c.page + 1));
        for (int k = 0; k < kJournalRecords; ++k) {
            // Rows are numbered across pages, so on page 3 row 0 is number 97.
            EXPECT_EQ(v.rows[k].number, 32 * c.page + k + 1);
            EXPECT_EQ(v.rows[k].valid, k <= c.lastValid) << k;
        }
        EXPECT_EQ(v.rows[0].date, "04/05/06");
        EXPECT_EQ(v.rows[0].time, "03:02:01");
        EXPECT_EQ(v.rows[31].date, "31/12/99");
        EXPECT_EQ(v.rows[31].time, "23:59:59");
        // A record left at zero still shows a zero date.
        EXPECT_EQ(v.rows[5].date, "00/00/00");
    }
}

TEST(JournalPage, HighlightFollowsTheCurrentRecordOnlyAfterARequest)
{
    struct Case {
        int16_t pageBefore;
        int16_t find;
        uint8_t b323;
        int highlight;
        int listedRecord;
    };
    // Byte 323 minus 32 picks the highlighted row, so 37 gives 5, but only when the page before
    // decoding was 200 or a date search set JURNAL_Find; otherwise row 1 is highlighted.
    const Case cases[] = {
        {200, 0, 37, 5, 4},
        {200, 0, 32, 0, 1},   // the heading row lists record 1
        {3, 1, 37, 5, 4},     // a date search
        {3, 0, 37, 1, 0},
        {0, 0, 255, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageBefore << " " << c.find << " " << int(c.b323));
        JournalFixture f;
        for (int k = 0; k < kJournalRecords; ++k)
            f.setRecord(k, {}, {static_cast<uint8_t>(1u << (k % 8)), 0, 0, 0});
        f.journal.JURNAL_Page = c.pageBefore;
        f.journal.JURNAL_Find = c.find;
        f.journal.JURNAL_Byte(323) = c.b323;
        const JournalView v = decodeJournalPage(f.journal, *f.blocks);
        EXPECT_EQ(v.highlight, c.highlight);
        // Record k has only alarm k % 8, so the listed name shows whose alarms the view holds.
        EXPECT_EQ(v.alarms, QStringList{journalAlarmText(*f.blocks, c.listedRecord % 8)});
    }
}

TEST(JournalPage, AlarmsListInByteThenBitOrderWithTheEventNames)
{
    JournalFixture f;
    f.setRecord(4, {}, {1, 0, 0, 128});
    f.setRecord(9, {}, {0x81, 0x02, 0x40, 0x01});
    EXPECT_EQ(journalRecordAlarms(f.journal, 4), (std::vector<int>{0, 31}));
    // Record 9: byte 0 gives bits 0 and 7, byte 1 bit 1 is alarm 9, byte 2 bit 6 is alarm 22, and
    // byte 3 bit 0 is alarm 24.
    EXPECT_EQ(journalRecordAlarms(f.journal, 9), (std::vector<int>{0, 7, 9, 22, 24}));
    EXPECT_TRUE(journalRecordAlarms(f.journal, 5).empty());

    // Alarm a is the journal block's event name a + 1.
    EXPECT_EQ(journalAlarmText(*f.blocks, 0), f.blocks->Block_Text(501));
    // journalAlarmList takes a 1-based row, so row 5 lists record 4; row 6 is record 5 with no
    // alarms, and row 33 lies past the last record.
    EXPECT_EQ(journalAlarmList(f.journal, *f.blocks, 5), (QStringList{"Подія 1", "Подія 32"}));
    EXPECT_TRUE(journalAlarmList(f.journal, *f.blocks, 6).isEmpty());
    EXPECT_TRUE(journalAlarmList(f.journal, *f.blocks, 33).isEmpty());

    // Entries outside the text store read as empty texts.
    f.blocks->Block_Text_Base(BLOCK_JUR) = 19990;
    // With base 19990, alarm 9 reads text 20000 and alarm 10 would read 20001, which the store
    // lacks; with base −5, alarm 0 would read −4, while alarm 4 reads entry 0.
    EXPECT_EQ(journalAlarmText(*f.blocks, 9), f.blocks->Block_Text(20000));
    EXPECT_EQ(journalAlarmText(*f.blocks, 10), QString());
    f.blocks->Block_Text_Base(BLOCK_JUR) = -5;
    EXPECT_EQ(journalAlarmText(*f.blocks, 0), QString());
    EXPECT_EQ(journalAlarmText(*f.blocks, 4), f.blocks->Block_Text(0));
}
