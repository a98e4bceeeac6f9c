/*
 * Prints the fixture's trend page to a PrintRecorder and checks what it records. This covers the
 * landscape job and its header, the pen names and stamps, the grid, the zero line and scale texts,
 * and the pen segments drawn in the print pass. It also checks the end of the job when the printer
 * fails at a chosen call. PrintCase wires a TrendChart to two PaintRecorders standing for the
 * window and the report form, so tests can show that printing draws on neither.
 */
#include "trends/trend_print.h"

#include "platform/paint_recorder.h"
#include "platform/print_recorder.h"
#include "tests/trends/trend_fixture.h"

#include <QLine>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;
using Kind = PaintRecorder::Kind;
using Event = PrintRecorder::Event;

namespace {

// The chart is declared after both recorders, so that both exist when it takes references to them
// and to the fixture's tables.
struct PrintCase : TrendFixture {
    PaintRecorder window;
    PaintRecorder report;
    TrendChart chart{*trends, *blocks, window, report};
    PrintRecorder printer;

    bool print() { return printTrendPage(printer, chart, *trends, *blocks); }

    const std::vector<PaintRecorder::Op>& ops() const { return printer.drawing.ops(); }
    // The printed pen segments: 25 twips wide in x, unlike any grid line.
    std::vector<PaintRecorder::Op> segments() const
    {
        std::vector<PaintRecorder::Op> out;
        for (const auto& op : printer.drawing.ofKind(Kind::Line))
            if (op.x2 == op.x1 + 25)
                out.push_back(op);
        return out;
    }
    // True only for a line with exactly these end points and this colour.
    bool hasLine(QLine l, std::uint32_t colour) const
    {
        for (const auto& op : printer.drawing.ofKind(Kind::Line))
            if (QLine(op.x1, op.y1, op.x2, op.y2) == l && op.colour == colour)
                return true;
        return false;
    }
    // Makes the configured minimum of the input that pen 1 of the group shows negative.
    void negativeMinimum() { blocks->Block_Value(kCellBase + trends->GRAFIK_Param(4 * 2 + 1) + 34) = -5.0f; }
};

// Checks the position and colour of the op that findText returns for this text, and fails at once
// if there is none.
void expectText(const PrintRecorder& p, const QString& text, int x, int y, std::uint32_t colour)
{
    const auto* op = p.drawing.findText(text);
    ASSERT_NE(op, nullptr) << text.toStdString();
    EXPECT_EQ(op->x1, x) << text.toStdString();
    EXPECT_EQ(op->y1, y) << text.toStdString();
    EXPECT_EQ(op->colour, colour) << text.toStdString();
}

} // namespace

