/*
 * Tests the trace window's cell layout and the debugger buttons against runs of the AlgCallRig
 * program. algTraceCells places trace entries 25 to a row, 30 apart and 15 high from (10, 10),
 * each showing its number plus one; non-negative numbers get a leading space. Loading from the
 * menu shows the whole 500-entry table, while a scan switches a loaded window to run view, which
 * shows only ALG_Trace_Count entries. algStepForward moves ALG_Trace_Index through the trace,
 * writes the shown number into PAUSE and clears the hold.
 */
#include "alg_call_rig.h"
#include "emulator/alg/alg_debugger.h"
#include "emulator/alg/alg_trace_view.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tolmar;
using tolmar::test::AlgCallRig;

namespace {

// Cell texts in order, without their positions.
std::vector<QString> texts(const std::vector<AlgTraceCell>& cells)
{
    std::vector<QString> t;
    for (const AlgTraceCell& c : cells)
        t.push_back(c.text);
    return t;
}

// QStrings from Latin-1 literals, for comparing with texts().
std::vector<QString> numbers(std::initializer_list<const char*> list)
{
    std::vector<QString> t;
    for (const char* s : list)
        t.push_back(QString::fromLatin1(s));
    return t;
}

// Presses "КРОК+" n times and returns the breakpoint texts it leaves.
std::vector<QString> stepForward(AlgCallRig& rig, int n)
{
    std::vector<QString> t;
    for (int i = 0; i < n; ++i) {
        // Each press moves to the next trace entry and rewrites PAUSE, which is recorded after
        // every press.
        algStepForward(*rig.alg, *rig.brk);
        t.push_back(rig.brk->PAUSE);
    }
    return t;
}

} // namespace

TEST(AlgTraceView, MenuOnAFreshProgramShowsTheWholeTable)
{
    AlgState st;
    algTraceWindowLoaded(st.traceView);
    const auto cells = algTraceCells(st);
    // With no run yet, the load view shows entries 0 to 499, and an entry of 0 shows as " 1".
    ASSERT_EQ(cells.size(), 500u);
    for (const AlgTraceCell& c : cells)
        EXPECT_EQ(c.text, QStringLiteral(" 1"));
    EXPECT_EQ(cells[0].x, 10);
    EXPECT_EQ(cells[0].y, 10);
    // Cell 26 is column 1, row 1, so x = 10 + 30 and y = 10 + 15. Cell 499 is column 24, row 19,
    // giving 730 and 295.
    EXPECT_EQ(cells[26].x, 40);
    EXPECT_EQ(cells[26].y, 25);
    EXPECT_EQ(cells[499].x, 730);
    EXPECT_EQ(cells[499].y, 295);
    // Entry 500 is never shown, whatever it holds; a negative number carries its sign.
    st.ALG_Trace(500) = 9;
    st.ALG_Trace(3) = -5;
    EXPECT_EQ(algTraceCells(st).size(), 500u);
    // -5 + 1 = -4; the sign takes the place of the leading space.
    EXPECT_EQ(algTraceCells(st)[3].text, QStringLiteral("-4"));
}

TEST(AlgTraceView, RunLoadsItHiddenInRunViewAndTheMenuKeepsIt)
{
    AlgCallRig rig;
    ASSERT_FALSE(rig.scanOnce().stopped);
    EXPECT_TRUE(rig.alg->traceView.loaded);
    EXPECT_TRUE(rig.alg->traceView.runView);
    algTraceWindowLoaded(rig.alg->traceView); // the menu only shows it now
    const auto cells = algTraceCells(*rig.alg);
    // Run view shows ALG_Trace_Count = 5 entries, without the terminator, all in the first row.
    EXPECT_EQ(texts(cells), numbers({" 1", " 2", " 4", " 2", " 3"}));
    for (size_t n = 0; n < cells.size(); ++n) {
        EXPECT_EQ(cells[n].x, 10 + 30 * static_cast<int>(n));
        EXPECT_EQ(cells[n].y, 10);
    }
}

