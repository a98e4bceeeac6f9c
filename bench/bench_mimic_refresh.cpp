/*
 * Benchmarks the mimic screen: one full refresh of screen 0, and one animation frame of its
 * mechanisms, both over the same fixture. RefreshBench fills the block model, catalogue, scan
 * state and screen tables once, before timing starts. Each refresh iteration wraps references to
 * those tables in a RefreshModel and calls refreshScreen. The animation benchmark first gives
 * every mechanism a state and then calls animateMechanisms on the tables and the mimic state.
 */
#include "mimic/mechanism_animation.h"
#include "mimic/screen_refresh.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace tolmar;

namespace {

// Screen 0 with all 33 items of every kind: value labels (every third in set-point mode on
// a code-translator chain), vertical and horizontal level bars, signals, bit-mode text
// signals, operator controls and mechanisms, and the banner.
struct RefreshBench {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    std::unique_ptr<ScreenTables> t = std::make_unique<ScreenTables>();
    RunState run;
    MimicState mimic;

    RefreshBench()
    {
        buildCatalogue(*cat);
        // Blocks 1..5 get these types in order, and block b's cells start at base 200 * b, so
        // block 1 starts at 200 and block 5 at 1000.
        const int types[] = {A_I, PID, COD, COD, ALG};
        for (int b = 1; b <= 5; ++b) {
            blocks->Block_Type(b) = static_cast<int16_t>(types[b - 1]);
            blocks->Block_Base(b) = static_cast<int16_t>(200 * b);
        }
        blocks->Block_Type(BLOCK_JUR) = JUR;
        // Block 3 is the COD that every third value label points at.
        scan->COD_Value(3) = 40;
        // Cell c holds (c % 37) * 0.75, so the values run from 0 to 27 and then repeat; cell 38,
        // for example, holds 0.75.
        for (int c = 0; c <= 1500; ++c)
            blocks->Block_Value(c) = static_cast<float>(c % 37) * 0.75f;
        for (int j = 0; j <= 32; ++j) {
            // Item j points at block 1 + j % 5, so item 7 uses block 3 (a COD) and item 9 uses
            // block 5 (ALG).
            const auto b = static_cast<uint8_t>(1 + j % 5);
            t->Parametr_Exist(0, j) = 1;
            t->Parametr_Block(0, j) = j % 3 == 0 ? 3 : b;
            // Labels with j % 3 == 0 take output 128 + 92 = 220 on block 3; the others take output
            // j % 8, from 0 to 7.
            t->Parametr_Out(0, j) = static_cast<uint8_t>(j % 3 == 0 ? 128 + 92 : j % 8);
            // Odd items use font size 24 and even items size 8, so both sizes are drawn.
            t->Parametr_FontSize(0, j) = j % 2 ? 24 : 8;
            t->Level_Exist(0, j) = 1;
            t->Level_Block(0, j) = b;
            // Level modes cycle 0..3 with j; item 6, for example, gets mode 2.
            t->Level_Mode(0, j) = static_cast<uint8_t>(j % 4);
            t->Level_W(0, j) = 40;
            t->Level_H(0, j) = 100;
            t->Level_Scale(0, j) = 30;
            t->Signal_Exist(0, j) = 1;
            t->Signal_Block(0, j) = b;
            t->Signal_Out(0, j) = static_cast<uint8_t>(j % 4);
            t->Text_Signal_Exist(0, j) = 1;
            t->Text_Signal_Block(0, j) = b;
            // Y is 1024 times a factor from 1 to 16, plus 40: item 17 gives 1024 * 2 + 40 = 2088.
            t->Text_Signal_Y(0, j) = static_cast<int16_t>(1024 * (1 + j % 16) + 40);
            t->Text_Signal_FontSize(0, j) = 10;
            t->Text_Signal_ON(0, j) = QStringLiteral("Робота");
            t->Text_Signal_OFF(0, j) = QStringLiteral("Стоп");
            t->Control_Exist(0, j) = 1;
            t->Control_Block(0, j) = b;
            // Controls alternate between kind 12 for odd j and kind 4 for even j.
            t->Control_Kind(0, j) = static_cast<uint8_t>(j % 2 ? 12 : 4);
            t->Vent_Exist(0, j) = 1;
            t->Vent_Block(0, j) = b;
            // Mechanism kinds run 0..21 by j % 22, so items 22..32 repeat kinds 0..10.
            t->Vent_Kind(0, j) = j % 22;
        }
        t->Varning_Screen = 1;
        t->Varning_Block = 1;
    }
};

void BM_RefreshFullScreen(benchmark::State& state)
{
    RefreshBench b;
    // The C locale keeps number formatting the same on every machine.
    const QLocale locale = QLocale::c();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            refreshScreen(RefreshModel{*b.blocks, *b.cat, *b.scan, *b.t, b.run, b.mimic}, {}, locale));
}
BENCHMARK(BM_RefreshFullScreen)->Unit(benchmark::kMicrosecond);

void BM_AnimateFullScreen(benchmark::State& state)
{
    RefreshBench b;
    // Mechanism states alternate between 1 and 2 by j, so the frame has mechanisms in both states.
    for (int j = 0; j <= 32; ++j)
        b.t->Vent_State(0, j) = static_cast<int16_t>(1 + j % 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(animateMechanisms(*b.t, 0, b.mimic));
}
BENCHMARK(BM_AnimateFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
