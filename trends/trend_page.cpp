/*
 * Reads what the trend page needs from the trend block's entries in the block model: the title and
 * input names from Block_Text and each input's configured range from Block_Value, both offset from
 * the block's base for BLOCK_GRA. Each lookup checks that the index exists and falls back to an
 * empty text or 0.
 */
#include "trends/trend_page.h"

namespace tolmar {

namespace {

constexpr int kMinCell = 34;
constexpr int kMaxCell = 67;

float trendCell(const BlockModel& blocks, int input, int first)
{
    if (!trendInputValid(input))
        return 0.0f;
    // Input 3's minimum is cell base + 37 and its maximum base + 70.
    const long long cell = static_cast<long long>(blocks.Block_Base(BLOCK_GRA)) + first + input;
    return blocks.Block_Value.contains(cell) ? blocks.Block_Value(cell) : 0.0f;
}

} // namespace

bool trendInputValid(int input)
{
    return input >= 0 && input <= 31;
}

int trendPenInput(const TrendTables& trends, int pen)
{
    const int channel = trends.GRAFIK_Group * 4 + pen;
    // Group 7, pen 3 is channel 31, the last entry of GRAFIK_Param.
    return channel >= 0 && channel <= 31 ? trends.GRAFIK_Param(channel) : -1;
}

std::optional<long long> trendTextIndex(const BlockModel& blocks, int k)
{
    const long long i = static_cast<long long>(blocks.Block_Text_Base(BLOCK_GRA)) + k;
    if (!blocks.Block_Text.contains(i))
        return std::nullopt;
    return i;
}

QString trendTitle(const BlockModel& blocks)
{
    const auto i = trendTextIndex(blocks, kTrendTitleText);
    return i ? blocks.Block_Text(*i) : QString();
}

QString trendInputName(const BlockModel& blocks, int input)
{
    if (!trendInputValid(input))
        return QString();
    const auto i = trendTextIndex(blocks, input + 1);
    return i ? blocks.Block_Text(*i) : QString();
}

float trendInputMin(const BlockModel& blocks, int input)
{
    return trendCell(blocks, input, kMinCell);
}

float trendInputMax(const BlockModel& blocks, int input)
{
    return trendCell(blocks, input, kMaxCell);
}

bool trendMinimumLowersZeroLine(float configuredMin)
{
    return configuredMin < 0.0f;
}

int trendZeroY(const TrendTables& trends, const BlockModel& blocks)
{
    for (int p = 0; p < 4; ++p) {
        const int input = trendPenInput(trends, p);
        // A single pen with a negative configured minimum is enough to move the zero line to 220.
        if (trendInputValid(input) && trendMinimumLowersZeroLine(trendInputMin(blocks, input)))
            return 220;
    }
    return 420;
}

} // namespace tolmar
