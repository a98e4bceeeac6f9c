/*
 * Tests the ALG step interpreter: reading numbers and operand heads out of text entries, running a
 * block's step records through scans, the breakpoint hold, the error stop, and the output, flag,
 * timer and set-point function actions. Each test builds an AlgRig and writes 11-entry step
 * records: operand A head and low byte, operand B head and low byte, condition, THEN and ELSE next
 * positions as high and low bytes, action flags and step number. Action data follow each record.
 * It then runs a scan or one block and checks the shared AlgState: trace, step count, timers,
 * flags and outputs. A run ends on a next position of 0, at the 499-step limit, or at a failing
 * step.
 */
#include "emulator/alg/alg_actions.h"
#include "emulator/alg/alg_record.h"
#include "emulator/alg/alg_run.h"
#include "emulator/scan.h"
#include "emulator/tick.h"
#include "alg_rig.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// P0 -> 11, P11 -> 22, P22 -> 11 on both branches: a loop that only the step limit ends.
void loopProgram(AlgRig& rig, int b)
{
    // THEN positions sit in entries 5 and 6 and ELSE positions in 7 and 8, read as high x 256 +
    // low, and step numbers 0, 1 and 2 sit in entry 10; the empty fourth record is never reached.
    rig.program(b, {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0}, {0, 0, 0, 0, 0, 0, 22, 0, 22, 0, 1},
                {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 2}, {});
}

} // namespace

TEST(AlgRecord, LeadingNumberOfAText)
{
    // recordNumber reads only the longest leading number: "4e" stops before the incomplete
    // exponent, "-" and "abc" read 0, "1e-999" underflows to 0 and "1e999" overflows to infinity.
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0},         {"abc", 0},     {"12abc", 12}, {"  -3", -3},   {"+7", 7},   {"2.5", 2.5},
        {"1e3", 1000},   {"4e", 4},      {"-", 0},      {".5", 0.5},    {"1e-999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::isinf(recordNumber(u"1e999")));
}

// Whole numbers, long digit runs and signed zero read the same as the C library reads them.
TEST(AlgRecord, LeadingNumberMatchesTheLibraryReading)
{
    // Digit runs beyond double precision, such as 9007199254740993, must round as strtod rounds
    // them, and "-0" must keep its sign bit, which EXPECT_EQ alone cannot tell apart from 0.
    const char* texts[] = {"0", "-0", "007", "228", "-17", "+17", " 17 ", "\t5", "12.", "12.75",
                           "123456789012345", "1234567890123456", "-999999999999999", "12345678901234567890",
                           "99999999999999999999e-5", "9007199254740993", "5e2x", "17abc"};
    for (const char* t : texts) {
        const double expected = std::strtod(t, nullptr);
        const double got = recordNumber(QString::fromLatin1(t));
        EXPECT_EQ(got, expected) << t;
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << t;
    }
}

TEST(AlgRecord, OperandHeadSplitsIntoModeAndElevenBitArgument)
{
    uint8_t mode = 0;
    int32_t arg = 0;
    // head(2, 1029) = 2 x 8 + 4 = 20 and low(1029) = 5; splitting gives mode 20 / 8 = 2 and
    // argument (20 & 7) x 256 + 5 = 1029.
    splitOperand(head(2, 1029), low(1029), mode, arg);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(arg, 1029);
    // 2047 is the largest valid head: mode 255 with argument bits 8..10 all set, while 2048 and -8
    // would give modes 256 and -1, which fall outside a byte.
    splitOperand(2047, 255, mode, arg);
    EXPECT_EQ(mode, 255);
    EXPECT_EQ(arg, 7 * 256 + 255);
    EXPECT_THROW(splitOperand(2048, 0, mode, arg), Fault); // mode 256
    EXPECT_THROW(splitOperand(-8, 0, mode, arg), Fault);   // mode -1
    // Next positions are high x 256 + low, so 127 x 256 + 255 = 32767 is the largest accepted, and
    // a high byte of 128 throws.
    EXPECT_EQ(algNextPosition(127, 255), 32767);
    EXPECT_THROW(algNextPosition(128, 0), Fault);
}

