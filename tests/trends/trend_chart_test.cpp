/*
 * Tests TrendChart by drawing into two PaintRecorders, the window and the report, and checking the
 * recorded texts, boxes and lines. It also checks the table fields the chart writes back: the zero
 * line, scale texts, ranges and last y values. Point n of a pen starts at x 151 + n, y runs from
 * 20 at the top to 420 at the bottom, and the zero line sits at 420, or at 220 when the shown
 * group has a negative configured minimum. GRAFIK_Color(0) holds the line width and GRAFIK_Color(k
 * + 1) the colour of pen index k.
 */
#include "trends/trend_chart.h"

#include "platform/paint_recorder.h"
#include "tests/trends/trend_fixture.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;
using Kind = PaintRecorder::Kind;

namespace {

// The chart keeps references to both recorders. Members are built in declaration order, so window
// and report exist before chart is constructed.
struct ChartCase : TrendFixture {
    PaintRecorder window;
    PaintRecorder report;
    TrendChart chart{*trends, *blocks, window, report};

    // The pens' segments: one pixel wide in x, so neither grid nor axis.
    std::vector<PaintRecorder::Op> segments(const PaintRecorder& r) const
    {
        std::vector<PaintRecorder::Op> out;
        for (const auto& op : r.ofKind(Kind::Line))
            if (op.x2 == op.x1 + 1)
                out.push_back(op);
        return out;
    }
    std::vector<PaintRecorder::Op> segmentsAt(int n) const
    {
        std::vector<PaintRecorder::Op> out;
        for (const auto& op : segments(window))
            if (op.x1 == 151 + n)
                out.push_back(op);
        return out;
    }
    // An input's configured minimum is 34 cells past kCellBase + input, and its maximum, used
    // below, is 67 cells past it.
    int configuredMinCell(int input) const { return kCellBase + input + 34; }
};

} // namespace

TEST(TrendChart, PenScalingByTheSignsOfTheRange)
{
    struct Case { float v, mn, mx; int z, y; };
    const Case cases[] = {
        {50, 0, 100, 420, 220},    {150, 0, 100, 420, 20},    {-10, 0, 100, 420, 420},
        {50, 0, 100, 220, 120},    {-25, -50, 100, 220, 320}, {100, -50, 100, 220, 20},
        {-10, -100, -10, 220, 220}, {-100, -100, -10, 220, 420}, {0, -100, -10, 220, 220},
        {50, 50, 50, 420, 420},    {-5, -5, -5, 220, 220},   {7, 0, 0, 220, 220},
        {1e6f, 0, 1e-30f, 420, 20}, {0, 0, 1e-45f, 420, 420}, {-2e6f, -1, 1, 220, 420},
        {25, 0, 200, 420, 370},    {2.5f, 0, 400, 420, 418}, // 417.5 rounds to even
    };
    // With the zero line at 420 a range spans 400 pixels; at 220 each side spans 200, scaled by
    // the max above zero and by |min| below. So 25 in 0..200 gives 420 − 25 · 400/200 = 370, and
    // −25 in −50..100 gives 220 + 25 · 200/50 = 320. Results clamp to 20..420, an all-negative
    // range puts its max on the zero line, a zero max lands on the zero line, and 417.5 rounds to
    // even, 418.
    for (const Case& k : cases)
        EXPECT_EQ(trendPenY(k.v, k.mn, k.mx, k.z), k.y) << k.v << " in " << k.mn << ".." << k.mx << " z " << k.z;
}

