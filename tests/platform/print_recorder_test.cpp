/*
 * Checks PrintRecorder, a PrintTarget that records text, lines and boxes as PaintRecorder ops
 * carrying the font, colour and width in effect. Page, end and kill calls become events. Setting
 * failAt makes the call with that number in a job fail; nothing more is drawn after it, but endDoc
 * is still logged.
 */
#include "platform/print_recorder.h"

#include <gtest/gtest.h>

using namespace tolmar;
using Ev = PrintRecorder::Event;

namespace {

// A small page: set-up, a header text, a grid line and a box, in twips.
void drawPage(PrintTarget& p)
{
    // The trailing numbers count the calls of one job; failAt refers to these numbers.
    p.setFontSize(10);                              // 1
    p.setOrientation(PageOrientation::Landscape);   // 2
    p.setCopies(1);                                 // 3
    p.setLineWidth(6);                              // 4
    p.setTextColour(0x00FF00);                      // 5
    p.text(9675, 100, "Група - ");                  // 6
    p.line(3750, 500, 3750, 10500, 0);              // 7
    p.box(13875, 100, 14750, 375, 0xFFFFFF, true);  // 8
    p.endDoc();
}

} // namespace

TEST(PrintRecorder, LogsEveryCallInTwipsWithTheStateItWasMadeIn)
{
    PrintRecorder rec;
    drawPage(rec);

    const auto& ops = rec.drawing.ops();
    // Only text, line and box make ops; the set-up calls show up as state carried on the ops after
    // them.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, PaintRecorder::Kind::Text);
    EXPECT_EQ(ops[0].text, "Група - ");
    EXPECT_EQ(std::pair(ops[0].x1, ops[0].y1), std::pair(9675, 100));
    EXPECT_EQ(ops[0].colour, 0x00FF00u);
    EXPECT_EQ(ops[0].font.size, 10);
    EXPECT_EQ(ops[1].kind, PaintRecorder::Kind::Line);
    EXPECT_EQ(ops[1].width, 6);
    EXPECT_EQ(ops[2].kind, PaintRecorder::Kind::FilledBox);
    EXPECT_EQ(std::tuple(ops[2].x1, ops[2].y1, ops[2].x2, ops[2].y2), std::tuple(13875, 100, 14750, 375));

    EXPECT_EQ(rec.orientation(), PageOrientation::Landscape);
    EXPECT_EQ(rec.copies(), 1);
    EXPECT_EQ(rec.count(Ev::EndDoc), 1);
    EXPECT_EQ(rec.count(Ev::Failure), 0);
    EXPECT_FALSE(rec.failed());
}

TEST(PrintRecorder, AFailingCallEndsTheJobsDrawingButTheEndOfDocumentStillComes)
{
    PrintRecorder rec;
    // Call 5 is setTextColour, so the text, line and box that follow are never drawn.
    rec.failAt = 5;   // the text colour
    drawPage(rec);

    EXPECT_TRUE(rec.failed());
    EXPECT_FALSE(rec.errorText().isEmpty());
    EXPECT_TRUE(rec.drawing.ops().empty());   // nothing after the failure is drawn
    EXPECT_EQ(rec.count(Ev::Failure), 1);
    EXPECT_EQ(rec.count(Ev::EndDoc), 1);
    // The end of the document is logged after the failure and is the last event.
    EXPECT_EQ(rec.events.back().event, Ev::EndDoc);

    // The next job starts afresh and counts its calls from 1 again.
    rec.failAt = 0;
    // With failAt back at 0 this call does not fail, and the failure of the ended job does not
    // carry over.
    rec.text(1, 2, "next");
    EXPECT_FALSE(rec.failed());
    ASSERT_EQ(rec.drawing.ops().size(), 1u);
    EXPECT_EQ(rec.drawing.ops()[0].text, "next");
}

TEST(PrintRecorder, PagesSplitTheDrawingAndAKilledJobIsLogged)
{
    PrintRecorder rec;
    rec.text(0, 0, "page 1");
    rec.newPage();
    rec.text(0, 0, "page 2");
    rec.killDoc();
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0].event, Ev::NewPage);
    // opsBefore holds the number of ops drawn before the event, here the one text of page 1; this
    // is how pages split the single list of ops.
    EXPECT_EQ(rec.events[0].opsBefore, 1u);
    EXPECT_EQ(rec.events[1].event, Ev::KillDoc);
    // killDoc ends the job without logging an EndDoc.
    EXPECT_EQ(rec.count(Ev::EndDoc), 0);
}