TEST(AlgRun, CallReturnAndNesting)
{
    struct Case {
        const char* what;
        std::vector<std::vector<long long>> records; // at 0, 11, 22, 33
        std::vector<int> trace;
    };
    // In these records condition 9 acts as the CALL and 10 as the RET. In the first case step 1
    // calls 33 on THEN, step 3 returns, and the CALL at 11 runs again and this time takes ELSE to
    // 22.
    const Case cases[] = {
        {"CALL 11 -> subroutine 33 -> RET -> back to the CALL, ELSE 22",
         {{0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0},
          {head(17), 0, head(1), 0, 9, 0, 33, 0, 22, 0, 1},
          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
          {head(18), 0, head(1), 0, 10, 0, 0, 0, 0, 0, 3}},
         {0, 1, 3, 1, 2, 0}},
        {"a CALL inside the subroutine takes ELSE; the RET then ends the run",
         {{0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0},
          {head(1), 0, head(1), 0, 9, 0, 22, 0, 0, 0, 1},
          {head(1), 0, head(1), 0, 9, 0, 0, 0, 33, 0, 2},
          {head(1), 0, head(1), 0, 10, 0, 22, 0, 22, 0, 3}},
         {0, 1, 2, 3, 0}},
        {"a RET with no call pending ends the run",
         {{head(1), 0, head(1), 0, 10, 0, 11, 0, 11, 0, 0}, {}, {}, {}},
         {0, 0}},
    };
    for (const Case& c : cases) {
        AlgRig rig;
        rig.addAlg(1, 0);
        // The records are written by hand because the cases hold vectors, while program() takes
        // four initializer lists.
        for (int i = 0; i < 4; ++i) {
            int k = 0;
            for (long long f : c.records[i])
                rig.model->text(1, 11 * i + k++) = QString::number(f);
        }
        EXPECT_FALSE(rig.runScan().stopped) << c.what;
        EXPECT_EQ(rig.trace(), c.trace) << c.what;
        // Whatever path the run took, ALG_Return_Pos is 0 again at its end.
        EXPECT_EQ(rig.alg->ALG_Return_Pos, 0) << c.what;
    }
}

TEST(AlgRun, StepLimitEndsTheRunAfter499Steps)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    loopProgram(rig, 1);
    // The loop visits steps 0, 1, 2, 1, 2 and so on, so entry n holds 1 for odd n and 2 for even n
    // above 0, and entry 499 holds the terminating 0. The second scan reaching the same counts
    // shows that the counters start afresh each scan.
    for (int scan = 0; scan < 2; ++scan) {
        rig.runScan();
        EXPECT_EQ(rig.alg->ALG_Step_Count, 499);
        EXPECT_EQ(rig.alg->ALG_Trace_Count, 499);
        EXPECT_EQ(rig.alg->ALG_Trace(0), 0);
        EXPECT_EQ(rig.alg->ALG_Trace(497), 1);
        EXPECT_EQ(rig.alg->ALG_Trace(498), 2);
        EXPECT_EQ(rig.alg->ALG_Trace(499), 0);
    }
}

TEST(AlgRun, BlankProgramRunsOneStepPerScan)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rig.model->text(1, 3).clear(); // an empty entry reads as 0
    // A text with no leading number also reads as 0, so the record stays all zeros.
    rig.model->text(1, 6) = QStringLiteral("ні");
    rig.alg->ALG_Value_A = 3.0f;
    rig.alg->ALG_Value_B = 4.0f; // A != B: the ELSE position, 0 as well
    // Both next positions are 0, so whichever branch condition 0 picks ends the run, and each scan
    // records exactly one step.
    for (int scan = 0; scan < 3; ++scan) {
        EXPECT_FALSE(rig.runScan().stopped);
        EXPECT_EQ(rig.alg->ALG_Step_Count, 1);
        EXPECT_EQ(rig.trace(), (std::vector<int>{0, 0}));
    }
    EXPECT_EQ(rig.alg->ALG_Value_A, 3.0f); // mode 0 operands keep their registers
    EXPECT_EQ(rig.alg->ALG_Value_B, 4.0f);
}

