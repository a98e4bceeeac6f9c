#pragma once
#include "emulator/scan.h"
#include "scan_rig.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tolmar::test {

// One ALG block (block 1) with a CALL/RET program: step 1 at 0 goes to 11; step 2 at 11
// calls the subroutine at 33 (step 4, a RET) and continues at 22 (step 3), which ends the
// run. A run traces steps 0, 1, 3, 1, 2 and the terminator.
struct AlgCallRig : ScanRig {
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    std::unique_ptr<AlgBreakpoint> brk = std::make_unique<AlgBreakpoint>();

    AlgCallRig()
    {
        ctx.alg = alg.get();
        ctx.algBreakpoint = brk.get();
        add(1, ALG);
        model->Block_Text_Base(1) = 0;
        const std::initializer_list<int> records[] = {
            {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0},
            {136, 0, 8, 0, 9, 0, 33, 0, 22, 0, 1},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
            {144, 0, 8, 0, 10, 0, 0, 0, 0, 0, 3},
        };
        int pos = 0;
        for (const auto& r : records) {
            int k = 0;
            for (int f : r)
                model->text(1, pos + k++) = QString::number(f);
            pos += 11;
        }
    }
    StopResult scanOnce() { return MICROCONTROLLER_START(ctx); }
    // The first n entries of the trace table.
    std::vector<int> trace(int n) const
    {
        std::vector<int> t;
        for (int i = 0; i < n; ++i)
            t.push_back(alg->ALG_Trace(i));
        return t;
    }
};

} // namespace tolmar::test
