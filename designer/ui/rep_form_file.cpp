#include "designer/ui/rep_form.h"

// Saving and opening the report form file.

namespace tolmar {

void Rep_form::mnu_open_Click() {}

void Rep_form::nmu_save_rep_Click() {}

} // namespace tolmar
