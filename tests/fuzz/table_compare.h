/*
 * Equality predicates that tell whether two copies of a model table hold the same contents.
 * sameValue decides one value and sameElements a whole span; the two same overloads pass the flat
 * elements() of Array1 and Array2 tables to sameElements. Each per-table function chains same and
 * == across that table's fields with &&, so it stops at the first difference. Screen tables are
 * walked by ScreenColumns, a visitor that everyScreenRecord drives column by column, so the list
 * of compared columns comes from the record description itself. No function changes either side.
 */
#pragma once
// Element-wise comparison of the model's checked tables, for the fuzz targets'
// "nothing changed" checks. Floats compare by their bits, so a NaN equals itself.
#include "model/block_model.h"
#include "model/checked_array.h"
#include "model/designer_tables.h"
#include "model/io_graf.h"
#include "model/screen_tables.h"
#include "model/trend_tables.h"
#include "project/prt_screen_records.h"

#include <cstddef>
#include <cstring>
#include <span>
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

// Element by element; numbers as one block of bytes, the way sameValue compares each.
template <typename T, std::size_t N>
bool sameElements(std::span<const T, N> a, std::span<const T, N> b)
{
    // Numbers need no loop: one memcmp over all N elements gives the verdict that sameValue would
    // give element by element for the float and integer types used here.
    if constexpr (std::is_arithmetic_v<T>) {
        return std::memcmp(a.data(), b.data(), N * sizeof(T)) == 0;
    } else {
        // Other element types go through sameValue one at a time, stopping at the first mismatch.
        for (std::size_t i = 0; i < N; ++i)
            if (!sameValue(a[i], b[i]))
                return false;
        return true;
    }
}

// The bounds are template parameters, so only tables with the same element type and index range
// can be compared; mixing them fails to compile rather than comparing the wrong cells.
template <typename T, long long Lo, long long Hi>
bool same(const Array1<T, Lo, Hi>& a, const Array1<T, Lo, Hi>& b)
{
    return sameElements(a.elements(), b.elements());
}

// A two-dimensional table is compared through its flat elements(), so it takes equal bounds on
// both axes and equal cells in storage order.
template <typename T, long long Lo1, long long Hi1, long long Lo2, long long Hi2>
bool same(const Array2<T, Lo1, Hi1, Lo2, Hi2>& a, const Array2<T, Lo1, Hi1, Lo2, Hi2>& b)
{
    return sameElements(a.elements(), b.elements());
}

// Eleven BlockModel tables, in the order written; && skips the later tables once one differs.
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
    // Scalar fields by ==, tables by same. Fields not named here, such as GRAFIK_Online, are not
    // compared; the download target checks that one separately.
    return a.GRAFIK_Group == b.GRAFIK_Group && a.GRAFIK_Page == b.GRAFIK_Page && a.GRAFIK_Count == b.GRAFIK_Count &&
           a.GRAFIK_Zero_Y == b.GRAFIK_Zero_Y && a.GRAFIK_Time_Str == b.GRAFIK_Time_Str &&
           same(a.GRAFIK_Param, b.GRAFIK_Param) && same(a.GRAFIK_Color, b.GRAFIK_Color) &&
           same(a.GRAFIK_Min, b.GRAFIK_Min) && same(a.GRAFIK_Max, b.GRAFIK_Max) && same(a.GRAFIK_Data, b.GRAFIK_Data);
}

// What the oscilloscope file holds of the channel settings.
inline bool sameOscChannels(const IoGrafTables& a, const IoGrafTables& b)
{
    // Same pattern as sameTrendPage: state and port by ==, the per-channel tables by same.
    return a.IO_Graf_State == b.IO_Graf_State && a.IO_Graf_Port == b.IO_Graf_Port &&
           same(a.IO_Graf_Color, b.IO_Graf_Color) && same(a.IO_Graf_Max, b.IO_Graf_Max) &&
           same(a.IO_Graf_Min, b.IO_Graf_Min) && same(a.IO_Graf_Name, b.IO_Graf_Name);
}

