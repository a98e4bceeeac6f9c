#include "designer/ui/rep_form.h"

// Printing the form and loading its values from the controller.

namespace tolmar {

void Rep_form::mnuPrint_REP_Click() {}

void Rep_form::MnuRepLoadZ7_Click() {}

} // namespace tolmar