TEST(TrendPrint, OneLandscapeCopyWithTheHeaderAndThePageNumber)
{
    struct Case { int page, tek; const char* number; };
    // The printed page number is one more than the page, and the current page (200) is numbered
    // from tek: tek 4 prints "5" and page 7 prints "8".
    for (const Case k : {Case{200, 4, "5"}, Case{7, 30, "8"}}) {
        PrintCase c;
        c.trends->GRAFIK_Page = static_cast<int16_t>(k.page);
        c.trends->GRAFIK_Page_Tek = static_cast<uint8_t>(k.tek);
        EXPECT_TRUE(c.print());

        EXPECT_EQ(c.printer.orientation(), PageOrientation::Landscape);
        EXPECT_EQ(c.printer.copies(), 1);
        EXPECT_EQ(c.printer.count(Event::EndDoc), 1);
        EXPECT_EQ(c.printer.count(Event::KillDoc), 0);
        EXPECT_EQ(c.printer.events.back().event, Event::EndDoc);
        ASSERT_FALSE(c.ops().empty());
        EXPECT_EQ(c.ops().front().font.size, 10);

        expectText(c.printer, "Група - ", 9675, 100, 0x00FF00);
        expectText(c.printer, "3", 11000, 100, 0x0000FF);
        expectText(c.printer, "Графіки: ", 4750, 100, 0);
        expectText(c.printer, "Сторінка - ", 12125, 100, 0);
        expectText(c.printer, k.number, 13875, 100, 0);
        expectText(c.printer, "Сушарка 1", 6250, 100, 0x0000FF);
        // A single white box covers the page number's place, from (13875, 100) to (14750, 375).
        const auto boxes = c.printer.drawing.ofKind(Kind::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(QLine(boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2), QLine(13875, 100, 14750, 375));
        EXPECT_EQ(boxes[0].colour, 0xFFFFFFu);
    }
}

TEST(TrendPrint, NamesStampsDateAndGrid)
{
    PrintCase c;
    c.print();
    const std::uint32_t colours[] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF};
    // Pen p's name sits at x 660, y 2950 + 1250p, in the colour GRAFIK_Color(p + 1).
    for (int p = 0; p < 4; ++p)
        expectText(c.printer, QStringLiteral("Параметр %1").arg(c.trends->GRAFIK_Param(8 + p)), 660, 2950 + 1250 * p,
                   colours[p]);
    // Stamp k is printed in red at x 3750 + 1500k; the date is printed once, in black, below the
    // stamps.
    expectText(c.printer, "10:00:00", 3750, 10600, 0xFF0000);
    expectText(c.printer, "10:04:00", 3750 + 4 * 1500, 10600, 0xFF0000);
    expectText(c.printer, "05/03/24", 3750, 10900, 0);

    int light = 0, dark = 0;
    for (const auto& op : c.printer.drawing.ofKind(Kind::Line)) {
        light += op.colour == 0xE0E0E0;
        dark += op.colour == 0xC0C0C0;
        if (op.x2 == op.x1 + 25)
            continue; // a pen
        EXPECT_EQ(op.width, 4);
        if (op.colour != 0xE0E0E0 && op.colour != 0xC0C0C0) {
            EXPECT_EQ(op.colour, 0u);
        }
    }
    // Worked: (15750 - 4000) / 250 + 1 = 48 vertical and (10500 - 500) / 250 + 1 = 41 horizontal
    // light lines. For the dark lines, (15750 - 5250) / 1500 + 1 = 8 and (10500 - 500) / 1250 + 1
    // = 9.
    EXPECT_EQ(light, 48 + 41);   // x 4000..15750 and y 500..10500, 250 apart
    EXPECT_EQ(dark, 8 + 9);      // x 5250..15750 by 1500, y 500..10500 by 1250
    EXPECT_TRUE(c.hasLine({4000, 500, 4000, 10500}, 0xE0E0E0));
    EXPECT_TRUE(c.hasLine({3775, 10250, 15750, 10250}, 0xE0E0E0));
    EXPECT_TRUE(c.hasLine({15750, 500, 15750, 10500}, 0xC0C0C0));
    EXPECT_TRUE(c.hasLine({3775, 1750, 15750, 1750}, 0xC0C0C0));
    EXPECT_TRUE(c.hasLine({3750, 500, 3750, 10500}, 0));
}

// The zero line lies at the bottom, y 10500, when no input of the group has a negative configured
// minimum. Otherwise it lies at mid-height, 5500, between 500 and 10500. The "Т" label sits 75
// above it.
TEST(TrendPrint, ZeroLineFollowsTheConfiguredMinimaOfTheGroup)
{
    for (const bool negative : {false, true}) {
        PrintCase c;
        if (negative)
            c.negativeMinimum();
        c.print();
        const int zero = negative ? 5500 : 10500;
        expectText(c.printer, "Т", 16000, zero - 75, 0);
        EXPECT_TRUE(c.hasLine({3750, zero, 15750, zero}, 0)) << zero;
    }
}

// The three scale texts come from the chart's last GRAFIK_NEW, not from the print. So each case
// redraws the chart after setting the scale pen and range, and the texts must appear at y 500,
// 5500 and 10500 at x 2750.
TEST(TrendPrint, ScaleTextsAsTheScreenLastWroteThem)
{
    // Top, middle and bottom text of the scale the screen shows, spread over 500..10500.
    struct Case {
        const char* what;
        int scalePen;
        bool middleZero;
        float mn, mx;   // range of pen 0
        const char* texts[3];
        std::uint32_t colour;
    };
    const Case cases[] = {
        {"percent view in colour 5", 4, false, 0, 100, {" 100%", "  50%", "   0%"}, 0x123456},
        {"upper half over the whole height", 0, true, -50, 100, {" 100", " 50", " 0"}, 0x0000FF},
        {"a pen below zero keeps the lower half", 0, true, -80, -10, {"-80", "-45", "-10"}, 0x0000FF},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PrintCase c;
        if (k.middleZero)
            c.negativeMinimum();
        c.trends->GRAFIK_Skal_Pen = static_cast<int16_t>(k.scalePen);
        c.trends->GRAFIK_Min(0) = k.mn;
        c.trends->GRAFIK_Max(0) = k.mx;
        c.chart.GRAFIK_NEW();
        c.print();
        for (int i = 0; i < 3; ++i)
            expectText(c.printer, k.texts[i], 2750, 500 + 5000 * i, k.colour);
    }
}

