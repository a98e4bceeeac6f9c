/*
 * Tests decodeTrendPageImage, which turns a page image, a byte array built with PageImage, into
 * trend tables and draws the time labels on a PaintRecorder. It also tests decodeTrendSample,
 * which turns four bytes into one sample in the 16-bit or float form. Decoded sets up the palette,
 * the page and a data table of 99s before decoding, so every point the decoder writes or clears
 * shows up against that background.
 */
#include "trends/trend_page_image.h"

#include "platform/paint_recorder.h"
#include "trend_page_fixture.h"
#include "trends/trend_navigation.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;
using tolmar::test::PageImage;

namespace {

struct Decoded {
    std::unique_ptr<TrendTables> t = std::make_unique<TrendTables>();
    PaintRecorder labels;

    // The palette is filled first because the image's colour bytes are indices into it; the 99s
    // show which points the decoder left alone.
    explicit Decoded(const PageImage& image, int screensMax = 8, int page = 200)
    {
        fillTrendPalette(*t);
        t->GRAFIK_Page = static_cast<int16_t>(page);
        for (int n = 0; n <= 480; ++n)
            for (int p = 0; p <= 3; ++p)
                t->GRAFIK_Data(n, p) = 99;
        decodeTrendPageImage(*t, image.bytes, screensMax, labels);
    }
};

TEST(TrendPageImage, DemoPageFillsTheTables)
{
    Decoded d(PageImage::demo());
    const TrendTables& t = *d.t;
    // The first four floats of the image become point 0 of pens 0 to 3.
    EXPECT_EQ(t.GRAFIK_Data(0, 0), 10.0f);
    EXPECT_EQ(t.GRAFIK_Data(0, 1), -10.0f);
    EXPECT_EQ(t.GRAFIK_Data(0, 2), 0.0f);
    EXPECT_EQ(t.GRAFIK_Data(0, 3), 1.0f);
    // On the current page only the 10 counted points are kept, and every later point is cleared to
    // 0.
    for (int n = 10; n <= 480; ++n)
        for (int p = 0; p <= 3; ++p)
            ASSERT_EQ(t.GRAFIK_Data(n, p), 0.0f) << n << "," << p;
    EXPECT_EQ(t.GRAFIK_Count, 10);
    EXPECT_EQ(t.GRAFIK_Page_Tek, 20);
    EXPECT_EQ(t.GRAFIK_Page, 200);
    const int colours[] = {2, 0xFF, 0xFF00, 0xFF0000, 0xFFFFFF};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(t.GRAFIK_Color(i), colours[i]) << i;
    EXPECT_TRUE(t.GRAFIK_Time_Str.startsWith(QStringLiteral("05/03/24 09:05:07  "))) << t.GRAFIK_Time_Str.toStdString();
    // Clock stamps leave the period at 0; only an elapsed-seconds stamp sets it.
    EXPECT_EQ(t.GRAFIK_Period, 0.0);
}

// Each clock stamp is drawn as three text pieces: the date in black at y 438 and the time in red
// at y 425. The second stamp's time starts 60 units to the right of the first.
TEST(TrendPageImage, TimeLabelsDrawnAtTheirPlaces)
{
    PageImage image = PageImage::demo();
    image.set(7807, {0x01, 0x00}).set(7707, {14, 30, 45, 24, 3, 5});
    Decoded d(image);
    struct Want {
        int x, y;
        const char* text;
        std::uint32_t colour;
    };
    const Want want[] = {
        {150, 438, "05/", 0}, {168, 438, "03/", 0}, {180, 438, " 24", 0},
        {150, 425, "09:", 0xFF0000}, {168, 425, "05:", 0xFF0000}, {186, 425, "07", 0xFF0000},
        {210, 425, "14:", 0xFF0000}, {228, 425, "30:", 0xFF0000}, {240, 425, " 45", 0xFF0000},
    };
    for (const Want& w : want) {
        bool seen = false;
        for (const auto& op : d.labels.ops())
            seen = seen || (op.kind == PaintRecorder::Kind::Text && op.x1 == w.x && op.y1 == w.y
                            && op.text == QString::fromUtf8(w.text) && op.colour == w.colour);
        EXPECT_TRUE(seen) << w.text << " at " << w.x << "," << w.y;
    }
    // The decoded stamps are also added to GRAFIK_Time_Str, each in a 10-character field after the
    // date.
    EXPECT_TRUE(d.t->GRAFIK_Time_Str.startsWith(QStringLiteral("05/03/24 09:05:07  14:30:45  ")));
}

// This stamp is decoded as elapsed seconds: the time text becomes "Second" padded to 9 characters
// with a 10-character field holding 120.5. The period becomes 0.5, and one black label is drawn at
// (146, 425).
TEST(TrendPageImage, ElapsedSecondsStamp)
{
    PageImage image = PageImage::demo();
    image.set(7701, {0xB5, 0x04, 0x05, 0xAA});
    Decoded d(image);
    EXPECT_EQ(d.t->GRAFIK_Time_Str, QStringLiteral("Second   120.5     "));
    EXPECT_DOUBLE_EQ(d.t->GRAFIK_Period, 0.5);
    bool drawn = false;
    for (const auto& op : d.labels.ops())
        drawn = drawn || (op.x1 == 146 && op.y1 == 425 && op.text.trimmed() == QStringLiteral("120.5") && op.colour == 0);
    EXPECT_TRUE(drawn);
}

TEST(TrendPageImage, SixteenBitSamples)
{
    struct Case {
        uint8_t b0, b1, b2, b3;
        float v;
    };
    const Case cases[] = {
        {0x2C, 0x81, 0, 0, -30.0f}, {0x7B, 0x00, 0xFF, 0xFF, 12.3f}, {0x00, 0x80, 0, 0, 0.0f}, {0xFF, 0x7F, 0, 0, 3276.7f},
    };
    // Format 16 reads the first two bytes as a signed value in tenths; format 8 reads all four
    // bytes as a float.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(decodeTrendSample(16, c.b0, c.b1, c.b2, c.b3), c.v) << int(c.b0) << " " << int(c.b1);
    // Tiny floats count as 0; the sign comes from bit 7 of b3.
    EXPECT_EQ(decodeTrendSample(8, 0x16, 0xB7, 0xD1, 0x38), 0.0f); // just below 1e-4
    EXPECT_FLOAT_EQ(decodeTrendSample(8, 0x00, 0x00, 0x80, 0xBF), -1.0f);
}

// A colour index outside the palette gives colour 0, and a point count above 480 becomes 480.
// Channel bytes are copied as they are, even 200.
TEST(TrendPageImage, ControllerBytesOutOfRangeAreClamped)
{
    PageImage image = PageImage::demo();
    image.set(7803, {25, 20, 21, 255}).set(7807, {0x01, 0xE1});
    for (int c = 0; c < 32; ++c)
        image.set(7811 + c, {c == 5 ? 200 : c});
    Decoded d(image);
    for (int pen = 1; pen <= 4; ++pen)
        EXPECT_EQ(d.t->GRAFIK_Color(pen), 0) << pen;
    EXPECT_EQ(d.t->GRAFIK_Count, 480);
    EXPECT_EQ(d.t->GRAFIK_Param(5), 200);
    EXPECT_EQ(d.t->GRAFIK_Param(31), 31);

    PageImage high = PageImage::demo();
    // A count with its top bit set is also limited to 480.
    high.set(7807, {0x80, 0x05});
    EXPECT_EQ(Decoded(high).t->GRAFIK_Count, 480);
}

// Which points are stored depends on GRAFIK_Page. An archive page keeps all points, the current
// page (200) only counted ones, and any other value, such as 150, none; that value also zeroes
// Page_Tek.
TEST(TrendPageImage, PageRulesWhatIsStored)
{
    PageImage image = PageImage::demo();
    image.set(3 + 4 * 4 * 20, {0x00, 0x00, 0x80, 0x3F}); // point 20, pen 0
    // An archive page stores every point whatever the count; page 150 stores nothing.
    EXPECT_EQ(Decoded(image, 8, 7).t->GRAFIK_Data(20, 0), 1.0f);
    EXPECT_EQ(Decoded(image, 8, 200).t->GRAFIK_Data(20, 0), 0.0f);
    Decoded odd(image, 8, 150);
    EXPECT_EQ(odd.t->GRAFIK_Data(0, 0), 0.0f);
    EXPECT_EQ(odd.t->GRAFIK_Page_Tek, 0);

    // After a date search the page comes from byte 7809, once.
    auto t = std::make_unique<TrendTables>();
    t->GRAFIK_Page = 3;
    // A find state of 2 makes the decoder take the page number from the image and then reset the
    // state to 0.
    t->GRAFIK_Find_State(0) = 2;
    PaintRecorder labels;
    image.set(7809, {42});
    decodeTrendPageImage(*t, image.bytes, 8, labels);
    EXPECT_EQ(t->GRAFIK_Page, 42);
    EXPECT_EQ(t->GRAFIK_Find_State(0), 0);
}

// An empty image and a 100-byte image must decode without reading past their ends, and the count
// ends at 0.
TEST(TrendPageImage, ShortOrEmptyImageReadsAsZeros)
{
    auto t = std::make_unique<TrendTables>();
    t->GRAFIK_Page = 200;
    PaintRecorder labels;
    decodeTrendPageImage(*t, QByteArray(), 8, labels);
    decodeTrendPageImage(*t, QByteArray(100, '\xFF'), 16, labels);
    EXPECT_EQ(t->GRAFIK_Count, 0);
}

} // namespace
