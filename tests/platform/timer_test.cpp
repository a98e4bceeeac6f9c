/*
 * Tests Timer. Its clock runs with the interval as its period only while the timer is enabled and
 * the interval is positive, and clockPeriod reports 0 while the clock stands. fire runs the
 * handler directly and counts ticks, and a handler that disables the timer stops the clock at
 * once.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

using namespace tolmar;

TEST(Timer, TheClockRunsOnlyWhileEnabledWithAnInterval)
{
    struct Case {
        int interval;
        bool enabled;
        int period; // of the clock; 0: it stands
    };
    const Case cases[] = {{5, true, 5}, {5, false, 0}, {0, true, 0}, {-5, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.enabled);
        Timer t(nullptr, c.interval, c.enabled);
        EXPECT_EQ(t.clockPeriod(), c.period);
        EXPECT_EQ(t.ticks(), 0);
    }

    // Each change of Enabled or Interval sets the clock going or stops it.
    Timer t(nullptr, 0, true);
    t.setInterval(40);
    EXPECT_EQ(t.clockPeriod(), 40);
    t.setEnabled(false);
    EXPECT_EQ(t.clockPeriod(), 0);
    t.setInterval(250);
    // Changing the interval while disabled keeps the clock stopped; enabling afterwards uses the
    // new interval.
    EXPECT_EQ(t.clockPeriod(), 0);
    t.setEnabled(true);
    EXPECT_EQ(t.clockPeriod(), 250);
    // A negative interval is stored as 0, which stops the clock even though the timer is still
    // enabled.
    t.setInterval(-5);
    EXPECT_EQ(t.interval(), 0);
    EXPECT_EQ(t.clockPeriod(), 0);
}

TEST(Timer, SwitchingOffInsideTheHandlerStopsTheClock)
{
    Timer t(nullptr, 5, true);
    t.setHandler([&] { t.setEnabled(false); });
    t.fire();
    EXPECT_EQ(t.ticks(), 1);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t.clockPeriod(), 0);
}

TEST(Timer, FireRunsTheHandlerDirectly)
{
    Timer t(nullptr, 100, false);
    int n = 0;
    t.setHandler([&] { ++n; });
    t.fire();
    t.fire();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(t.ticks(), 2);
}