// PAUSE names a step as shown, one above its stored number, so "2" stops block 1 at step 1. From
// then on every ALG block is skipped in each scan until ALG_Pause returns to 0, while other blocks
// keep computing.
TEST(AlgRun, BreakpointHoldsEveryAlgBlockUntilReleased)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    rig.addAlg(2, 100);
    rig.add(3, ABS);
    loopProgram(rig, 1);
    rig.link(3, 0, 1, 5); // ABS input 0 <- ALG output 5
    // Block 2: one step that switches its output 0 on.
    rig.record(2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    int block1Steps = -1;
    // Captures the trace count at the moment the hook is called for block 1, before block 2 can
    // overwrite the shared trace.
    rig.ctx.inspectorHook = [&](uint8_t b) {
        if (b == 1)
            block1Steps = rig.alg->ALG_Trace_Count;
    };

    rig.runScan(); // full runs first: block 1 leaves entries 2..499, block 2 entries 0 and 1
    EXPECT_EQ(rig.alg->ALG_Trace(2), 2);
    // These values would be reset or overwritten by a run that completed, so finding them
    // unchanged shows that the held scan skipped its end-of-run work.
    rig.cell(2, 129) = 0.0f;
    rig.alg->ALG_Return_Pos = 77;
    rig.alg->ALG_Timer(4) = 3.0f;
    rig.brk->STOP = true;
    rig.brk->PAUSE = QStringLiteral("2");
    rig.runScan();
    // Step 1 is the second step, so the hold leaves two entries, 0 and 1.
    EXPECT_EQ(rig.alg->ALG_Pause, 1);
    EXPECT_EQ(rig.alg->ALG_Trace_Count, 2);
    EXPECT_EQ(rig.alg->ALG_Trace(0), 0);
    EXPECT_EQ(rig.alg->ALG_Trace(1), 1);
    // No end-of-run work: the older trace, the return position and the timers stay.
    EXPECT_EQ(rig.alg->ALG_Trace(2), 2);
    EXPECT_EQ(rig.alg->ALG_Return_Pos, 77);
    EXPECT_EQ(rig.alg->ALG_Timer(4), 3.0f);
    EXPECT_EQ(rig.out(2, 0), 0.0f); // block 2 was skipped in the same scan

    rig.brk->STOP = false; // only clearing ALG_Pause releases the hold
    for (int scan = 0; scan < 3; ++scan) {
        // Output 5 of block 1 changes each scan, so the ABS results 2, 3 and 4 prove that block 3
        // is recomputed during the hold.
        rig.cell(1, 134) = -2.0f - scan;
        block1Steps = -1;
        EXPECT_FALSE(rig.runScan().stopped);
        EXPECT_EQ(block1Steps, 2); // trace unchanged
        EXPECT_EQ(rig.alg->ALG_Trace(1), 1);
        EXPECT_EQ(rig.out(2, 0), 0.0f);
        EXPECT_EQ(rig.cell(3, 0), 2.0f + scan); // other blocks go on computing
    }

    // With STOP already off, clearing ALG_Pause lets the next scan run block 1 from its first step
    // and run block 2 again.
    rig.alg->ALG_Pause = 0;
    rig.runScan();
    EXPECT_EQ(block1Steps, 499); // from the first step again, to the limit
    EXPECT_EQ(rig.out(2, 0), 1.0f);
}

// The breakpoint is armed only while STOP is ticked and the leading number of PAUSE matches a
// shown step. "4" names a step this loop never reaches (shown steps are 1 to 3), and "x2" and ""
// have no leading number.
TEST(AlgRun, BreakpointMatchesTheLeadingNumberOnlyWhileTicked)
{
    struct Case { bool ticked; const char* pause; bool holds; };
    const Case cases[] = {
        {true, "2", true}, {true, " 2 кроки", true}, {true, "2.0", true}, {false, "2", false},
        {true, "4", false}, {true, "x2", false},     {true, "", false},
    };
    for (const Case& c : cases) {
        AlgRig rig;
        rig.addAlg(1, 0);
        loopProgram(rig, 1);
        rig.brk->STOP = c.ticked;
        rig.brk->PAUSE = QString::fromUtf8(c.pause);
        rig.runScan();
        EXPECT_EQ(rig.alg->ALG_Pause, c.holds ? 1 : 0) << c.pause;
        // A hold leaves two trace entries, while a full run reaches the 499 limit.
        EXPECT_EQ(rig.alg->ALG_Trace_Count, c.holds ? 2 : 499) << c.pause;
    }
}

TEST(AlgRun, WithoutABreakpointNoneIsArmed)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    loopProgram(rig, 1);
    rig.ctx.algBreakpoint = nullptr;
    rig.runScan();
    EXPECT_EQ(rig.alg->ALG_Trace_Count, 499);
}

