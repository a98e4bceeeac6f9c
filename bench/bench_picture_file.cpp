// Reading a picture as a screen names it (kept to the 800 x 480 box): an icon whose
// directory says 256 x 256 around a 5700 x 5700 PNG, and a PNG of the box's size.
#include "platform/picture_file.h"
#include "tests/support/picture_bytes.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

using namespace tolmar;

namespace {

void read(benchmark::State& s, QByteArray bytes)
{
    for (auto _ : s) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const PictureFile p = readPictureFile(buffer, QSize(800, 480));
        benchmark::DoNotOptimize(p.image.constBits());
    }
}

void BM_PictureIconHidingALargePng(benchmark::State& s)
{
    read(s, test::iconAround(test::blackPng(5700, 5700), 256));
}
void BM_PictureScreenPng(benchmark::State& s)
{
    read(s, test::blackPng(800, 480));
}
BENCHMARK(BM_PictureIconHidingALargePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureScreenPng)->Unit(benchmark::kMillisecond);

} // namespace
