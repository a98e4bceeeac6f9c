#pragma once
#include "model/number_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tolmar::alg {

// The number at the start of a flowchart text: blanks and tabs anywhere are skipped, no
// "&H"/"&O" prefixes. A value too large for a double gives an infinity (every store of
// it faults).
inline double leadingValue(QStringView text) { return leadingNumber(text, kFlowchartReading); }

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

// The items of a flowchart netlist after its "(netlist " item, read as a scheme
// netlist's (collectNetlistItems); none are kept when there are more than maxItems.
struct NetItems {
    enum class Status { Ok, NoNetlist, TooMany };
    Status status = Status::Ok;
    QStringList items;
};
NetItems readNetItems(const QString& text, int maxItems);

} // namespace tolmar::alg
