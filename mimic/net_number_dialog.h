#pragma once
#include <QStringList>

namespace tolmar {

struct ScreenTables;

// The entries of the controller-number list: "№1" to "№16".
QStringList netNumberEntries();

// The list position to select for the screen of tab `tab`: its Num_Net_Screen entry,
// -1 (nothing selected) for -1 or an entry the list cannot show.
int netNumberSelection(const ScreenTables& screens, int tab);

// Ok: Num_Net_Screen of the tab's screen = the selected position (-1 for none). Nothing
// for a tab or position outside the table or the list.
void storeNetNumber(ScreenTables& screens, int tab, int position);

} // namespace tolmar
