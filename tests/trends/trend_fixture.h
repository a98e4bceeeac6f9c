/*
 * Builds the trend tables and block store that the trend tests share. It sets a display group, an
 * archive page and pen colours, and names and gives 0 to 100 limits to the 32 inputs. It maps each
 * channel to an input, sets five scale ranges and fills sampled waves for pens 0 to 3. The two
 * tables sit on the heap and are owned by the fixture, so copies of the fixture are not possible.
 */
#pragma once
#include "model/block_model.h"
#include "model/trend_tables.h"

#include <cmath>
#include <memory>

namespace tolmar::test {

constexpr int kTextBase = 100;  // Block_Text_Base(98)
constexpr int kCellBase = 500;  // Block_Base(98)

struct TrendFixture {
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();

    // Group 2 (channels 8..11 show inputs 3, 9, 14, 20), archive page 5, 300 points of
    // four slow waves inside their ranges, pens red, green, blue, magenta, width 2.
    TrendFixture()
    {
        TrendTables& t = *trends;
        BlockModel& b = *blocks;
        b.Block_Text_Base(BLOCK_GRA) = kTextBase;
        b.Block_Base(BLOCK_GRA) = kCellBase;
        // The text 33 places past the base is the title; texts 1 to 32 past the base name inputs 0
        // to 31 as "Параметр i".
        b.Block_Text(kTextBase + 33) = QStringLiteral("Сушарка 1");
        for (int i = 0; i < 32; ++i) {
            b.Block_Text(kTextBase + i + 1) = QStringLiteral("Параметр %1").arg(i);
            // Cell base + 34 + i is the input's configured minimum, which the print tests change;
            // cell base + 67 + i is set to 100.
            b.Block_Value(kCellBase + i + 34) = 0.0f;
            b.Block_Value(kCellBase + i + 67) = 100.0f;
            // Worked: channel 8 shows input (8 × 5 + 3) % 32 = 11, and channel 9 shows input 48 %
            // 32 = 16.
            t.GRAFIK_Param(i) = static_cast<int16_t>((i * 5 + 3) % 32);
        }
        t.GRAFIK_Group = 2;
        t.GRAFIK_Page = 5;
        t.GRAFIK_Page_Tek = 17;
        t.GRAFIK_Count = 300;
        t.GRAFIK_Zero_Y = 420;
        t.GRAFIK_Time_Str = QStringLiteral("05/03/24 10:00:00  10:01:00  10:02:00  10:03:00  10:04:00  ");
        const int colours[] = {2, 0x0000FF, 0x008000, 0xFF0000, 0xFF00FF, 0x123456};
        for (int i = 0; i <= 5; ++i)
            t.GRAFIK_Color(i) = colours[i];
        const float ranges[5][2] = {{0, 100}, {0, 200}, {0, 50}, {10, 1000}, {0, 1}};
        for (int i = 0; i <= 4; ++i) {
            t.GRAFIK_Min(i) = ranges[i][0];
            t.GRAFIK_Max(i) = ranges[i][1];
        }
        // Points 0 to GRAFIK_Count (301 points) stay between 10% and 90% of the pen's range, plus
        // 0.001n; all later points up to 480 are zero.
        for (int n = 0; n <= 480; ++n)
            for (int p = 0; p < 4; ++p)
                t.GRAFIK_Data(n, p) = n > t.GRAFIK_Count
                                          ? 0.0f
                                          : t.GRAFIK_Min(p) + (t.GRAFIK_Max(p) - t.GRAFIK_Min(p)) *
                                                                  (0.5f + 0.4f * std::sin(0.02f * n + p)) +
                                                0.001f * n;
    }
};

} // namespace tolmar::test
