#pragma once
#include <QLocale>
#include <QString>

#include <optional>

namespace tolmar {

// General text form of a single-precision value, as windows show numbers: at most
// seven significant digits, exponent form ("1.234568E+07", "1E-05") for very large or
// very small magnitudes, the locale's decimal separator, no leading blank, no group
// separators. Zero (also negative zero) is "0".
QString generalNumberText(float v, const QLocale& locale = QLocale());

// Reads a number the user typed: every "," is taken as the decimal point, blanks are
// ignored, then the leading number is read (optional sign, digits, one point, an
// optional exponent); reading stops at the first character that cannot continue it,
// and a text without a number gives 0. std::nullopt when the number does not fit
// single precision.
std::optional<float> readTypedNumber(const QString& text);

} // namespace tolmar
