#include "emulator/alg/alg_record.h"
#include "model/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolmar {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

namespace alg_record_detail {

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // A whole number of up to 15 digits is exact in a double: read it directly.
    {
        qsizetype j = i;
        const bool negative = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype first = j;
        int64_t whole = 0;
        while (j < n && j - first < 16 && isDigit(text[j]))
            whole = whole * 10 + (text[j++].unicode() - u'0');
        const qsizetype digits = j - first;
        const bool more = j < n && (isDigit(text[j]) || text[j] == u'.' || text[j] == u'e' || text[j] == u'E');
        if (digits > 0 && digits <= 15 && !more) {
            const double v = static_cast<double>(whole);
            return negative ? -v : v;
        }
    }
    std::string s;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        s += static_cast<char>(text[i++].unicode());
    qsizetype digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits)
        s += static_cast<char>(text[i].unicode());
    if (i < n && text[i] == u'.') {
        s += '.';
        for (++i; i < n && isDigit(text[i]); ++i, ++digits)
            s += static_cast<char>(text[i].unicode());
    }
    if (digits == 0)
        return 0.0;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string e = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            negativeExponent = text[j] == u'-';
            e += static_cast<char>(text[j++].unicode());
        }
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                e += static_cast<char>(text[j].unicode());
            s += e;
        }
    }
    const char* first = s.data();
    if (*first == '+')
        ++first;
    double v = 0.0;
    const auto r = std::from_chars(first, s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small: 0; too large: infinite, which no conversion accepts.
        const bool negative = s.front() == '-';
        v = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -v : v;
    }
    return v;
}

void throwNegativePosition(long long pos)
{
    throw Fault(Fault::Kind::Index, "Step position " + std::to_string(pos) + " is negative");
}

} // namespace alg_record_detail

void splitOperand(double head, double low, uint8_t& mode, int32_t& arg)
{
    const int32_t h = toInt32(head);
    mode = toByte(h / 8); // truncates toward zero
    arg = toInt32(static_cast<double>(h & 7) * 256.0 + low);
}

int16_t algNextPosition(double high, double low) { return toInt16(high * 256.0 + low); }

} // namespace tolmar
