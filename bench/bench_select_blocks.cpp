// One scan over a generated scheme of up to 96 selector, limiter, comparator and programmer blocks.
// The scan loop here fetches each input from an output of an earlier block, as the
// controller scan does, then runs the block's computation from the dispatch table.
#include "bench_scheme.h"

using namespace tolmar;
using namespace tolmar::bench;

namespace {

void scanBlocks(benchmark::State& state, std::initializer_list<int> types)
{
    BenchScheme s;
    s.layOut(types, [](int) { return uint8_t{0}; });
    BlockModel& m = *s.model;
    const Catalogue& cat = *s.cat;
    runScans(state, [&] {
        s.advanceTimeBase();
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            const int t = m.Block_Type(b);
            if (t <= 0)
                continue;
            for (int u = 0; u <= cat.Type_Max_INP(t - 1); ++u) {
                const int src = b - 1 - u;
                float v = 0;
                if (src >= 1 && m.Block_Type(src) > 0) {
                    const int st = m.Block_Type(src);
                    v = m.cell(src, cat.Type_OUT_Cell(u % (cat.Type_Max_OUT(st - 1) + 1), st));
                }
                s.scan->Block_INP(u) = v;
            }
            s.compute(b);
        }
    });
}

} // namespace

static void BM_ScanSelectorBlocks(benchmark::State& state) { scanBlocks(state, {MUX, MIN, LIM, CMP, PRO}); }
BENCHMARK(BM_ScanSelectorBlocks);

static void BM_ScanMux(benchmark::State& state) { scanBlocks(state, {MUX}); }
BENCHMARK(BM_ScanMux);
static void BM_ScanMin(benchmark::State& state) { scanBlocks(state, {MIN}); }
BENCHMARK(BM_ScanMin);
static void BM_ScanLim(benchmark::State& state) { scanBlocks(state, {LIM}); }
BENCHMARK(BM_ScanLim);
static void BM_ScanCmp(benchmark::State& state) { scanBlocks(state, {CMP}); }
BENCHMARK(BM_ScanCmp);
static void BM_ScanPro(benchmark::State& state) { scanBlocks(state, {PRO}); }
BENCHMARK(BM_ScanPro);

BENCHMARK_MAIN();
