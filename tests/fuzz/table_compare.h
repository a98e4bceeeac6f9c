#pragma once
// Element-wise comparison of the model's checked tables, for the fuzz targets'
// "nothing changed" checks. Floats compare by their bits, so a NaN equals itself.
#include "model/block_model.h"
#include "model/checked_array.h"
#include "model/io_graf.h"
#include "model/trend_tables.h"

#include <cstring>
#include <type_traits>

namespace tolmar::fuzz {

template <typename T>
bool sameValue(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

template <typename T, long long Lo, long long Hi>
bool same(const Array1<T, Lo, Hi>& a, const Array1<T, Lo, Hi>& b)
{
    for (long long i = Lo; i <= Hi; ++i)
        if (!sameValue(a(i), b(i)))
            return false;
    return true;
}

template <typename T, long long Lo1, long long Hi1, long long Lo2, long long Hi2>
bool same(const Array2<T, Lo1, Hi1, Lo2, Hi2>& a, const Array2<T, Lo1, Hi1, Lo2, Hi2>& b)
{
    for (long long i = Lo1; i <= Hi1; ++i)
        for (long long j = Lo2; j <= Hi2; ++j)
            if (!sameValue(a(i, j), b(i, j)))
                return false;
    return true;
}

inline bool sameBlocks(const BlockModel& a, const BlockModel& b)
{
    return same(a.Block_Value, b.Block_Value) && same(a.Block_Type, b.Block_Type) && same(a.Block_Base, b.Block_Base) &&
           same(a.Block_Text_Base, b.Block_Text_Base) && same(a.Block_Text, b.Block_Text) &&
           same(a.Link_Table, b.Link_Table) && same(a.Link_ALG_REP, b.Link_ALG_REP) && same(a.Link_GRA, b.Link_GRA) &&
           same(a.Link_JUR, b.Link_JUR) && same(a.Input_Invert, b.Input_Invert) &&
           same(a.Input_Invert_JUR, b.Input_Invert_JUR);
}

// The trend page as its record carries it.
inline bool sameTrendPage(const TrendTables& a, const TrendTables& b)
{
    return a.GRAFIK_Group == b.GRAFIK_Group && a.GRAFIK_Page == b.GRAFIK_Page && a.GRAFIK_Count == b.GRAFIK_Count &&
           a.GRAFIK_Zero_Y == b.GRAFIK_Zero_Y && a.GRAFIK_Time_Str == b.GRAFIK_Time_Str &&
           same(a.GRAFIK_Param, b.GRAFIK_Param) && same(a.GRAFIK_Color, b.GRAFIK_Color) &&
           same(a.GRAFIK_Min, b.GRAFIK_Min) && same(a.GRAFIK_Max, b.GRAFIK_Max) && same(a.GRAFIK_Data, b.GRAFIK_Data);
}

// What the oscilloscope file holds of the channel settings.
inline bool sameOscChannels(const IoGrafTables& a, const IoGrafTables& b)
{
    return a.IO_Graf_State == b.IO_Graf_State && a.IO_Graf_Port == b.IO_Graf_Port &&
           same(a.IO_Graf_Color, b.IO_Graf_Color) && same(a.IO_Graf_Max, b.IO_Graf_Max) &&
           same(a.IO_Graf_Min, b.IO_Graf_Min) && same(a.IO_Graf_Name, b.IO_Graf_Name);
}

} // namespace tolmar::fuzz
