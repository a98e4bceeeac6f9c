#pragma once
#include "checked_array.h"

#include <cstdint>

namespace tolmar {

// Trend page state shared by the trend window and the report form.
struct TrendTables {
    // Element 0: line width of the trend pens; 1..4: pen colours (&H00BBGGRR); 5 is only
    // carried in the page record; 6 carries nothing.
    Array1<int32_t, 0, 6> GRAFIK_Color{"GRAFIK_Color"};
    uint8_t GRAFIK_Online = 0; // 1 when the shown page came from the controller
    // Request state of the trend window. Element 0: next packet to fetch (0 idle, 1 a new
    // request, 33 and above all fetched); element 1: the window's own exchange state.
    Array1<uint8_t, 0, 1> GRAFIK_Packet{"GRAFIK_Packet"};
    uint8_t GRAFIK_Group = 0;   // trend group 0..7
    int16_t GRAFIK_Page = 0;    // trend page; 200 = the controller's current page
};

} // namespace tolmar
