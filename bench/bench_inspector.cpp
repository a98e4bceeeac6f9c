#include "bench_scheme.h"
#include "emulator/inspector_model.h"
#include "platform/reporter.h"

#include <benchmark/benchmark.h>
#include <QLocale>
#include <memory>

using namespace tolmar;

namespace {

// An inspector showing an ALGORITM block (block 1): the widest refresh.
struct InspectorBench : bench::BenchScheme {
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    RecordingReporter reporter;
    InspectorModel ins{*model, *cat, *run, *scan, *alg, reporter};

    InspectorBench()
    {
        model->Block_Type(1) = ALG;
        model->Block_Type(2) = MUL;
        model->Block_Base(2) = 200;
        ins.blockImageClick(9);
    }
};

// Scan of 96 blocks with the window on block 1: 95 calls return at once.
void BM_RefreshOtherBlocks(benchmark::State& state)
{
    InspectorBench b;
    for (auto _ : state)
        for (int n = 2; n <= 96; ++n)
            benchmark::DoNotOptimize(b.ins.refresh(n));
}
BENCHMARK(BM_RefreshOtherBlocks);

// The shown block with unchanged values: every field compared, nothing reported.
void BM_RefreshAlgUnchanged(benchmark::State& state)
{
    InspectorBench b;
    b.ins.refresh(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(b.ins.refresh(1));
}
BENCHMARK(BM_RefreshAlgUnchanged);

// The shown block with every output changing at each scan.
void BM_RefreshAlgChanging(benchmark::State& state)
{
    InspectorBench b;
    float v = 0.0f;
    for (auto _ : state) {
        v += 0.5f;
        for (int k = 0; k < 32; ++k)
            b.model->cell(1, 129 + k) = v + static_cast<float>(k);
        benchmark::DoNotOptimize(b.ins.refresh(1));
    }
}
BENCHMARK(BM_RefreshAlgChanging);

} // namespace

BENCHMARK_MAIN();
