// One scan over generated 96-block schemes: panel, code translator and universal blocks alone,
// and every block type that has a computation so far, blocks 1..96 cycling through them.
// Inputs change from scan to scan as 0/1 patterns; the time base advances as the scan's does.
#include "bench_scheme.h"

using namespace tolmar;
using namespace tolmar::bench;

namespace {

void scanBlocks(benchmark::State& state, std::initializer_list<int> types)
{
    BenchScheme s;
    s.layOut(types, [](int b) { return static_cast<uint8_t>(b * 37); });
    int n = 0;
    runScans(state, [&] {
        s.advanceTimeBase();
        ++n;
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            if (s.model->Block_Type(b) <= 0)
                continue;
            for (int u = 0; u < 8; ++u)
                s.scan->Block_INP(u) = static_cast<float>(((n >> (u + 4)) ^ b ^ u) & 1);
            s.compute(b);
        }
    });
}

} // namespace

static void BM_ScanPanelCodeUniversal(benchmark::State& state) { scanBlocks(state, {PAN, COD, UNI}); }
BENCHMARK(BM_ScanPanelCodeUniversal);

static void BM_FullScanAllComputedTypes(benchmark::State& state)
{
    scanBlocks(state, {MUL, SUM, DIV, SQR, ABS, AND, OR_, XOR, TRI, REG, S_P, PID, MUX, PRO,
                       PAN, RTC, COD, MIN, LIM, CMP, TIM, COU, OSC, UNI});
}
BENCHMARK(BM_FullScanAllComputedTypes);

BENCHMARK_MAIN();
