#include "platform/picture_file.h"

#include "tests/support/picture_bytes.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace tolmar {
namespace {

using test::blackPng;
using test::iconAround;

PictureFile readBytes(QByteArray bytes, QSize shown)
{
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    return readPictureFile(buffer, shown);
}

TEST(PictureFileTest, AnIconIsHeldToTheLimitByThePictureItHoldsNotByItsDirectory)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QSize size;     // as the reader gives it
        bool tooLarge;
        QSize kept;     // of what is kept; 0 x 0: nothing
    };
    const Case cases[] = {
        // Too large to decode within the allocation limit.
        {"5700 x 5700 behind 256 x 256", iconAround(blackPng(5700, 5700), 256), {5700, 5700}, true, {0, 0}},
        // Small enough to decode, too wide to keep.
        {"5000 x 40 behind 16 x 16", iconAround(blackPng(5000, 40), 16), {5000, 40}, true, {0, 0}},
        {"what its directory says", iconAround(blackPng(32, 32), 32), {32, 32}, false, {32, 32}},
        {"larger than shown", iconAround(blackPng(256, 256), 256), {256, 256}, false, {100, 60}},
    };
    for (const Case& c : cases) {
        const PictureFile p = readBytes(c.bytes, QSize(100, 60));
        EXPECT_EQ(p.size, c.size) << c.what;
        EXPECT_EQ(p.tooLarge, c.tooLarge) << c.what;
        EXPECT_EQ(p.image.size(), c.kept) << c.what;
        if (!p.image.isNull()) {
            EXPECT_EQ(p.image.pixelColor(0, 0), QColor(Qt::black)) << c.what;
        }
    }
}

TEST(PictureFileTest, ADecodeOverTheAllocationLimitIsRefusedAndTheReadersSettingIsKept)
{
    // Within the size limit, but at 16 bits a channel over what a decode may allocate.
    const int side = 2900;
    ASSERT_GT(qint64(side) * side * 8, qint64(kPictureAllocationLimitMb) * 1024 * 1024);
    const int before = QImageReader::allocationLimit();
    const PictureFile p = readBytes(blackPng(side, side, 16), QSize(100, 60));
    EXPECT_TRUE(p.image.isNull());
    EXPECT_FALSE(p.tooLarge);
    EXPECT_EQ(QImageReader::allocationLimit(), before);

    // Under it, the same kind of picture reads.
    EXPECT_EQ(readBytes(blackPng(100, side, 16), QSize(100, 60)).image.size(), QSize(100, 60));
}

} // namespace
} // namespace tolmar