TEST(TrendChart, HeaderZeroMarkAndNamesOnTheWindow)
{
    ChartCase c;
    c.trends->GRAFIK_Page = 200;
    c.trends->GRAFIK_Page_Tek = 4;
    c.window.setTextColour(0x00FF00);
    // Page 200 is the current page, and its box shows GRAFIK_Page_Tek + 1. The header text keeps
    // the surface's colour, while the group and page texts set their own.
    c.chart.GRAFIK_NEW();

    const auto* group = c.window.findText(QStringLiteral("Група - "));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->colour, 0x00FF00u); // the colour the surface held
    EXPECT_EQ(c.window.findText(QStringLiteral("3"))->x1, 440);
    EXPECT_EQ(c.window.findText(QStringLiteral("3"))->colour, 0x0000FFu);
    const auto* page = c.window.findText(QStringLiteral("5"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QPoint(page->x1, page->y1), QPoint(555, 4));
    EXPECT_EQ(page->colour, 0u);
    const auto boxes = c.window.ofKind(Kind::FilledBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(QRect(QPoint(boxes[0].x1, boxes[0].y1), QPoint(boxes[0].x2, boxes[0].y2)),
              QRect(QPoint(555, 4), QPoint(590, 15)));
    const auto* mark = c.window.findText(QStringLiteral("Т"));
    ASSERT_NE(mark, nullptr);
    // The zero mark sits 3 pixels above the zero line, here the bottom at 420.
    EXPECT_EQ(QPoint(mark->x1, mark->y1), QPoint(640, 417));
    const auto* title = c.window.findText(QStringLiteral("Сушарка 1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPoint(title->x1, title->y1), QPoint(250, 4));
    const auto* name = c.window.findText(QStringLiteral("Параметр 21")); // pen 2 of group 2
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QPoint(name->x1, name->y1), QPoint(660, 218));
    EXPECT_EQ(name->colour, 0xFF0000u);

    // An archive page shows its own number.
    c.window.reset();
    // The shown number is one above the stored page, so 7 gives 8.
    c.trends->GRAFIK_Page = 7;
    c.chart.GRAFIK_NEW();
    EXPECT_NE(c.window.findText(QStringLiteral("8")), nullptr);
}

TEST(TrendChart, ZeroLineMovesUpForANegativeConfiguredMinimumOfTheGroupOnly)
{
    struct Case { const char* what; int input; float min; int param0; int z; };
    const Case cases[] = {
        {"pen 3's input", 26, -1.0f, -1, 220},
        {"another group's input", 3, -1.0f, -1, 420},
        // Input 40 is no input: its "minimum" would be input 7's maximum cell.
        {"input outside the block", 40, 0, 40, 420},
    };
    // Only the shown group's pens count. A negative minimum on pen 3's input raises the zero line,
    // the same minimum on another group's input does not, and a pen set to input 40 is not read
    // even though cell kCellBase + 7 + 67, which equals kCellBase + 40 + 34, holds −5.
    for (const Case& k : cases) {
        ChartCase c;
        c.blocks->Block_Value(c.configuredMinCell(k.input)) = k.min;
        if (k.param0 >= 0) {
            c.trends->GRAFIK_Param(8) = static_cast<int16_t>(k.param0);
            c.blocks->Block_Value(kCellBase + 7 + 67) = -5.0f;
        }
        c.trends->GRAFIK_Zero_Y = 0;
        c.chart.GRAFIK_NEW();
        EXPECT_EQ(c.trends->GRAFIK_Zero_Y, k.z) << k.what;
        const auto* mark = c.window.findText(QStringLiteral("Т"));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->y1, k.z - 3) << k.what;
    }
}

TEST(TrendChart, PageFromTheControllerTakesTheConfiguredRanges)
{
    ChartCase c;
    // GRAFIK_Online takes each pen's range from its input's configured cells. A pen with parameter
    // 99 gets 0..0, and the fifth range is left as the fixture set it.
    c.trends->GRAFIK_Online = 1;
    c.blocks->Block_Value(kCellBase + 16 + 34) = -20.0f;
    c.blocks->Block_Value(kCellBase + 16 + 67) = 80.0f;
    c.trends->GRAFIK_Param(11) = 99; // pen 3 shows no input
    c.chart.GRAFIK_NEW();
    EXPECT_EQ(c.trends->GRAFIK_Min(1), -20.0f);
    EXPECT_EQ(c.trends->GRAFIK_Max(1), 80.0f);
    EXPECT_EQ(c.trends->GRAFIK_Min(3), 0.0f);
    EXPECT_EQ(c.trends->GRAFIK_Max(3), 0.0f);
    EXPECT_EQ(c.trends->GRAFIK_Min(4), 0.0f); // the fifth range is the file's
    EXPECT_EQ(c.trends->GRAFIK_Max(4), 1.0f);
    // The pen with no input gets an empty name, still placed in its slot at y 268.
    const auto* name = c.window.findText(QString());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QPoint(name->x1, name->y1), QPoint(660, 268));
}

