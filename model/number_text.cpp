#include "number_text.h"
#include "fault.h"
#include "numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolmar {

QString generalNumberText(float v, const QLocale& locale)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (v == 0.0f)
        return QStringLiteral("0");

    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 7);
    QString text = QString::fromLatin1(buf, r.ptr - buf);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    const QString point = locale.decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

namespace {

// Blanks that a number's reading skips: spaces, tabs and line feeds.
bool isNumberBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && isNumberBlank(text[i]))
        ++i;
    return i;
}

unsigned digitOf(QChar c) { return static_cast<unsigned>(c.unicode()) - u'0'; }

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// How a decimal number is written: whether blanks may stand between its characters, and
// whether "," is a decimal point as well as ".".
struct DecimalSyntax {
    bool blanksAnywhere;
    bool commaPoint;
};

struct DecimalNumber {
    double value = 0.0;  // correctly rounded; ±infinity beyond a double, ±0 below its least value
    qsizetype end = 0;   // just after the number's last character
    bool found = false;  // a digit was read (the value is 0 otherwise)
};

// The magnitude of the significant digits in text[first, last) (other characters there,
// blanks and the point, passed over) whose first digit stands for 10^order, correctly
// rounded.
double roundedDigits(QStringView text, qsizetype first, qsizetype last, long long order)
{
    std::string digits;
    digits.reserve(static_cast<std::size_t>(last - first) + 8);
    for (const QChar c : text.sliced(first, last - first))
        if (digitOf(c) < 10u)
            digits.push_back(static_cast<char>(c.unicode()));
    digits += 'e';
    digits += std::to_string(order - static_cast<long long>(digits.size() - 2));
    double value = 0.0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        value = order > 0 ? HUGE_VAL : 0.0;
    return value;
}

// The number at text[from]: an optional sign, digits with at most one decimal point, and
// an exponent ("E" or "e", an optional sign, digits) when a digit follows its letter.
// The decimal order of the value comes from the digits, the point and the exponent
// together, so a long run of zeros on either side of the point never turns a tiny value
// into an overflow or a huge one into 0.
template <DecimalSyntax Syntax>
DecimalNumber scanDecimal(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    const auto next = [text](qsizetype k) { return Syntax.blanksAnywhere ? skipBlanks(text, k) : k; };
    DecimalNumber d;
    d.end = from;
    qsizetype i = next(from);
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        i = next(i + 1);
    }

    // The first 19 significant digits make `mantissa`; the value is mantissa * 10^scale,
    // and the digits after them (`more`) only change its rounding.
    constexpr int kMantissaDigits = 19;
    std::uint64_t mantissa = 0;
    int kept = 0;
    long long scale = 0;
    bool more = false;
    bool point = false;
    qsizetype first = 0; // the first significant digit
    for (; i < n; i = next(i + 1)) {
        const QChar c = text[i];
        if (const unsigned digit = digitOf(c); digit < 10u) {
            d.found = true;
            d.end = i + 1;
            if (kept == kMantissaDigits) {
                more = true;
                scale += point ? 0 : 1;
                continue;
            }
            if (kept == 0) {
                if (digit == 0) { // a zero before the first significant digit
                    scale -= point ? 1 : 0;
                    continue;
                }
                first = i;
            }
            mantissa = mantissa * 10u + digit;
            ++kept;
            scale -= point ? 1 : 0;
        } else if (!point && (c == u'.' || (Syntax.commaPoint && c == u','))) {
            point = true;
            if (d.found)
                d.end = i + 1;
        } else {
            break;
        }
    }
    if (!d.found)
        return d;
    const qsizetype digitsEnd = d.end;

    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = next(i + 1);
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            j = next(j + 1);
        }
        constexpr long long kExponentLimit = 1000000000; // far beyond any double, and no overflow
        for (unsigned digit; j < n && (digit = digitOf(text[j])) < 10u; j = next(j + 1)) {
            exponent = std::min(exponent * 10 + digit, kExponentLimit);
            d.end = j + 1;
        }
        if (expNegative)
            exponent = -exponent;
    }

    double value = 0.0;
    if (mantissa != 0) {
        const long long power = scale + exponent;
        // Order of the first significant digit: the value lies in [10^order, 10^(order + 1)).
        const long long order = kept - 1 + power;
        constexpr long long kMaxOrder = std::numeric_limits<double>::max_exponent10; // 1.8e308
        constexpr long long kLeastOrder = -324;                                     // 4.9e-324
        constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
        if (!more && mantissa <= kExactMantissa && power >= -22 && power <= 22) {
            // Both factors exact in a double: one multiplication or division rounds correctly.
            const double m = static_cast<double>(mantissa);
            value = power >= 0 ? m * kExactPowersOfTen[power] : m / kExactPowersOfTen[-power];
        } else if (order > kMaxOrder) {
            value = HUGE_VAL;
        } else if (order >= kLeastOrder) {
            value = roundedDigits(text, first, digitsEnd, order);
        }
    }
    d.value = negative ? -value : value;
    return d;
}

