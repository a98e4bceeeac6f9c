/*
 * Runs the oscilloscope helpers on fresh tables and checks what they store or paint into a
 * PaintRecorder. The channel tests cover default names, colours and scales, and the two levels of
 * clearing. The grid and trace tests count the recorded line, box and text ops and check their
 * coordinates. The rest drive the pure functions for scale text, analog y, cursor dragging,
 * readouts and blinking from tables of cases. Sample n is drawn at x = 3n, and analog values fill
 * the band from y 520 at the top to 620 at the bottom.
 */
#include "trends/osc_drawing.h"

#include "platform/paint_recorder.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <limits>
#include <memory>

using namespace tolmar;
using Kind = PaintRecorder::Kind;

namespace {

// Fresh state for each test. The tables, recording and block model are owned through unique_ptr
// and dereferenced when passed in, and pic collects every paint op.
struct Osc {
    std::unique_ptr<IoGrafTables> g = std::make_unique<IoGrafTables>();
    std::unique_ptr<IoRecord> rec = std::make_unique<IoRecord>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    PaintRecorder pic;
};

// Ops of one kind drawn at x from .. to (inclusive) in colour `colour`.
std::vector<PaintRecorder::Op> opsAt(const PaintRecorder& r, Kind kind, int x, std::uint32_t colour)
{
    std::vector<PaintRecorder::Op> out;
    // Only the start x is compared, so a line that begins at x matches whatever its end is; in
    // step mode this picks up both the riser and the run at one x.
    for (const auto& op : r.ofKind(kind))
        if (op.x1 == x && op.colour == colour)
            out.push_back(op);
    return out;
}

} // namespace

TEST(OscChannels, LoadSetsNamesColoursAndSeedsTheInputScales)
{
    Osc o;
    // Block cells 5 and 9 feed channel 45's scale, which is checked below as Min 2 and Max 20; the
    // values preset on channel 41 must survive the load.
    o.blocks->Block_Value(5) = 2;
    o.blocks->Block_Value(9) = 20;
    o.g->IO_Graf_Max(41) = 7;
    o.g->IO_Graf_Min(41) = 3;
    oscLoadChannels(*o.g, *o.blocks);
    // The names give the channel order: analog inputs from 0, analog outputs from 4, digital
    // inputs from 6, and digital outputs from 14 up to 45.
    EXPECT_EQ(o.g->IO_Graf_Name(0), "aINP_1");
    EXPECT_EQ(o.g->IO_Graf_Name(4), "aOUT_1");
    EXPECT_EQ(o.g->IO_Graf_Name(6), "dINP_1");
    EXPECT_EQ(o.g->IO_Graf_Name(14), "dOUT_1");
    EXPECT_EQ(o.g->IO_Graf_Name(45), "dOUT_32");
    EXPECT_EQ(o.g->IO_Graf_Min(45), 2.0f);
    EXPECT_EQ(o.g->IO_Graf_Max(45), 20.0f);
    EXPECT_EQ(o.g->IO_Graf_Max(41), 7.0f);
    EXPECT_EQ(o.g->IO_Graf_Min(41), 3.0f);
    for (int c = 0; c < kOscChannels; ++c)
        EXPECT_EQ(o.g->IO_Graf_Color(c), 0x404040);
}

TEST(OscChannels, ClearingAllOrOnlyTheSamples)
{
    Osc o;
    oscLoadChannels(*o.g, *o.blocks);
    o.g->IO_Graf_Name(3) = "Тиск";
    o.g->IO_Graf_Max(42) = 50;
    (*o.rec)(7, 4000) = 1;
    // oscClearData zeroes only the samples, so the renamed channel keeps its name and colour.
    oscClearData(*o.rec);
    EXPECT_EQ((*o.rec)(7, 4000), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Name(3), "Тиск");
    EXPECT_EQ(o.g->IO_Graf_Color(3), 0x404040);

    (*o.rec)(45, 5000) = 9;
    // oscClearAll also resets the settings: names return to their defaults, and scales and colours
    // drop to 0.
    oscClearAll(*o.g, *o.rec);
    EXPECT_EQ((*o.rec)(45, 5000), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Name(3), "aINP_4");
    EXPECT_EQ(o.g->IO_Graf_Max(42), 0.0f);
    EXPECT_EQ(o.g->IO_Graf_Color(3), 0);
}