TEST(AlgRun, SchemeWithAnAlgBlockButNoStateStopsOnTheBlock)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // The scheme has an ALG block but no AlgState to run it with.
    rig.ctx.alg = nullptr;
    const StopResult r = rig.runScan();
    EXPECT_TRUE(r.fault);
}

// Block 1 fails at step 4 and block 2 at step 7. The scan still finishes the later ABS block and
// stops once, with the first failure's message (4 + 1 gives А5).
TEST(AlgErrorStop, FailingOperandStopsTheSimulationOnceAfterTheScan)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    rig.addAlg(2, 100);
    rig.add(3, ABS);
    rig.link(3, 0, 1, 5);
    rig.cell(1, 134) = -6.0f;
    // P0 -> 40 <-> 80; P40 (step 4) fetches input 40, its THEN and ELSE would set output 0.
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 40, 0, 40, 0, 0});
    // Operand B is mode 2 with argument 40, an input beyond the last input 33, so the step fails.
    // Flags 0x11 select the THEN and ELSE output actions, whose data start at 51 and 59.
    rig.record(1, 40, {0, 0, head(2, 40), low(40), 0, 0, 80, 0, 80, 0x11, 4});
    // Entry 51 = 1 sets output 0 on THEN and entry 59 = 2 clears it on ELSE, so output 0 staying
    // at 0.5 shows that neither branch ran.
    rig.record(1, 51, {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});
    rig.record(1, 80, {0, 0, 0, 0, 0, 0, 40, 0, 40, 0, 5});
    rig.cell(1, 129) = 0.5f;
    // The end-of-run work after a failing step resets both values: timer 2 was not evaluated, and
    // the return position goes back to 0.
    rig.alg->ALG_Timer(2) = 5.0f;
    rig.alg->ALG_Return_Pos = 11;
    // Block 2 fails at its first step (number 7).
    rig.record(2, 0, {0, 0, head(2, 99), low(99), 0, 0, 0, 0, 0, 0, 7});

    auto plant = std::make_unique<PlantTables>();
    int refreshes = 0;
    const StopResult r = simulationTick(rig.ctx, *plant, [&] { ++refreshes; });
    EXPECT_TRUE(r.stopped); // the caller switches MICRO_START off and shows START
    EXPECT_FALSE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка крок А5"));
    // Two failing blocks in one scan still give a single stop and a single refresh.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rig.cell(3, 0), 6.0f); // later blocks computed

    // Block 1's run ended at the failing step: neither branch ran, the end-of-run work did.
    EXPECT_EQ(rig.cell(1, 129), 0.5f);
    // The trace shows the last ALG run of the scan, block 2's.
    EXPECT_EQ(rig.trace(), (std::vector<int>{7, 0}));
    EXPECT_EQ(rig.alg->ALG_Timer(2), 0.0f);
    EXPECT_EQ(rig.alg->ALG_Return_Pos, 0);
}