struct RadixNumber {
    double value = 0.0;
    qsizetype end = 0;   // just after the last digit (after the prefix when there is none)
    bool digits = false; // a digit followed the prefix
};

// "&H" (hexadecimal) or "&O" (octal) and the digits after it, at text[from]; nullopt
// when no such prefix stands there.
std::optional<RadixNumber> scanRadix(QStringView text, qsizetype from, bool blanksAnywhere)
{
    const auto next = [&](qsizetype k) { return blanksAnywhere ? skipBlanks(text, k) : k; };
    if (from >= text.size() || text[from] != u'&')
        return std::nullopt;
    qsizetype i = next(from + 1);
    if (i >= text.size())
        return std::nullopt;
    const char16_t p = text[i].unicode();
    const unsigned base = (p == u'H' || p == u'h') ? 16 : (p == u'O' || p == u'o') ? 8 : 0;
    if (base == 0)
        return std::nullopt;
    RadixNumber r;
    r.end = i + 1;
    for (i = next(i + 1); i < text.size(); i = next(i + 1)) {
        const char16_t c = text[i].unicode();
        unsigned digit = 16;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        if (digit >= base)
            break;
        r.value = r.value * base + digit;
        r.digits = true;
        r.end = i + 1;
    }
    return r;
}

} // namespace

std::optional<double> readTypedDouble(const QString& text)
{
    const DecimalNumber d = scanDecimal<DecimalSyntax{true, true}>(text, 0);
    if (std::isinf(d.value))
        return std::nullopt;
    return d.value;
}

