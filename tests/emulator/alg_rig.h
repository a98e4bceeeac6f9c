#pragma once
#include "emulator/alg/alg_run.h"
#include "emulator/alg/alg_sp_functions.h"
#include "emulator/scan.h"
#include "scan_rig.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tolmar::test {

using Fields = std::initializer_list<long long>;

// Operand head and argument byte: mode x 8 + argument bits 8..10, then bits 0..7.
constexpr long long head(int mode, int arg = 0) { return mode * 8LL + (arg >> 8); }
constexpr long long low(int arg) { return arg & 255; }

// A scheme with ALG blocks, the shared ALGORITM state and the debugger's breakpoint.
struct AlgRig : ScanRig {
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    std::unique_ptr<AlgBreakpoint> brk = std::make_unique<AlgBreakpoint>();

    AlgRig()
    {
        ctx.alg = alg.get();
        ctx.algBreakpoint = brk.get();
    }
    // ALG block b with its step program from text entry textBase on.
    void addAlg(int b, int textBase)
    {
        add(b, ALG);
        model->Block_Text_Base(b) = static_cast<int16_t>(textBase);
    }
    // Writes a step record (or any run of entries) at position pos of block b.
    void record(int b, int pos, Fields fields)
    {
        int k = 0;
        for (long long f : fields)
            model->text(b, pos + k++) = QString::number(f);
    }
    // The fixture program: records at positions 0, 11, 22 and 33.
    void program(int b, Fields p0, Fields p11, Fields p22, Fields p33)
    {
        record(b, 0, p0);
        record(b, 11, p11);
        record(b, 22, p22);
        record(b, 33, p33);
    }
    // ALG input u from output `out` of block `src`.
    void algLink(int u, int src, int out)
    {
        model->Link_ALG_REP(2, 2 * u) = static_cast<uint8_t>(out);
        model->Link_ALG_REP(2, 2 * u + 1) = static_cast<uint8_t>(src);
    }
    StopResult runScan() { return MICROCONTROLLER_START(ctx); }
    // One run of ALG block b outside a scan (Block_INP as the test left it, no scan rate);
    // returns the error-stop message, empty when the run had none.
    QString runBlock(int b)
    {
        ctx.stopRequest.clear();
        AlgRun run{ctx, *alg, *brk, b, fALGORITM_FUNC_SP_OUT};
        runAlg(run);
        return ctx.stopRequest;
    }
    // Trace of the last run up to and including its terminating entry.
    std::vector<int> trace() const
    {
        std::vector<int> t;
        for (int n = 0; n <= alg->ALG_Trace_Count; ++n)
            t.push_back(alg->ALG_Trace(n));
        return t;
    }
    float out(int b, int n) { return cell(b, 129 + n); }
    float& sp(int b, int n) { return cell(b, 1 + n); }
    float& inp(int u) { return ctx.inp(u); }
};

} // namespace tolmar::test
