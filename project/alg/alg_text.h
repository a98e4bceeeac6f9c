#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tolmar::alg {

// The number at the start of a text: blanks and tabs anywhere are skipped, an
// optional sign, digits, one "." and an optional exponent; reading stops at the
// first character that cannot continue the number; no number gives 0. A value too
// large for a double gives an infinity (every store of it faults).
double leadingValue(QStringView text);

// Text slices counted from character 1, as the step texts are described.
// mid: `len` characters from `start` (fewer at the end, "" past it); a negative
// length raises Fault(BadValue).
QString mid(const QString& s, long long start, long long len);
QString midToEnd(const QString& s, long long start);
QString left(const QString& s, long long len);
QString right(const QString& s, long long len);
// Position (from 1) of `key` in `s` at or after `from`, letter case ignored; 0 = none.
int findFrom(const QString& s, const QString& key, long long from = 1);
// Keyword tests, letter case ignored.
bool found(const QString& s, const QString& key);
bool beginsWith(const QString& s, const QString& key);

// The items of a flowchart netlist after its "(netlist " item, read free-format:
// leading blanks of an item are dropped and an item ends at a comma or at its
// line end; an item that starts with a double quote is read up to the closing
// quote, without the quotes. The item whose reading reaches the end of the text
// is not kept.
struct NetItems {
    enum class Status { Ok, NoNetlist, TooMany };
    Status status = Status::Ok;
    QStringList items;
};
NetItems readNetItems(const QString& text, int maxItems);

} // namespace tolmar::alg
