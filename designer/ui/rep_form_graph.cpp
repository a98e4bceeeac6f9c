#include "designer/ui/rep_form.h"

// The graph frame, the report tables and the date/time stamp.

namespace tolmar {

void Rep_form::mnu_Grafik_Click() {}

void Rep_form::mnu_Tablycia_Click() {}

void Rep_form::mnuTime_Click() {}

void Rep_form::Grafik_Rep_DblClick() {}

void Rep_form::MSFlexGrid1_DblClick(int) {}

void Rep_form::Data_Time_DblClick() {}

void Rep_form::Format_TABLICA_REP(int) {}

void Rep_form::Fill_TABLICA_REP() {}

} // namespace tolmar