TEST(AlgErrorStop, TraceEndsAtTheFailingStep)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    rig.program(1, {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 0}, {0, 0, head(2, 40), low(40), 0, 0, 22, 0, 22, 0, 4},
                {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 5}, {});
    const StopResult r = rig.runScan();
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка крок А5"));
    // The failing step's number 4 enters the trace before the terminator, but ALG_Step_Count
    // counts only step 0, which completed.
    EXPECT_EQ(rig.trace(), (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(rig.alg->ALG_Step_Count, 1);
    rig.ctx.inp(33) = 1.0f; // the last input exists
    // Only entries 11 to 14 are overwritten, so step 1 keeps its next position 22, and the loop
    // between 11 and 22 now runs to the limit.
    rig.record(1, 11, {0, 0, head(2, 33), low(33)});
    EXPECT_FALSE(rig.runScan().stopped);
    EXPECT_EQ(rig.alg->ALG_Step_Count, 499);
}

// The stop shows the step number last read plus one. Most bad fields sit in the first step (number
// 2, shown 3). A bad next position or a record past Block_Text is charged to the step that points
// there, and an out-of-range step number leaves the previous number 2 in place.
TEST(AlgErrorStop, BadRecordsAndAddressesTakeTheSameStop)
{
    struct Case {
        const char* what;
        int textBase;
        std::vector<long long> p0;  // the first step (number 2)
        std::vector<long long> p11; // the second step (number 3)
        int stepShown;
    };
    const Case cases[] = {
        {"operand A mode above 255", 0, {2048, 0, 0, 0, 0, 0, 11, 0, 11, 0, 2}, {}, 3},
        {"operand B mode below 0", 0, {0, 0, -8, 0, 0, 0, 11, 0, 11, 0, 2}, {}, 3},
        {"condition above 255", 0, {0, 0, 0, 0, 256, 0, 11, 0, 11, 0, 2}, {}, 3},
        {"next position beyond 16 bits", 0, {0, 0, 0, 0, 0, 128, 0, 128, 0, 0, 2}, {}, 3},
        {"action flags above 255", 0, {0, 0, 0, 0, 0, 0, 11, 0, 11, 256, 2}, {}, 3},
        {"negative next position: the step pointing there", 0, {0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 2}, {}, 3},
        {"record beyond Block_Text: the step pointing there", 19990,
         {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 2}, {}, 3},
        {"timer above 32 in the timer condition", 0, {head(4, 33), low(33), 0, 0, 0, 0, 11, 0, 11, 0, 2}, {}, 3},
        {"step number beyond 16 bits: the last number read", 0,
         {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40000}, 3},
        {"operand B input above 33 in the second step", 0,
         {0, 0, 0, 0, 0, 0, 11, 0, 11, 0, 2}, {0, 0, head(2, 34), low(34), 0, 0, 0, 0, 0, 0, 3}, 4},
    };
    for (const Case& c : cases) {
        AlgRig rig;
        rig.addAlg(1, c.textBase);
        int k = 0;
        for (long long f : c.p0)
            rig.model->text(1, k++) = QString::number(f);
        k = 0;
        for (long long f : c.p11)
            rig.model->text(1, 11 + k++) = QString::number(f);
        const StopResult r = rig.runScan();
        EXPECT_TRUE(r.stopped) << c.what;
        EXPECT_FALSE(r.fault) << c.what;
        EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка крок А") + QString::number(c.stepShown))
            << c.what;
    }
}

TEST(AlgErrorStop, OutputBeyondTheControllerMemoryTakesTheStop)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // Output n sits at cell 9860 + 129 + n, so output 11 lands on cell 10000.
    rig.model->Block_Base(1) = 9860; // outputs 11 on lie beyond cell 10000
    // Entry 13 = 85 gives code 1 to outputs 8 to 11. Output 11 fails in step 8, shown as А9, after
    // outputs 8 to 10 were written.
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 8, 0, 0, 85, 0, 0, 0, 0, 0});
    const StopResult r = rig.runScan();
    EXPECT_FALSE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("СТОП програми!!!. Помилка крок А9"));
    EXPECT_EQ(rig.model->Block_Value(9860 + 129 + 8), 1.0f); // outputs before it were written
}

// Each data entry 11 + k holds four 2-bit codes, with output 4k + j in bits 2j and 2j + 1. Code 0
// keeps, 1 sets 1, 2 sets 0 and 3 toggles, so 228 keeps output 0, sets 1, clears 2 and toggles 3.
TEST(AlgActions, OutputCodesKeepSetClearAndToggle)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // THEN output action, data byte 228 = codes 3, 2, 1, 0 from the top.
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 228, 0, 0, 0, 0, 0, 0, 0});
    const float before[] = {9, 9, 9, 0};
    for (int n = 0; n < 4; ++n)
        rig.cell(1, 129 + n) = before[n];
    rig.cell(1, 133) = 5.0f;
    rig.runScan();
    EXPECT_EQ((std::vector<float>{rig.out(1, 0), rig.out(1, 1), rig.out(1, 2), rig.out(1, 3)}),
              (std::vector<float>{9, 1, 0, 1}));
    // The second scan toggles output 3 back to 0, and the other codes give the same values again.
    rig.runScan();
    EXPECT_EQ((std::vector<float>{rig.out(1, 0), rig.out(1, 1), rig.out(1, 2), rig.out(1, 3)}),
              (std::vector<float>{9, 1, 0, 0}));
    EXPECT_EQ(rig.out(1, 4), 5.0f);

    // Toggle of 0.5 gives 0; the last item of the last entry is output 31.
    rig.cell(1, 129) = 0.5f;
    // Entry 11 = 3 toggles output 0, and entry 18 = 64 puts code 1 in bits 6 and 7, setting output
    // 4 x 7 + 3 = 31.
    rig.record(1, 11, {3, 0, 0, 0, 0, 0, 0, 64});
    rig.runScan();
    EXPECT_EQ(rig.out(1, 0), 0.0f);
    EXPECT_EQ(rig.out(1, 31), 1.0f);
}