// Compares each column a record description walks, whole.
struct ScreenColumns {
    // References: the visitor must not outlive the two tables it compares.
    const ScreenTables& a;
    const ScreenTables& b;
    // Sticky result: it starts true and, once a column differs, stays false for the rest of the
    // walk.
    bool equal = true;

    // Called with a pointer to a ScreenTables column and an optional FieldCheck; the check is
    // accepted and not used, and the column is compared whole.
    template <class C>
    void operator()(C ScreenTables::* column, FieldCheck = nullptr)
    {
        compare(a.*column, b.*column);
    }
    // Any index arguments are dropped, so the whole column is compared, the same as through
    // operator().
    template <class C, class... Index>
    void lenient(C ScreenTables::* column, Index...)
    {
        (*this)(column);
    }
    // Record steps that name no column compare nothing; these empty members exist only so that
    // everyScreenRecord can call them.
    void ignored() {}
    void unused(FieldType, Reading) {}
    void tabCaption(int) {}
    void backColour() {}

    // Chooses the comparison by column type: a plain number goes through sameValue, anything else
    // through an Array1 or Array2 overload of same, and any other column type fails to compile.
    // Once equal is false, && skips the comparison.
    template <class C>
    void compare(const C& x, const C& y)
    {
        if constexpr (std::is_arithmetic_v<C>)
            equal = equal && sameValue(x, y);
        else
            equal = equal && same(x, y);
    }
};

// Every field of the ScreenTables: the records' columns, the screen count and the run states.
inline bool sameScreens(const ScreenTables& a, const ScreenTables& b)
{
    ScreenColumns columns{a, b};
    // The walk calls into columns once per record step and leaves the result in columns.equal.
    everyScreenRecord(columns);
    // Screens_Max and Vent_State are compared here, after the walk.
    return columns.equal && a.Screens_Max == b.Screens_Max && same(a.Vent_State, b.Vent_State);
}