TEST(AlgTraceView, ClosedWhileStoppedReopensOnTheWholeTable)
{
    AlgCallRig rig;
    algTraceWindowLoaded(rig.alg->traceView); // menu first: load view
    EXPECT_EQ(algTraceCells(*rig.alg).size(), 500u);
    rig.scanOnce(); // a run while loaded switches it to run view
    EXPECT_EQ(algTraceCells(*rig.alg).size(), 5u);

    // Unloading leaves run view, so the reload shows the whole table, with the run's terminator in
    // entry 5 and untouched entries after it.
    algTraceWindowUnloaded(rig.alg->traceView);
    algTraceWindowLoaded(rig.alg->traceView);
    const auto t = texts(algTraceCells(*rig.alg));
    ASSERT_EQ(t.size(), 500u);
    EXPECT_EQ(std::vector<QString>(t.begin(), t.begin() + 6), numbers({" 1", " 2", " 4", " 2", " 3", " 1"}));
    for (size_t n = 6; n < t.size(); ++n)
        EXPECT_EQ(t[n], QStringLiteral(" 1")) << n;
}

TEST(AlgTraceView, HeldRunShowsTheHeldStepAndASkippedScanMarksNothing)
{
    AlgCallRig rig;
    rig.scanOnce();
    rig.brk->STOP = true;
    rig.brk->PAUSE = QStringLiteral("4");
    rig.scanOnce();
    EXPECT_EQ(texts(algTraceCells(*rig.alg)), numbers({" 1", " 2", " 4"}));

    // Closed while held: the held scans run nothing, so the menu loads the whole table.
    algTraceWindowUnloaded(rig.alg->traceView);
    rig.scanOnce();
    // A held scan does not load an unloaded view.
    EXPECT_FALSE(rig.alg->traceView.loaded);
    algTraceWindowLoaded(rig.alg->traceView);
    EXPECT_EQ(algTraceCells(*rig.alg).size(), 500u);
}

TEST(AlgTraceView, StepLimitRunFillsTwentyRows)
{
    AlgCallRig rig;
    // Step 3 loops back to step 2's CALL forever: the step limit ends every run.
    rig.model->text(1, 22 + 6) = QStringLiteral("11");
    rig.model->text(1, 22 + 8) = QStringLiteral("11");
    rig.scanOnce();
    ASSERT_EQ(rig.alg->ALG_Trace_Count, 499);
    const auto cells = algTraceCells(*rig.alg);
    ASSERT_EQ(cells.size(), 499u);
    // The 499 cells end at index 498, which is column 23, row 19: x = 10 + 30 x 23 = 700.
    EXPECT_EQ(cells.back().x, 700);
    EXPECT_EQ(cells.back().y, 295);
    // An odd count never reads past the table.
    rig.alg->ALG_Trace_Count = 40000;
    // Counts above the table are capped at its 501 entries (0 to 500), and negative counts show
    // nothing.
    EXPECT_EQ(algTraceCells(*rig.alg).size(), 501u);
    rig.alg->ALG_Trace_Count = -3;
    EXPECT_TRUE(algTraceCells(*rig.alg).empty());
}

TEST(AlgDebugger, StepForwardWalksTheTraceAndRestartsAtTheTerminator)
{
    AlgCallRig rig;
    rig.scanOnce(); // trace 0, 1, 3, 1, 2, 0
    rig.alg->ALG_Pause = 1;
    // From index 0, five presses show entries 1 to 5 plus one, with the terminator giving "1". The
    // sixth lands on entry 2 ("4"), and pressing clears ALG_Pause.
    EXPECT_EQ(stepForward(rig, 6), numbers({"2", "4", "2", "3", "1", "4"}));
    EXPECT_EQ(rig.alg->ALG_Trace_Index, 2);
    EXPECT_EQ(rig.alg->ALG_Pause, 0);

    // "ЦИКЛ+" only rewinds: the next step takes entry 1 again; hold and settings stay.
    rig.alg->ALG_Pause = 1;
    rig.brk->STOP = true;
    algCycleRestart(*rig.alg);
    EXPECT_EQ(rig.alg->ALG_Trace_Index, 0);
    EXPECT_EQ(rig.alg->ALG_Pause, 1);
    EXPECT_TRUE(rig.brk->STOP);
    EXPECT_EQ(rig.brk->PAUSE, QStringLiteral("4"));
    EXPECT_EQ(stepForward(rig, 1), numbers({"2"}));
}