TEST(TrendChart, GridOnTheWindowAndNothingThereInAPrintPass)
{
    ChartCase c;
    c.chart.GRAFIK_NEW();
    const auto lines = c.window.ofKind(Kind::Line);
    EXPECT_EQ(lines.size(), 48u + 41u + 8u + 9u + 2u);
    // The black zero line is the last of the 108 lines, drawn across 150..630 at y 420.
    EXPECT_EQ(lines.back().colour, 0u);
    EXPECT_EQ(QRect(QPoint(lines.back().x1, lines.back().y1), QPoint(lines.back().x2, lines.back().y2)),
              QRect(QPoint(150, 420), QPoint(630, 420)));

    // A print pass still fixes the zero line and the scale texts, on either surface, but
    // draws on neither and leaves their drawing state alone.
    for (const bool onReport : {false, true}) {
        ChartCase d;
        d.trends->GRAFIK_To_Rep = onReport ? 1 : 0;
        d.blocks->Block_Value(d.configuredMinCell(11)) = -1.0f;
        for (PaintRecorder* s : {&d.window, &d.report}) {
            s->setTextColour(0xFF0000);
            s->setLineWidth(3);
        }
        d.trends->GRAFIK_Print_Pass = 1;
        d.chart.GRAFIK_NEW();
        EXPECT_EQ(d.trends->GRAFIK_Zero_Y, 220);
        EXPECT_EQ(d.trends->GRAFIK_Skal_Text(0), QStringLiteral(" 100"));
        for (const PaintRecorder* s : {&d.window, &d.report}) {
            EXPECT_TRUE(s->ops().empty()) << onReport;
            EXPECT_EQ(s->textColour(), 0xFF0000u);
            EXPECT_EQ(s->lineWidth(), 3);
        }
    }
}

TEST(TrendChart, PenWalkStopsAtWildSamplesAndSkipsPointsAtTheMillion)
{
    {
        // A sample beyond ±1e6 ends the whole walk, so −2.2e6 on pen 2 of point 10 leaves 10 full
        // points of 4 pens plus pens 0 and 1. A sample of exactly 1e6 skips its point for every
        // pen, and the next point joins from the million clamped to y 20.
        ChartCase c;
        c.trends->GRAFIK_Data(0, 0) = 2e6f;
        c.chart.DRAW_GRAFIK_1_4();
        EXPECT_TRUE(c.segments(c.window).empty());
    }
    {
        ChartCase c;
        c.trends->GRAFIK_Data(10, 2) = -2.2e6f; // stops after pens 0 and 1 of point 10
        c.chart.DRAW_GRAFIK_1_4();
        EXPECT_EQ(c.segmentsAt(10).size(), 2u);
        EXPECT_TRUE(c.segmentsAt(11).empty());
        EXPECT_EQ(c.segments(c.window).size(), 10u * 4u + 2u);
    }
    {
        ChartCase c;
        c.trends->GRAFIK_Data(3, 1) = 1e6f;
        c.chart.DRAW_GRAFIK_1_4();
        EXPECT_TRUE(c.segmentsAt(3).empty());
        EXPECT_EQ(c.segmentsAt(4).size(), 4u);
        EXPECT_EQ(c.segmentsAt(4)[1].y1, 20); // pen 1 went on from the clamped million
    }
}

TEST(TrendChart, PenSegmentsJoinPointsInThePenColourAndWidth)
{
    ChartCase c;
    c.trends->GRAFIK_Count = 3;
    const float pen0[] = {0, 50, 100, 25};
    for (int n = 0; n < 4; ++n)
        c.trends->GRAFIK_Data(n, 0) = pen0[n];
    // Each segment runs from the pen's previous y at x to the point's y at x + 1, and point 0
    // starts level. For 0..100, 50 gives 420 − 200 = 220 and 25 gives 320, which stays as
    // GRAFIK_Last_Y.
    c.chart.DRAW_GRAFIK_1_4();
    std::vector<QLine> drawn;
    for (const auto& op : c.segments(c.window))
        if (op.colour == 0x0000FFu) {
            drawn.emplace_back(op.x1, op.y1, op.x2, op.y2);
            EXPECT_EQ(op.width, 2);
        }
    // Point 0 starts level; point 2 (count - 1) is drawn level on every page.
    const std::vector<QLine> expected = {{151, 420, 152, 420}, {152, 420, 153, 220}, {153, 20, 154, 20},
                                         {154, 20, 155, 320}};
    EXPECT_EQ(drawn, expected);
    // The pen width applies only during the walk.
    EXPECT_EQ(c.window.lineWidth(), 1); // the window's width is back at 1
    EXPECT_EQ(c.trends->GRAFIK_Last_Y(0), 320.0f);
}