// Flags use the output codes, with entries 11 to 18 for flags 0 to 31. Flag n is bit n % 8 of
// ALG_Flag_Mem(958 + n / 8), so flag 31 gives 128 in entry 961. Every flag action copies flag 31's
// state into IO_Record_On. IO_Record_Count rises by one each scan while recording is on and drops
// to 0 when it goes off.
TEST(AlgActions, FlagThirtyOneSwitchesTheRecording)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    auto flagAction = [&](Fields data) {
        // Action flags 2 select THEN flag data. Entries 11 to 18 are zeroed first, so a shorter
        // data list leaves the remaining codes at 0, which keeps.
        rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0});
        rig.record(1, 11, {0, 0, 0, 0, 0, 0, 0, 0});
        rig.record(1, 11, data);
    };
    flagAction({0, 0, 0, 0, 0, 0, 0, 64}); // flag 31 set
    for (int scan = 0; scan < 3; ++scan)
        rig.runScan();
    EXPECT_EQ(rig.alg->ALG_Flag_Mem(961), 128);
    EXPECT_EQ(rig.alg->ALG_Flag_State(31), 1);
    EXPECT_EQ(rig.scan->IO_Record_On, 1);
    EXPECT_EQ(rig.scan->IO_Record_Count, 3);

    flagAction({1}); // flag 0 only: re-applies flag 31, still set
    rig.runScan();
    EXPECT_EQ(rig.alg->ALG_Flag_Mem(958), 1);
    EXPECT_EQ(rig.scan->IO_Record_On, 1);
    EXPECT_EQ(rig.scan->IO_Record_Count, 4);

    flagAction({0, 0, 0, 0, 0, 0, 0, 128}); // flag 31 cleared
    rig.runScan();
    EXPECT_EQ(rig.alg->ALG_Flag_Mem(961), 0);
    EXPECT_EQ(rig.alg->ALG_Flag_State(31), 0);
    EXPECT_EQ(rig.scan->IO_Record_On, 0);
    EXPECT_EQ(rig.scan->IO_Record_Count, 0);

    rig.scan->IO_Record_On = 1; // switched on by hand: the next flag action switches it off
    rig.scan->IO_Record_Count = 7;
    flagAction({1});
    rig.runScan();
    EXPECT_EQ(rig.scan->IO_Record_On, 0);
    EXPECT_EQ(rig.scan->IO_Record_Count, 0);
}

TEST(AlgActions, ToggledFlagFollowsItsState)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // Entry 12 covers flags 4 to 7, and 12 puts code 3 in bits 2 and 3, toggling flag 5 each scan.
    // The memory bit (32 in entry 958), ALG_Flag_State and algFlag all follow it.
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 12, 0, 0, 0, 0, 0, 0}); // toggle flag 5
    rig.runScan();
    EXPECT_TRUE(algFlag(*rig.alg, 5));
    EXPECT_EQ(rig.alg->ALG_Flag_Mem(958), 32);
    EXPECT_EQ(rig.alg->ALG_Flag_State(5), 1);
    rig.runScan();
    EXPECT_FALSE(algFlag(*rig.alg, 5));
    EXPECT_EQ(rig.alg->ALG_Flag_Mem(958), 0);
    EXPECT_EQ(rig.alg->ALG_Flag_State(5), 0);
}

namespace {

// One call seen by the spy: the code passed in and ALG_Data_Offset at the moment of the call.
struct SpCall {
    int16_t code;
    int16_t offset;
    bool operator==(const SpCall&) const = default;
};
// Calls collected by spySpFunction; each case clears the list before its run.
std::vector<SpCall> spCalls;

void spySpFunction(AlgRun& run, int16_t code) { spCalls.push_back({code, run.st.ALG_Data_Offset}); }

} // namespace

