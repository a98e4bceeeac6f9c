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
};

} // namespace tolmar
