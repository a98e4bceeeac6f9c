#pragma once
#include "model/netlist_items.h"
#include "project/netlist_reader.h"

#include <QString>
#include <optional>

namespace tolmar {

class TextLineReader;

// Stores collected items into Netlist_Item (entries 0..9998 are cleared first, 9999
// keeps its value; at most 10,000 are stored) and returns the count for
// NETLIST_COMPILE: stored items plus one, or 0 when there is no "(netlist " item.
int storeNetlistItems(const NetlistCollection& collected, NetlistItems& items);

// Collects and stores the items of the remaining lines of a reader.
int collectNetlistItems(TextLineReader& lines, NetlistItems& items);

// The same from a Windows-1251 file; std::nullopt (nothing cleared) when it cannot
// be opened.
std::optional<int> collectNetlistItems(const QString& path, NetlistItems& items);

} // namespace tolmar
