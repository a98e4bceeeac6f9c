#pragma once
#include "checked_array.h"

#include <QString>

namespace tolmar {

// Lines of the project file kept for the netlist compiler.
struct ProjectTables {
    // The ALG block's numeric project lines: column 0..1, line 0..129 (the compiler uses column 0).
    Array2<QString, 0, 1, 0, 129> ALG_PRT_Par{"ALG_PRT_Par"};
};

} // namespace tolmar
