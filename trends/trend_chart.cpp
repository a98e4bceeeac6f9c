/*
 * Draws a trend page's chart on the trend window, the report form's graph or paper, and builds its
 * Y scale. DRAW_GRAFIK_1_4 runs GRAFIK_NEW, which draws the frame and pen names, stores the zero
 * line in GRAFIK_Zero_Y, loads the pen ranges for a controller page and redraws the current scale
 * through Skal_GRAF_label_Click. drawPens then reads GRAFIK_Zero_Y, so it needs GRAFIK_NEW first.
 * The routines share state only through TrendTables: GRAFIK_Last_Y carries each pen's previous y
 * from point to point, and GRAFIK_Skal_Pen with GRAFIK_Skal_Text keeps the scale for later
 * redraws.
 */
#include "trends/trend_chart.h"

#include "model/number_text.h"
#include "model/numeric.h"
#include "trends/trend_colours.h"
#include "trends/trend_page.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolmar {

namespace {

constexpr std::uint32_t kPercentColour = 0x808000;

constexpr int kLeft = 150;
constexpr int kRight = 630;
constexpr int kLastSlot = 480;
// A sample above kStopAbove or below kStopBelow ends the whole pen walk in drawPens.
constexpr float kStopAbove = 1000000.0f;
constexpr float kStopBelow = -2100000.0f;

// Percent texts from the top (100%) down to 0%; the leading blanks keep every text five characters
// wide.
const char* const kPercent[9] = {" 100%", "87.5%", "  75%", "62.5%", "  50%", "37.5%", "  25%", "12.5%", "   0%"};

int penWidth(std::int32_t value)
{
    // GRAFIK_Color(0) is a width factor; a zero or negative entry draws at width 1 and a huge one
    // is capped at 256.
    return std::clamp<std::int32_t>(value, 1, 256);
}

using ScaleTexts = std::array<QString, 9>;

// The scale's nine texts down its column from y0 on, `step` apart (surface units).
void writeScaleColumn(PaintTarget& s, const TrendScale& sc, std::uint32_t colour, const ScaleTexts& texts, int y0,
                      int step)
{
    s.setTextColour(colour);
    // x is unit * scaleX, so scaleX is in chart pixels, while y0 and step come in already in
    // surface units.
    for (int t = 0; t <= 8; ++t)
        s.text(sc.unit * sc.scaleX, y0 + step * t, texts[t]);
}

} // namespace

bool trendChartOnReport(const TrendTables& trends)
{
    return trends.GRAFIK_To_Rep != 0 || trends.Rep_Load_State != 0;
}

PaintTarget& trendChartSurface(const TrendTables& trends, PaintTarget& window, PaintTarget& report)
{
    return trendChartOnReport(trends) ? report : window;
}

int trendPenY(float v, float mn, float mx, int zeroY)
{
    const float z = static_cast<float>(zeroY);
    const float top = static_cast<float>(kChartTop);
    float k = 0.0f;
    float from = 0.0f; // the value that sits on the zero line
    // A range straddling zero scales each half on its own, so mx lands on kChartTop and mn as far
    // below zeroY; example mn -100, mx 100, zeroY 220, v 50 gives k 2 and y 120.
    if (mx > 0.0f && mn < 0.0f) {
        k = v >= 0.0f ? (z - top) / mx : (top - z) / mn;
    } else if (mx > 0.0f) {
        from = mn;
        if (v >= mn && mx != mn)
            k = (z - top) / (mx - mn);
    } else if (mn < 0.0f) {
        from = mx;
        if (v <= mx && mn != mx)
            k = (top - z) / (mn - mx);
    }
    float y = z - k * (v - from);
    // A NaN sample, or an infinite one times a zero k, gives NaN; it goes to the zero line before
    // the clamp.
    if (std::isnan(y))
        y = z;
    y = std::clamp(y, top, static_cast<float>(kChartBottom));
    // Ties round to even: 120.5 gives 120 and 121.5 gives 122.
    return static_cast<int>(roundHalfEven(y));
}

QString trendScaleNumber(float v)
{
    // The blank takes the sign's place for non-negative values, so a column of numbers lines up.
    return (v >= 0.0f ? QStringLiteral(" ") : QString()) + generalNumberText(v);
}

