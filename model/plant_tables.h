#pragma once
#include "checked_array.h"

#include <QString>

namespace tolmar {

constexpr int SIM_ROWS = 32;    // simulator rows 1..32 (row 0 is carried through the file only)
constexpr int SIM_COLUMNS = 18; // columns 1..18 (column 0 is carried through the file only)

// The plant simulator's tables; zero at program start and never reset.
struct PlantTables {
    Array2<float, 0, 32, 0, 18> SIM_Table{"SIM_Table"};
    Array1<QString, 0, 32> SIM_Row_Name{"SIM_Row_Name"};
    Array1<float, 1, 32> SIM_Value{"SIM_Value"}; // current value of each row; neither saved nor shown
};

} // namespace tolmar
