#pragma once
#include "checked_array.h"

#include <QString>

namespace tolmar {

// The scheme netlist's items after its "(netlist " item, as collected when a
// project is opened; the compiler examines and reorders them in place.
struct NetlistItems {
    Array1<QString, 0, 9999> Netlist_Item{"Netlist_Item"};
    // Item i (1-based) or "" past the table (the compiler's item 10,001).
    QString item(long long i) const { return i >= 1 && i <= 10000 ? Netlist_Item(i - 1) : QString(); }
};

} // namespace tolmar
