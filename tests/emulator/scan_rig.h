#pragma once
#include "emulator/scan_context.h"
#include "model/catalogue.h"

#include <memory>

namespace tolmar::test {

// A hand-built scheme: blocks placed one after another in memory, links set by hand.
struct ScanRig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    ScanContext ctx{*model, *cat, *run, *scan};
    int nextBase = 0;

    void add(int b, int type)
    {
        model->Block_Type(b) = static_cast<int16_t>(type);
        model->Block_Base(b) = static_cast<int16_t>(nextBase);
        nextBase += cat->Type_Cells(type) > 0 ? cat->Type_Cells(type) : 1;
    }
    // Input u of block b from output `out` of block `src`.
    void link(int b, int u, int src, int out)
    {
        model->Link_Table(2 * u, b) = static_cast<uint8_t>(out);
        model->Link_Table(2 * u + 1, b) = static_cast<uint8_t>(src);
    }
    float& cell(int b, int k) { return model->cell(b, k); }
};

} // namespace tolmar::test
