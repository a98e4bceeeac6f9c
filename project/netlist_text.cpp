#include "netlist_text.h"

#include "model/numeric.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace tolmar {

QString textChars(const QString& s, int p, int q)
{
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

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number that does not fit a double: infinity when its magnitude is large, 0 when tiny.
double outOfRangeValue(std::string_view n)
{
    long long magnitude = 0;
    std::size_t i = 0;
    while (i < n.size() && n[i] == '0')
        ++i;
    long long intDigits = 0;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9') {
        ++i;
        ++intDigits;
    }
    if (intDigits > 0) {
        magnitude = intDigits;
    } else if (i < n.size() && n[i] == '.') {
        ++i;
        long long zeros = 0;
        while (i < n.size() && n[i] == '0') {
            ++i;
            ++zeros;
        }
        magnitude = -zeros;
    }
    const std::size_t e = n.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        const bool neg = j < n.size() && n[j] == '-';
        if (j < n.size() && (n[j] == '+' || n[j] == '-'))
            ++j;
        long long ev = 0;
        for (; j < n.size() && ev < 1000000; ++j)
            ev = ev * 10 + (n[j] - '0');
        magnitude += neg ? -ev : ev;
    }
    return magnitude > 0 ? HUGE_VAL : 0.0;
}
} // namespace

double textValue(QStringView s)
{
    // Keep the characters that are not blanks, then take the longest number prefix.
    std::string t;
    t.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s)
        if (!isBlank(c))
            t.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');

    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(QChar(t[i]))) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(QChar(t[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t expDigits = j;
        while (j < t.size() && isDigit(QChar(t[j])))
            ++j;
        if (j > expDigits)
            end = j;
    }

    double value = 0.0;
    const char* first = t.data() + start;
    const char* last = t.data() + end;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        value = outOfRangeValue(std::string_view(first, static_cast<std::size_t>(last - first)));
    return negative ? -value : value;
}

int textWhole(QStringView s) { return toInt16(textValue(s)); }

std::optional<double> decimalNumber(QStringView s)
{
    const QStringView t = s.trimmed();
    std::string n;
    n.reserve(static_cast<std::size_t>(t.size()));
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < static_cast<std::size_t>(t.size()) ? t[static_cast<qsizetype>(k)] : QChar(); };
    if (at(i) == u'+' || at(i) == u'-')
        n.push_back(static_cast<char>(at(i++).unicode()));
    std::size_t digits = 0;
    for (; isDigit(at(i)); ++i, ++digits)
        n.push_back(static_cast<char>(at(i).unicode()));
    if (at(i) == u'.' || at(i) == u',') {
        n.push_back('.');
        for (++i; isDigit(at(i)); ++i, ++digits)
            n.push_back(static_cast<char>(at(i).unicode()));
    }
    if (digits == 0)
        return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        n.push_back('e');
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            n.push_back(static_cast<char>(at(i++).unicode()));
        std::size_t expDigits = 0;
        for (; isDigit(at(i)); ++i, ++expDigits)
            n.push_back(static_cast<char>(at(i).unicode()));
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != static_cast<std::size_t>(t.size()))
        return std::nullopt;
    // from_chars takes no leading "+".
    const char* first = n.data() + (n.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto res = std::from_chars(first, n.data() + n.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        return textValue(QString::fromLatin1(n)); // infinity or 0, as textValue gives
    return value;
}

} // namespace tolmar
