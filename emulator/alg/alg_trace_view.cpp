/*
 * Lays out the ALG trace as printed cells and keeps the trace window's view flags: runAlg sets
 * loaded and runView, the load handler starts a menu-opened window in table view, and unloading
 * resets both.
 */
#include "emulator/alg/alg_trace_view.h"

#include <algorithm>

namespace tolmar {

namespace {

constexpr int kPerRow = 25;
constexpr int kTableEntries = 500; // entries 0..499 of ALG_Trace; 500 is never shown
constexpr int kLastEntry = 500;

} // namespace

// Entry 27, for example, sits in column 2 of row 1, at (70, 25).
int algTraceCellX(int n) { return (n % kPerRow) * 30 + 10; }
int algTraceCellY(int n) { return (n / kPerRow) * 15 + 10; }

QString algTraceNumber(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

std::vector<AlgTraceCell> algTraceCells(const AlgState& st)
{
    int count = kTableEntries;
    if (st.traceView.runView)
        count = std::clamp<int32_t>(st.ALG_Trace_Count, 0, kLastEntry + 1);
    std::vector<AlgTraceCell> cells;
    cells.reserve(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n)
        cells.push_back({algTraceCellX(n), algTraceCellY(n), algTraceNumber(st.ALG_Trace(n) + 1)});
    return cells;
}

void algTraceWindowLoaded(AlgTraceView& view)
{
    if (view.loaded)
        return;
    view.loaded = true;
    view.runView = false;
}

void algTraceWindowUnloaded(AlgTraceView& view) { view = {}; }

} // namespace tolmar
