#pragma once
#include "model/designer_tables.h"

namespace tolmar {

// Notes in Rep_Load_Par_Done and Rep_Load_No_Tab whether the form holds parameters and
// tables; true when it holds anything the controller could fill (those or the graph).
bool noteLoadableElements(DesignerTables& d);

} // namespace tolmar
