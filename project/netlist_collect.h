#pragma once
#include "model/netlist_items.h"

#include <QString>
#include <optional>

namespace tolmar {

class TextLineReader;

// Reads items free-format from text lines: leading blanks of an item are skipped;
// an item ends at a comma or at the end of its line; an item that begins with a
// double quote runs to the closing quote, without the quotes (the rest of it up to
// the comma or line end is dropped); other double quotes stay part of the item; an
// empty line is an empty item.
class NetlistItemReader {
public:
    explicit NetlistItemReader(TextLineReader& lines) : lines_(lines) {}

    // Next item; false when the file has no more.
    bool next(QString& item);
    // True when the last item read ended the file.
    bool atEnd() const;

private:
    TextLineReader& lines_;
    QString line_;
    qsizetype col_ = 0;
    bool inLine_ = false;
};

// Collects the items after the netlist's "(netlist " item into Netlist_Item
// (entries 0..9998 are cleared first, 9999 keeps its value). The item that ends
// the file is not stored; at most 10,000 items are stored. Returns the count for
// NETLIST_COMPILE: stored items plus one, or 0 when there is no "(netlist " item.
int collectNetlistItems(TextLineReader& lines, NetlistItems& items);

// The same from a Windows-1251 file; std::nullopt (nothing cleared) when it cannot
// be opened.
std::optional<int> collectNetlistItems(const QString& path, NetlistItems& items);

} // namespace tolmar
