#pragma once
#include "model/alg_state.h"

#include <QString>
#include <vector>

namespace tolmar {

// One printed number of the trace window: its top-left corner in pixels and its text.
struct AlgTraceCell {
    int x = 0;
    int y = 0;
    QString text;
};

// Place of trace entry n: 25 to a row, 30 px apart, rows 15 px apart, from (10, 10).
int algTraceCellX(int n);
int algTraceCellY(int n);
// A printed number: a blank where the sign of a negative number would stand.
QString algTraceNumber(int value);

// What the trace window shows now: in run view the entries of the last run
// (ALG_Trace_Count of them, the held step included, no terminator); otherwise all 500
// entries of the table, stale ones and terminators included. Each entry shows as its
// step number + 1.
std::vector<AlgTraceCell> algTraceCells(const AlgState& st);

// The trace window's load handler: loaded by the menu, it shows the whole table; loaded
// before by a run, it keeps showing that run.
void algTraceWindowLoaded(AlgTraceView& view);
// Closing the window unloads it: the next load by the menu shows the whole table again.
void algTraceWindowUnloaded(AlgTraceView& view);

} // namespace tolmar
