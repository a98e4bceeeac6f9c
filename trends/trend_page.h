#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"

#include <QString>
#include <optional>

namespace tolmar {

// What the trend page takes from the trend block (block 98): its title (text 33), the
// name of input i (text i + 1) and the configured range of input i (cells i + 34 and
// i + 67), for the inputs 0..31. An input outside 0..31 is never a table index: it has
// an empty name and the range 0..0.
constexpr int kTrendTitleText = 33;

bool trendInputValid(int input);
// Input shown by pen 0..3 of the page's group; -1 when the group has no such channel.
int trendPenInput(const TrendTables& trends, int pen);

// Index in Block_Text of block 98's text k, when the store has it.
std::optional<long long> trendTextIndex(const BlockModel& blocks, int k);
QString trendTitle(const BlockModel& blocks);
QString trendInputName(const BlockModel& blocks, int input);
float trendInputMin(const BlockModel& blocks, int input);
float trendInputMax(const BlockModel& blocks, int input);

// The zero line of the chart: 420, or 220 when the configured minimum of an input shown
// by the group is below 0. Shared by the trend chart and the report graph frame.
bool trendMinimumLowersZeroLine(float configuredMin);
int trendZeroY(const TrendTables& trends, const BlockModel& blocks);

} // namespace tolmar
