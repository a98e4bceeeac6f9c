/*
 * Times single scans of one PID block: mode 0 while computing the law and while holding, mode 2
 * with a running pulse, and mode 1. PidBench sets block 1 to PID at base 0 and sets the mode, a
 * scan tick and a tick rate of 100. step copies the in array into the scan's block inputs and then
 * calls computePid on block 1. Inputs must therefore be placed in in, not in the scan, before each
 * step.
 */
#include "bench_scheme.h"
#include "emulator/blocks/pid.h"

using namespace tolmar;

namespace {

// One PID block (block 1, base 0) with its own tables; each iteration is one scan of the block.
struct PidBench : bench::BenchScheme {
    float in[8] = {};

    PidBench(float mode, int16_t tick)
    {
        model->Block_Type(1) = PID;
        model->Block_Base(1) = 0;
        model->cell(1, PidMode) = mode;
        scan->Scan_Tick = tick;
        scan->Tick_Rate = 100;
    }
    void step()
    {
        for (int u = 0; u < 8; ++u)
            scan->Block_INP(u) = in[u];
        computePid(ctx, 1);
    }
};

void setUpModeZero(PidBench& p)
{
    BlockModel& m = *p.model;
    m.cell(1, PidKp) = 2;
    m.cell(1, PidTi) = 10;
    m.cell(1, PidTd) = 2;
    m.cell(1, PidRange) = 100;
    m.cell(1, PidRampTime) = 3;
    m.cell(1, PidHighLimit) = 100;
    m.cell(1, PidHighDeviation) = 5;
    m.cell(1, PidLowDeviation) = 5;
    p.in[0] = 40;
    p.in[1] = 50;
    // Only inputs 0, 1 and 6 are set; the other five stay 0.
    p.in[6] = 1;
}

} // namespace

static void BM_PidModeZeroLaw(benchmark::State& state)
{
    PidBench p(0, 0); // every call is a law computation
    setUpModeZero(p);
    for (auto _ : state) {
        p.model->cell(1, PidIntegral) = 0; // keep the output away from its limit
        p.step();
        benchmark::DoNotOptimize(p.model->cell(1, PidOutput));
    }
}
BENCHMARK(BM_PidModeZeroLaw);

static void BM_PidModeZeroHold(benchmark::State& state)
{
    // Unlike the law benchmark, PidIntegral is left as each scan leaves it.
    PidBench p(0, 37); // a scan between two computations
    setUpModeZero(p);
    for (auto _ : state) {
        p.step();
        benchmark::DoNotOptimize(p.model->cell(1, PidOutput));
    }
}
BENCHMARK(BM_PidModeZeroHold);

static void BM_PidModeTwoPulse(benchmark::State& state)
{
    PidBench p(2, 37);
    BlockModel& m = *p.model;
    m.cell(1, PidStrokeTime) = 60;
    p.in[7] = 50; // manual demand
    for (auto _ : state) {
        // The pulse is put back to 20 before every scan, so each scan starts from the same pulse
        // state whatever the last one did to it.
        m.cell(1, PidPulse) = 20; // a running pulse
        p.step();
        benchmark::DoNotOptimize(m.cell(1, PidPulse));
    }
}
BENCHMARK(BM_PidModeTwoPulse);

static void BM_PidModeOne(benchmark::State& state)
{
    // Nothing is reset between iterations, so the block's cells carry over from scan to scan.
    PidBench p(1, 37);
    BlockModel& m = *p.model;
    m.cell(1, PidKp) = 1;
    m.cell(1, PidTi) = 4;
    m.cell(1, PidTd) = 0.5f;
    m.cell(1, PidErrorLimit) = 10;
    m.cell(1, PidKp2) = 1;
    m.cell(1, PidTi2) = 8;
    m.cell(1, PidKd2) = 0.5f;
    p.in[1] = 20;
    // Only inputs 1 and 4 are set, to 20 and 30; input 0 stays 0.
    p.in[4] = 30;
    for (auto _ : state) {
        p.step();
        benchmark::DoNotOptimize(m.cell(1, PidOutput));
    }
}
BENCHMARK(BM_PidModeOne);

BENCHMARK_MAIN();
