#include "platform/timer.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(Timer, TicksOnlyWhileEnabledWithAnInterval)
{
    struct Case {
        int interval;
        bool enabled;
        bool ticks;
    };
    const Case cases[] = {{5, true, true}, {5, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.enabled);
        Timer t(nullptr, c.interval, c.enabled);
        int n = 0;
        t.setHandler([&] { ++n; });
        if (c.ticks)
            EXPECT_TRUE(QTest::qWaitFor([&] { return n > 0; }, 2000));
        else
            QTest::qWait(40);
        EXPECT_EQ(n > 0, c.ticks);
        EXPECT_EQ(t.ticks(), n);
    }
}

TEST(Timer, SwitchingOffInsideTheHandlerStopsAfterOneTick)
{
    Timer t(nullptr, 5, true);
    t.setHandler([&] { t.setEnabled(false); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.ticks() > 0; }, 2000));
    QTest::qWait(30);
    EXPECT_EQ(t.ticks(), 1);
    EXPECT_FALSE(t.enabled());
}

TEST(Timer, FireRunsTheHandlerDirectly)
{
    Timer t(nullptr, 100, false);
    int n = 0;
    t.setHandler([&] { ++n; });
    t.fire();
    t.fire();
    EXPECT_EQ(n, 2);
    t.setInterval(-5);
    EXPECT_EQ(t.interval(), 0);
}
