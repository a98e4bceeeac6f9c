/*
 * Gives netlist item text 1-based slicing and reads the whole number at its start.
 */
#include "netlist_text.h"

#include "model/number_text.h"
#include "model/numeric.h"

namespace tolmar {

QString textChars(const QString& s, int p, int q)
{
    // A start below 1 becomes 1, so textChars("abcd", 0, 2) gives "ab", and a q past the end only
    // yields fewer characters.
    if (p < 1)
        p = 1;
    if (q < p || p > s.size())
        return QString();
    return s.mid(p - 1, q - p + 1);
}

QString textLast(const QString& s, int n)
{
    if (n <= 0)
        return QString();
    return n >= s.size() ? s : s.right(n);
}

int textWhole(QStringView s) { return toInt16(leadingNumber(s, kNetlistReading)); }

} // namespace tolmar
