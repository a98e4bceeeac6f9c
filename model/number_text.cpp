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

std::optional<double> readTypedDouble(const QString& text)
{
    // The characters that matter: no blanks, commas as points.
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            continue;
        if (ch == QLatin1Char(','))
            ch = QLatin1Char('.');
        s.push_back(ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '?');
    }
    const auto digitAt = [&s](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };

    // Longest leading number: [sign] digits [. digits] [E [sign] digits].
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        ++i;
    const std::size_t start = i;
    // Decimal order of the first significant digit, to tell an underflow from an overflow.
    long long order = 0;
    bool significant = false;
    std::size_t digits = 0;
    for (; digitAt(i); ++i, ++digits) {
        significant = significant || s[i] != '0';
        if (significant)
            ++order;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; digitAt(i); ++i, ++digits) {
            if (!significant && s[i] == '0')
                --order;
            significant = significant || s[i] != '0';
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        const bool expNegative = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (digitAt(j)) {
            long long e = 0;
            for (; digitAt(j); ++j)
                e = std::min(e * 10 + (s[j] - '0'), 1000000LL);
            order += expNegative ? -e : e;
            end = j;
        }
    }
    if (!significant)
        return 0.0;

    double value = 0.0;
    const auto r = std::from_chars(s.data() + start, s.data() + end, value);
    if (r.ec == std::errc::result_out_of_range) {
        if (order > 0)
            return std::nullopt;
        value = 0.0;
    }
    if (negative)
        value = -value;
    return value;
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

} // namespace

namespace {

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

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

// Reads "&H..." or "&O..." at s[i]; returns the value and moves i past the digits read.
// nullopt when s[i] does not start such a prefix.
std::optional<double> radixNumber(const std::string& s, size_t& i)
{
    if (i + 1 >= s.size() || s[i] != '&')
        return std::nullopt;
    const char p = s[i + 1];
    const int base = (p == 'H' || p == 'h') ? 16 : (p == 'O' || p == 'o') ? 8 : 0;
    if (base == 0)
        return std::nullopt;
    i += 2;
    double v = 0;
    for (int d; i < s.size() && (d = digitValue(s[i], base)) >= 0; ++i)
        v = v * base + d;
    return v;
}

// Longest decimal number at s[i]: sign, digits, one ".", digits, exponent. Returns the
// number of characters it takes (0 when there is no digit).
size_t decimalLength(const std::string& s, size_t i)
{
    size_t j = i;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
        ++j;
    size_t digits = 0;
    while (j < s.size() && isDigitChar(s[j])) {
        ++j;
        ++digits;
    }
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && isDigitChar(s[j])) {
            ++j;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (j < s.size() && (s[j] == 'E' || s[j] == 'e')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        if (k < s.size() && isDigitChar(s[k])) {
            while (k < s.size() && isDigitChar(s[k]))
                ++k;
            j = k;
        }
    }
    return j - i;
}

double decimalValue(const std::string& s, size_t from, size_t len)
{
    // from_chars knows no leading "+" and never follows the locale.
    size_t b = from;
    bool negative = false;
    if (s[b] == '+' || s[b] == '-') {
        negative = s[b] == '-';
        ++b;
    }
    std::string body = s.substr(b, from + len - b);
    if (!body.empty() && body[0] == '.')
        body.insert(body.begin(), '0');
    double v = 0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, overflow as infinity (which no whole type takes).
        const size_t e = body.find_first_of("eE");
        const bool tiny = e != std::string::npos && e + 1 < body.size() && body[e + 1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -v : v;
}

// The characters that can belong to a number; anything else stops the reading anyway.
std::string toAscii(QStringView text, bool dropBlanks)
{
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (dropBlanks && isBlank(c))
            continue;
        const char16_t u = c.unicode();
        s.push_back(u < 128 ? static_cast<char>(u) : '\x7f');
    }
    return s;
}

} // namespace

