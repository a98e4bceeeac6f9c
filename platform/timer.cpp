/*
 * Wraps a precise QTimer whose timeout runs fire() only while enabled. Every change of interval or
 * enabling goes through restart(), which starts the period afresh or stops the clock.
 */
#include "timer.h"

namespace tolmar {

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs < 0 ? 0 : intervalMs), enabled_(enabled)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_)
            fire();
    });
    restart();
}

void Timer::setInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    restart();
}

void Timer::restart()
{
    // A zero interval stops the clock, because a QTimer at 0 would tick on every pass of the event
    // loop.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::fire()
{
    ++ticks_;
    if (handler_)
        handler_();
}

} // namespace tolmar