// Flag bits 0 to 3 select the THEN data: 8 output entries, 8 flag entries, then two 4-entry
// functions. Bits 4 to 7 do the same for ELSE. Data of every set bit are packed from entry 11 in
// bit order, whether or not their branch runs, so flags 31 put the ELSE outputs at 11 + 8 + 8 + 4
// + 4 = 35. The recorded offset is the field minus 11.
TEST(AlgActions, BranchDataArePackedInFlagOrder)
{
    struct Case {
        const char* what;
        int flags;
        bool then;
        std::vector<std::pair<int, int>> data; // (field, value); other data entries read 0
        std::vector<SpCall> calls;             // function e0 = field x 8, so the code names its field
        bool output0, flag0;
    };
    const Case cases[] = {
        {"flags 80, ELSE: outputs at 11, function at 19", 80, false, {{11, 1}, {19, 19 * 8}}, {{19, 8}}, true, false},
        {"flags 80, THEN: nothing runs", 80, true, {{11, 1}, {19, 19 * 8}}, {}, false, false},
        {"flags 15, THEN: outputs 11, flags 19, functions 27 and 31", 15, true,
         {{11, 1}, {19, 1}, {27, 27 * 8}, {31, 31 * 8}, {35, 2}}, {{27, 16}, {31, 20}}, true, true},
        {"flags 31, ELSE: outputs at 35", 31, false, {{11, 2}, {35, 1}}, {}, true, false},
        {"flags 202, THEN: flags 11, function 19", 202, true,
         {{11, 1}, {19, 19 * 8}, {23, 23 * 8}, {27, 27 * 8}}, {{19, 8}}, false, true},
        {"flags 202, ELSE: functions 23 and 27", 202, false,
         {{11, 1}, {19, 19 * 8}, {23, 23 * 8}, {27, 27 * 8}}, {{23, 12}, {27, 16}}, false, false},
    };
    for (const Case& c : cases) {
        AlgRig rig;
        rig.addAlg(1, 0);
        // Operand A 0; B 5 takes THEN of "A < B", B -5 takes ELSE; both branches end the run.
        const int b = c.then ? 5 : 1024 + 5;
        rig.record(1, 0, {head(16), 0, head(1, b), low(b), 1, 0, 0, 0, 0, c.flags, 0});
        for (const auto& [field, value] : c.data)
            rig.model->text(1, field) = QString::number(value);
        spCalls.clear();
        // Runs block 1 once outside a scan, with the spy in place of fALGORITM_FUNC_SP_OUT, which
        // AlgRig::runBlock passes.
        AlgRun run{rig.ctx, *rig.alg, *rig.brk, 1, spySpFunction};
        runAlg(run);
        EXPECT_EQ(spCalls, c.calls) << c.what;
        // ALG_SP_Code keeps the code of the last function called.
        if (!c.calls.empty()) {
            EXPECT_EQ(rig.alg->ALG_SP_Code, c.calls.back().code) << c.what;
        }
        EXPECT_EQ(rig.out(1, 0), c.output0 ? 1.0f : 0.0f) << c.what;
        EXPECT_EQ(algFlag(*rig.alg, 0), c.flag0) << c.what;
        // Both next positions are 0, so every case is a single step.
        EXPECT_EQ(rig.alg->ALG_Step_Count, 1) << c.what;
    }
}

TEST(AlgActions, TheScanRunsTheStandardSetPointFunctions)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // Flags 4 run one THEN function whose four entries start at 11. The entry 8 reads as code 1,
    // the field x 8 rule of the spy test, and the standard functions write operand mode 1,
    // argument 9 to output 3.
    rig.record(1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 8, 3, head(1, 9), 9}); // OUT4 = 9
    rig.runScan();
    EXPECT_EQ(rig.alg->ALG_SP_Code, 1);
    EXPECT_EQ(rig.out(1, 3), 9.0f);
}