TEST(AlgDebugger, StepForwardNeverReadsPastTheTable)
{
    AlgState st;
    AlgBreakpoint brk;
    for (int n = 0; n <= 500; ++n)
        st.ALG_Trace(n) = static_cast<int16_t>(n);
    // Entry n holds n, so index 500 shows "501", and an index past 500 or below 0 restarts at
    // entry 1.
    st.ALG_Trace_Index = 499;
    algStepForward(st, brk);
    EXPECT_EQ(brk.PAUSE, QStringLiteral("501"));
    algStepForward(st, brk); // beyond 500: back to entry 1
    EXPECT_EQ(st.ALG_Trace_Index, 1);
    EXPECT_EQ(brk.PAUSE, QStringLiteral("2"));
    st.ALG_Trace_Index = 32767;
    algStepForward(st, brk);
    EXPECT_EQ(st.ALG_Trace_Index, 1);
    st.ALG_Trace_Index = -7;
    algStepForward(st, brk);
    EXPECT_EQ(st.ALG_Trace_Index, 1);
}

TEST(AlgDebugger, PauseHoldsAndAClickReleasesFromTheFirstStep)
{
    AlgCallRig rig;
    rig.scanOnce();
    rig.brk->STOP = true;
    rig.brk->PAUSE = QStringLiteral("4");
    rig.scanOnce();
    EXPECT_EQ(rig.alg->ALG_Pause, 1);
    EXPECT_EQ(rig.alg->ALG_Trace_Count, 3);
    // The held scan rewrote entries 0 to 2 only, and entries 3 to 5 remain from the earlier full
    // run.
    EXPECT_EQ(rig.trace(6), (std::vector<int>{0, 1, 3, 1, 2, 0}));

    // The click unticks the box and releases the hold.
    rig.brk->STOP = false;
    // The click clears ALG_Pause, so the next scan runs from the first step and rewrites entry 1.
    algPauseClicked(*rig.alg);
    EXPECT_EQ(rig.alg->ALG_Pause, 0);
    rig.alg->ALG_Trace(1) = 77;
    rig.scanOnce();
    EXPECT_EQ(rig.alg->ALG_Pause, 0);
    EXPECT_EQ(rig.alg->ALG_Trace_Count, 5);
    EXPECT_EQ(rig.trace(6), (std::vector<int>{0, 1, 3, 1, 2, 0}));
}

TEST(AlgDebugger, ClosingKeepsTheHoldUntilTheReopenedDebuggerSteps)
{
    AlgCallRig rig;
    rig.scanOnce();
    rig.brk->STOP = true;
    rig.brk->PAUSE = QStringLiteral("2");
    rig.scanOnce();
    ASSERT_EQ(rig.alg->ALG_Pause, 1);

    // Closing the debugger unticks STOP and sets PAUSE to "1" but leaves ALG_Pause, so later scans
    // stay held.
    algDebuggerUnloaded(*rig.brk);
    EXPECT_FALSE(rig.brk->STOP);
    EXPECT_EQ(rig.brk->PAUSE, QStringLiteral("1"));
    for (int scan = 0; scan < 3; ++scan) {
        rig.scanOnce();
        EXPECT_EQ(rig.alg->ALG_Pause, 1);
        EXPECT_EQ(rig.alg->ALG_Trace_Count, 2);
    }

    algStepForward(*rig.alg, *rig.brk); // "КРОК+" in the reopened window releases it
    EXPECT_EQ(rig.alg->ALG_Pause, 0);
    rig.scanOnce(); // unticked: the whole program runs
    EXPECT_EQ(rig.alg->ALG_Trace_Count, 5);
}

TEST(AlgDebugger, BreakpointTextWithoutANumberNeverHolds)
{
    // A text with no leading number never arms the breakpoint, so each scan runs the whole
    // program.
    for (const char* text : {"abc", "", " ", "-"}) {
        AlgCallRig rig;
        rig.brk->STOP = true;
        rig.brk->PAUSE = QString::fromLatin1(text);
        for (int scan = 0; scan < 2; ++scan)
            rig.scanOnce();
        EXPECT_EQ(rig.alg->ALG_Pause, 0) << text;
        EXPECT_EQ(rig.alg->ALG_Trace_Count, 5) << text;
    }
}
