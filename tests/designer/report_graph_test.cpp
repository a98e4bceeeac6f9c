/*
 * Tests drawReportGraphFrame by drawing into a PaintRecorder and then looking up recorded text and
 * line operations at fixed coordinates. Each test sets fields of the fixture's trends and blocks
 * tables and draws. It then checks captions, colours and the zero line, plus the GRAFIK_Zero_Y
 * value that the draw writes back into the trends table.
 */
#include "designer/report_graph.h"

#include "platform/paint_recorder.h"
#include "tests/trends/trend_fixture.h"

#include <gtest/gtest.h>

namespace tolmar {
namespace {

using test::kCellBase;

// Pairs the tables from TrendFixture with a recorder that captures every paint operation the draw
// issues.
struct GraphFrame : test::TrendFixture {
    PaintRecorder rec;

    // Returns the first recorded text op that starts exactly at (x, y). When none matches, it adds
    // a non-fatal failure and returns a default op, so the caller's field checks fail instead of
    // crashing.
    const PaintRecorder::Op& textAt(int x, int y)
    {
        for (const PaintRecorder::Op& op : rec.ops())
            if (op.kind == PaintRecorder::Kind::Text && op.x1 == x && op.y1 == y)
                return op;
        // Static so that the returned reference outlives the call.
        static const PaintRecorder::Op none;
        ADD_FAILURE() << "no text at " << x << "," << y;
        return none;
    }
};

TEST(ReportGraphFrame, ShowsTheTrendWindowsGroupAndPage)
{
    struct Case {
        int group, page, pageTek;
        const char* groupText;
        const char* pageText;
    } cases[] = {{0, 0, 9, "1", "1"}, {2, 5, 17, "3", "6"}, {7, 200, 41, "8", "42"}};
    for (const Case& c : cases) {
        // A fresh fixture per case, so the recorder holds only this case's ops.
        GraphFrame f;
        f.trends->GRAFIK_Group = static_cast<uint8_t>(c.group);
        f.trends->GRAFIK_Page = static_cast<int16_t>(c.page);
        f.trends->GRAFIK_Page_Tek = static_cast<uint8_t>(c.pageTek);
        drawReportGraphFrame(f.rec, *f.trends, *f.blocks);
        const auto& group = f.textAt(440, 4);
        EXPECT_EQ(group.text, c.groupText);
        EXPECT_EQ(group.colour, 0x0000FFu);
        EXPECT_EQ(f.textAt(555, 4).text, c.pageText);
        EXPECT_EQ(f.textAt(555, 4).colour, 0u);
    }
}

TEST(ReportGraphFrame, ZeroLineTitleNamesAndDigits)
{
    GraphFrame f;
    f.trends->GRAFIK_Group = 0;
    for (int p = 0; p < 4; ++p)
        f.trends->GRAFIK_Param(p) = static_cast<int16_t>(p);
    f.trends->GRAFIK_Param(3) = 40; // no such input
    // Cleared first, so that the check below proves the draw itself sets it to 420.
    f.trends->GRAFIK_Zero_Y = 0;
    f.rec.setTextColour(0x00FF00);
    drawReportGraphFrame(f.rec, *f.trends, *f.blocks);
    EXPECT_EQ(f.trends->GRAFIK_Zero_Y, 420);
    EXPECT_EQ(f.textAt(387, 4).colour, 0x00FF00u); // "Група - " keeps the surface's colour
    EXPECT_EQ(f.textAt(640, 417).text, "Т");
    EXPECT_EQ(f.textAt(250, 4).text, "Сушарка 1");
    EXPECT_EQ(f.textAt(250, 4).colour, 0x0000FFu);
    EXPECT_EQ(f.textAt(660, 118 + 50).text, "Параметр 1");
    EXPECT_EQ(f.textAt(660, 118 + 50).colour, 0x008000u);
    // Pen names sit 50 apart from y 118; pen 3 names input 40, so its slot at 118 + 150 holds an
    // empty text.
    EXPECT_EQ(f.textAt(660, 118 + 150).text, "");
    // Digits 8..0, one a text line plus 37 pixels apart.
    for (int k = 0; k <= 8; ++k) {
        // With y = 14 + k * (charHeight + 37), label k reads 8 - k: the top label at y 14 is 8 and
        // the ninth is 0.
        const auto& digit = f.textAt(120, 14 + k * (f.rec.charHeight + 37));
        EXPECT_EQ(digit.text, QStringLiteral(" %1 ").arg(8 - k));
        EXPECT_EQ(digit.colour, 0xFF0000u);
    }

    // A negative configured minimum on pen 2 lowers the time axis to the middle.
    f.rec.reset();
    // The fixture still holds 420 from the first draw, so the draw must recompute GRAFIK_Zero_Y to
    // 220.
    f.blocks->Block_Value(kCellBase + 2 + 34) = -5.0f;
    drawReportGraphFrame(f.rec, *f.trends, *f.blocks);
    EXPECT_EQ(f.trends->GRAFIK_Zero_Y, 220);
    EXPECT_EQ(f.textAt(640, 217).text, "Т");
    bool zeroLine = false;
    // Looks for a black horizontal line from x 150 to x 630 at the new zero height.
    for (const auto& op : f.rec.ofKind(PaintRecorder::Kind::Line))
        zeroLine = zeroLine || (op.x1 == 150 && op.y1 == 220 && op.x2 == 630 && op.y2 == 220 && op.colour == 0);
    EXPECT_TRUE(zeroLine);
}

} // namespace
} // namespace tolmar