std::optional<float> readTypedNumber(const QString& text)
{
    const std::optional<double> value = readTypedDouble(text);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int> readTypedWhole(const QString& text, int lo, int hi)
{
    const std::optional<double> value = readTypedDouble(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double r = roundHalfEven(*value);
    if (r < lo || r > hi)
        return std::nullopt;
    return static_cast<int>(r);
}

namespace {

// The number's text between a blank (only before a number that is not negative) and a
// blank after it, built in one allocation.
QString blankedNumber(bool blankBefore, const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    if (blankBefore)
        out.append(QLatin1Char(' '));
    out.append(text);
    out.append(QLatin1Char(' '));
    return out;
}

// Room for the characters of any record number text.
constexpr int kRecordChars = 48;

// The characters of a blanked number into `out`; returns their count.
qsizetype blankedChars(bool blankBefore, const char* first, const char* last, char* out)
{
    char* p = out;
    if (blankBefore)
        *p++ = ' ';
    for (const char* c = first; c != last; ++c)
        *p++ = *c == 'e' ? 'E' : *c;
    *p++ = ' ';
    return p - out;
}

// The characters of a finite, non-zero number's record text into `out`; returns their count.
qsizetype finiteRecordChars(float v, char* out)
{
    char digits[32];
    const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<double>(v), std::chars_format::general, 7);
    return blankedChars(v >= 0.0f, digits, r.ptr, out);
}

qsizetype wholeRecordChars(std::int32_t v, char* out)
{
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    return blankedChars(v >= 0, digits, r.ptr, out);
}

} // namespace

double number_text_detail::scanLeadingNumber(QStringView text, NumberReading reading)
{
    const qsizetype from = skipBlanks(text, 0);
    if (reading.radixPrefixes && from < text.size() && text[from] == u'&')
        if (const std::optional<RadixNumber> r = scanRadix(text, from, reading.blanks == NumberBlanks::Anywhere))
            return r->value;
    if (reading.blanks == NumberBlanks::Anywhere)
        return scanDecimal<DecimalSyntax{true, false}>(text, from).value;
    return scanDecimal<DecimalSyntax{false, false}>(text, from).value;
}

std::optional<double> wholeNumber(QStringView text)
{
    if (const std::int64_t whole = plainWholeNumber(text); whole >= 0)
        return static_cast<double>(whole);
    qsizetype b = 0, e = text.size();
    while (b < e && isNumberBlank(text[b]))
        ++b;
    while (e > b && isNumberBlank(text[e - 1]))
        --e;
    const QStringView t = text.sliced(b, e - b);
    if (const std::optional<RadixNumber> r = scanRadix(t, 0, false)) {
        if (r->digits && r->end == t.size())
            return r->value;
        return std::nullopt;
    }
    const DecimalNumber d = scanDecimal<DecimalSyntax{false, false}>(t, 0);
    if (!d.found || d.end != t.size())
        return std::nullopt;
    return d.value;
}

QString recordNumberText(float v)
{
    if (v == 0.0f)
        return QStringLiteral(" 0 "); // most samples: shared, nothing to allocate
    if (!std::isfinite(v))
        return blankedNumber(v >= 0.0f, generalNumberText(v, QLocale::c()));
    // The general form with "." written straight from its digits.
    char buf[kRecordChars];
    return QString::fromLatin1(buf, finiteRecordChars(v, buf));
}

QString recordNumberText(std::int32_t v)
{
    char buf[kRecordChars];
    return QString::fromLatin1(buf, wholeRecordChars(v, buf));
}

void appendRecordLine(QByteArray& out, float v)
{
    if (v == 0.0f) {
        out.append(" 0 \r\n", 5);
        return;
    }
    if (!std::isfinite(v)) {
        out.append(recordNumberText(v).toLatin1() + "\r\n");
        return;
    }
    char buf[kRecordChars + 2];
    qsizetype n = finiteRecordChars(v, buf);
    buf[n++] = '\r';
    buf[n++] = '\n';
    out.append(buf, n);
}

void appendRecordLine(QByteArray& out, std::int32_t v)
{
    char buf[kRecordChars + 2];
    qsizetype n = wholeRecordChars(v, buf);
    buf[n++] = '\r';
    buf[n++] = '\n';
    out.append(buf, n);
}

std::optional<double> readRecordNumber(const QString& line) { return readRecordNumber(QStringView(line)); }

std::optional<double> readRecordNumber(QStringView line)
{
    // The digital samples: one digit between a sign place and a blank (" 0 ", " 1 ").
    if (line.size() == 3 && line[0] == u' ' && line[2] == u' ')
        if (const unsigned digit = digitOf(line[1]); digit < 10u)
            return digit;
    qsizetype b = 0, e = line.size();
    while (b < e && line[b].isSpace())
        ++b;
    while (e > b && line[e - 1].isSpace())
        --e;
    const QStringView t = line.sliced(b, e - b);
    const DecimalNumber d = scanDecimal<DecimalSyntax{false, true}>(t, 0);
    if (!d.found || d.end != t.size() || std::isinf(d.value))
        return std::nullopt;
    return d.value;
}

std::optional<float> readRecordSingle(const QString& line)
{
    const auto v = readRecordNumber(line);
    if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*v);
}

namespace {

template <typename T, T (*convert)(double)>
std::optional<T> readWhole(const QString& line)
{
    const auto v = readRecordNumber(line);
    if (!v)
        return std::nullopt;
    try {
        return convert(*v);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::uint8_t> readRecordByte(const QString& line) { return readWhole<std::uint8_t, toByte>(line); }
std::optional<std::int16_t> readRecordInteger(const QString& line) { return readWhole<std::int16_t, toInt16>(line); }
std::optional<std::int32_t> readRecordLong(const QString& line) { return readWhole<std::int32_t, toInt32>(line); }

} // namespace tolmar
