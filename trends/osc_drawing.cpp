/*
 * Draws the oscilloscope picture and works out what its controls show: default channel names and
 * scales, the dotted grid with its time axis, digital channels as rows of bars and dashes, and
 * analog traces in the 520..620 band. drawOscAll does the full redraw: first the digital rows,
 * then the grid over them, then the analog traces. Colours and scales come from IoGrafTables and
 * values from IoRecord. Traces carry their last y between samples in IO_Graf_Y_Prev. The cursor
 * helpers map handle pixels to samples, and oscBlink counts blink ticks in IO_Graf_Blink.
 */
#include "trends/osc_drawing.h"

#include "model/number_text.h"
#include "model/numeric.h"

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr int kStepX = 3;
constexpr int kBarHeight = 6;
constexpr int kGridStep = 100;
constexpr int kTimeMarks = 150;

std::uint32_t colourOf(std::int32_t value)
{
    // Keeps the low 24 bits, so a stored -1 reads as 0xFFFFFF and any higher byte is dropped.
    return static_cast<std::uint32_t>(value) & 0xFFFFFFu;
}

int digitalBase(int c)
{
    // Row 0 sits at y 10 and each next row 13 px lower, so row 39 sits at 517, just above the
    // analog band.
    return 13 * c + 10;
}

} // namespace

QString oscDefaultName(int k)
{
    // k 0..3 give aINP_1..aINP_4, 4..5 give aOUT_1..aOUT_2, 6..13 give dINP_1..dINP_8, and any k
    // from 14 gives dOUT_(k − 13); for example, k 14 gives dOUT_1.
    if (k < 4)
        return QStringLiteral("aINP_%1").arg(k + 1);
    if (k < 6)
        return QStringLiteral("aOUT_%1").arg(k - 3);
    if (k < 14)
        return QStringLiteral("dINP_%1").arg(k - 5);
    return QStringLiteral("dOUT_%1").arg(k - 13);
}

void oscLoadChannels(IoGrafTables& g, const BlockModel& blocks)
{
    g.IO_Graf_Step_X = kStepX;
    g.IO_Graf_Y_Bottom = kOscBandBottom;
    g.IO_Graf_Y_Top = kOscBandTop;
    for (int k = 0; k < kOscChannels; ++k) {
        g.IO_Graf_Name(k) = oscDefaultName(k);
        g.IO_Graf_Color(k) = static_cast<std::int32_t>(kOscDarkGrey);
    }
    // Box channel i takes its maximum from cell 9 + i and its minimum from cell 5 + i; for
    // example, box 2 uses cells 11 and 7.
    for (int i = 0; i <= 3; ++i) {
        g.IO_Graf_Max(ioBoxChannel(i)) = blocks.Block_Value(9 + i);
        g.IO_Graf_Min(ioBoxChannel(i)) = blocks.Block_Value(5 + i);
    }
}

void oscClearData(IoRecord& record)
{
    record.fill(0.0f);
}

void oscClearAll(IoGrafTables& g, IoRecord& record)
{
    for (int c = 0; c < kOscChannels; ++c) {
        g.IO_Graf_Name(c) = oscDefaultName(c);
        g.IO_Graf_Color(c) = 0;
        g.IO_Graf_Max(c) = 0;
        g.IO_Graf_Min(c) = 0;
    }
    oscClearData(record);
}

std::vector<OscMark> oscPercentMarks()
{
    std::vector<OscMark> marks;
    for (int y = kOscBandTop; y <= kOscBandBottom; y += 20)
        marks.push_back({y, QString::number(kOscBandBottom - y) + QLatin1Char('%')});
    return marks;
}

void Draw_SETKA(PaintTarget& picture)
{
    picture.setLineStyle(LineStyle::Dot);
    for (int y = kOscBandTop; y <= kOscBandBottom; y += 20) {
        const bool edge = y == kOscBandTop || y == kOscBandBottom;
        picture.line(1, y, kOscWidth, y, edge ? kRed : kOscDarkGrey);
    }
    picture.setTextColour(kGreen);
    for (int i = 1; i <= kTimeMarks; ++i) {
        picture.line(kGridStep * i, 0, kGridStep * i, kOscBandBottom, kOscDarkGrey);
        // Each 100 px gap covers 100/3 samples of 2 ms, so the label at x 100 reads 200/3 in
        // integer division, that is 66 мс.
        picture.text(kGridStep * (i - 1), kOscBandBottom, QString::number(200 * (i - 1) / 3) + QStringLiteral(" мс"));
    }
    // Solid lines are restored so that the traces drawn after the grid are not dotted.
    picture.setLineStyle(LineStyle::Solid);
}

int oscAnalogY(float v, float max, float min)
{
    double y = kOscBandBottom;
    // A value below its minimum, or a channel whose maximum is 0 or less, stays on the band
    // bottom.
    if (v >= min && max > 0.0f) {
        if (max == min) {
            y = v > min ? kOscBandTop : kOscBandBottom;
        } else {
            const double k = 100.0 / (double(max) - double(min));
            // Maps min..max onto the 100 px band: with max 100, min 0 and v 50, k is 1 and y is
            // 570.
            y = kOscBandBottom - k * (double(v) - double(min));
        }
    }
    // A NaN result, which infinite scales can give, falls back to the band bottom before the
    // clamp.
    if (std::isnan(y))
        y = kOscBandBottom;
    y = std::clamp(y, double(kOscBandTop), double(kOscBandBottom));
    return static_cast<int>(roundHalfEven(y));
}