// ALG blocks share one AlgState, so flags, timers and value registers carry from block 2 to block
// 3 within one scan, while inputs arrive through the ALG links.
TEST(AlgRun, TwoBlocksShareInputsFlagsAndTimers)
{
    AlgRig rig;
    rig.add(1, TOU);
    rig.addAlg(2, 0);
    rig.addAlg(3, 100);
    rig.cell(1, 4) = 7.0f;
    rig.algLink(3, 1, 4); // ALG input 3 <- TOU output 4
    // Both: "0 < input 3" THEN output 0 on and a flag action (block 2 sets flag 5, block 3
    // toggles it); block 2 goes on to a step that evaluates timer 3.
    rig.record(2, 0, {head(16), 0, head(2, 3), 3, 1, 0, 40, 0, 40, 3, 0});
    // Entry 11 = 1 sets output 0, and entry 20, the flags 4 to 7 entry, holds 4: code 1 for flag
    // 5.
    rig.record(2, 11, {1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0});
    // This step compares timer 3 with the constant 100, and evaluating it advances timer 3 by one
    // scan's 0.01.
    rig.record(2, 40, {head(4, 3), 3, head(1, 100), 100, 0, 0, 0, 0, 0, 0, 1});
    rig.record(3, 0, {head(16), 0, head(2, 3), 3, 1, 0, 0, 0, 0, 3, 0});
    // Entry 20 = 12 gives flag 5 code 3, a toggle.
    rig.record(3, 11, {1, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0});
    float timerAfterBlock2 = -1.0f;
    bool flagAfterBlock2 = false;
    rig.ctx.inspectorHook = [&](uint8_t b) {
        if (b == 2) {
            timerAfterBlock2 = rig.alg->ALG_Timer(3);
            flagAfterBlock2 = algFlag(*rig.alg, 5);
        }
    };
    rig.runScan();
    EXPECT_EQ(rig.out(2, 0), 1.0f);
    EXPECT_EQ(rig.out(3, 0), 1.0f);
    EXPECT_FLOAT_EQ(timerAfterBlock2, 0.01f);
    EXPECT_EQ(rig.alg->ALG_Timer(3), 0.0f); // block 3's run did not evaluate it
    EXPECT_TRUE(flagAfterBlock2);
    EXPECT_FALSE(algFlag(*rig.alg, 5)); // block 3 toggled the flag block 2 set
    // ALG_Value_B holds the last operand B read in the scan: block 3's input 3, which is 7.
    EXPECT_EQ(rig.alg->ALG_Value_B, 7.0f);
}

// Each timer the run did not evaluate returns to 0 at the end of the run. In every case timer 32
// is kept, and timer 31 is kept whenever timer 31 or timer 32 was evaluated.
TEST(AlgRun, EndOfRunResetsTheTimersTheRunDidNotEvaluate)
{
    struct Case {
        const char* what;
        std::vector<int> evaluated;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"none", {}, {32}},
        {"timers 3 and 30", {3, 30}, {3, 30, 32}},
        {"timer 31", {31}, {31, 32}},
        {"timer 32 also keeps timer 31", {32}, {31, 32}},
    };
    for (const Case& c : cases) {
        AlgRig rig;
        rig.addAlg(1, 0);
        // One step per timer, B = 0: the time has run out, THEN to the next step.
        int pos = 0;
        for (int t : c.evaluated) {
            // Step pos / 11 compares timer t (mode 4) with the constant 0, and both of its next
            // positions point at the following record.
            rig.record(1, pos, {head(4, t), low(t), head(1), 0, 0, 0, pos + 11, 0, pos + 11, 0, pos / 11});
            pos += 11;
        }
        rig.record(1, pos, {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 9}); // A != B: ELSE to 0
        rig.alg->ALG_Value_A = 1.0f;
        for (int t = 0; t <= 32; ++t)
            rig.alg->ALG_Timer(t) = 5.0f;
        rig.runScan();
        for (int t = 0; t <= 32; ++t) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), t) != c.kept.end();
            EXPECT_EQ(rig.alg->ALG_Timer(t), kept ? 5.0f : 0.0f) << c.what << " timer " << t;
        }
    }
}

TEST(AlgRun, TimerConditionAdvancesOneScanAtATime)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // Timer 0 against B = 1: THEN switches output 0 on.
    rig.record(1, 0, {head(4, 0), 0, head(1, 1), 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // Timer 0 grows 0.01 per scan in single precision, and 100 additions give only 0.9999993.
    // Output 0 therefore stays off through scan 101 and comes on in scan 102.
    for (int scan = 1; scan <= 101; ++scan) {
        rig.runScan();
        ASSERT_EQ(rig.out(1, 0), 0.0f) << scan;
        if (scan == 100) {
            EXPECT_LT(rig.alg->ALG_Timer(0), 1.0f); // the single-precision sum falls short
            EXPECT_EQ(QString::number(rig.alg->ALG_Timer(0), 'g', 7), QStringLiteral("0.9999993"));
        }
    }
    rig.runScan();
    EXPECT_EQ(rig.out(1, 0), 1.0f);
}