TEST(TrendChart, WhitePenDrawsNothingButFollowsItsSamples)
{
    // 0xFFFFFF, −1 and 0x7FFFFFFF all count as white for pen 2. It draws nothing but still tracks
    // its samples: 25 in 0..50 gives 420 − 25 · 400/50 = 220, and the other three pens draw all
    // 301 points.
    for (int32_t white : {0xFFFFFF, -1, 0x7FFFFFFF}) {
        ChartCase c;
        c.trends->GRAFIK_Color(3) = white; // pen 2, range 0..50
        c.trends->GRAFIK_Data(300, 2) = 25;
        c.chart.DRAW_GRAFIK_1_4();
        for (const auto& op : c.segments(c.window))
            ASSERT_NE(op.colour, 0xFFFFFFu);
        EXPECT_EQ(c.segments(c.window).size(), 301u * 3u);
        EXPECT_EQ(c.trends->GRAFIK_Last_Y(2), 220.0f) << white;
    }
}

TEST(TrendChart, LastPointsOfTheCurrentAndOfAnArchivePage)
{
    struct Case { int page; int count; std::vector<int> points; };
    const Case cases[] = {
        {200, 1, {0}}, {5, 1, {0, 1}}, {200, 0, {}}, {5, 481, {0, 480}}, {200, 481, {0, 480}}, {5, -3, {}},
    };
    // On the current page points 0..count − 1 are drawn, and on an archive page points 0..count,
    // in both cases up to point 480. The counts 0 and −3 draw nothing and must not throw.
    for (const Case& k : cases) {
        ChartCase c;
        c.trends->GRAFIK_Page = static_cast<int16_t>(k.page);
        c.trends->GRAFIK_Count = static_cast<int16_t>(k.count);
        c.trends->GRAFIK_Data(0, 0) = 10;
        c.trends->GRAFIK_Data(1, 0) = 90;
        ASSERT_NO_THROW(c.chart.DRAW_GRAFIK_1_4()) << k.page << " " << k.count;
        std::vector<int> points;
        for (const auto& op : c.segments(c.window))
            if (op.colour == 0x0000FFu)
                points.push_back(op.x1 - 151);
        if (!k.points.empty()) {
            ASSERT_FALSE(points.empty());
            EXPECT_EQ(points.front(), k.points.front());
            EXPECT_EQ(points.back(), k.points.back()) << k.page << " " << k.count;
        } else {
            EXPECT_TRUE(points.empty());
        }
        if (k.count == 1 && k.page == 200) {
            const auto seg = c.segmentsAt(0)[0];
            EXPECT_EQ(seg.y1, seg.y2); // level
        }
    }
}

TEST(TrendChart, LineWidthOutsideItsRangeDrawsAsTheNearerBound)
{
    // The width from GRAFIK_Color(0) is clamped to 1..256.
    for (auto [width, drawn] : {std::pair{0, 1}, {-7, 1}, {3, 3}, {1000, 256}}) {
        ChartCase c;
        c.trends->GRAFIK_Color(0) = width;
        c.chart.DRAW_GRAFIK_1_4();
        ASSERT_FALSE(c.segments(c.window).empty());
        EXPECT_EQ(c.segments(c.window)[0].width, drawn) << width;
    }
}

