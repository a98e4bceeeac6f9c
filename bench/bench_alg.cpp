#include "bench_scheme.h"
#include "emulator/alg/alg_run.h"

using namespace tolmar;

namespace {

// One ALG block whose program loops between two steps until the step limit: 499 steps.
// Each step compares input 3 with a number and switches outputs and flags on both branches.
struct AlgScheme : bench::BenchScheme {
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();

    AlgScheme()
    {
        ctx.alg = alg.get();
        model->Block_Type(1) = ALG;
        scan->Tick_Rate = 100;
        scan->Block_INP(3) = 2.0f;
        // Step at p: "input 3 < 5", THEN/ELSE to q, THEN output action, ELSE flag action.
        auto step = [&](int p, int q, int number) {
            const int fields[] = {16 * 8, 0, 2 * 8, 3, 1, 0, q, 0, q, 0x21, number,
                                  228, 1, 2, 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0};
            int k = 0;
            for (int f : fields)
                model->text(1, p + k++) = QString::number(f);
        };
        step(0, 30, 0);
        step(30, 60, 1);
        step(60, 30, 2);
    }
};

void BM_AlgRun499Steps(benchmark::State& state)
{
    AlgScheme s;
    for (auto _ : state) {
        computeAlg(s.ctx, 1);
        benchmark::DoNotOptimize(s.alg->ALG_Trace_Count);
    }
    if (s.alg->ALG_Trace_Count != 499)
        state.SkipWithError("the run did not reach the step limit");
}
BENCHMARK(BM_AlgRun499Steps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