// Every field of the DesignerTables.
inline bool sameDesigner(const DesignerTables& a, const DesignerTables& b)
{
    // Scalars first by ==, then each table by same; && stops at the first field that differs.
    return a.Setka_Step2 == b.Setka_Step2 &&
           a.Rep_Line_Selected == b.Rep_Line_Selected &&
           a.Rep_Graf_Placed == b.Rep_Graf_Placed &&
           a.Rep_Graf_X == b.Rep_Graf_X &&
           a.Rep_Graf_Y == b.Rep_Graf_Y &&
           a.Rep_Graf_Spare1 == b.Rep_Graf_Spare1 &&
           a.Rep_Graf_Spare2 == b.Rep_Graf_Spare2 &&
           a.Rep_Graf_Group == b.Rep_Graf_Group &&
           a.Rep_Graf_Page == b.Rep_Graf_Page &&
           a.Rep_Time_Placed == b.Rep_Time_Placed &&
           a.Rep_Time_X == b.Rep_Time_X &&
           a.Rep_Time_Y == b.Rep_Time_Y &&
           a.Zoom_Mode == b.Zoom_Mode &&
           a.Rep_Load_Par_Done == b.Rep_Load_Par_Done &&
           a.Rep_Load_No_Tab == b.Rep_Load_No_Tab &&
           same(a.Setka_Step, b.Setka_Step) &&
           same(a.Mouse_Down_XY, b.Mouse_Down_XY) &&
           same(a.Rep_Parametr_Used, b.Rep_Parametr_Used) &&
           same(a.Rep_Parametr_X, b.Rep_Parametr_X) &&
           same(a.Rep_Parametr_Y, b.Rep_Parametr_Y) &&
           same(a.Rep_Parametr_ForeColor, b.Rep_Parametr_ForeColor) &&
           same(a.Rep_Parametr_BackColor, b.Rep_Parametr_BackColor) &&
           same(a.Rep_Parametr_BorderStyle, b.Rep_Parametr_BorderStyle) &&
           same(a.Rep_Parametr_FontSize, b.Rep_Parametr_FontSize) &&
           same(a.Rep_Parametr_FontName, b.Rep_Parametr_FontName) &&
           same(a.Rep_Parametr_Bold, b.Rep_Parametr_Bold) &&
           same(a.Rep_Parametr_Italic, b.Rep_Parametr_Italic) &&
           same(a.Rep_Parametr_Digits, b.Rep_Parametr_Digits) &&
           same(a.Rep_Parametr_Block, b.Rep_Parametr_Block) &&
           same(a.Rep_Parametr_Out, b.Rep_Parametr_Out) &&
           same(a.Rep_Parametr_Alignment, b.Rep_Parametr_Alignment) &&
           same(a.Rep_Parametr_Width, b.Rep_Parametr_Width) &&
           same(a.Rep_Parametr_Height, b.Rep_Parametr_Height) &&
           same(a.Rep_Parametr_Value, b.Rep_Parametr_Value) &&
           same(a.Rep_Text_Used, b.Rep_Text_Used) &&
           same(a.Rep_Text_X, b.Rep_Text_X) &&
           same(a.Rep_Text_Y, b.Rep_Text_Y) &&
           same(a.Rep_Text_Color, b.Rep_Text_Color) &&
           same(a.Rep_Text_Caption, b.Rep_Text_Caption) &&
           same(a.Rep_Text_FontName, b.Rep_Text_FontName) &&
           same(a.Rep_Text_Bold, b.Rep_Text_Bold) &&
           same(a.Rep_Text_Italic, b.Rep_Text_Italic) &&
           same(a.Rep_Text_Underline, b.Rep_Text_Underline) &&
           same(a.Rep_Text_FontSize, b.Rep_Text_FontSize) &&
           same(a.Rep_Text_Line, b.Rep_Text_Line) &&
           same(a.Rep_Line_Used, b.Rep_Line_Used) &&
           same(a.Rep_Line_X, b.Rep_Line_X) &&
           same(a.Rep_Line_Y, b.Rep_Line_Y) &&
           same(a.Rep_Line_Width, b.Rep_Line_Width) &&
           same(a.Rep_Line_Height, b.Rep_Line_Height) &&
           same(a.Rep_Line_Color, b.Rep_Line_Color) &&
           same(a.Rep_Image_Used, b.Rep_Image_Used) &&
           same(a.Rep_Image_X, b.Rep_Image_X) &&
           same(a.Rep_Image_Y, b.Rep_Image_Y) &&
           same(a.Rep_Image_Spare1, b.Rep_Image_Spare1) &&
           same(a.Rep_Image_Spare2, b.Rep_Image_Spare2) &&
           same(a.Rep_Image_Name, b.Rep_Image_Name) &&
           same(a.Rep_Tab_Used, b.Rep_Tab_Used) &&
           same(a.Rep_Tab_X, b.Rep_Tab_X) &&
           same(a.Rep_Tab_Y, b.Rep_Tab_Y) &&
           same(a.Rep_Tab_Auto, b.Rep_Tab_Auto) &&
           same(a.Rep_Tab_Col_Width, b.Rep_Tab_Col_Width) &&
           same(a.Rep_Tab_Row_Height, b.Rep_Tab_Row_Height) &&
           same(a.Rep_Tab_Rows, b.Rep_Tab_Rows) &&
           same(a.Rep_Tab_Cols, b.Rep_Tab_Cols) &&
           same(a.Rep_Tab_First_Row, b.Rep_Tab_First_Row) &&
           same(a.Rep_Tab_First_Col, b.Rep_Tab_First_Col) &&
           same(a.Tab_Data, b.Tab_Data) &&
           same(a.Out_Num_Table, b.Out_Num_Table);
}

} // namespace tolmar::fuzz
