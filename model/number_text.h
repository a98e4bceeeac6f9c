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

// Every reading of a number below takes the decimal number the same way: an optional
// sign, digits with at most one decimal point, an optional exponent ("E" or "e", an
// optional sign, digits); its value is the correctly rounded double of all its digits.
// A value too small for a double reads as 0, one too large as an overflow (an infinity,
// or std::nullopt where the reading says so). Blanks are spaces, tabs and line feeds.

// Reads a number the user typed: blanks anywhere are ignored, "," is a decimal point as
// well as ".", then the leading number is read; reading stops at the first character that
// cannot continue it, and a text without a number gives 0. std::nullopt when the number
// does not fit single precision.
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
// Netlist items and flowchart texts: blanks anywhere, no prefixes.
constexpr NumberReading kNetlistReading{NumberBlanks::Anywhere, false};
constexpr NumberReading kFlowchartReading = kNetlistReading;
// Step records: blanks before the number only, no prefixes.
constexpr NumberReading kStepRecordReading{NumberBlanks::Leading, false};

// The value of a text of 1 to 15 ASCII digits and nothing else, as most numbers in records
// and netlists are: what every reading below gives for it, and their quick way in. -1 for
// any other text.
inline std::int64_t plainWholeNumber(QStringView text)
{
    const qsizetype n = text.size();
    if (n < 1 || n > 15)
        return -1;
    std::uint64_t v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i].unicode()) - u'0';
        if (digit > 9u)
            return -1;
        v = v * 10u + digit;
    }
    return static_cast<std::int64_t>(v);
}

namespace number_text_detail {
double scanLeadingNumber(QStringView text, NumberReading reading);
} // namespace number_text_detail

// The number at the start of a text, "." its decimal point, up to the first character that
// cannot continue it (non-ASCII characters never do); no number gives 0. Not rounded.
// Too large reads as an infinity.
inline double leadingNumber(QStringView text, NumberReading reading = kLenientReading)
{
    const std::int64_t whole = plainWholeNumber(text);
    return whole >= 0 ? static_cast<double>(whole) : number_text_detail::scanLeadingNumber(text, reading);
}

// The whole text as one number, "." its decimal point and "&H"/"&O" prefixes taken, blanks
// around it allowed but none inside; nullopt for anything else, an empty text included.
// Too large reads as an infinity.
std::optional<double> wholeNumber(QStringView text);

// Line text of a number in the data files: the general form with ".", a blank in the
// place of the sign before a number that is not negative and one blank after every
// number (" 17 ", "-1.5 "). Whole numbers are written in full (" 16777215 ").
QString recordNumberText(float v);
QString recordNumberText(std::int32_t v);
// The same characters and a CR LF line end appended to `out` (they are all ASCII).
void appendRecordLine(QByteArray& out, float v);
void appendRecordLine(QByteArray& out, std::int32_t v);

// Reads a number line of a data file (or any text that must be one number): white space
// around it is ignored, "." or "," is the decimal point, ".5" and exponents are taken;
// the whole line must be the number. Whole numbers round halves to even. std::nullopt
// for anything else and for a value outside the type.
std::optional<double> readRecordNumber(const QString& line);
std::optional<double> readRecordNumber(QStringView line);
std::optional<float> readRecordSingle(const QString& line);
std::optional<std::uint8_t> readRecordByte(const QString& line);
std::optional<std::int16_t> readRecordInteger(const QString& line);
std::optional<std::int32_t> readRecordLong(const QString& line);

} // namespace tolmar