void drawOscRow(PaintTarget& picture, const IoGrafTables& g, const IoRecord& record, int c)
{
    const std::uint32_t colour = colourOf(g.IO_Graf_Color(c));
    const int base = digitalBase(c);
    for (int n = 0, x = 0; n <= kOscLastSample; ++n, x += kStepX) {
        const float v = record(c, n);
        // A value of exactly 1 draws a filled 6 px bar ending one pixel above the baseline; for
        // row 0 it spans y 9 to 3.
        if (v == 1.0f) {
            picture.box(x, base - 1, x + kStepX, base - 1 - kBarHeight, colour, true);
            continue;
        }
        // Any other value draws a grey dash v pixels above the baseline, so 0 lies on the baseline
        // itself.
        const double y = double(base) - double(v);
        if (!(y >= 0.0 && y <= kOscHeight))
            continue;
        const int yi = static_cast<int>(roundHalfEven(y));
        picture.line(x, yi, x + kStepX, yi, kOscDarkGrey);
    }
}

void drawOscAll(PaintTarget& picture, IoGrafTables& g, const IoRecord& record, bool stepMode)
{
    g.IO_Graf_Y_Bottom = kOscBandBottom;
    g.IO_Graf_Y_Top = kOscBandTop;
    for (int c = 0; c < kOscDigital; ++c)
        drawOscRow(picture, g, record, c);
    Draw_SETKA(picture);
    // Every analog trace starts from the band bottom, so its first segment rises from 620.
    for (int ch = kOscDigital; ch < kOscChannels; ++ch)
        g.IO_Graf_Y_Prev(ch) = kOscBandBottom;
    int x = 0;
    for (int n = 0; n < kOscLastSample; ++n, x += kStepX) {
        for (int ch = kOscDigital; ch < kOscChannels; ++ch) {
            const int y = oscAnalogY(record(ch, n), g.IO_Graf_Max(ch), g.IO_Graf_Min(ch));
            const int prev = static_cast<int>(g.IO_Graf_Y_Prev(ch));
            const std::uint32_t colour = colourOf(g.IO_Graf_Color(ch));
            // Step mode draws a vertical riser at x and then a flat run; otherwise a single sloped
            // segment joins the previous y to the new one.
            if (stepMode) {
                picture.line(x, prev, x, y, colour);
                picture.line(x, y, x + kStepX, y, colour);
            } else {
                picture.line(x, prev, x + kStepX, y, colour);
            }
            g.IO_Graf_Y_Prev(ch) = static_cast<float>(y);
        }
    }
    g.IO_Graf_X = static_cast<float>(x);
}

bool oscScaleTextWarns(const QString& text)
{
    if (text.isEmpty())
        return false;
    const std::optional<float> v = readRecordSingle(text);
    return !v || !(*v >= 0.0f && *v <= 10000.0f);
}

std::optional<float> oscScaleValue(const QString& text)
{
    // Blank or whitespace-only text stores 0.
    if (text.trimmed().isEmpty())
        return 0.0f;
    return readRecordSingle(text);
}

int oscDragHandle(int handleLeft, int downX, int x)
{
    // Moves the handle by the pointer's travel, in long long so large offsets cannot overflow int;
    // for example, handle 300, press at 50 and move to 58 give 308, snapped to 306.
    const long long p = static_cast<long long>(handleLeft) - downX + x;
    if (p < -10 || p > kOscHandleMax)
        return handleLeft;
    // The remainder truncates toward zero, so a negative p such as −7 snaps to −6.
    return static_cast<int>(p - p % kStepX);
}

int oscCursorSample(int lineLeft)
{
    return std::clamp(lineLeft / kStepX, 0, kOscLastSample);
}

OscReading oscReading(const IoGrafTables& g, const IoRecord& record, int n)
{
    n = std::clamp(n, 0, kOscLastSample);
    OscReading r;
    for (int c = 0; c < kOscDigital; ++c)
        r.lampOn[c] = record(c, n) != 0.0f;
    for (int k = 0; k < kIoValueBoxes; ++k)
        r.values[k] = generalNumberText(record(ioBoxChannel(k), n));
    r.time = QString::number(2 * n);
    // The selected channel is clamped into range before it indexes the tables.
    const int ch = std::clamp<int>(g.IO_Graf_Channel, 0, kOscChannels - 1);
    r.readout = g.IO_Graf_Name(ioBoxChannel(ch)) + QStringLiteral(" = ") + generalNumberText(record(ch, n));
    r.readoutColour = colourOf(g.IO_Graf_Color(ch));
    return r;
}

std::optional<bool> oscBlink(IoGrafTables& g)
{
    if (g.IO_Graf_Drag != 0)
        return std::nullopt;
    const bool visible = g.IO_Graf_Blink != 0;
    // The counter runs 0..20 and wraps, so the line is hidden for one tick out of every 21.
    g.IO_Graf_Blink = static_cast<int16_t>(g.IO_Graf_Blink + 1);
    if (g.IO_Graf_Blink > 20)
        g.IO_Graf_Blink = 0;
    return visible;
}

} // namespace tolmar
