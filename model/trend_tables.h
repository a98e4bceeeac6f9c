#pragma once
#include "checked_array.h"
#include "current_page.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// A trend page asked of the controller. Its page and group become GRAFIK_Page and
// GRAFIK_Group only once the page has been downloaded and decoded; until then, and for
// good when the fetch fails, the window keeps naming the page it shows.
struct TrendRequest {
    int16_t page = kCurrentPage; // archive page 0..101, or kCurrentPage
    uint8_t group = 0;           // 0..7

    bool operator==(const TrendRequest&) const = default;
};

// Trend page state shared by the trend window and the report form.
struct TrendTables {
    // The page.
    // The page shown: group 0..7 and archive page 0..101, or kCurrentPage, the
    // controller's current page.
    uint8_t GRAFIK_Group = 0;
    int16_t GRAFIK_Page = 0;
    uint8_t GRAFIK_Page_Tek = 0;   // the controller's current page as it last reported it
    int16_t GRAFIK_Count = 0;      // points on the page
    int16_t GRAFIK_Zero_Y = 0;     // y of the chart's zero line: 420, or 220
    // Date (characters 1..8) and the labels of the stamped points (10 + 10k .. 17 + 10k).
    QString GRAFIK_Time_Str;
    // Parameter index (0..31) of the trend block input that channel group * 4 + pen
    // shows; element 32 carries nothing.
    Array1<int16_t, 0, 32> GRAFIK_Param{"GRAFIK_Param"};
    Array2<float, 0, 480, 0, 3> GRAFIK_Data{"GRAFIK_Data"}; // (point, pen)
    // Scale limits of pens 1..4 in elements 0..3; element 4 is only carried in the record.
    Array1<float, 0, 4> GRAFIK_Min{"GRAFIK_Min"};
    Array1<float, 0, 4> GRAFIK_Max{"GRAFIK_Max"};
    // Element 0: line width of the trend pens; 1..4: pen colours (&H00BBGGRR); 5 is only
    // carried in the page record; 6 carries nothing.
    Array1<int32_t, 0, 6> GRAFIK_Color{"GRAFIK_Color"};
    uint8_t GRAFIK_Online = 0;     // 1 when the shown page came from the controller
    double GRAFIK_Period = 0;      // sample period in seconds; 0 for clock stamps
    // Pen colours a downloaded page names by index 0..20 (&H00BBGGRR).
    Array1<int32_t, 0, 20> GRAFIK_Palette{"GRAFIK_Palette"};

    // Request state of the trend window. Element 0: next packet to fetch (0 idle, 1 a new
    // request, 33 and above all fetched); element 1: the window's own exchange state.
    Array1<uint8_t, 0, 1> GRAFIK_Packet{"GRAFIK_Packet"};
    // Element 0: date search state (0 idle, 1 to send, 2 sent); element 1: 1 once the
    // date dialog has been loaded.
    Array1<int16_t, 0, 1> GRAFIK_Find_State{"GRAFIK_Find_State"};
    // The last date searched: hour 0..23, day 1..31, month 1..12, two-digit year 19..50.
    int16_t GRAFIK_Find_Hour = 0;
    int16_t GRAFIK_Find_Day = 0;
    int16_t GRAFIK_Find_Month = 0;
    int16_t GRAFIK_Find_Year = 0;

    // The chart.
    Array1<float, 0, 4> GRAFIK_Last_Y{"GRAFIK_Last_Y"}; // y of each pen's last point
    int16_t GRAFIK_Skal_Pen = 0;   // Y scale of pen 0..3, or 4 = percent
    int16_t GRAFIK_Skal_Step = 0;  // spacing of the Y scale texts: 25 or 50
    Array1<QString, 0, 10> GRAFIK_Skal_Text{"GRAFIK_Skal_Text"}; // texts 0..8 last written
    uint8_t GRAFIK_Print_Pass = 0; // 1 while the pen lines go to the printer

    // Where the chart goes: while either is set, onto the report form's graph.
    uint8_t GRAFIK_To_Rep = 0;     // the report form file's reader is drawing the page
    uint8_t Rep_Load_State = 0;    // a load of report values from the controller is pending
};

} // namespace tolmar
