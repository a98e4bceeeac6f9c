#pragma once
#include "model/alg_state.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/run_state.h"
#include "model/numeric.h"
#include "model/scan_state.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace tolmar {

// Everything one block computation may touch, passed by reference.
struct ScanContext {
    BlockModel& model;
    const Catalogue& cat;
    RunState& run;
    ScanState& scan;
    // The PC's local date and time; tests inject their own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // Cell k of block b.
    float& cell(int b, int k) { return model.cell(b, k); }
    float& inp(int u) { return scan.Block_INP(u); }
    bool inverted(int b, int u) const { return (model.Input_Invert(b) >> u) & 1; }
    // Checked stores: a non-finite or out-of-range result raises Fault (the scan stops on it).
    void put(int b, int k, double v) { model.cell(b, k) = toSingle(v); }
    void putInp(int u, double v) { scan.Block_INP(u) = toSingle(v); }
    // Hook the scan calls after every present block (the block inspector's refresh).
    std::function<void(uint8_t)> inspectorHook = {};

    // A computation whose failure stops the simulation once the scan has completed
    // (the step program's error stop) leaves its message here; the first one of a scan holds.
    // The scan clears it when it starts.
    QString stopRequest = {};
    void requestStop(const QString& message)
    {
        if (stopRequest.isEmpty())
            stopRequest = message;
    }

    // Shared state of the ALGORITM step programs and the debugger's breakpoint; a scheme
    // with an ALG block needs the state. Without a breakpoint none is armed.
    AlgState* alg = nullptr;
    const AlgBreakpoint* algBreakpoint = nullptr;
};

// One computation per block type: works in place in the block's cells and in Block_INP.
using BlockComputation = void (*)(ScanContext& ctx, int block);

} // namespace tolmar
