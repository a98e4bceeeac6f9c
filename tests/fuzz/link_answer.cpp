// Fuzz target: the controller answer check and the decoding of controller words.
// Input: an answer as it arrives; its first eight bytes also give one layout of
// the fuzzer's choosing (four 16-bit numbers, high byte first).
#include "link/controller_link.h"
#include "link/decode.h"
#include "link/frame.h"
#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <memory>

using namespace tolmar;

namespace {

int16_t int16At(const QByteArray& b, int i)
{
    return static_cast<int16_t>(static_cast<uint8_t>(b[i]) << 8 | static_cast<uint8_t>(b[i + 1]));
}

int32_t wordAt(const QByteArray& b, int i)
{
    uint32_t w = 0;
    for (int k = 0; k < 4; ++k)
        w = w << 8 | static_cast<uint8_t>(b[i + k]);
    return static_cast<int32_t>(w);
}

void check(ControllerLink& link, const QByteArray& answer, const AnswerLayout& layout)
{
    link.settings.TCP_Send_Count = 50;
    const AnswerCheck r = link.checkAnswer(answer, layout);
    const bool rightLength = answer.size() == layout.L;
    FUZZ_CHECK((r == AnswerCheck::WrongLength) == !rightLength);
    FUZZ_CHECK(link.settings.TCP_Send_Count == (rightLength ? 0 : 50));
    FUZZ_CHECK(link.crc.CRC_Value >= 0 && link.crc.CRC_Value <= 0xFFFF);
    if (r == AnswerCheck::Good) {
        const auto inside = [&](int pos) { return pos >= 1 && pos <= answer.size(); };
        FUZZ_CHECK(inside(layout.pHi) && inside(layout.pLo));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto link = [] {
        auto l = std::make_unique<ControllerLink>();
        l->settings.Num_COM = 9; // TCP: a right length also clears the send counter
        return l;
    }();
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int n = static_cast<int>(in.size());

    // Layouts that fit the answer, ones that do not, and the fuzzer's own.
    const AnswerLayout layouts[] = {
        {n, n - 2, n - 1, n},     // CRC behind the bytes it covers
        {n, n, 1, 2},             // CRC in front, covering itself too
        {n, n - 6, n - 3, n - 5}, // CRC low byte first, a tail covered by nothing
        {n, n + 7, n + 1, 0},     // positions outside the answer
        {n, -1, 1, n},
        {n, 40000, n, 1},
        {n + 1, n - 1, n, n + 1}, // one byte short
        {0, 0, 0, 0},
    };
    for (const AnswerLayout& layout : layouts)
        check(*link, in, layout);
    if (n >= 8) {
        const AnswerLayout own{int16At(in, 0), int16At(in, 2), int16At(in, 4), int16At(in, 6)};
        check(*link, in.mid(8), own);
        check(*link, in, own);
    }

    // A request built from the input passes as an answer of its own shape, and
    // one flipped bit makes it fail.
    if (n >= 2) {
        const auto frame = buildZAPYT(link->crc, static_cast<uint8_t>(in[0]),
                                      static_cast<uint8_t>(in[1]), QByteArrayView(in).sliced(2));
        FUZZ_CHECK(frame.has_value() == (n - 2 <= INT16_MAX - 2));
        if (frame) {
            const int L = static_cast<int>(frame->size());
            const AnswerLayout own{L, L - 2, L - 1, L};
            FUZZ_CHECK(link->checkAnswer(*frame, own) == AnswerCheck::Good);
            QByteArray bad = *frame;
            const int bit = (static_cast<uint8_t>(in[0]) << 8 | static_cast<uint8_t>(in[n - 1])) % (L * 8);
            bad[bit / 8] = static_cast<char>(bad[bit / 8] ^ (1 << bit % 8));
            FUZZ_CHECK(link->checkAnswer(bad, own) == AnswerCheck::BadCrc);
        }
    }

    // Every four consecutive bytes as a controller word, high byte first.
    for (int i = 0; i + 4 <= n; ++i) {
        const int32_t w = wordAt(in, i);
        const float v = Decode_FLOAT(w);
        FUZZ_CHECK(std::isfinite(v));
        FUZZ_CHECK(std::signbit(v) == (w < 0));
    }
    return 0;
}
