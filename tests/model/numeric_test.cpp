#include "model/fault.h"
#include "model/numeric.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tolmar;

TEST(Numeric, RoundsHalvesToEven)
{
    struct Case { double in; int out; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {0.49, 0}, {0.51, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(toInt16(c.in), c.out) << c.in;
}

TEST(Numeric, RangeLimitsPerType)
{
    EXPECT_EQ(toByte(254.5), 254);
    EXPECT_EQ(toByte(-0.4), 0);
    EXPECT_THROW(toByte(255.5), Fault);
    EXPECT_THROW(toByte(-0.6), Fault);
    EXPECT_EQ(toInt16(32766.5), 32766);
    EXPECT_THROW(toInt16(32767.5), Fault);
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_THROW(toInt16(-32768.6), Fault);
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    EXPECT_THROW(toInt32(2147483647.5), Fault);
}

TEST(Numeric, NotANumberAndInfinityFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf}) {
        EXPECT_THROW(toByte(v), Fault);
        EXPECT_THROW(toInt16(v), Fault);
        EXPECT_THROW(toInt32(v), Fault);
        EXPECT_THROW(toSingle(v), Fault);
    }
    EXPECT_THROW(toSingle(1e39), Fault);
    EXPECT_FLOAT_EQ(toSingle(3.0e38), 3.0e38f);
    try {
        toByte(300);
        FAIL();
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), Fault::Kind::Overflow);
    }
}