QString trendStampLabel(const QString& timeStr, int k)
{
    // Stamps are 8-character fields at offsets 9, 19, 29 ...; k 2 reads characters 29..36.
    return timeStr.mid(9 + 10 * k, 8);
}

QString trendDateLabel(const QString& timeStr)
{
    return timeStr.left(8);
}

void drawTrendTimeLabels(PaintTarget& s, const QString& timeStr, const TrendScale& sc)
{
    const int k = sc.unit;
    if (sc.labelFontSize > 0)
        s.setFontSize(sc.labelFontSize);
    s.setTextColour(kTrendBlue);
    // The eight stamps sit under the dark grid lines, 60 pixels apart from x 150 to 570.
    for (int i = 0; i <= 7; ++i)
        s.text(k * (kLeft + 60 * i), k * 424, trendStampLabel(timeStr, i));
    s.setTextColour(kTrendBlack);
    s.text(k * kLeft, k * 436, trendDateLabel(timeStr));
    if (sc.labelFontSize > 0)
        s.setFontSize(10);
}

void drawTrendFrame(PaintTarget& s, const TrendTables& t, const BlockModel& blocks, int zeroY, const TrendScale& sc)
{
    const int k = sc.unit;
    // Header. "Група - " takes whatever text colour the surface holds.
    s.text(k * 387, k * 4, QStringLiteral("Група - "));
    s.setTextColour(kTrendRed);
    s.text(k * 440, k * 4, QString::number(t.GRAFIK_Group + 1));
    s.setTextColour(kTrendBlack);
    s.text(k * 190, k * 4, QStringLiteral("Графіки: "));
    s.text(k * 485, k * 4, QStringLiteral("Сторінка - "));
    s.box(k * 555, k * 4, k * 590, k * 15, kTrendWhite, true);
    // The white box blanks the old page number first; the number shown is one-based, and on the
    // current page it comes from GRAFIK_Page_Tek.
    s.text(k * 555, k * 4, QString::number((t.GRAFIK_Page == kCurrentPage ? t.GRAFIK_Page_Tek : t.GRAFIK_Page) + 1));

    s.text(k * 640, k * (zeroY - 3), QStringLiteral("Т"));

    // Light grid every 10 pixels, then dark lines every 60 across (under the time stamps) and
    // every 50 down. The black axis and zero line go last, so they stay on top.
    for (int x = 160; x <= kRight; x += 10)
        s.line(k * x, k * kChartTop, k * x, k * kChartBottom, kTrendLightGrid);
    for (int y = kChartTop; y <= kChartBottom; y += 10)
        s.line(k * (kLeft + 1), k * y, k * kRight, k * y, kTrendLightGrid);
    for (int x = 210; x <= kRight; x += 60)
        s.line(k * x, k * kChartTop, k * x, k * kChartBottom, kTrendDarkGrid);
    for (int y = kChartTop; y <= kChartBottom; y += 50)
        s.line(k * (kLeft + 1), k * y, k * kRight, k * y, kTrendDarkGrid);
    s.line(k * kLeft, k * kChartTop, k * kLeft, k * kChartBottom, kTrendBlack);
    s.line(k * kLeft, k * zeroY, k * kRight, k * zeroY, kTrendBlack);

    // The title is drawn last in red, so the surface is left with red as its text colour.
    s.setTextColour(kTrendRed);
    s.text(k * 250, k * 4, trendTitle(blocks));
}

void drawTrendPenNames(PaintTarget& s, const TrendTables& t, const BlockModel& blocks, const TrendScale& sc)
{
    for (int p = 0; p < 4; ++p) {
        s.setTextColour(trendColour(t.GRAFIK_Color(p + 1)));
        s.text(sc.penNamesX, sc.unit * (118 + 50 * p), trendInputName(blocks, trendPenInput(t, p)));
    }
}

void drawTrendScaleTexts(PaintTarget& s, const TrendTables& t, const TrendScale& sc)
{
    // A stored pen outside 0..4 takes pen 0's colour; the percent view (pen 4) takes colour entry
    // 5.
    const int pen = t.GRAFIK_Skal_Pen >= 0 && t.GRAFIK_Skal_Pen <= 4 ? t.GRAFIK_Skal_Pen : 0;
    ScaleTexts texts;
    for (int i = 0; i <= 8; ++i)
        texts[i] = t.GRAFIK_Skal_Text(i);
    // Writes the texts already stored in the tables, so it needs no pen ranges.
    writeScaleColumn(s, sc, trendColour(t.GRAFIK_Color(pen + 1)), texts, sc.unit * sc.scaleTop, sc.unit * 50);
}

