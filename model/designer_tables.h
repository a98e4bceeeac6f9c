#pragma once
#include "checked_array.h"

#include <cstdint>

namespace tolmar {

// Settings of the report-form designer.
struct DesignerTables {
    // Element 0: drag grid step in pixels; element 1 is kept but not used.
    Array1<int16_t, 0, 1> Setka_Step{"Setka_Step"};
    int16_t Setka_Step2 = 0; // second grid value, kept but not used
};

} // namespace tolmar
