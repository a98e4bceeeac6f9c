/*
 * Tests the conversions in numeric.h from double to byte, 16-bit, 32-bit and single values. Each
 * rounds halves to even and throws a Fault of kind Overflow when the rounded value does not fit,
 * or on NaN or infinity. roundHalfEven is checked against std::nearbyint over halves, boundary
 * values and twenty thousand pseudo-random doubles. The fault messages are checked to name the
 * target type and the value.
 */
#include "model/fault.h"
#include "model/numeric.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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
    // -0.4 rounds to zero and passes, while -0.6 rounds to -1 and faults. The range is checked
    // after rounding, not on the raw value.
    EXPECT_EQ(toByte(-0.4), 0);
    EXPECT_THROW(toByte(255.5), Fault);
    EXPECT_THROW(toByte(-0.6), Fault);
    EXPECT_EQ(toInt16(32766.5), 32766);
    EXPECT_THROW(toInt16(32767.5), Fault);
    // -32768.5 ties to the even -32768, which fits; -32768.6 rounds to -32769 and faults.
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_THROW(toInt16(-32768.6), Fault);
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    // 2147483647.5 ties to the even 2147483648, one past the int32 maximum.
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

// The rounding agrees with the C library's nearest-even rounding everywhere: halves and
// their neighbours, the 2^52 boundary, signed zero, huge values and random fractions.
TEST(Numeric, RoundingMatchesTheLibraryRounding)
{
    // 4503599627370495.5 is 2^52 - 0.5, the last half below 2^52; from 4503599627370496 = 2^52 on,
    // every double is a whole number.
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1e-300, -1e-300, 4503599627370495.5,
                                  -4503599627370495.5, 4503599627370496.0, 4503599627370497.0,
                                  9007199254740993.0, 1e300, -1e300, 2147483647.5, -2147483648.5,
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
    for (int i = -2000; i <= 2000; ++i) {
        const double h = i + 0.5;
        // Each half is tested with the doubles just below and just above it, where a rounding that
        // adds 0.5 and truncates would go wrong.
        values.insert(values.end(), {h, std::nextafter(h, 0.0), std::nextafter(h, 1e9), i * 0.1});
    }
    uint64_t x = 88172645463325252ull; // xorshift: fixed, repeatable
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        // x >> 11 keeps 53 bits, which fit a double exactly; it is scaled by 2^0 to 2^-63, and the
        // low bit chooses the sign.
        values.push_back(std::ldexp(static_cast<double>(x >> 11), -static_cast<int>(x % 64)) * ((x & 1) ? -1 : 1));
    }
    for (double v : values) {
        const double expected = std::nearbyint(v);
        const double got = roundHalfEven(v);
        // The sign is compared apart, since -0.4 must give -0.0 and EXPECT_EQ takes -0.0 == 0.0.
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << v;
        EXPECT_EQ(got, expected) << v;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(roundHalfEven(nan)));
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(Numeric, FaultMessagesNameTheType)
{
    // Gives the caught Fault's text, or an empty string when the call does not throw.
    auto message = [](auto convert) {
        try {
            convert();
        } catch (const Fault& f) {
            return std::string(f.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([] { toInt16(40000.0); }), "Overflow: 40000.000000 does not fit Integer");
    EXPECT_EQ(message([] { toByte(std::numeric_limits<double>::infinity()); }), "Overflow: not a number for Byte");
    EXPECT_EQ(message([] { toSingle(std::nan("")); }), "Overflow: not a number for Single");
    // The expected text is built with std::to_string, which prints six decimals as the
    // 40000.000000 above does.
    EXPECT_EQ(message([] { toSingle(-1e39); }), "Overflow: " + std::to_string(-1e39) + " does not fit Single");
}
