#pragma once
#include <QDateTime>
#include <QString>

namespace tolmar {

// What the clock of the shown screen writes: Real_Clock(record) the time, Real_Time(record)
// the date, record = screen + 1.
struct ClockView {
    int record = 0;
    QString time; // "hh:mm", 24-hour
    QString date; // day.month.two-digit year
};

ClockView clockView(int curScreen, const QDateTime& now);

} // namespace tolmar
