/*
 * Checks that Decode_FLOAT reads a 32-bit word as an IEEE single, bit for bit, except that
 * infinities and NaNs become the largest finite value of the same sign.
 */
#include "link/decode.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace tolmar;

namespace {

// Compares raw bits, so +0, -0 and subnormals are told apart, which == on floats would not do.
uint32_t decodedBits(uint32_t word)
{
    return std::bit_cast<uint32_t>(Decode_FLOAT(std::bit_cast<int32_t>(word)));
}

TEST(DecodeFloat, WordsDecodeAsExactSingles)
{
    struct Case { uint32_t word; uint32_t bits; };
    const Case cases[] = {
        {0x3F800000, 0x3F800000}, // 1.0
        {0x42C80000, 0x42C80000}, // 100.0 exactly
        {0x00000000, 0x00000000}, // +0
        {0x80000000, 0x80000000}, // -0
        {0x3F7FFFFF, 0x3F7FFFFF}, // just below 1
        {0xC1200000, 0xC1200000}, // -10.0
        {0x00000001, 0x00000001}, // smallest subnormal
        {0x7F7FFFFF, 0x7F7FFFFF}, // largest finite
        {0x7F800000, 0x7F7FFFFF}, // +infinity -> largest finite
        {0x7FC00000, 0x7F7FFFFF}, // NaN -> largest finite
        {0x7FFFFFFF, 0x7F7FFFFF},
        {0xFF800000, 0xFF7FFFFF}, // -infinity -> largest finite, negative
        {0xFFC00001, 0xFF7FFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodedBits(c.word), c.bits) << std::hex << c.word;
    EXPECT_EQ(Decode_FLOAT(0x42C80000), 100.0f);
    EXPECT_EQ(Decode_FLOAT(std::bit_cast<int32_t>(0xC1200000u)), -10.0f);
}

// The fractions include 0, so exponent 255 yields both infinity and NaN words. Each word must
// decode to a finite value, take its sign from bit 31, and negate exactly when only bit 31 is
// flipped.
TEST(DecodeFloat, EveryWordHasAFiniteResultAndSignFromBit31)
{
    // Walk the exponent and sign space with a few fractions each.
    for (uint32_t sign : {0u, 0x80000000u})
        for (uint32_t e = 0; e < 256; ++e)
            for (uint32_t m : {0u, 1u, 0x400000u, 0x7FFFFFu}) {
                const uint32_t word = sign | (e << 23) | m;
                const float v = Decode_FLOAT(std::bit_cast<int32_t>(word));
                ASSERT_TRUE(std::isfinite(v)) << std::hex << word;
                ASSERT_EQ(std::signbit(v), sign != 0) << std::hex << word;
                ASSERT_EQ(Decode_FLOAT(std::bit_cast<int32_t>(word ^ 0x80000000u)), -v) << std::hex << word;
            }
}

} // namespace
