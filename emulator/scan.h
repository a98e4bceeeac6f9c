#pragma once
#include "emulator/scan_context.h"

#include <QString>

namespace tolmar {

// Whether a scan, a plant step or a tick ended the simulation, and what to tell the user.
struct StopResult {
    bool stopped = false; // the simulation must stop: MICRO_START off, START shown again
    bool fault = false;   // stopped by a fault: the work after the failing block or row did not run
    QString message;      // the one message to show then (OK button, no icon)

    static StopResult onFault(const QString& text) { return {true, true, text}; }
    static StopResult requested(const QString& text) { return {true, false, text}; }
};

// Text shown when block `block` of type `typeCode` faults during a scan.
QString blockFaultMessage(const Catalogue& cat, int block, int typeCode);

// Fetches the inputs of block b into Block_INP through the link tables.
void fetchInputs(ScanContext& ctx, int b);

// One scan of the controller over blocks 1..MAX_BLOCK.
// A Fault in a block's fetch or computation ends the scan at that block: later blocks
// are not computed, the sample counter does not advance, and the result carries the
// block's message (fault set). A completed scan returns the first stop a computation
// requested (ctx.stopRequest), if any, with fault clear.
StopResult MICROCONTROLLER_START(ScanContext& ctx);

} // namespace tolmar
