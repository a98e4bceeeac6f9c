#pragma once
#include "link/crc.h"
#include "trends/trend_page_image.h"

#include <QByteArray>
#include <initializer_list>

namespace tolmar::test {

// A page image: byte i (from 1) set by set(i, ...).
struct PageImage {
    QByteArray bytes = QByteArray(kTrendImageSize, '\0');

    PageImage()
    {
        set(1, {1, 70});
    }
    PageImage& set(int at, std::initializer_list<int> values)
    {
        for (int v : values)
            bytes[at++ - 1] = static_cast<char>(v);
        return *this;
    }
    // The image of the demo page: current page, 10 points, four pens.
    static PageImage demo()
    {
        PageImage p;
        p.set(7809, {200}).set(7807, {0x00, 0x0A}).set(7801, {20}).set(7802, {1}).set(7803, {1, 2, 4, 7});
        p.set(7701, {9, 5, 7, 24, 3, 5});
        p.set(3, {0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0x20, 0xC1, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F});
        return p;
    }
    // Answer of packet k (1..32): a header, its 246 bytes, the CRC over bytes 1..246 and
    // one byte more. No answer to other packet numbers.
    QByteArray answer(int k) const
    {
        if (k < 1 || k > 32)
            return {};
        QByteArray a;
        a.append(char(1)).append(char(70));
        a.append(bytes.mid(2 + 246 * (k - 1), 246));
        const uint16_t crc = crc16(QByteArrayView(a).first(246));
        a.append(char(crc >> 8)).append(char(crc & 0xFF)).append(char(0x55));
        return a;
    }
};

} // namespace tolmar::test
