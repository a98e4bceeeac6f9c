/*
 * Checks printJournalPage against a PrintRecorder that logs page setup, events and drawing ops.
 * PrintCase adds helpers that pick text ops by column, find where a page break falls among the
 * ops, and give records a chosen number of alarms. The tests cover the heading, one line per alarm
 * with the stamp beside the first, grey ink for records that are not valid, and the page-break
 * rule that keeps a record whole. They also cover a printer that fails part way and must still end
 * the document once.
 */
#include "journal/journal_print.h"

#include "platform/print_recorder.h"
#include "tests/journal/journal_fixture.h"

#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;
using Kind = PaintRecorder::Kind;
using Event = PrintRecorder::Event;

namespace {

// Ink colours as the recorder reports them; valid records print black and the rest grey.
constexpr std::uint32_t kInkBlack = 0x000000;
constexpr std::uint32_t kInkGrey = 0x808080;

struct PrintCase : JournalFixture {
    PrintRecorder printer;

    // Draws the page into the recorder; the result is false when the printer fails.
    bool print() { return printJournalPage(printer, journal, *blocks); }
    std::vector<PaintRecorder::Op> texts() const { return printer.drawing.ofKind(Kind::Text); }
    // Text ops at column x, in order.
    std::vector<PaintRecorder::Op> column(int x) const
    {
        std::vector<PaintRecorder::Op> out;
        for (const auto& op : texts())
            if (op.x1 == x)
                out.push_back(op);
        return out;
    }
    // Text ops drawn after the n-th new page (0: before the first).
    int newPageAt(int n) const
    {
        int seen = 0;
        for (const auto& e : printer.events)
            if (e.event == Event::NewPage && seen++ == n)
                return static_cast<int>(e.opsBefore);
        return -1;
    }
    // Gives each record `alarms` active alarms (the low bits of the record's alarm bytes).
    void fill(int first, int last, int alarms)
    {
        for (int k = first; k <= last; ++k) {
            std::array<uint8_t, 4> bytes{};
            for (int a = 0; a < alarms; ++a)
                bytes[static_cast<std::size_t>(a / 8)] |= static_cast<uint8_t>(1u << (a % 8));
            setRecord(k, {0, 0, 12, 1, 1, 24}, bytes);
        }
    }
};

void expectText(const PaintRecorder::Op& op, const QString& text, int x, int y, std::uint32_t colour)
{
    EXPECT_EQ(op.text, text);
    EXPECT_EQ(op.x1, x) << text.toStdString();
    EXPECT_EQ(op.y1, y) << text.toStdString();
    EXPECT_EQ(op.colour, colour) << text.toStdString();
}

} // namespace

TEST(JournalPrint, HeadingThenEachRecordInItsValidityColour)
{
    PrintCase c;
    // Page 1 with count 330 leaves 10 past 320, so only record 0 is valid.
    c.journal.JURNAL_Page = 1;
    c.journal.JURNAL_Count = 330;
    c.setRecord(0, {30, 5, 14, 7, 3, 9}, {5, 0, 0, 0});
    c.setRecord(1, {1, 2, 3, 4, 5, 6}, {0, 1, 0, 0});
    c.setRecord(2, {1, 2, 3, 4, 5, 6});   // no alarm: not printed
    const JournalTables before = c.journal;
    EXPECT_TRUE(c.print());

    EXPECT_EQ(c.printer.orientation(), PageOrientation::Portrait);
    EXPECT_EQ(c.printer.copies(), 1);
    EXPECT_EQ(c.printer.count(Event::NewPage), 0);
    EXPECT_EQ(c.printer.count(Event::EndDoc), 1);
    EXPECT_EQ(c.printer.events.back().event, Event::EndDoc);

    const auto t = c.texts();
    // Two heading texts, then for each printed record its stamp and one text per alarm: 2 + 3 + 2
    // = 7.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].font.size, 10);
    expectText(t[0], "Журнал подій", 3000, 500, kInkBlack);
    expectText(t[1], "Сторінка - 2", 5000, 500, kInkBlack);
    // Lines start at y 1000 and step 250; a record's stamp shares the line of its first alarm,
    // stamps at x 500 and alarm names at x 4000.
    expectText(t[2], "07/03/09    14:05:30", 500, 1000, kInkBlack);
    expectText(t[3], "Подія 1", 4000, 1000, kInkBlack);
    expectText(t[4], "Подія 3", 4000, 1250, kInkBlack);
    // Record 1 is not valid, so its stamp and its alarm 8 are grey.
    expectText(t[5], "04/05/06    03:02:01", 500, 1500, kInkGrey);
    expectText(t[6], "Подія 9", 4000, 1500, kInkGrey);
    EXPECT_TRUE(samePage(c.journal, before));
}

