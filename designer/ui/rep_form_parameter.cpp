#include "designer/ui/rep_form.h"

// The parameter element, the grid step and dragging.

namespace tolmar {

void Rep_form::connectDragging() {}

void Rep_form::mnuCoordNet_Click() {}

void Rep_form::mnuRepParametr_Click() {}

void Rep_form::Rep_parametr_DblClick(int) {}

} // namespace tolmar
