#pragma once
#include "dispatched.h"
#include "model/catalogue.h"

#include <QDateTime>
#include <array>
#include <memory>

namespace tolmar::test {

// Blocks placed by hand at chosen bases in a memory pre-filled with a marker value, so a
// test can see any cell a computation writes outside its own block. Scans are driven the
// way the scan frame drives them: the time base advances once per scan, then each block
// gets its inputs as fetched and its computation from the dispatch table.
struct PlacedRig {
    static constexpr float kMarker = -777.0f;

    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    QDateTime clock{QDate(2024, 3, 1), QTime(12, 0, 0)};
    ScanContext ctx{.model = *model,
                    .cat = *cat,
                    .run = *run,
                    .scan = *scan,
                    .now = [this] { return clock; },
                    .inspectorHook = {}};

    PlacedRig()
    {
        buildCatalogue(*cat);
        model->Block_Value.fill(kMarker);
    }

    // Block b of the given type from cell `base`, its own cells cleared.
    void place(int b, Type_Code type, int base, uint8_t invertMask = 0)
    {
        model->Block_Type(b) = type;
        model->Block_Base(b) = static_cast<int16_t>(base);
        model->Input_Invert(b) = invertMask;
        for (int k = 0; k < cat->Type_Cells(type); ++k)
            cell(b, k) = 0.0f;
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    float inp(int u) const { return scan->Block_INP(u); }

    void beginScan()
    {
        if (++scan->Scan_Tick >= scan->Tick_Rate)
            scan->Scan_Tick = 0;
    }
    // Computes block b with the given inputs, inside the current scan.
    void compute(int b, const std::array<float, 8>& inputs)
    {
        for (int u = 0; u < 8; ++u)
            scan->Block_INP(u) = inputs[u];
        scan->Tick_Rate = 100;
        scan->Cur_Block = static_cast<int16_t>(b);
        computeDispatched(ctx, b);
    }
    // One scan in which only block b is present.
    void scanOnce(int b, const std::array<float, 8>& inputs)
    {
        beginScan();
        compute(b, inputs);
    }

    // Cells outside [first, last] that no longer hold the marker.
    int strayWrites(int first, int last) const
    {
        int n = 0;
        for (int i = 0; i <= 10000; ++i)
            if ((i < first || i > last) && model->Block_Value(i) != kMarker)
                ++n;
        return n;
    }
};

} // namespace tolmar::test