TEST(JournalPrint, ARecordStartsANewPageOnlyBelowLine60AndIsNeverSplit)
{
    {
        // 3 alarms a record: record 20 starts at line 60 and stays; record 21 goes over.
        PrintCase c;
        c.fill(0, 31, 3);
        EXPECT_TRUE(c.print());
        EXPECT_EQ(c.printer.count(Event::NewPage), 1);
        const auto alarms = c.column(4000);
        ASSERT_EQ(alarms.size(), 96u);
        // Line n of page 1 sits at y 1000 + 250n, and page 2 restarts at y 500 with no heading;
        // record 21's first alarm is index 63.
        EXPECT_EQ(alarms[62].y1, 1000 + 250 * 62);
        EXPECT_EQ(alarms[63].y1, 500);
        EXPECT_EQ(alarms[95].y1, 500 + 250 * 32);
        const auto stamps = c.column(500);
        ASSERT_EQ(stamps.size(), 32u);
        EXPECT_EQ(stamps[20].y1, 1000 + 250 * 60);
        EXPECT_EQ(stamps[21].y1, 500);
        // The page breaks right before record 21's stamp.
        const auto& ops = c.printer.drawing.ops();
        const int at = c.newPageAt(0);
        ASSERT_GE(at, 0);
        // The first op after the break is record 21's stamp at the top of page 2.
        EXPECT_EQ(ops[static_cast<std::size_t>(at)].x1, 500);
        EXPECT_EQ(ops[static_cast<std::size_t>(at)].y1, 500);
    }
    {
        // 11 records of 5 alarms fill lines 0..54; a record of all 32 alarms prints whole
        // from line 55 on, and the next record starts page 2.
        PrintCase c;
        c.fill(0, 10, 5);
        c.fill(11, 11, 32);
        c.fill(12, 12, 1);
        EXPECT_TRUE(c.print());
        EXPECT_EQ(c.printer.count(Event::NewPage), 1);
        const auto alarms = c.column(4000);
        ASSERT_EQ(alarms.size(), 55u + 32u + 1u);
        EXPECT_EQ(alarms[55].y1, 1000 + 250 * 55);
        EXPECT_EQ(alarms[86].y1, 1000 + 250 * 86);
        EXPECT_EQ(alarms[86].text, "Подія 32");
        EXPECT_EQ(alarms[87].y1, 500);
    }
}

TEST(JournalPrint, EmptyPageAndCurrentPage)
{
    {
        PrintCase c;
        EXPECT_TRUE(c.print());
        // A page with no alarms prints only the title and the page label, with page 0 shown as 1.
        ASSERT_EQ(c.texts().size(), 2u);
        EXPECT_EQ(c.texts()[1].text, "Сторінка - 1");
        EXPECT_EQ(c.printer.count(Event::EndDoc), 1);
    }
    {
        // The current page: every record with alarms prints, grey unless valid.
        PrintCase c;
        c.journal.JURNAL_Page = 200;
        c.journal.JURNAL_Count = 64000 + 15;   // records 0 and 1 are valid
        c.fill(0, 31, 1);
        EXPECT_TRUE(c.print());
        EXPECT_EQ(c.texts()[1].text, "Сторінка - 201");
        // Count 64015 leaves 15 past 64000, so only records 0 and 1 are black.
        const auto stamps = c.column(500);
        ASSERT_EQ(stamps.size(), 32u);
        EXPECT_EQ(stamps[0].colour, kInkBlack);
        EXPECT_EQ(stamps[1].colour, kInkBlack);
        EXPECT_EQ(stamps[2].colour, kInkGrey);
        EXPECT_EQ(stamps[31].colour, kInkGrey);
    }
}

TEST(JournalPrint, AFailingPrinterEndsTheJobWithWhatWasDrawn)
{
    for (int failAt : {1, 9, 30}) {
        PrintCase c;
        c.fill(0, 31, 3);
        // The recorder fails at the failAt-th step; the job must still end with exactly one EndDoc
        // as its last event.
        c.printer.failAt = failAt;
        const JournalTables before = c.journal;
        EXPECT_FALSE(c.print()) << failAt;
        EXPECT_EQ(c.printer.count(Event::EndDoc), 1) << failAt;
        EXPECT_EQ(c.printer.events.back().event, Event::EndDoc) << failAt;
        // A full run would draw 2 heading texts, 32 stamps and 96 alarms.
        EXPECT_LT(c.texts().size(), 2u + 32u + 96u) << failAt;
        EXPECT_TRUE(samePage(c.journal, before));
    }
}
