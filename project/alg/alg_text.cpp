#include "alg_text.h"

#include "model/fault.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tolmar::alg {

double leadingValue(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
    };
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    std::string number;
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        skipBlanks();
        if (isDigit(i)) {
            number += static_cast<char>(text[i].unicode());
            digits = true;
        } else if (i < n && text[i] == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        while (k < n && (text[k] == u' ' || text[k] == u'\t'))
            ++k;
        if (k < n && (text[k] == u'-' || text[k] == u'+'))
            exponent += static_cast<char>(text[k++].unicode());
        bool expDigits = false;
        for (;;) {
            while (k < n && (text[k] == u' ' || text[k] == u'\t'))
                ++k;
            if (k < n && text[k] >= u'0' && text[k] <= u'9') {
                exponent += static_cast<char>(text[k++].unicode());
                expDigits = true;
            } else {
                break;
            }
        }
        if (expDigits)
            number += exponent;
    }
    double v = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: tell the two apart by the exponent's sign.
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return 0.0;
        return number[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
    }
    return v;
}

QString mid(const QString& s, long long start, long long len)
{
    if (len < 0 || start < 1)
        throw Fault(Fault::Kind::BadValue, "text slice with a negative length");
    if (start > s.size())
        return QString();
    return s.mid(static_cast<qsizetype>(start - 1), static_cast<qsizetype>(std::min<long long>(len, s.size())));
}

QString midToEnd(const QString& s, long long start)
{
    return mid(s, start, s.size());
}

QString left(const QString& s, long long len)
{
    return mid(s, 1, len);
}

QString right(const QString& s, long long len)
{
    if (len < 0)
        throw Fault(Fault::Kind::BadValue, "text slice with a negative length");
    return len >= s.size() ? s : s.right(static_cast<qsizetype>(len));
}

int findFrom(const QString& s, const QString& key, long long from)
{
    if (from < 1)
        from = 1;
    if (from > s.size() + 1)
        return 0;
    const qsizetype at = s.indexOf(key, static_cast<qsizetype>(from - 1), Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

bool found(const QString& s, const QString& key)
{
    return s.contains(key, Qt::CaseInsensitive);
}

bool beginsWith(const QString& s, const QString& key)
{
    return s.startsWith(key, Qt::CaseInsensitive);
}

namespace {

class ItemReader {
public:
    explicit ItemReader(const QString& text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Next item; true when its reading reached the end of the text.
    bool next(QString& item)
    {
        const qsizetype n = text_.size();
        while (pos_ < n && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
        const qsizetype start = pos_;
        if (pos_ < n && text_[pos_] == u'"') {
            const qsizetype open = ++pos_;
            while (pos_ < n && text_[pos_] != u'"' && !lineEnd(pos_))
                ++pos_;
            item = text_.mid(open, pos_ - open);
            while (pos_ < n && text_[pos_] != u',' && !lineEnd(pos_))
                ++pos_;
        } else {
            while (pos_ < n && text_[pos_] != u',' && !lineEnd(pos_))
                ++pos_;
            item = text_.mid(start, pos_ - start);
        }
        if (pos_ < n) {
            if (text_[pos_] == u'\r' && pos_ + 1 < n && text_[pos_ + 1] == u'\n')
                ++pos_;
            ++pos_;
        }
        return pos_ >= n;
    }

private:
    bool lineEnd(qsizetype k) const { return text_[k] == u'\r' || text_[k] == u'\n'; }

    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace

NetItems readNetItems(const QString& text, int maxItems)
{
    NetItems result;
    ItemReader reader(text);
    QString item;
    bool netlist = false;
    while (!reader.atEnd()) {
        reader.next(item);
        if (item.startsWith(QStringLiteral("(netlist "))) {
            netlist = true;
            break;
        }
    }
    if (!netlist) {
        result.status = NetItems::Status::NoNetlist;
        return result;
    }
    while (!reader.atEnd()) {
        if (reader.next(item))
            break;
        if (result.items.size() >= maxItems) {
            result.status = NetItems::Status::TooMany;
            result.items.clear();
            return result;
        }
        result.items.append(item);
    }
    return result;
}

} // namespace tolmar::alg