double leadingNumber(QStringView text, NumberReading reading)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    const auto digitAt = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    // A whole number of up to 15 digits is exact in a double: read it directly.
    {
        qsizetype j = i;
        const bool negative = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype first = j;
        int64_t whole = 0;
        while (j - first < 16 && digitAt(j))
            whole = whole * 10 + (text[j++].unicode() - u'0');
        const qsizetype digits = j - first;
        const bool more = j < n && (digitAt(j) || text[j] == u'.' || text[j] == u'e' || text[j] == u'E' ||
                                    (reading.blanks == NumberBlanks::Anywhere && isBlank(text[j])));
        if (digits > 0 && digits <= 15 && !more) {
            const double v = static_cast<double>(whole);
            return negative ? -v : v;
        }
    }
    const std::string s = toAscii(text.mid(i), reading.blanks == NumberBlanks::Anywhere);
    size_t k = 0;
    if (reading.radixPrefixes)
        if (auto v = radixNumber(s, k))
            return *v;
    const size_t len = decimalLength(s, 0);
    return len == 0 ? 0.0 : decimalValue(s, 0, len);
}

std::optional<double> wholeNumber(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const std::string s = toAscii(text.mid(b, e - b), false);
    if (s.empty())
        return std::nullopt;
    size_t i = 0;
    if (auto v = radixNumber(s, i)) {
        if (i == s.size() && i > 2)
            return v;
        return std::nullopt;
    }
    const size_t len = decimalLength(s, 0);
    if (len == 0 || len != s.size())
        return std::nullopt;
    return decimalValue(s, 0, len);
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

namespace {

constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most record lines: blanks around an optional "-" and at most 15 digits, with one "."
// or "," between digits. Such a number is a whole number below 2^53 over an exact power
// of ten, which one division rounds as the full reading does. false for any other line.
bool shortDecimal(QStringView line, double& value)
{
    const char16_t* p = line.utf16();
    const char16_t* end = p + line.size();
    // The digital samples: one digit between a sign place and a blank (" 0 ", " 1 ").
    if (end - p == 3 && p[0] == u' ' && p[2] == u' ') {
        const unsigned digit = static_cast<unsigned>(p[1]) - u'0';
        if (digit < 10u) {
            value = digit;
            return true;
        }
    }
    while (p != end && *p == u' ')
        ++p;
    while (end != p && end[-1] == u' ')
        --end;
    const bool negative = p != end && *p == u'-';
    if (negative)
        ++p;
    if (end - p > 16) // more than 15 digits and a point
        return false;
    const char16_t* const first = p;
    std::uint64_t whole = 0;
    const char16_t* point = nullptr;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned>(*p) - u'0';
        if (digit < 10u) {
            whole = whole * 10u + digit;
        } else if ((*p == u'.' || *p == u',') && !point && p != first) {
            point = p + 1;
        } else {
            return false;
        }
    }
    const auto decimals = point ? end - point : 0;
    if (first == end || point == end || end - first - (point ? 1 : 0) > 15)
        return false;
    double v = static_cast<double>(whole);
    if (decimals > 0)
        v /= kExactPowersOfTen[decimals];
    value = negative ? -v : v;
    return true;
}

} // namespace

std::optional<double> readRecordNumber(QStringView line)
{
    if (double v = 0; shortDecimal(line, v))
        return v;
    std::string s;
    s.reserve(static_cast<std::size_t>(line.size()));
    for (QChar ch : line.trimmed()) {
        if (ch.unicode() >= 128)
            return std::nullopt;
        s.push_back(ch == QLatin1Char(',') ? '.' : static_cast<char>(ch.unicode()));
    }
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+' && (last - first == 1 || first[1] != '-'))
        ++first;
    // from_chars would also take "inf" and "nan": only digits, a point and an exponent.
    const bool plain = std::all_of(first, last, [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
    if (first == last || !plain)
        return std::nullopt;
    double value = 0.0;
    const auto r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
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
