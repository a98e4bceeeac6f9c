/*
 * Builds a 7874-byte trend page image of four pens sampled at 480 points, followed by timestamps
 * and page fields, and serves it from a FakeController in 246-byte packets. demoTrendImage fills
 * the image, and serveTrendImage captures it by value in the responder, so later changes to the
 * caller's array do not reach the answers.
 */
#include "tests/support/demo_trend_page.h"

#include "tests/support/fake_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace tolmar::test {

namespace {

constexpr int kImageSize = 7874;
constexpr int kPoints = 480;
constexpr int kPayload = 246;

// Positions are 1-based, so `at` 1 writes image[0], and each value is cut to one byte.
void put(QByteArray& image, int at, std::initializer_list<int> values)
{
    for (int v : values)
        image[at++ - 1] = static_cast<char>(v);
}

void putSample(QByteArray& image, int point, int pen, double v, int screensMax)
{
    // A two-byte head comes first, then four pens of four bytes per point, so point 1, pen 2
    // starts at position 3 + 4*6 = 27.
    const int at = 3 + 4 * (4 * point + pen);
    if (screensMax == 8) {
        const float f = static_cast<float>(v);
        uint32_t word = 0;
        // The float's bit pattern is copied and written low byte first.
        std::memcpy(&word, &f, sizeof word);
        put(image, at, {int(word & 0xFF), int(word >> 8 & 0xFF), int(word >> 16 & 0xFF), int(word >> 24)});
    } else {
        // Magnitude in tenths, capped at 32767, with the sign in the top bit of the second byte:
        // -12.34 gives 123, so the bytes are 0x7B, 0x80, 0, 0.
        const int tenths = std::min(32767, int(std::lround(std::fabs(v) * 10)));
        put(image, at, {tenths & 0xFF, (tenths >> 8) | (v < 0 ? 0x80 : 0), 0, 0});
    }
}

} // namespace

QByteArray demoTrendImage(int screensMax, int page)
{
    QByteArray image(kImageSize, '\0');
    put(image, 1, {1, 70});
    for (int n = 0; n < kPoints; ++n) {
        putSample(image, n, 0, 55 + 10 * std::sin(n / 40.0), screensMax);
        putSample(image, n, 1, 50 + 30 * std::sin(n / 75.0 + 1), screensMax);
        putSample(image, n, 2, 60, screensMax);
        putSample(image, n, 3, 40 + 20 * std::cos(n / 25.0), screensMax);
    }
    for (int k = 0; k < 8; ++k)
        put(image, 7701 + 6 * k, {9 + k / 60, k % 60, 0, 24, 3, 5});
    put(image, 7801, {page});
    put(image, 7802, {1});
    put(image, 7803, {1, 2, 4, 5});
    // The point count goes high byte first: 480 gives 1, 224.
    put(image, 7807, {kPoints >> 8, kPoints & 0xFF});
    put(image, 7809, {page});
    for (int c = 0; c < 32; ++c)
        put(image, 7811 + c, {c});
    return image;
}

void serveTrendImage(FakeController& controller, const QByteArray& image)
{
    controller.setUnansweredFunction(76);
    controller.setResponder([image](const QByteArray& request) {
        // Short requests or ones with another function code at byte 1 get an empty body, which
        // answerFor then pads.
        if (request.size() < 6 || request[1] != 70)
            return QByteArray();
        const int k = static_cast<uint8_t>(request[2]);
        if (k < 1 || k > 32)
            return QByteArray();
        // Each answer is the two-byte head plus packet k's slice; k = 2 takes 0-based bytes
        // 248..493, and 32 packets exactly cover the image.
        return image.mid(0, 2) + image.mid(2 + kPayload * (k - 1), kPayload);
    });
}

} // namespace tolmar::test