TEST(OscGrid, LinesAndTimeMarks)
{
    PaintRecorder r;
    Draw_SETKA(r);
    // The grid lines are dotted, but the recorder must be back on solid afterwards.
    EXPECT_EQ(r.lineStyle(), LineStyle::Solid);
    int vertical = 0;
    std::map<int, std::uint32_t> horizontal;
    for (const auto& op : r.ofKind(Kind::Line)) {
        EXPECT_EQ(op.style, LineStyle::Dot);
        if (op.x1 == op.x2) {
            ++vertical;
            EXPECT_EQ(op.y1, 0);
            EXPECT_EQ(op.y2, 620);
            EXPECT_EQ(op.colour, 0x404040u);
        } else {
            EXPECT_EQ(op.x1, 1);
            EXPECT_EQ(op.x2, 15010);
            horizontal[op.y1] = op.colour;
        }
    }
    EXPECT_EQ(vertical, 150);
    EXPECT_EQ(horizontal, (std::map<int, std::uint32_t>{
                              {520, 0x0000FF}, {540, 0x404040}, {560, 0x404040}, {580, 0x404040}, {600, 0x404040},
                              {620, 0x0000FF}}));
    // Labels sit every 100 pixels and show x's time in whole milliseconds at 2 ms per 3-pixel
    // sample: x 100 is 66.7 ms, shown as 66, and x 14900 is 9933.3 ms, shown as 9933.
    for (auto [text, x] : {std::pair{"0 мс", 0}, {"66 мс", 100}, {"133 мс", 200}, {"9933 мс", 14900}}) {
        const auto* op = r.findText(QString::fromUtf8(text));
        ASSERT_NE(op, nullptr) << text;
        EXPECT_EQ(op->x1, x);
        EXPECT_EQ(op->y1, 620);
        EXPECT_EQ(op->colour, 0x00FF00u);
    }
    EXPECT_EQ(r.ofKind(Kind::Text).size(), 150u);

    const auto marks = oscPercentMarks();
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks.front().text, "100%");
    EXPECT_EQ(marks.front().y, 520);
    EXPECT_EQ(marks.back().text, "0%");
    EXPECT_EQ(marks.back().y, 620);
}