TEST(TrendChart, ScaleClicksCyclePensAndPercentAndRedrawsKeepThePen)
{
    ChartCase c;
    // GRAFIK_Skal_Pen chooses the scale shown in the left column: 0..3 are the pens and 4 is the
    // percent view. Each click advances it, wrapping from 4 to 0.
    c.trends->GRAFIK_Skal_Pen = 3; // pen 4 shown; the next click is the percent view
    c.chart.GRAFIK_NEW();
    EXPECT_EQ(c.trends->GRAFIK_Skal_Pen, 3);
    EXPECT_NE(c.window.findText(QStringLiteral(" 1000")), nullptr);

    c.window.reset();
    c.chart.Skal_GRAF_label_Click();
    EXPECT_EQ(c.trends->GRAFIK_Skal_Pen, 4);
    // The percent view first fills a box over x 100..148, y 15..450, then writes nine texts 50
    // pixels apart from y 15 and stores them in GRAFIK_Skal_Text.
    const char* const percent[] = {" 100%", "87.5%", "  75%", "62.5%", "  50%", "37.5%", "  25%", "12.5%", "   0%"};
    for (int t = 0; t <= 8; ++t) {
        const auto* op = c.window.findText(QString::fromLatin1(percent[t]));
        ASSERT_NE(op, nullptr) << percent[t];
        EXPECT_EQ(QPoint(op->x1, op->y1), QPoint(100, 15 + 50 * t));
        EXPECT_EQ(op->colour, 0x808000u);
        EXPECT_EQ(c.trends->GRAFIK_Skal_Text(t), QString::fromLatin1(percent[t]));
    }
    const auto boxes = c.window.ofKind(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QRect(QPoint(boxes[0].x1, boxes[0].y1), QPoint(boxes[0].x2, boxes[0].y2)),
              QRect(QPoint(100, 15), QPoint(148, 450)));

    c.window.reset();
    c.chart.Skal_GRAF_label_Click(); // pen 1: 0..100
    EXPECT_EQ(c.trends->GRAFIK_Skal_Pen, 0);
    const char* const numbers[] = {" 100", " 87.5", " 75", " 62.5", " 50", " 37.5", " 25", " 12.5", " 0"};
    for (int t = 0; t <= 8; ++t) {
        const auto* op = c.window.findText(QString::fromLatin1(numbers[t]));
        ASSERT_NE(op, nullptr) << numbers[t];
        EXPECT_EQ(op->y1, 15 + 50 * t);
        EXPECT_EQ(op->colour, 0x0000FFu);
    }
    // Five more clicks go once around the cycle, back to pen 0.
    for (int i = 0; i < 5; ++i)
        c.chart.Skal_GRAF_label_Click();
    EXPECT_EQ(c.trends->GRAFIK_Skal_Pen, 0);

    // A print pass redraws without advancing.
    c.trends->GRAFIK_Print_Pass = 1;
    c.chart.Skal_GRAF_label_Click();
    EXPECT_EQ(c.trends->GRAFIK_Skal_Pen, 0);
}

TEST(TrendChart, ScaleWithTheZeroLineInTheMiddle)
{
    struct Case {
        const char* what;
        float mn, mx;
        std::vector<std::pair<int, QString>> texts; // y, text; empty: none at all
    };
    const Case cases[] = {
        {"across zero", -50, 100,
         {{415, "-50"}, {315, "-25"}, {215, " 0"}, {15, " 100"}, {115, " 50"}, {215, " 0"}}},
        {"below zero", -100, -10, {{415, "-100"}, {215, "-10"}}},
        {"above zero", 20, 100, {{15, " 100"}, {215, " 20"}}},
    };
    for (const Case& k : cases) {
        ChartCase c;
        // With the zero line at 220, a range across zero writes nine texts on each half, from −50
        // at 415 up to 100 at 15, with 0 written on both halves. A one-signed range writes nine
        // texts over its own half only, and each text sits 5 pixels above its level.
        c.blocks->Block_Value(c.configuredMinCell(11)) = -1.0f; // pen 1's input: zero line at 220
        c.trends->GRAFIK_Min(0) = k.mn;
        c.trends->GRAFIK_Max(0) = k.mx;
        c.chart.GRAFIK_NEW();
        EXPECT_EQ(c.trends->GRAFIK_Skal_Step, 25) << k.what;
        int written = 0;
        for (const auto& op : c.window.ofKind(Kind::Text))
            written += op.x1 == 100;
        EXPECT_EQ(written, k.what == std::string("across zero") ? 18 : 9) << k.what;
        for (const auto& [y, text] : k.texts) {
            bool found = false;
            for (const auto& op : c.window.ofKind(Kind::Text))
                found = found || (op.x1 == 100 && op.y1 == y && op.text == text);
            EXPECT_TRUE(found) << k.what << ": " << text.toStdString() << " at " << y;
        }
    }
}

