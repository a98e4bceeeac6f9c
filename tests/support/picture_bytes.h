#pragma once
// Picture files written byte by byte for the picture readers' tests, fuzz targets and
// speed programs: a black PNG of any size (kept small however large it is) and an icon
// whose directory names a size of its own choosing around it.
#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace tolmar::test {

namespace picture_bytes_detail {

inline std::uint32_t crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline void appendBig32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

inline void appendLittle(QByteArray& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendBig32(out, static_cast<std::uint32_t>(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    appendBig32(out, crc32(body));
}

// Deflate bits, least significant first; Huffman codes go most significant bit first.
struct BitWriter {
    QByteArray out;
    std::uint32_t pending = 0;
    int count = 0;

    void bits(std::uint32_t value, int n)
    {
        pending |= value << count;
        count += n;
        while (count >= 8) {
            out.append(static_cast<char>(pending & 0xFF));
            pending >>= 8;
            count -= 8;
        }
    }
    void code(std::uint32_t value, int n)
    {
        std::uint32_t reversed = 0;
        for (int i = 0; i < n; ++i)
            reversed |= ((value >> i) & 1u) << (n - 1 - i);
        bits(reversed, n);
    }
    void flush()
    {
        if (count > 0)
            out.append(static_cast<char>(pending & 0xFF));
        pending = 0;
        count = 0;
    }
};

// A zlib stream of `n` zero bytes (n >= 1): one block of fixed codes, a literal 0 and then
// copies of 258 bytes at distance 1.
inline QByteArray zlibZeros(std::uint64_t n)
{
    BitWriter w;
    w.bits(1, 1);       // last block
    w.bits(1, 2);       // fixed codes
    w.code(0x30, 8);    // literal 0
    std::uint64_t left = n - 1;
    for (; left >= 258; left -= 258) {
        w.code(0xC5, 8); // length 258
        w.code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        w.code(0x30, 8);
    w.code(0, 7); // end of block
    w.flush();
    QByteArray out("\x78\x01", 2);
    out.append(w.out);
    const std::uint32_t adler = static_cast<std::uint32_t>((n % 65521u) << 16) | 1u;
    appendBig32(out, adler);
    return out;
}

} // namespace picture_bytes_detail

// A black RGB picture of width x height as a PNG file, 8 or 16 bits a channel.
inline QByteArray blackPng(int width, int height, int bitsPerChannel = 8)
{
    using namespace picture_bytes_detail;
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBig32(header, static_cast<std::uint32_t>(width));
    appendBig32(header, static_cast<std::uint32_t>(height));
    header.append(static_cast<char>(bitsPerChannel));
    header.append("\x02\x00\x00\x00", 4); // RGB, deflate, no filter, no interlace
    appendChunk(out, "IHDR", header);
    // Each row: its filter byte and 3 channels a pixel, all 0.
    const std::uint64_t pixelBytes = 3 * static_cast<std::uint64_t>(bitsPerChannel / 8);
    const std::uint64_t raw = static_cast<std::uint64_t>(height) * (1 + pixelBytes * static_cast<std::uint64_t>(width));
    appendChunk(out, "IDAT", zlibZeros(raw));
    appendChunk(out, "IEND", {});
    return out;
}

// An icon file with one picture, `png`, that its directory says is side x side (1..256).
inline QByteArray iconAround(const QByteArray& png, int side)
{
    using namespace picture_bytes_detail;
    QByteArray out;
    appendLittle(out, 0, 2); // reserved
    appendLittle(out, 1, 2); // icon
    appendLittle(out, 1, 2); // one picture
    const std::uint32_t s = side >= 256 ? 0 : static_cast<std::uint32_t>(side);
    appendLittle(out, s, 1);
    appendLittle(out, s, 1);
    appendLittle(out, 0, 2);  // no palette, reserved
    appendLittle(out, 1, 2);  // planes
    appendLittle(out, 32, 2); // bits a pixel
    appendLittle(out, static_cast<std::uint32_t>(png.size()), 4);
    appendLittle(out, 6 + 16, 4); // where the picture starts
    out.append(png);
    return out;
}

} // namespace tolmar::test
