/*
 * Stateless helpers for dragging and resizing report elements in the designer. dragMove takes the
 * element's place plus the pointer's offset, snaps it with snapToGrid, and keeps each axis only
 * when it lies within page bounds. resizedLine and handleAtLineEnd do the same job for a line's
 * resize handle. elementTip builds tool-tip text from an element's coordinates. gridStepFromText
 * reads the grid step the user typed, and gridStepRefusal gives the message for a rejected one.
 */
#include "designer/element_drag.h"

#include "model/number_text.h"
#include "model/numeric.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tolmar {

namespace {

bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Up to 15 significant digits, no trailing zeros, the locale's decimal separator.
QString generalText(double v, const QLocale& locale)
{
    // 'g' with precision 15 drops trailing zeros, so 12.5 gives "12.5". Only the '.' is swapped
    // for the locale's separator, and no group separators are added.
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), locale.decimalPoint());
    return s;
}

QString millimetres(int px, const QLocale& locale)
{
    // Uses 0.26458 millimetres per pixel, so 100 pixels gives "26.458".
    return generalText(px * 0.26458, locale);
}

} // namespace

int snapToGrid(int v, int step)
{
    // A zero step must be caught here, because taking the remainder by zero is undefined.
    if (step == 0)
        return v;
    // Both are far inside int here; the remainder keeps v's sign.
    return v - static_cast<int>(static_cast<long long>(v) % step);
}

DragMove dragMove(QPoint pos, QPoint down, QPoint pointer, int step, int maxTop)
{
    DragMove m;
    // For pos (100,200), down (10,5) and pointer (14,9), wanted is (104,204).
    m.wanted = pos - down + pointer;
    m.snapped = QPoint(snapToGrid(m.wanted.x(), step), snapToGrid(m.wanted.y(), step));
    m.place = pos;
    // Each axis is judged on its own, and on the unsnapped value. A drag past the right edge
    // leaves x alone but still moves y.
    if (within(m.wanted.x(), 1, kDragRight))
        m.place.setX(m.snapped.x());
    if (within(m.wanted.y(), 1, maxTop))
        m.place.setY(m.snapped.y());
    return m;
}

QString elementTip(TipKind kind, int index, int left, int top, double fontPoints, const QLocale& locale)
{
    const QString i = QString::number(index);
    const QString x = QString::number(left);
    const QString y = QString::number(top);
    // Builds "name index, X - left, Y - top" with plain pixel numbers.
    auto pixels = [&](const char* name) {
        return QString::fromUtf8(name) + i + QStringLiteral(", X - ") + x + QStringLiteral(", Y - ") + y;
    };
    switch (kind) {
    case TipKind::Parameter:
        return pixels("Параметр ") + QLatin1Char(' ') + generalText(fontPoints, locale);
    case TipKind::Text:
        // The T is Latin.
        return QStringLiteral("Tекст ") + i + QStringLiteral(", X - ") + millimetres(left, locale)
               + QStringLiteral(", Y - ") + millimetres(top, locale);
    case TipKind::Line:
        return pixels("Лінія ");
    case TipKind::Table:
        return pixels("Таблиця ");
    case TipKind::Picture:
        return pixels("Малюнок ");
    case TipKind::Graph:
        return QStringLiteral("Графік X - ") + x + QStringLiteral("Y - ") + y;
    case TipKind::Stamp:
        return QStringLiteral("Дата_Час , X - ") + millimetres(left, locale) + QStringLiteral(", Y - ")
               + millimetres(top, locale);
    }
    // Reached only for a value outside the enum.
    return QString();
}

QPoint handleAtLineEnd(const QRect& line)
{
    // For a 2x40 line at (10,10) the handle goes to (7,51). For a 40x2 line at the same corner it
    // goes to (51,7).
    if (line.width() < line.height())
        return {line.x() - 3, line.y() + line.height() + 1};
    return {line.x() + line.width() + 1, line.y() - 3};
}

QRect resizedLine(const QRect& line, QPoint wanted, QPoint snapped)
{
    QRect r = line;
    // For a 40-wide line with the pointer 60 below its top, the line becomes vertical.
    if (line.width() >= std::abs(line.y() - wanted.y())) {
        // The corner stays put. abs gives a positive size even when the pointer is left of or
        // above it.
        r.setWidth(std::abs(snapped.x() - line.x()));
        r.setHeight(2);
    } else {
        r.setHeight(std::abs(snapped.y() - line.y()));
        r.setWidth(2);
    }
    return r;
}

std::optional<int16_t> gridStepFromText(const QString& text)
{
    const std::optional<double> v = readTypedDouble(text);
    if (!v)
        return std::nullopt;
    // Rounds half to even, so 2.5 gives 2 and 3.5 gives 4. A typed 0.4 rounds to 0 and is refused.
    const double r = roundHalfEven(*v);
    // The negated range test also rejects NaN, which fails both comparisons.
    if (r == 0.0 || !(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(r);
}

QString gridStepRefusal()
{
    return QStringLiteral("Розмір сітки має бути цілим числом від -32768 до 32767, крім 0!");
}

} // namespace tolmar
