/*
 * Formats the shown screen's clock record and the current time and date.
 */
#include "mimic/clock.h"

namespace tolmar {

ClockView clockView(int curScreen, const QDateTime& now)
{
    return {curScreen + 1, now.toString(QStringLiteral("hh:mm")), now.toString(QStringLiteral("dd.MM.yy"))};
}

} // namespace tolmar
