/*
 * Turns the trend window's buttons and go-to dialog entries into page and group requests, and
 * supplies the palette, dialog positions and save name the window uses. Page numbers pass through
 * archiveOrCurrent, so every request names an archive page 0..101 or the controller's current page
 * as 200, and the page the controller reports as current (GRAFIK_Page_Tek) is asked for as 200.
 */
#include "trends/trend_navigation.h"

#include "model/number_text.h"
#include "model/numeric.h"

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

constexpr int kLastPage = 101;
constexpr int kLastGroup = 7;

constexpr std::int32_t kPalette[17] = {
    0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x80FFFF,
    0xC0C0C0, 0x808080, 0x000080, 0x806A04, 0x094634, 0xAF970A, 0x874905, 0x542E03,
};

// A page number clamped into 0..101; the controller's current page is asked for as 200.
int16_t archiveOrCurrent(const TrendTables& t, int page)
{
    // Example: with GRAFIK_Page_Tek 5, a step to 5 becomes 200, while -1 clamps to 0 and 102 to
    // 101.
    page = std::clamp(page, 0, kLastPage);
    return static_cast<int16_t>(page == t.GRAFIK_Page_Tek ? kCurrentPage : page);
}

} // namespace

void fillTrendPalette(TrendTables& trends)
{
    // Indices 17..20 have no entry in the colour table and are set to 0.
    for (int i = 0; i <= 20; ++i)
        trends.GRAFIK_Palette(i) = i <= 16 ? kPalette[i] : 0;
}

TrendRequest stepTrendPage(const TrendTables& t, TrendStep step)
{
    // Group steps leave the page at 200, so changing group shows the controller's current page.
    TrendRequest r{kCurrentPage, t.GRAFIK_Group};
    switch (step) {
    case TrendStep::Current:
        break;
    case TrendStep::PageBack:
    case TrendStep::PageOn: {
        // While the current page is shown, steps count from GRAFIK_Page_Tek: with Page_Tek 5,
        // PageBack asks for 4; from page 4, PageOn reaches 5 and so asks for 200.
        int page = t.GRAFIK_Page == kCurrentPage ? t.GRAFIK_Page_Tek : t.GRAFIK_Page;
        page += step == TrendStep::PageOn ? 1 : -1;
        r.page = archiveOrCurrent(t, page);
        break;
    }
    case TrendStep::GroupBack:
        if (r.group > 0)
            --r.group;
        break;
    case TrendStep::GroupOn:
        if (r.group < kLastGroup)
            ++r.group;
        break;
    }
    return r;
}

std::optional<TrendRequest> goToTrendPage(const TrendTables& t, const QString& groupText, const QString& pageText)
{
    const std::optional<float> v = readTypedNumber(groupText);
    if (!v || !(*v > 0.0f) || *v > 8.0f)
        return std::nullopt;
    TrendRequest r;
    // Group text 3 gives index 2; 0.4 passes the check, rounds to -1 and is lifted to 0.
    r.group = static_cast<uint8_t>(std::max(0.0, roundHalfEven(static_cast<double>(*v) - 1.0)));
    // A number too large for the box reads as the last page.
    const std::optional<float> w = readTypedNumber(pageText);
    // Page box 1 gives page 0; the sign is dropped, so -3 gives 2, and 0 rounds to -1 and is
    // clamped to 0 afterwards.
    const double page = w ? std::min(roundHalfEven(std::fabs(static_cast<double>(*w)) - 1.0), double(kLastPage))
                          : double(kLastPage);
    r.page = archiveOrCurrent(t, static_cast<int>(page));
    return r;
}

QString badTrendGroupMessage()
{
    return QStringLiteral("Невірний номер групи!!!");
}

QPoint goGroupHeadingPos(int group)
{
    return {200 + 1350 * (group % 4), group < 4 ? 300 : 1590};
}

QPoint goPenNamePos(int group, int pen)
{
    return {200 + 1350 * (group % 4), (group < 4 ? 600 : 1900) + 200 * pen};
}

QString proposedTrendFileName(const QString& title, const QString& timeStr)
{
    // Two characters from 1-based position from; positions 1, 4, 7, 10, 13 and 16 pick the
    // two-digit fields of a time string laid out as XX/XX/XX XX:XX:XX by the page decoder.
    const auto at = [&timeStr](int from) { return timeStr.mid(from - 1, 2); };
    QString name = QStringLiteral("Графік ") + title + QStringLiteral(" ") + at(1) + QStringLiteral("_") + at(4) +
                   QStringLiteral("_") + at(7) + QStringLiteral(" , ") + at(10) + QStringLiteral("-") + at(13) +
                   QStringLiteral("-") + at(16);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

} // namespace tolmar
