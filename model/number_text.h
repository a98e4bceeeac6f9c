#pragma once
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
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
// The same in double precision; std::nullopt when the number does not fit a double.
std::optional<double> readTypedDouble(const QString& text);
// The same taken as a whole number, halves to even; std::nullopt outside lo..hi.
std::optional<int> readTypedWhole(const QString& text, int lo, int hi);

// How a leading number is read: where blanks and tabs are skipped, and whether "&H"
// and "&O" read hexadecimal and octal.
enum class NumberBlanks { Leading, Anywhere };
struct NumberReading {
    NumberBlanks blanks = NumberBlanks::Anywhere;
    bool radixPrefixes = true;
};
// Project files: blanks anywhere ("5 16" is 516), "&H"/"&O" prefixes.
constexpr NumberReading kLenientReading{};
// Flowchart texts: blanks anywhere, no prefixes.
constexpr NumberReading kFlowchartReading{NumberBlanks::Anywhere, false};
// Step records: blanks before the number only, no prefixes.
constexpr NumberReading kStepRecordReading{NumberBlanks::Leading, false};

// The number at the start of a text: a sign, digits, one "." and an exponent are taken up
// to the first character that cannot continue the number (non-ASCII characters never
// do); no number gives 0. Not rounded. Too small reads 0, too large an infinity.
double leadingNumber(QStringView text, NumberReading reading = kLenientReading);

// The whole text as one number by the lenient reading, blanks and tabs around it
// allowed; nullopt for anything else, an empty text included.
std::optional<double> wholeNumber(QStringView text);

// Line text of a number in the data files: the general form with ".", a blank in the
// place of the sign before a number that is not negative and one blank after every
// number (" 17 ", "-1.5 "). Whole numbers are written in full (" 16777215 ").
QString recordNumberText(float v);
QString recordNumberText(std::int32_t v);
// The same characters and a CR LF line end appended to `out` (they are all ASCII).
void appendRecordLine(QByteArray& out, float v);
void appendRecordLine(QByteArray& out, std::int32_t v);

// Reads a number line of a data file: blanks around it are ignored, "." or "," is the
// decimal point, ".5" and exponents are taken; the whole line must be the number.
// Whole numbers round halves to even. std::nullopt for anything else and for a value
// outside the type.
std::optional<double> readRecordNumber(const QString& line);
std::optional<double> readRecordNumber(QStringView line);
std::optional<float> readRecordSingle(const QString& line);
std::optional<std::uint8_t> readRecordByte(const QString& line);
std::optional<std::int16_t> readRecordInteger(const QString& line);
std::optional<std::int32_t> readRecordLong(const QString& line);

} // namespace tolmar
