#pragma once
#include <QString>
#include <QStringView>

namespace tolmar {

// Text rules of netlist items. Character positions count from 1; a slice holds
// only the characters that exist.

// Characters p..q of s (fewer when s is shorter, none when it ends before p).
QString textChars(const QString& s, int p, int q);
// The last n characters of s (the whole of s when it is shorter).
QString textLast(const QString& s, int n);

// The number at the start of a text (leadingNumber with kNetlistReading) rounded half to
// even into an Integer; Fault(Overflow) when it does not fit.
int textWhole(QStringView s);

} // namespace tolmar
