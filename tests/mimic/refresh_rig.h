#pragma once
#include "mimic/screen_refresh.h"

#include <memory>

namespace tolmar::test {

// A small scheme for the screen refresh: A_I 3 at cell 100, PID 50 at 300, COD 60 at 400,
// COD 61 at 500, ALG 70 at 600; journal block 99 with its texts from entry 1000.
struct RefreshRig {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    std::unique_ptr<ScreenTables> screens = std::make_unique<ScreenTables>();
    RunState run;
    MimicState mimic;
    RefreshHooks hooks;

    RefreshRig()
    {
        buildCatalogue(*cat);
        place(3, A_I, 100);
        place(50, PID, 300);
        place(60, COD, 400);
        place(61, COD, 500);
        place(70, ALG, 600);
        place(BLOCK_JUR, JUR, 800);
        blocks->Block_Text_Base(BLOCK_JUR) = 1000;
    }

    void place(int b, int type, int base)
    {
        blocks->Block_Type(b) = static_cast<int16_t>(type);
        blocks->Block_Base(b) = static_cast<int16_t>(base);
    }

    float& cell(int c) { return blocks->Block_Value(c); }

    RefreshModel model() { return {*blocks, *cat, *scan, *screens, run, mimic}; }
    ScreenView refresh() { return refreshScreen(model(), hooks, QLocale::c()); }
};

} // namespace tolmar::test
