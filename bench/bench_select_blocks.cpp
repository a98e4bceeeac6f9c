// One scan over a generated scheme of up to 96 selector, limiter, comparator and programmer blocks.
// The scan loop here fetches each input from an output of an earlier block, as the
// controller scan does, then runs the block's computation from the dispatch table.
#include "emulator/dispatch.h"
#include "model/fault.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

struct Scheme {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    RunState run;
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    ScanContext ctx{.model = *model, .cat = *cat, .run = run, .scan = *scan, .inspectorHook = {}};

    explicit Scheme(const std::initializer_list<int>& types)
    {
        const std::vector<int> kinds(types);
        int base = 0;
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            const int t = kinds[(b - 1) % kinds.size()];
            if (base + cat->Type_Cells(t) > 10001)
                break; // memory full: the remaining blocks stay absent
            model->Block_Type(b) = static_cast<int16_t>(t);
            model->Block_Base(b) = static_cast<int16_t>(base);
            base += cat->Type_Cells(t);
            setUp(b, t);
        }
    }

    void setUp(int b, int t)
    {
        auto& m = *model;
        switch (t) {
        case MUX: m.cell(b, 0) = float(b % 4); break;
        case MIN: m.cell(b, 0) = float(b % 2); break;
        case LIM: m.cell(b, 1) = 10; m.cell(b, 3) = 5; break;
        case CMP: m.cell(b, 1) = 2; m.cell(b, 2) = 1; m.cell(b, 4) = 1; break;
        case PRO:
            m.cell(b, 136) = float(b % 4);
            for (int e = 0; e < 32; ++e) {
                m.cell(b, 4 + e) = 1;
                m.cell(b, 36 + e) = 1;
                m.cell(b, 68 + e) = float(10 * (e % 8));
                m.cell(b, 100 + e) = (e % 8 == 7) ? 3.0f : 0.0f;
            }
            m.cell(b, 133) = 1; // running
            break;
        default: break;
        }
    }

    void scanOnce()
    {
        if (++scan->Scan_Tick >= scan->Tick_Rate)
            scan->Scan_Tick = 0;
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            const int t = model->Block_Type(b);
            if (t <= 0)
                continue;
            for (int u = 0; u <= cat->Type_Max_INP(t - 1); ++u) {
                const int src = b - 1 - u;
                float v = 0;
                if (src >= 1 && model->Block_Type(src) > 0) {
                    const int st = model->Block_Type(src);
                    v = model->cell(src, cat->Type_OUT_Cell(u % (cat->Type_Max_OUT(st - 1) + 1), st));
                }
                scan->Block_INP(u) = v;
            }
            scan->Tick_Rate = 100;
            if (BlockComputation f = computationFor(t))
                f(ctx, b);
        }
    }
};

void runScans(benchmark::State& state, std::initializer_list<int> types)
{
    Scheme scheme(types);
    try {
        for (auto _ : state) {
            scheme.scanOnce();
            benchmark::ClobberMemory();
        }
    } catch (const Fault& f) {
        state.SkipWithError(f.what());
    }
}

} // namespace

static void BM_ScanSelectorBlocks(benchmark::State& state) { runScans(state, {MUX, MIN, LIM, CMP, PRO}); }
BENCHMARK(BM_ScanSelectorBlocks);

static void BM_ScanMux(benchmark::State& state) { runScans(state, {MUX}); }
BENCHMARK(BM_ScanMux);
static void BM_ScanMin(benchmark::State& state) { runScans(state, {MIN}); }
BENCHMARK(BM_ScanMin);
static void BM_ScanLim(benchmark::State& state) { runScans(state, {LIM}); }
BENCHMARK(BM_ScanLim);
static void BM_ScanCmp(benchmark::State& state) { runScans(state, {CMP}); }
BENCHMARK(BM_ScanCmp);
static void BM_ScanPro(benchmark::State& state) { runScans(state, {PRO}); }
BENCHMARK(BM_ScanPro);

BENCHMARK_MAIN();
