#include "netlist_collect.h"

#include "model/fault.h"
#include "platform/text_file.h"

namespace tolmar {

namespace {
constexpr int MAX_ITEMS = 10000;
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
} // namespace

bool NetlistItemReader::next(QString& item)
{
    if (!inLine_) {
        if (!lines_.readLine(line_))
            return false;
        col_ = 0;
        inLine_ = true;
    }
    while (col_ < line_.size() && isBlank(line_.at(col_)))
        ++col_;

    if (col_ < line_.size() && line_.at(col_) == u'"') {
        const qsizetype close = line_.indexOf(u'"', col_ + 1);
        const qsizetype stop = close < 0 ? line_.size() : close;
        item = line_.mid(col_ + 1, stop - col_ - 1);
        const qsizetype comma = close < 0 ? -1 : line_.indexOf(u',', close + 1);
        if (comma < 0)
            inLine_ = false;
        else
            col_ = comma + 1;
        return true;
    }

    const qsizetype comma = line_.indexOf(u',', col_);
    if (comma < 0) {
        item = line_.mid(col_);
        inLine_ = false;
    } else {
        item = line_.mid(col_, comma - col_);
        col_ = comma + 1;
    }
    return true;
}

bool NetlistItemReader::atEnd() const { return !inLine_ && lines_.atEnd(); }

int collectNetlistItems(TextLineReader& lines, NetlistItems& items)
{
    for (int k = 0; k <= 9998; ++k)
        items.Netlist_Item(k).clear();

    NetlistItemReader reader(lines);
    QString item;
    bool found = false;
    while (reader.next(item)) {
        if (item.startsWith(QLatin1String("(netlist "))) {
            found = true;
            break;
        }
    }
    if (!found)
        return 0;

    int n = 1;
    while (reader.next(item) && !reader.atEnd()) {
        if (n > MAX_ITEMS)
            break;
        items.Netlist_Item(n - 1) = item;
        ++n;
    }
    return n;
}

std::optional<int> collectNetlistItems(const QString& path, NetlistItems& items)
{
    TextLineReader lines;
    if (!lines.open(path))
        return std::nullopt;
    return collectNetlistItems(lines, items);
}

} // namespace tolmar
