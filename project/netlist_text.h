#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace tolmar {

// Text rules of netlist items. Character positions count from 1; a slice holds
// only the characters that exist.

// Characters p..q of s (fewer when s is shorter, none when it ends before p).
QString textChars(const QString& s, int p, int q);
// The last n characters of s (the whole of s when it is shorter).
QString textLast(const QString& s, int n);

// The number at the start of a text: blanks anywhere are ignored, then an optional
// sign, digits, an optional "." with digits and an optional exponent, read up to
// the first character that cannot continue the number; 0 when there is none.
// A number too large for a double gives an infinity (a later conversion fails).
double textValue(QStringView s);

// textValue rounded half to even into an Integer; Fault(Overflow) when it does not fit.
int textWhole(QStringView s);

// The whole text as one decimal number, blanks around it allowed: an optional sign,
// digits with one "." or "," as decimal separator (either, whatever the locale), an
// optional exponent. std::nullopt for anything else, an empty text included.
std::optional<double> decimalNumber(QStringView s);

} // namespace tolmar