TrendChart::TrendChart(TrendTables& trends, const BlockModel& blocks, PaintTarget& window, PaintTarget& report,
                       TrendChartWindow* windowSteps)
    : t_(trends), blocks_(blocks), window_(window), report_(report), windowSteps_(windowSteps)
{
}

PaintTarget& TrendChart::surface() const
{
    return trendChartSurface(t_, window_, report_);
}

PaintTarget* TrendChart::screenSurface() const
{
    // Null in a print pass makes GRAFIK_NEW and the scale routine update the tables without
    // drawing.
    return t_.GRAFIK_Print_Pass == 1 ? nullptr : &surface();
}

void TrendChart::GRAFIK_NEW()
{
    const bool onReport = trendChartOnReport(t_);
    PaintTarget* s = screenSurface();
    if (windowSteps_)
        windowSteps_->removeScaleBorder();
    if (!onReport && windowSteps_)
        windowSteps_->resizeForChart();

    const int z = trendZeroY(t_, blocks_);
    // Stored because drawPens and the scale routine read the zero line from the tables.
    t_.GRAFIK_Zero_Y = static_cast<int16_t>(z);
    if (s) {
        if (onReport)
            s->setLineWidth(1);
        drawTrendFrame(*s, t_, blocks_, z, kTrendOnScreen);
        drawTrendPenNames(*s, t_, blocks_);
    }

    // Only a page from the controller takes its ranges from the block model; otherwise the ranges
    // already in the tables stay.
    if (t_.GRAFIK_Online == 1) {
        for (int p = 0; p < 4; ++p) {
            const int input = trendPenInput(t_, p);
            t_.GRAFIK_Min(p) = trendInputMin(blocks_, input);
            t_.GRAFIK_Max(p) = trendInputMax(blocks_, input);
        }
    }

    // The same scale again, not the next one.
    t_.GRAFIK_Skal_Pen = static_cast<int16_t>(t_.GRAFIK_Skal_Pen + 10);
    // The scale routine takes the 10 off again, so the pen stays; a pen that was out of range
    // resets to 0 there.
    Skal_GRAF_label_Click();
}

void TrendChart::DRAW_GRAFIK_1_4(PaintTarget* printer)
{
    GRAFIK_NEW();
    if (t_.GRAFIK_Print_Pass == 1) {
        // With a null printer the points are still walked, which keeps GRAFIK_Last_Y in step.
        drawPens(printer, kTrendOnPaper);
    } else {
        drawPens(&surface(), kTrendOnScreen);
        window_.setLineWidth(1);
    }
    // A print pass lasts for one call, and the next call draws on screen again.
    t_.GRAFIK_Print_Pass = 0;
    if (printer)
        printer->setLineWidth(2);
}

void TrendChart::drawPens(PaintTarget* target, const TrendScale& sc)
{
    const int z = t_.GRAFIK_Zero_Y;
    const int count = t_.GRAFIK_Count;
    // Slots 0..480 at most; a smaller count stops at the point being recorded.
    const int last = std::min(count, kLastSlot);
    const bool currentPage = t_.GRAFIK_Page == kCurrentPage;
    const int k = sc.unit;

    bool stop = false;
    // The first out-of-range sample ends the walk; pens already handled at that point keep their
    // new GRAFIK_Last_Y.
    for (int n = 0; n <= last && !stop; ++n) {
        // A sample of exactly kStopAbove hides the point but does not stop the walk, since
        // stopping needs a value strictly above it.
        const bool pointShown = t_.GRAFIK_Data(n, 0) < kStopAbove && t_.GRAFIK_Data(n, 1) < kStopAbove &&
                                t_.GRAFIK_Data(n, 2) < kStopAbove && t_.GRAFIK_Data(n, 3) < kStopAbove;
        for (int p = 0; p < 4; ++p) {
            const float v = t_.GRAFIK_Data(n, p);
            if (v > kStopAbove || v < kStopBelow) {
                stop = true;
                break;
            }
            const float lastY = t_.GRAFIK_Last_Y(p);
            // A non-finite last y falls back to the zero line; a finite one is clamped before
            // rounding so the int cast stays in range.
            int prev = std::isfinite(lastY) ? static_cast<int>(roundHalfEven(std::clamp(lastY, -1e6f, 1e6f))) : z;
            const int y = trendPenY(v, t_.GRAFIK_Min(p), t_.GRAFIK_Max(p), z);
            if (n == 0)
                prev = y;
            prev = std::clamp(prev, kChartTop, kChartBottom);

            const std::uint32_t colour = trendColour(t_.GRAFIK_Color(p + 1));
            // White pens are not drawn, but their y is still kept.
            if (target && pointShown && colour != kTrendWhite) {
                target->setLineWidth(sc.penWidth * penWidth(t_.GRAFIK_Color(0)));
                // The point being recorded on the current page is not drawn.
                if (!(currentPage && n == count)) {
                    if (sc.levelLastSegment && n == count - 1)
                        prev = y; // the page's last segment is drawn level
                    target->line(k * (151 + n), k * prev, k * (152 + n), k * y, colour);
                }
            }
            t_.GRAFIK_Last_Y(p) = static_cast<float>(y);
        }
    }
}

