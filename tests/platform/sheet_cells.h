#pragma once
#include "platform/workbook.h"

#include <QString>

#include <limits>
#include <variant>

namespace tolmar::test {

// A cell's text, or "<not text>".
inline QString text(const Sheet& s, int row, int col)
{
    const CellValue v = s.value(row, col);
    const QString* t = std::get_if<QString>(&v);
    return t ? *t : QStringLiteral("<not text>");
}

inline bool empty(const Sheet& s, int row, int col)
{
    return std::holds_alternative<std::monostate>(s.value(row, col));
}

// A cell's number, or NaN.
inline double number(const Sheet& s, int row, int col)
{
    const CellValue v = s.value(row, col);
    const double* d = std::get_if<double>(&v);
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

} // namespace tolmar::test
