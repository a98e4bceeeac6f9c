#pragma once
#include "emulator/scan_context.h"

#include <QString>

namespace tolmar {

// Text of the step program's error stop at the step whose stored number is `stepNo`
// (the user counts steps from 1).
QString algorithmStopMessage(int stepNo);

// The step program's error stop: the scan runs to its end, then the tick switches
// MICRO_START off, shows START and shows the message; no scan starts until START.
void algorithmErrorStop(ScanContext& ctx, int stepNo);

} // namespace tolmar