TEST(OscScale, TextCheckAndValue)
{
    struct Case {
        const char* text;
        bool warns;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"-5", true, -5.0f},      {"abc", true, std::nullopt}, {"10001", true, 10001.0f}, {".", true, std::nullopt},
        {"", false, 0.0f},        {"0", false, 0.0f},          {"10000", false, 10000.0f}, {"12,5", false, 12.5f},
        {"12.5", false, 12.5f},   {"5abc", true, std::nullopt},
    };
    // The warning and the value are separate. Out-of-range numbers such as -5 or 10001 warn but
    // still yield their value, unparsable text yields nullopt, an empty field yields 0 with no
    // warning, and a comma works as a decimal point.
    for (const Case& c : cases) {
        EXPECT_EQ(oscScaleTextWarns(QString::fromUtf8(c.text)), c.warns) << c.text;
        EXPECT_EQ(oscScaleValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(kOscScaleMessage, "Число (1 - 10000)");
}

TEST(OscTraces, AnalogY)
{
    struct Case {
        float max, min, v;
        int y;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {100, 0, 50, 570},  {100, 0, 100, 520}, {100, 0, 150, 520},   {100, 0, -1, 620},
        {0, 0, 50, 620},    {0, -10, 5, 620},   {50, 50, 60, 520},    {50, 50, 50, 620},
        {50, 50, 40, 620},  {100, 0, 0.5f, 620}, {100, 0, 1.5f, 618},  {100, 0, 2.5f, 618},
        {100, 0, 3e38f, 520}, {100, 0, inf, 520}, {100, 0, std::nanf(""), 620}, {10, 50, 60, 620},
    };
    // A usable range maps linearly onto 100 pixels: for 0..100, v 50 gives 620 − 50 = 570. Values
    // outside the range clamp to 520 or 620, infinity goes to 520 and NaN to 620. A max of 0, or a
    // max below the min, keeps the trace at 620. Halves round to even: 1.5 gives 618.5 and 2.5
    // gives 617.5, and both are drawn at 618.
    for (const Case& c : cases)
        EXPECT_EQ(oscAnalogY(c.v, c.max, c.min), c.y) << c.max << " " << c.min << " " << c.v;
}

TEST(OscTraces, BothModesStartAtTheBottomAndFollowTheSamples)
{
    // Step mode draws a riser and then a level run to the next sample; linear mode draws one
    // slanted line per sample. Both start from 620, so sample 0 (y 570) begins at x 0 and sample 1
    // (y 520) joins at x 3.
    for (bool step : {true, false}) {
        Osc o;
        o.g->IO_Graf_Max(45) = 100;
        o.g->IO_Graf_Color(45) = 0x00FFFF;
        (*o.rec)(45, 0) = 50;
        (*o.rec)(45, 1) = 100;
        (*o.rec)(45, 5000) = 100; // never drawn
        drawOscAll(o.pic, *o.g, *o.rec, step);
        const auto at0 = opsAt(o.pic, Kind::Line, 0, 0x00FFFF);
        const auto at3 = opsAt(o.pic, Kind::Line, 3, 0x00FFFF);
        if (step) {
            ASSERT_EQ(at0.size(), 2u);
            EXPECT_EQ((std::array{at0[0].y1, at0[0].x2, at0[0].y2}), (std::array{620, 0, 570}));
            EXPECT_EQ((std::array{at0[1].y1, at0[1].x2, at0[1].y2}), (std::array{570, 3, 570}));
            ASSERT_EQ(at3.size(), 2u);
            EXPECT_EQ((std::array{at3[0].y1, at3[0].y2}), (std::array{570, 520}));
        } else {
            ASSERT_EQ(at0.size(), 1u);
            EXPECT_EQ((std::array{at0[0].y1, at0[0].x2, at0[0].y2}), (std::array{620, 3, 570}));
            ASSERT_EQ(at3.size(), 1u);
            EXPECT_EQ((std::array{at3[0].y1, at3[0].y2}), (std::array{570, 520}));
        }
        EXPECT_TRUE(opsAt(o.pic, Kind::Line, 15000, 0x00FFFF).empty());
        // After drawing, the channel's previous y is left at the bottom, and the band's edges are
        // stored in Y_Top and Y_Bottom.
        EXPECT_EQ(o.g->IO_Graf_Y_Prev(45), 620.0f);
        EXPECT_EQ(o.g->IO_Graf_Y_Top, 520);
        EXPECT_EQ(o.g->IO_Graf_Y_Bottom, 620);
    }
}

TEST(OscTraces, DigitalRowMarks)
{
    Osc o;
    o.g->IO_Graf_Color(2) = 0x00FF00;
    (*o.rec)(2, 10) = 1;
    (*o.rec)(2, 11) = 2;
    (*o.rec)(2, 12) = 1e9f;  // far outside: not drawn
    (*o.rec)(2, 13) = -1e9f;
    (*o.rec)(2, 14) = std::nanf("");
    // A digital row draws sample 10 (value 1) as a box in the channel colour over x 30..33. Value
    // 2 gives a 0x404040 line at y 34, above the baseline at 36. Samples 10 and 12..14 leave no
    // line, so 5001 samples give 4997 lines, and index 10 is sample 11's line.
    drawOscRow(o.pic, *o.g, *o.rec, 2);
    const auto boxes = o.pic.ofKind(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 30);
    EXPECT_EQ(boxes[0].x2, 33);
    EXPECT_EQ(std::min(boxes[0].y1, boxes[0].y2), 29);
    EXPECT_EQ(std::max(boxes[0].y1, boxes[0].y2), 35);
    EXPECT_EQ(boxes[0].colour, 0x00FF00u);
    const auto lines = o.pic.ofKind(Kind::Line);
    EXPECT_EQ(lines.size(), 5001u - 4u);
    EXPECT_EQ((std::array{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}), (std::array{0, 36, 3, 36}));
    EXPECT_EQ(lines[10].x1, 33);
    EXPECT_EQ(lines[10].y1, 34);
    EXPECT_EQ(lines[10].colour, 0x404040u);
    EXPECT_EQ(lines[11].x1, 45);
}

TEST(OscTraces, AnyRecordingStaysInsideThePicture)
{
    Osc o;
    const float values[] = {0, 1, -1, 700, -700, 3e38f, -3e38f, std::nanf(""), 0.5f, 99999};
    // Each channel gets zero, extreme, negative and NaN samples and a max of 0, 50 or 100 in turn;
    // every op must stay inside the picture.
    for (int c = 0; c < kOscChannels; ++c) {
        o.g->IO_Graf_Max(c) = float(c % 3) * 50;
        for (int n = 0; n <= kOscLastSample; ++n)
            (*o.rec)(c, n) = values[(n + c) % 10];
    }
    drawOscAll(o.pic, *o.g, *o.rec, true);
    for (const auto& op : o.pic.ops()) {
        ASSERT_TRUE(op.x1 >= 0 && op.x1 <= kOscWidth && op.x2 >= 0 && op.x2 <= kOscWidth);
        ASSERT_TRUE(op.y1 >= 0 && op.y1 <= kOscHeight && op.y2 >= 0 && op.y2 <= kOscHeight);
    }
}

TEST(OscCursor, HandleSnapsWithinItsRange)
{
    struct Case {
        int left, down, x, expect;
    };
    const Case cases[] = {
        {-10, 10, 308, 288},   // 288 is on the grid
        {-10, 10, 310, 288},   // 290 snaps back to 288
        {-10, 10, 10, -9},     // -10 keeps its sign: -9
        {-10, 10, 9, -10},     // -11 is out of range: unchanged
        {14988, 5, 17, 15000}, // the last position
        {14988, 5, 18, 14988}, // 15001 is out of range
    };
    // The handle moves by x − down from left and snaps toward zero to a multiple of 3: −10 + 298 =
    // 288, −10 + 300 = 290 snaps to 288, and −10 + 0 snaps to −9. A target outside −10..15000
    // leaves the handle at left.
    for (const Case& c : cases)
        EXPECT_EQ(oscDragHandle(c.left, c.down, c.x), c.expect) << c.left << " " << c.down << " " << c.x;
    // The cursor's sample is its x over the 3-pixel step, clamped to 0..5000.
    EXPECT_EQ(oscCursorSample(298), 99);
    EXPECT_EQ(oscCursorSample(14998), 4999);
    EXPECT_EQ(oscCursorSample(-5), 0);
    EXPECT_EQ(oscCursorSample(99999), 5000);
}

TEST(OscCursor, ReadingAtASample)
{
    Osc o;
    oscLoadChannels(*o.g, *o.blocks);
    o.g->IO_Graf_Color(0) = 0x123456;
    (*o.rec)(0, 99) = 1;
    (*o.rec)(45, 99) = 12.5f;
    (*o.rec)(40, 99) = -3;
    // At sample 99 the time reads 2 ms per sample, giving 198, and channel 45's value uses the
    // locale's number format.
    OscReading r = oscReading(*o.g, *o.rec, 99);
    EXPECT_TRUE(r.lampOn[0]);
    EXPECT_FALSE(r.lampOn[1]);
    EXPECT_EQ(r.values[0], QLocale().toString(12.5));
    EXPECT_EQ(r.values[5], "-3");
    EXPECT_EQ(r.time, "198");
    EXPECT_EQ(r.readout, "dOUT_32 = 1");
    EXPECT_EQ(r.readoutColour, 0x123456u);
    // The readout follows IO_Graf_Channel.
    o.g->IO_Graf_Channel = 40;
    EXPECT_EQ(oscReading(*o.g, *o.rec, 99).readout, "aOUT_2 = -3");
    EXPECT_EQ(oscReading(*o.g, *o.rec, 4999).time, "9998");
}

TEST(OscCursor, BlinkHidesOneTickInTwentyOneButNotWhileDragging)
{
    IoGrafTables g;
    int hidden = 0;
    // Exactly one of 21 ticks hides the cursor; while IO_Graf_Drag is set, every tick returns
    // nullopt.
    for (int i = 0; i < 21; ++i)
        hidden += oscBlink(g).value() ? 0 : 1;
    EXPECT_EQ(hidden, 1);
    g.IO_Graf_Drag = 1;
    for (int i = 0; i < 42; ++i)
        EXPECT_FALSE(oscBlink(g).has_value());
}
