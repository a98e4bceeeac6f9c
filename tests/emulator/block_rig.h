#pragma once
#include "dispatched.h"
#include "model/catalogue.h"

#include <QDateTime>
#include <array>
#include <initializer_list>
#include <memory>

namespace tolmar::test {

// One block (number 1, base 0) of a given type, computed scan after scan the way the
// scan frame calls it: the time base advances, the inputs are fetched afresh (the
// computation inverts them in place), then the dispatch table's computation for the
// block's type runs.
struct BlockRig {
    static constexpr int kBlock = 1;

    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scanState = std::make_unique<ScanState>();
    // The controller's clock stands at noon unless a test sets its own.
    ScanContext ctx{*model, *cat, *run, *scanState,
                    [] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)); }, {}};
    std::array<float, 8> inputs{}; // as fetched at every scan

    BlockRig(Type_Code type, std::initializer_list<float> cells = {}, uint8_t invertMask = 0)
    {
        buildCatalogue(*cat);
        model->Block_Type(kBlock) = type;
        model->Block_Base(kBlock) = 0;
        model->Input_Invert(kBlock) = invertMask;
        int k = 0;
        for (float v : cells)
            cell(k++) = v;
    }

    float& cell(int k) { return model->cell(kBlock, k); }
    float inp(int u) { return scanState->Block_INP(u); }
    void setInputs(std::initializer_list<float> values)
    {
        inputs.fill(0.0f);
        int u = 0;
        for (float v : values)
            inputs[u++] = v;
    }

    // One scan of this block.
    void scan()
    {
        ScanState& s = *scanState;
        if (++s.Scan_Tick >= s.Tick_Rate)
            s.Scan_Tick = 0;
        for (int u = 0; u < 8; ++u)
            s.Block_INP(u) = inputs[u];
        s.Tick_Rate = 100;
        s.Cur_Block = kBlock;
        computeDispatched(ctx, kBlock);
    }
    void scans(int n)
    {
        for (int i = 0; i < n; ++i)
            scan();
    }
};

} // namespace tolmar::test
