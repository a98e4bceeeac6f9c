#pragma once
// Numbers whose digits run long on either side of the point or whose exponent is large,
// and what each way of reading a number makes of them: a value is decided by its digits,
// its point and its exponent together.
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace tolmar::test {

struct LongNumberCase {
    QString text;
    double leading;                // the number at the start, "." only (leadingNumber)
    std::optional<double> whole;   // the whole text, "." only (wholeNumber)
    std::optional<double> typed;   // typed: "," or ".", the number at the start; nullopt: overflow
    std::optional<double> record;  // a record line: "," or ".", the whole text; nullopt: refused
};

inline std::vector<LongNumberCase> longNumberCases()
{
    const QString z(400, QLatin1Char('0'));
    const double inf = std::numeric_limits<double>::infinity();
    const double least = std::numeric_limits<double>::denorm_min();
    const double most = std::numeric_limits<double>::max();
    const auto same = [](const QString& text, double v) { return LongNumberCase{text, v, v, v, v}; };
    const auto huge = [](const QString& text, double v) {
        return LongNumberCase{text, v, v, std::nullopt, std::nullopt};
    };
    return {
        same("0." + z + "1", 0.0),
        same("-0." + z + "1", -0.0),
        huge("1" + z + "e-10", inf),
        huge("-1" + z + "e-10", -inf),
        same("1" + z + "e-395", 1e5),
        same("0." + z + "25E+402", 25.0),
        same(z + "12.5", 12.5),
        same("+12.5" + z, 12.5),
        same("1e-400", 0.0),
        huge("-1E+400", -inf),
        same("0e999999999999", 0.0),
        same("4.9e-324", least),
        same("1.7976931348623157e308", most),
        huge("1.8e308", inf),
        same("12345678901234567890123", 1.2345678901234568e22),
        // The locale's separator: "," is a point where a reading takes either.
        {"1,5", 1.0, std::nullopt, 1.5, 1.5},
        {"0," + z + "1e400", 0.0, std::nullopt, 0.1, 0.1},
        {"-1" + z + ",5e-400", -inf, std::nullopt, -1.0, -1.0},
    };
}

} // namespace tolmar::test
