// Full redraw of the I/O oscilloscope over a filled recording, onto the window's
// persistent picture (a QImage surface), in step and in line mode.
#include "platform/draw_surface.h"
#include "trends/osc_drawing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace tolmar;

namespace {

void fill(IoGrafTables& g, IoRecord& rec)
{
    for (int c = 0; c < kOscChannels; ++c) {
        g.IO_Graf_Color(c) = 0x00FF00 + c;
        g.IO_Graf_Max(c) = 100;
        for (int n = 0; n <= kOscLastSample; ++n)
            rec(c, n) = c < kOscDigital ? float((n / (c + 3)) % 2) : 50.0f + 50.0f * std::sin(0.01f * float(n + c));
    }
}

void redraw(benchmark::State& s, bool step)
{
    auto g = std::make_unique<IoGrafTables>();
    auto rec = std::make_unique<IoRecord>();
    fill(*g, *rec);
    DrawSurface picture;
    picture.resize(kOscWidth, kOscHeight);
    picture.setBackColor(Qt::black);
    for (auto _ : s) {
        picture.cls();
        drawOscAll(picture.paintTarget(), *g, *rec, step);
    }
}

void BM_OscRedrawStep(benchmark::State& s) { redraw(s, true); }
void BM_OscRedrawLine(benchmark::State& s) { redraw(s, false); }
BENCHMARK(BM_OscRedrawStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OscRedrawLine)->Unit(benchmark::kMillisecond);

} // namespace