// Pen segments are drawn after the page, 24 wide, and white pens are skipped. With one pen white,
// 3 × 301 segments remain, ordered point by point with the visible pens inside each point.
TEST(TrendPrint, PenLinesComeFromThePrintPassAfterThePage)
{
    PrintCase c;
    c.trends->GRAFIK_Color(0) = 3;
    c.trends->GRAFIK_Color(3) = 0xFFFFFF; // pen 2 hidden
    c.print();

    const auto segs = c.segments();
    ASSERT_EQ(segs.size(), 3u * 301u);   // points 0..300 of three pens
    for (const auto& s : segs) {
        EXPECT_NE(s.colour, 0xFFFFFFu);
        EXPECT_EQ(s.width, 24);
    }
    // Point 10 of pen 0, from the y of point 9.
    const float mn = c.trends->GRAFIK_Min(0), mx = c.trends->GRAFIK_Max(0);
    const int prev = trendPenY(c.trends->GRAFIK_Data(9, 0), mn, mx, 420);
    const int y = trendPenY(c.trends->GRAFIK_Data(10, 0), mn, mx, 420);
    // Worked: segment 30 is point 10 of pen 0 (3 × 10 + 0). It runs from x 25 × 161 to 25 × 162,
    // with the y values of points 9 and 10 scaled by 25.
    EXPECT_EQ(QLine(segs[30].x1, segs[30].y1, segs[30].x2, segs[30].y2),
              QLine(25 * 161, 25 * prev, 25 * 162, 25 * y));
    EXPECT_EQ(segs[30].colour, 0x0000FFu);

    // The pens follow the date; then width 2 and the end of document.
    const auto* date = c.printer.drawing.findText("05/03/24");
    // The first pen segment must come after the date text in the recorded order.
    EXPECT_LT(date - c.ops().data(), &*std::find_if(c.ops().begin(), c.ops().end(), [](const auto& op) {
        return op.kind == Kind::Line && op.x2 == op.x1 + 25;
    }) - c.ops().data());
    EXPECT_EQ(c.printer.lineWidth(), 2);
    EXPECT_EQ(c.trends->GRAFIK_Print_Pass, 0);

    // Neither the window nor the report form's graph was drawn on.
    EXPECT_TRUE(c.window.ops().empty());
    EXPECT_TRUE(c.report.ops().empty());
}

TEST(TrendPrint, PrinterFailureEndsTheJobAndClearsThePass)
{
    // Fifth call: the set-up; then the header, the grid, the scale, the pen pass.
    for (const int failAt : {5, 12, 100, 160, 400}) {
        PrintCase c;
        const TrendTables before = *c.trends;
        c.printer.failAt = failAt;
        EXPECT_FALSE(c.print()) << failAt;
        EXPECT_EQ(c.printer.count(Event::Failure), 1) << failAt;
        EXPECT_EQ(c.printer.count(Event::EndDoc), 1) << failAt;
        EXPECT_EQ(c.printer.events.back().event, Event::EndDoc) << failAt;
        EXPECT_EQ(c.trends->GRAFIK_Print_Pass, 0) << failAt;
        EXPECT_EQ(c.trends->GRAFIK_Time_Str, before.GRAFIK_Time_Str);
        for (int n = 0; n <= 480; ++n)
            for (int p = 0; p < 4; ++p)
                ASSERT_EQ(c.trends->GRAFIK_Data(n, p), before.GRAFIK_Data(n, p));
        for (int i = 0; i <= 4; ++i) {
            EXPECT_EQ(c.trends->GRAFIK_Min(i), before.GRAFIK_Min(i));
            EXPECT_EQ(c.trends->GRAFIK_Max(i), before.GRAFIK_Max(i));
        }

        // A later screen redraw draws its pens on the screen, not on the printer.
        const std::size_t printed = c.ops().size();
        c.window.reset();
        // Even given the printer, a redraw after the failed job draws its 4 × 301 one-unit pen
        // segments on the window and adds nothing to the printer.
        c.chart.DRAW_GRAFIK_1_4(&c.printer);
        EXPECT_FALSE(c.window.ofKind(Kind::Line).empty());
        std::size_t pens = 0;
        for (const auto& op : c.window.ofKind(Kind::Line))
            pens += op.x2 == op.x1 + 1;
        EXPECT_EQ(pens, 4u * 301u) << failAt;
        EXPECT_EQ(c.ops().size(), printed);
    }
}
