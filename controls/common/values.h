#pragma once
// Conversions of property values arriving as variants (from the host or a property bag).
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tolmar::controls {

// A whole number from an integer, a real (rounded half to even) or a numeric text.
inline std::optional<qint64> wholeNumber(const QVariant& v)
{
    auto fromReal = [](double d) -> std::optional<qint64> {
        if (!std::isfinite(d) || std::fabs(d) > 9.0e15)
            return std::nullopt;
        return static_cast<qint64>(std::nearbyint(d));
    };
    switch (v.metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return fromReal(v.toDouble());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return n;
        const double d = QLocale::c().toDouble(s, &ok);
        if (ok)
            return fromReal(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A whole number within lo..hi.
inline std::optional<qint64> wholeNumberIn(const QVariant& v, qint64 lo, qint64 hi)
{
    const auto n = wholeNumber(v);
    if (!n || *n < lo || *n > hi)
        return std::nullopt;
    return n;
}

// A 32-bit value given signed or unsigned (a colour such as 80000005 hex either way).
inline std::optional<std::uint32_t> bits32(const QVariant& v)
{
    const auto n = wholeNumberIn(v, std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<quint32>::max());
    if (!n)
        return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

} // namespace tolmar::controls
