/*
 * Unpacks a controller's trend page image into the trend tables: channel parameters, up to 480
 * points of four pens, the page numbers, line width and pen colours, and the time string built
 * from eight stamps. Image reads bytes 1-based and returns 0 past the end, so a short image
 * decodes as zeros. Each stamped point (every 60th) also draws its label on the paint target and
 * appends its text to GRAFIK_Time_Str, which the first stamp starts afresh.
 */
#include "trends/trend_page_image.h"

#include "link/decode.h"
#include "trends/trend_colours.h"

#include <cmath>

namespace tolmar {

namespace {

constexpr int kSamples = 1920;
constexpr int kStampBase = 7701;
constexpr int kPageTek = 7801;
constexpr int kLineWidth = 7802;
constexpr int kPenColours = 7803;
constexpr int kCountHigh = 7807;
constexpr int kFoundPage = 7809;
constexpr int kParams = 7811;
constexpr int kMaxCount = 480;
constexpr int kMaxPaletteIndex = 20;
constexpr int kElapsedYear = 170;

class Image {
public:
    explicit Image(const QByteArray& bytes) : bytes_(bytes) {}
    // Byte i, counted from 1.
    uint8_t operator()(int i) const
    {
        return i >= 1 && i <= bytes_.size() ? static_cast<uint8_t>(bytes_[i - 1]) : 0;
    }

private:
    const QByteArray& bytes_;
};

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The last field of a stamp: two digits at x + 186 below 10, else the number with a
// blank in front at x + 180.
void drawLastField(PaintTarget& s, int x, int y, int v)
{
    // A value of 7 shows as 07 at x + 186; 45 shows as a blank and 45 at x + 180.
    if (v < 10)
        s.text(x + 186, y, twoDigits(v));
    else
        s.text(x + 180, y, QLatin1Char(' ') + QString::number(v));
}

// Three fields of a stamp at x + 150, x + 168 and x + 180 or 186, joined by `sep`; returns
// their text with two digits each.
QString drawFields(PaintTarget& s, int x, int y, int a, int b, int c, QChar sep)
{
    s.text(x + 150, y, twoDigits(a) + sep);
    s.text(x + 168, y, twoDigits(b) + sep);
    drawLastField(s, x, y, c);
    return twoDigits(a) + sep + twoDigits(b) + sep + twoDigits(c);
}

void drawTimeLabel(TrendTables& t, const Image& b, int k, PaintTarget& s)
{
    const int n = 60 * k;
    const int base = kStampBase + 6 * k;
    const int s1 = b(base), s2 = b(base + 1), s3 = b(base + 2), s4 = b(base + 3), s5 = b(base + 4),
              s6 = b(base + 5);
    // A fourth stamp byte of 170 marks an elapsed-seconds page: the third byte is the period in
    // tenths, and the first two are the running seconds in tenths, low byte first, so bytes 44 and
    // 1 read 30.
    if (s4 == kElapsedYear) {
        t.GRAFIK_Period = s3 / 10.0;
        if (n == 0)
            t.GRAFIK_Time_Str = QStringLiteral("Second   ");
        const QString seconds = QString::number((s2 * 256 + s1) / 10.0, 'g', 10);
        s.setFontSize(8);
        s.setTextColour(kTrendBlack);
        s.text(n + 146, 425, QLatin1Char(' ') + seconds);
        t.GRAFIK_Time_Str += seconds.leftJustified(10, QLatin1Char(' '));
        return;
    }
    t.GRAFIK_Period = 0;
    if (n == 0) {
        t.GRAFIK_Time_Str.clear();
        s.setFontSize(8);
        s.setTextColour(kTrendBlack);
        // Only the first stamp carries the date, drawn from its last three bytes in reverse order;
        // every stamp adds its three time fields and two blanks.
        t.GRAFIK_Time_Str += drawFields(s, n, 438, s6, s5, s4, QLatin1Char('/')) + QLatin1Char(' ');
    }
    s.setFontSize(8);
    s.setTextColour(kTrendBlue);
    t.GRAFIK_Time_Str += drawFields(s, n, 425, s1, s2, s3, QLatin1Char(':')) + QStringLiteral("  ");
    s.setFontSize(9);
}

} // namespace

float decodeTrendSample(int screensMax, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    float v = 0;
    if (screensMax == 8) {
        const int32_t word = b0 | (b1 << 8) | (b2 << 16) | ((b3 & 127) << 24);
        v = Decode_FLOAT(word);
        if (b3 >= 128)
            v = -v;
    } else {
        // Example: b0 44, b1 129 gives (1 * 256 + 44) / 10 = 30 with the sign bit set, so -30.
        v = static_cast<float>(((b1 & 127) * 256 + b0) / 10.0);
        if (b1 >= 128)
            v = -v;
    }
    return std::fabs(v) < 0.0001f ? 0.0f : v;
}

void decodeTrendPageImage(TrendTables& t, const QByteArray& bytes, int screensMax, PaintTarget& labels)
{
    const Image b(bytes);
    // Points 0..480 of every pen are cleared first, so points past those taken read 0.
    for (int n = 0; n <= kMaxCount; ++n)
        for (int p = 0; p <= 3; ++p)
            t.GRAFIK_Data(n, p) = 0;
    for (int c = 0; c <= 31; ++c)
        t.GRAFIK_Param(c) = b(kParams + c);

    for (int s = 0; s < kSamples; ++s) {
        const int n = s / 4;
        const int p = s % 4;
        const int at = 3 + 4 * s;
        const float v = decodeTrendSample(screensMax, b(at), b(at + 1), b(at + 2), b(at + 3));
        t.GRAFIK_Count = static_cast<int16_t>(std::min(b(kCountHigh) * 256 + b(kCountHigh + 1), kMaxCount));
        if (t.GRAFIK_Find_State(0) > 0)
            t.GRAFIK_Page = b(kFoundPage);
        t.GRAFIK_Find_State(0) = 0;
        // Archive pages take all 1920 samples; the current page (200) stops at GRAFIK_Count
        // points, capped at 480. Any other page number of 103 or more stops before the first
        // sample.
        if (!(t.GRAFIK_Page < 103 || (t.GRAFIK_Page == kCurrentPage && n < t.GRAFIK_Count)))
            break;
        t.GRAFIK_Data(n, p) = v;
        if (p == 0 && n % 60 == 0)
            drawTimeLabel(t, b, n / 60, labels);
        // These are read on each sample taken; when the loop stops before the first sample they
        // keep their earlier values.
        t.GRAFIK_Page_Tek = b(kPageTek);
        t.GRAFIK_Color(0) = b(kLineWidth) + 1;
        for (int pen = 1; pen <= 4; ++pen)
            t.GRAFIK_Color(pen) = t.GRAFIK_Palette(std::min<int>(b(kPenColours + pen - 1), kMaxPaletteIndex));
    }
}

} // namespace tolmar
