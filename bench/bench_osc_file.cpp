// Full save and load of the oscilloscope file (230,233 lines) over a filled recording.
#include "trends/osc_drawing.h"
#include "trends/osc_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace tolmar;

namespace {

// A recording filled once: channel c gets colour 0x00FF00 + c, maximum 100, its default name and a
// value for every sample.
struct Filled {
    std::unique_ptr<IoGrafTables> g = std::make_unique<IoGrafTables>();
    std::unique_ptr<IoRecord> rec = std::make_unique<IoRecord>();

    Filled()
    {
        for (int c = 0; c < kOscChannels; ++c) {
            g->IO_Graf_Color(c) = 0x00FF00 + c;
            g->IO_Graf_Max(c) = 100;
            g->IO_Graf_Name(c) = oscDefaultName(c);
            for (int n = 0; n <= kOscLastSample; ++n)
                (*rec)(c, n) = c < kOscDigital ? float((n / (c + 3)) % 2)
                                               : std::round(500.0f + 500.0f * std::sin(0.01f * float(n + c))) / 10.0f;
        }
    }
};

void BM_OscFileSave(benchmark::State& s)
{
    Filled f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rec.grf"));
    for (auto _ : s)
        if (!saveOscFile(path, *f.g, *f.rec, 0).ok)
            s.SkipWithError("save failed");
}

void BM_OscFileLoad(benchmark::State& s)
{
    Filled f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rec.grf"));
    // The file is written once, before timing, so every load reads the same file; the separate
    // object into receives each load.
    saveOscFile(path, *f.g, *f.rec, 0);
    Filled into;
    std::uint32_t background = 0;
    for (auto _ : s)
        if (!loadOscFile(path, *into.g, *into.rec, background).ok)
            s.SkipWithError("load failed");
}

BENCHMARK(BM_OscFileSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OscFileLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
