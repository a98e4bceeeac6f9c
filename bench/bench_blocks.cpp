// Speed of the arithmetic, logic, register and timing computations: blocks 1..96
// cycle through the fifteen types, each computed once per pass as the scan does.
#include "bench_scheme.h"

using namespace tolmar;
using namespace tolmar::bench;

namespace {
constexpr Type_Code kTypes[] = {MUL, SUM, DIV, SQR, ABS, AND, OR_, XOR, TRI, REG, S_P, RTC, TIM, COU, OSC};

struct Scheme : BenchScheme {
    Scheme()
    {
        int base = 0;
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            const Type_Code t = kTypes[(b - 1) % std::size(kTypes)];
            model->Block_Type(b) = t;
            model->Block_Base(b) = static_cast<int16_t>(base);
            for (int k = 0; k < cat->Type_Cells(t); ++k)
                model->cell(b, k) = 0.5f; // factors, weights, presets, times
            model->Input_Invert(b) = static_cast<uint8_t>(b * 37);
            base += cat->Type_Cells(t);
        }
        // Variants: SUM 0; AND, OR_, TIM, OSC as their netlist parts set them.
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            switch (model->Block_Type(b)) {
            case SUM: model->cell(b, 9) = 0; break;
            case AND: case OR_: model->cell(b, 0) = 2; break;
            case REG: case TIM: model->cell(b, 0) = 0; break;
            case OSC: model->cell(b, 0) = 1; break;
            case RTC: model->cell(b, 0) = 8; model->cell(b, 3) = 17; break;
            default: break;
            }
        }
    }

    // One pass over blocks 1..96 with fresh digital inputs, as the scan hands them over.
    void pass(int n)
    {
        advanceTimeBase();
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            for (int u = 0; u < 8; ++u)
                scan->Block_INP(u) = static_cast<float>(((n >> u) ^ b) & 1);
            compute(b);
        }
    }
};
} // namespace

static void BM_ArithLogicTimingScan(benchmark::State& state)
{
    Scheme s;
    int n = 0;
    for (auto _ : state) {
        s.pass(n++);
        benchmark::DoNotOptimize(s.model->Block_Value(0));
    }
    state.SetItemsProcessed(state.iterations() * MAX_BLOCK);
}
BENCHMARK(BM_ArithLogicTimingScan);

BENCHMARK_MAIN();