TEST(TrendChart, ReportFlagsSendEverythingToTheReportSurface)
{
    // Either flag sends all drawing to the report: the window records nothing, and the report gets
    // the zero mark, the grid, the scale and all 301 × 4 segments.
    for (auto [toRep, loadState] : {std::pair<uint8_t, uint8_t>{1, 0}, {0, 1}}) {
        ChartCase c;
        c.trends->GRAFIK_To_Rep = toRep;
        c.trends->Rep_Load_State = loadState;
        c.report.setLineWidth(5);
        c.trends->GRAFIK_Color(0) = 1;
        c.chart.DRAW_GRAFIK_1_4();
        EXPECT_TRUE(c.window.ops().empty());
        EXPECT_NE(c.report.findText(QStringLiteral("Т")), nullptr);
        EXPECT_EQ(c.segments(c.report).size(), 301u * 4u);
        EXPECT_GT(c.report.ofKind(Kind::Line).size(), 301u * 4u); // with the grid
        EXPECT_NE(c.report.findText(QStringLiteral(" 100")), nullptr);
    }
}

TEST(TrendChart, PrintPassSendsThePenLinesToThePrinterInTwips)
{
    ChartCase c;
    c.trends->GRAFIK_Count = 2;
    c.trends->GRAFIK_Data(0, 0) = 50;
    c.trends->GRAFIK_Data(1, 0) = 100;
    c.trends->GRAFIK_Print_Pass = 1;
    PaintRecorder printer;
    c.chart.DRAW_GRAFIK_1_4(&printer);

    EXPECT_TRUE(c.window.ops().empty());
    const auto lines = printer.ofKind(Kind::Line);
    ASSERT_EQ(lines.size(), 3u * 4u);
    EXPECT_EQ(QLine(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), QLine(3775, 5500, 3800, 5500));
    EXPECT_EQ(QLine(lines[4].x1, lines[4].y1, lines[4].x2, lines[4].y2), QLine(3800, 5500, 3825, 500));
    EXPECT_EQ(lines[0].width, 16);
    EXPECT_EQ(printer.lineWidth(), 2);
    // The call consumes the pass flag, with or without a printer.
    EXPECT_EQ(c.trends->GRAFIK_Print_Pass, 0);

    // No printer: the pens are left out and the window stays untouched.
    ChartCase d;
    d.trends->GRAFIK_Print_Pass = 1;
    d.chart.DRAW_GRAFIK_1_4();
    EXPECT_TRUE(d.window.ops().empty());
    EXPECT_EQ(d.trends->GRAFIK_Print_Pass, 0);
}

TEST(TrendChart, ShortTimeStringGivesShorterLabels)
{
    PaintRecorder s;
    // Nine labels come from the time string's pieces. The first sits at (150, 424) in 0xFF0000 at
    // font size 8, the next 60 pixels to its right, missing pieces are left empty, and the
    // string's first piece comes last at (150, 436). The surface's font is back to size 10
    // afterwards.
    drawTrendTimeLabels(s, QStringLiteral("05/03/24 10:00:00  10:0"));
    const auto texts = s.ofKind(Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, QStringLiteral("10:00:00"));
    EXPECT_EQ(QPoint(texts[0].x1, texts[0].y1), QPoint(150, 424));
    EXPECT_EQ(texts[0].colour, 0xFF0000u);
    EXPECT_EQ(texts[0].font.size, 8);
    EXPECT_EQ(texts[1].text, QStringLiteral("10:0"));
    EXPECT_EQ(QPoint(texts[1].x1, texts[1].y1), QPoint(210, 424));
    EXPECT_TRUE(texts[7].text.isEmpty());
    EXPECT_EQ(texts[8].text, QStringLiteral("05/03/24"));
    EXPECT_EQ(QPoint(texts[8].x1, texts[8].y1), QPoint(150, 436));
    EXPECT_EQ(s.font().size, 10);
    drawTrendTimeLabels(s, QString()); // nothing to read: empty labels
}
