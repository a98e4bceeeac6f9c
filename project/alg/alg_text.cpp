/*
 * Gives the flowchart code 1-based text slicing and letter-case-blind searching, and turns netlist
 * text into items with a status.
 */
#include "alg_text.h"

#include "model/fault.h"
#include "project/netlist_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolmar::alg {

QString mid(const QString& s, long long start, long long len)
{
    if (len < 0 || start < 1)
        throw Fault(Fault::Kind::BadValue, "text slice with a negative length");
    if (start > s.size())
        return QString();
    // Start is 1-based: mid("abcdef", 2, 3) is s.mid(1, 3), which is "bcd". A start past the end
    // gives "", and a start below 1 faults just like a negative length.
    return s.mid(static_cast<qsizetype>(start - 1), static_cast<qsizetype>(std::min<long long>(len, s.size())));
}

QString midToEnd(const QString& s, long long start)
{
    return mid(s, start, s.size());
}

QString left(const QString& s, long long len)
{
    return mid(s, 1, len);
}

QString right(const QString& s, long long len)
{
    if (len < 0)
        throw Fault(Fault::Kind::BadValue, "text slice with a negative length");
    return len >= s.size() ? s : s.right(static_cast<qsizetype>(len));
}

int findFrom(const QString& s, const QString& key, long long from)
{
    if (from < 1)
        from = 1;
    if (from > s.size() + 1)
        return 0;
    const qsizetype at = s.indexOf(key, static_cast<qsizetype>(from - 1), Qt::CaseInsensitive);
    // A 0-based hit at index 4 returns 5, which leaves 0 free to mean "not found". A start more
    // than one past the end finds nothing.
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

bool found(const QString& s, const QString& key)
{
    return s.contains(key, Qt::CaseInsensitive);
}

bool beginsWith(const QString& s, const QString& key)
{
    return s.startsWith(key, Qt::CaseInsensitive);
}

NetItems readNetItems(const QString& text, int maxItems)
{
    NetlistCollection collected = collectNetlistItems(text, maxItems);
    NetItems result;
    // The missing-netlist case is checked first, and with too many items the list stays empty.
    if (!collected.netlistFound)
        result.status = NetItems::Status::NoNetlist;
    else if (collected.tooMany)
        result.status = NetItems::Status::TooMany;
    else
        result.items = std::move(collected.items);
    return result;
}

} // namespace tolmar::alg
