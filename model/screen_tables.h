#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// Tables of the mimic screens' elements, indexed by screen 0..16 and item 0..32.
struct ScreenTables {
    Array2<uint8_t, 0, 16, 0, 32> Parametr_FontSize{"Parametr_FontSize"};       // value-label font size
    Array2<uint8_t, 0, 16, 0, 32> Text_Signal_FontSize{"Text_Signal_FontSize"}; // text-signal font size
    Array1<QString, 0, 32> Screen_Picture_Name{"Screen_Picture_Name"};          // background picture per screen
};

} // namespace tolmar
