#pragma once
// The tables one scan works on, for the block benchmarks, and generated schemes over them.
#include "emulator/blocks/codes.h"
#include "emulator/blocks/panel.h"
#include "emulator/blocks/universal.h"
#include "emulator/dispatch.h"
#include "model/fault.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

#include <memory>
#include <vector>

namespace tolmar::bench {

struct BenchScheme {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    ScanContext ctx{.model = *model,
                    .cat = *cat,
                    .run = *run,
                    .scan = *scan,
                    .now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); },
                    .inspectorHook = {}};

    // Blocks 1..96 cycling through `types`, laid out one after another until the memory is
    // full; each with the inversion mask `invert(b)` and working parameters.
    void layOut(const std::vector<int>& types, uint8_t (*invert)(int b))
    {
        int base = 0;
        for (int b = 1; b <= MAX_BLOCK; ++b) {
            const int t = types[(b - 1) % types.size()];
            if (base + cat->Type_Cells(t) > 10001)
                break; // memory full: the remaining blocks stay absent
            model->Block_Type(b) = static_cast<int16_t>(t);
            model->Block_Base(b) = static_cast<int16_t>(base);
            model->Input_Invert(b) = invert(b);
            base += cat->Type_Cells(t);
            presetParameters(b, t);
        }
    }

    // Modes and parameters that keep a block busy: variants, factors, limits, times, tables.
    void presetParameters(int b, int t)
    {
        auto& m = *model;
        switch (t) {
        case PAN: m.cell(b, pan_cell::Mode) = float(b % 6); break;
        case COD:
            m.cell(b, cod_cell::Mode) = float(b % 8);
            for (int tb = 1; tb <= 3; ++tb)
                for (int i = 0; i < 32; ++i)
                    m.cell(b, cod_cell::entry(tb, i)) = float((i * 37 + tb) % 256);
            break;
        case UNI: {
            static constexpr float kModes[] = {0, 1, 5, 8, 9, 11, 12, 13};
            m.cell(b, uni_cell::Mode) = kModes[b % 8];
            for (int i = 0; i < 8; ++i)
                m.cell(b, uni_cell::param(i)) = 1;
            break;
        }
        case SUM: m.cell(b, 9) = 0; break;
        case AND: case OR_: m.cell(b, 0) = 2; break;
        case MUX: m.cell(b, 0) = float(b % 4); break;
        case MIN: m.cell(b, 0) = float(b % 2); break;
        case LIM: m.cell(b, 1) = 10; m.cell(b, 3) = 5; break;
        case CMP: m.cell(b, 1) = 2; m.cell(b, 2) = 1; m.cell(b, 4) = 1; break;
        case TIM: m.cell(b, 1) = 0.5f; m.cell(b, 2) = 0.5f; m.cell(b, 3) = 0.5f; m.cell(b, 4) = 0.5f; break;
        case OSC: m.cell(b, 0) = 1; for (int k = 1; k <= 8; ++k) m.cell(b, k) = 0.5f; break;
        case RTC: m.cell(b, 0) = 8; m.cell(b, 3) = 17; break;
        case MUL: case DIV: case SQR: for (int k = 0; k < 4; ++k) m.cell(b, k) = 0.5f; break;
        case PID: m.cell(b, 0) = float(b % 5); m.cell(b, 11) = 1; m.cell(b, 12) = 1; m.cell(b, 13) = 1; break;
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

    // Advances the time base as the scan does, once per scan.
    void advanceTimeBase()
    {
        if (++scan->Scan_Tick >= scan->Tick_Rate)
            scan->Scan_Tick = 0;
    }
    // Computes block b from the inputs in Block_INP.
    void compute(int b)
    {
        scan->Tick_Rate = 100;
        scan->Cur_Block = static_cast<int16_t>(b);
        if (BlockComputation f = computationFor(model->Block_Type(b)))
            f(ctx, b);
    }
};

// Runs `scanOnce` per iteration; a fault ends the benchmark with its message.
template <class Scan>
void runScans(benchmark::State& state, Scan scanOnce)
{
    try {
        for (auto _ : state) {
            scanOnce();
            benchmark::ClobberMemory();
        }
    } catch (const Fault& f) {
        state.SkipWithError(f.what());
    }
}

} // namespace tolmar::bench
