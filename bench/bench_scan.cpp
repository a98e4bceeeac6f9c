/*
 * Times one full microcontroller scan over a generated scheme of MAX_BLOCK blocks, and one plant
 * step over SIM_ROWS simulation rows against twenty I/O blocks. generatedScheme lays the blocks
 * out back to back, fills their cells with small values and links every input to an output of some
 * block. It returns a BenchScheme whose ctx MICROCONTROLLER_START runs on. The plant benchmark
 * builds its own blocks and PlantTables and calls plantStep directly, with no scan.
 */
#include "bench_scheme.h"
#include "emulator/plant.h"
#include "emulator/scan.h"

#include <stdexcept>

using namespace tolmar;

namespace {

using Scheme = bench::BenchScheme;

// 96 blocks cycling through the types, every input linked to an output of another block.
std::unique_ptr<Scheme> generatedScheme()
{
    // Block b takes kTypes[(b - 1) % 14], so blocks 1, 15 and 29 are A_I, and block 14 is INV.
    static constexpr int kTypes[] = {A_I, A_O, D_I, D_O, RS4, A_I, D_O, A_O, LOG, MON, SYS, TOU, SCA, INV};
    auto s = std::make_unique<Scheme>();
    BlockModel& m = *s->model;
    int base = 0;
    for (int b = 1; b <= MAX_BLOCK; ++b) {
        const int t = kTypes[(b - 1) % std::size(kTypes)];
        m.Block_Type(b) = static_cast<int16_t>(t);
        m.Block_Base(b) = static_cast<int16_t>(base);
        // Each block starts where the previous block's cells end. A type with zero cells still
        // takes one cell, so no two blocks share a base.
        base += std::max<int>(s->cat->Type_Cells(t), 1);
    }
    // A layout whose cells would pass 10001 throws before any cell is written.
    if (base > 10001)
        throw std::runtime_error("generated scheme does not fit the memory");
    for (int i = 0; i < base; ++i)
        m.Block_Value(i) = static_cast<float>(i % 7); // small values: relay inputs stay in range
    for (int b = 1; b <= MAX_BLOCK; ++b) {
        const int t = m.Block_Type(b);
        if (t == A_I)
            for (int c = 0; c < 4; ++c)
                m.cell(b, 9 + c) = 100.0f; // scale 0..100 (cell 5 + c may be non-zero: fine)
        if (t == A_O || t == D_O)
            m.cell(b, 1) = 0.0f; // plain A_O, relay D_O
        // Input_Invert holds b * 37 truncated to 8 bits: block 7 gets 259 - 256 = 3.
        m.Input_Invert(b) = static_cast<uint8_t>(b * 37);
        // The input count is the catalogue's Type_Max_INP plus one, indexed by type - 1 and capped
        // at 8.
        const int inputs = std::min<int>(s->cat->Type_Max_INP(t - 1) + 1, 8);
        for (int u = 0; u < inputs; ++u) {
            // The source block wraps within 1..MAX_BLOCK: with 96 blocks, block 1's input 0 takes
            // 7 % 96 + 1 = 8.
            const int src = (b * 7 + u * 13) % MAX_BLOCK + 1;
            const int srcType = m.Block_Type(src);
            const int outs = std::min<int>(s->cat->Type_Max_OUT(srcType - 1) + 1, 8);
            // Row 2u holds the source's output index, reduced mod that source's output count; row
            // 2u + 1 holds the source block.
            m.Link_Table(2 * u, b) = static_cast<uint8_t>(u % outs);
            m.Link_Table(2 * u + 1, b) = static_cast<uint8_t>(src);
        }
    }
    // IO recording is switched on and the inspector hook does nothing, so the scan runs both
    // paths.
    s->scan->IO_Record_On = 1;
    s->ctx.inspectorHook = [](uint8_t) {};
    return s;
}

void BM_FullScan(benchmark::State& state)
{
    auto s = generatedScheme();
    for (auto _ : state) {
        const StopResult r = MICROCONTROLLER_START(s->ctx);
        if (r.stopped)
            state.SkipWithError(r.message.toStdString().c_str());
        benchmark::DoNotOptimize(s->model->Block_Value(100));
    }
}
BENCHMARK(BM_FullScan);

void BM_PlantStep32Rows(benchmark::State& state)
{
    Scheme s;
    BlockModel& m = *s.model;
    // A_O 1..4, D_O 5..8, A_I 9..16, D_I 17..20, placed one after another.
    int base = 0;
    // place sets a block's type and base, then advances base by the type's cell count.
    auto place = [&](int b, int t) {
        m.Block_Type(b) = static_cast<int16_t>(t);
        m.Block_Base(b) = static_cast<int16_t>(base);
        base += s.cat->Type_Cells(t);
    };
    for (int b = 1; b <= 4; ++b)
        place(b, A_O);
    for (int b = 5; b <= 8; ++b)
        place(b, D_O);
    for (int b = 9; b <= 16; ++b)
        place(b, A_I);
    for (int b = 17; b <= 20; ++b)
        place(b, D_I);
    for (int b = 1; b <= 4; ++b) {
        // Only block 4 gets 1 in cell 1. Cells 5..8 get 10b + k, so block 2's cell 5 holds 25.
        m.cell(b, 1) = b == 4 ? 1.0f : 0.0f; // block 4 packed
        for (int k = 5; k <= 8; ++k)
            m.cell(b, k) = 10.0f * b + k;
    }
    for (int b = 5; b <= 8; ++b)
        for (int k = 9; k <= 16; ++k)
            m.cell(b, k) = (k + b) % 2 ? 250.0f : 249.0f;

    auto plant = std::make_unique<PlantTables>();
    for (int r = 1; r <= SIM_ROWS; ++r) {
        auto set = [&](int col, float v) { plant->SIM_Table(r, col) = v; };
        // The row's kind follows r % 3: rows 3, 6, ... follow an output, rows 1, 4, ... integrate,
        // and rows 2, 5, ... use a D_O pair.
        switch (r % 3) {
        case 0: // follow an A_O output
            set(sim_col::aoBlock, 1 + r % 4);
            set(sim_col::aoOutput, 1 + r % 4);
            break;
        case 1: // integrate
            set(sim_col::aoBlock, 1 + r % 4);
            set(sim_col::aoOutput, 1 + (r + 1) % 4);
            set(sim_col::step, 0.5f);
            break;
        default: // up and down outputs of a D_O pair
            set(sim_col::doUpBlock, 5 + r % 4);
            set(sim_col::doUpOutput, 1 + r % 8);
            set(sim_col::doDownBlock, 5 + (r + 1) % 4);
            set(sim_col::doDownOutput, -(1 + (r + 3) % 8));
            set(sim_col::step, 1.0f);
            break;
        }
        set(sim_col::decay, 0.1f);
        set(sim_col::minimum, 0.0f);
        set(sim_col::maximum, 100.0f);
        set(sim_col::aiBlock, 9 + r % 8);
        set(sim_col::aiInput, 1 + r % 4);
        set(sim_col::diBlock, 17 + r % 4);
        set(sim_col::diInput, 1 + r % 8);
        set(sim_col::window1On, 20.0f);
        set(sim_col::window1Off, 40.0f);
        set(sim_col::window2On, 60.0f);
        set(sim_col::window2Off, 80.0f);
    }
    for (auto _ : state) {
        // The blocks and plant tables carry over between steps; nothing is reset.
        const StopResult r = plantStep(m, *plant);
        if (r.stopped)
            state.SkipWithError(r.message.toStdString().c_str());
        benchmark::DoNotOptimize(plant->SIM_Value(1));
    }
}
BENCHMARK(BM_PlantStep32Rows);

} // namespace

BENCHMARK_MAIN();
