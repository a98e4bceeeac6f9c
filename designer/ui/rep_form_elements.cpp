#include "designer/ui/rep_form.h"

// Text, line and picture elements.

namespace tolmar {

void Rep_form::mnu_text_Click() {}

void Rep_form::mnu_line_Click() {}

void Rep_form::mnuImage_Click() {}

void Rep_form::Label1_DblClick(int) {}

void Rep_form::Line_1_DblClick(int) {}

void Rep_form::Image_Rep_DblClick(int) {}

} // namespace tolmar
