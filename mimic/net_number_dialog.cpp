/*
 * Maps between a screen's Num_Net_Screen entry and a position in the 16-entry controller-number
 * list, with -1 meaning no selection, and ignores tabs outside 0..16.
 */
#include "mimic/net_number_dialog.h"

#include "model/screen_tables.h"

namespace tolmar {

namespace {

constexpr int kEntries = 16;

bool validTab(int tab)
{
    return tab >= 0 && tab <= 16;
}

} // namespace

QStringList netNumberEntries()
{
    QStringList entries;
    for (int n = 1; n <= kEntries; ++n)
        entries << QStringLiteral("№%1").arg(n);
    return entries;
}

int netNumberSelection(const ScreenTables& screens, int tab)
{
    if (!validTab(tab))
        return -1;
    const int position = screens.Num_Net_Screen(tab);
    // Example: a stored 3 selects "№4"; a stored 16 or above selects nothing.
    return position >= 0 && position < kEntries ? position : -1;
}

void storeNetNumber(ScreenTables& screens, int tab, int position)
{
    // -1 is let through so Ok can store no selection.
    if (!validTab(tab) || position < -1 || position >= kEntries)
        return;
    screens.Num_Net_Screen(tab) = static_cast<int16_t>(position);
}

} // namespace tolmar