void TrendChart::Skal_GRAF_label_Click()
{
    int pen = t_.GRAFIK_Skal_Pen;
    // Cycle: pens 0..3, then 4 (percent), then back to 0. A value of 10 or more redraws pen - 10,
    // and a print pass keeps the pen.
    if (pen >= 10)
        pen -= 10; // a redraw of the same scale
    else if (t_.GRAFIK_Print_Pass != 1)
        pen += 1;
    if (pen > 4 || pen < 0)
        pen = 0;
    t_.GRAFIK_Skal_Pen = static_cast<int16_t>(pen);

    PaintTarget* s = screenSurface();
    const float mn = t_.GRAFIK_Min(pen);
    const float mx = t_.GRAFIK_Max(pen);
    const bool percent = pen == 4;
    const int z = t_.GRAFIK_Zero_Y;

    const TrendScale& sc = kTrendOnScreen;
    // Stores the nine texts and writes them from y0 on, step apart.
    const auto write = [&](std::uint32_t colour, const ScaleTexts& texts, int y0, int step) {
        for (int t = 0; t <= 8; ++t)
            t_.GRAFIK_Skal_Text(t) = texts[t];
        if (s)
            writeScaleColumn(*s, sc, colour, texts, y0, step);
    };
    // The numbers from u on, d apart.
    const auto numbers = [&](float u, float d, int y0, int step) {
        ScaleTexts texts;
        for (int t = 0; t <= 8; ++t) {
            texts[t] = trendScaleNumber(u);
            u -= d;
        }
        write(trendColour(t_.GRAFIK_Color(pen + 1)), texts, y0, step);
    };
    const auto percents = [&](int y0, int step) {
        ScaleTexts texts;
        for (int t = 0; t <= 8; ++t)
            texts[t] = QString::fromLatin1(kPercent[t]);
        write(kPercentColour, texts, y0, step);
    };

    const int top = sc.scaleTop;
    const int bottom = 415; // the lower half's texts run up from here
    // The old column is cleared with a white box before new texts go on.
    if (s)
        s->box(sc.scaleX, top, 148, 450, kTrendWhite, true);

    // Zero line at 220: the lower half gets its own texts, 25 pixels apart, running up from 415 to
    // the zero line; example mn -80, mx 80 gives -80, -70 ... 0. An all-positive range leaves it
    // blank. A later write replaces GRAFIK_Skal_Text, so the last texts written are the ones
    // stored.
    if (z == 220) {
        t_.GRAFIK_Skal_Step = 25;
        if (percent)
            percents(bottom, -25);
        else if (!(mx > 0.0f && mn >= 0.0f))
            numbers(mn, mx <= 0.0f && mn < 0.0f ? (mn - mx) / 8.0f : mn / 8.0f, bottom, -25);
    } else {
        t_.GRAFIK_Skal_Step = 50;
    }

    const int step = t_.GRAFIK_Skal_Step;
    if (percent) {
        percents(top, step);
    } else if (mx > 0.0f || mn >= 0.0f) {
        const bool fullRange = z == 420 || (z == 220 && mx > 0.0f && mn >= 0.0f);
        numbers(mx, fullRange ? (mx - mn) / 8.0f : mx / 8.0f, top, step);
    }
}

} // namespace tolmar
