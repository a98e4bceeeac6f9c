/*
 * Gathers netlist items from a reader's remaining lines or from a file, stores them into the
 * Netlist_Item table, and returns the count that NETLIST_COMPILE takes.
 */
#include "project/netlist_collect.h"

#include "platform/text_file.h"

namespace tolmar {

int storeNetlistItems(const NetlistCollection& collected, NetlistItems& items)
{
    for (int k = 0; k <= 9998; ++k)
        items.Netlist_Item(k).clear();
    const qsizetype n = std::min<qsizetype>(collected.items.size(), kMaxNetlistItems);
    for (qsizetype k = 0; k < n; ++k)
        items.Netlist_Item(k) = collected.items.at(k);
    // Three stored items give 4. The result is 0 when no netlist item was found, even though the
    // items stay stored.
    return collected.netlistFound ? static_cast<int>(n) + 1 : 0;
}

int collectNetlistItems(TextLineReader& lines, NetlistItems& items)
{
    QString text;
    QString line;
    bool first = true;
    // Lines are joined with a newline between them and none after the last.
    while (lines.readLine(line)) {
        if (!first)
            text += QLatin1Char('\n');
        text += line;
        first = false;
    }
    return storeNetlistItems(collectNetlistItems(text), items);
}

std::optional<int> collectNetlistItems(const QString& path, NetlistItems& items)
{
    NetlistCollection collected;
    // Returning here, before storing, leaves the table uncleared.
    if (!readNetlistFile(path, collected))
        return std::nullopt;
    return storeNetlistItems(collected, items);
}

} // namespace tolmar
