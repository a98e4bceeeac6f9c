/*
 * Checks the scan loop: how fetchInputs turns link tables into input values, the ascending block
 * order of MICROCONTROLLER_START, the scan tick, I/O recording, the SYS start pulse, and how
 * faults and requested stops end a scan. Each test builds a ScanRig, whose blocks get consecutive
 * bases sized by the catalogue, and wires its links by hand. Results are read from cells,
 * ScanState and the returned StopResult. The inspector hook shows the input vector of each block
 * it is called for.
 */
#include "emulator/scan.h"
#include "model/output_address.h"
#include "scan_rig.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace tolmar;
using tolmar::test::ScanRig;

namespace {

// Raw bit patterns tell -0.0 apart from 0.0, which compare equal as floats.
uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }

} // namespace

TEST(ScanFetch, OutputsMapToCellsBitForBit)
{
    ScanRig rig;
    rig.add(1, A_I);
    rig.add(2, ALG);
    rig.add(3, TOU);
    rig.add(4, MUL);
    rig.add(5, MON); // computes nothing: a probe with 8 inputs
    // Cells hold 1000 times the block number plus the cell index, so an expected 1035 means output
    // 9 of the A_I block reads its cell 35.
    for (int k = 0; k < rig.cat->Type_Cells(A_I); ++k)
        rig.cell(1, k) = 1000.0f + k;
    for (int k = 0; k < 161; ++k)
        rig.cell(2, k) = 2000.0f + k;
    for (int k = 0; k < 9; ++k)
        rig.cell(3, k) = 3000.0f + k;
    rig.cell(4, 5) = -0.0f;
    rig.cell(4, 6) = std::nextafter(0.0f, 1.0f); // a denormal travels unchanged

    struct Case { int src, out; float expected; };
    const Case cases[] = {
        {1, 9, 1035.0f}, {1, 3, 1041.0f}, {1, 15, 1044.0f}, {1, 0, 1029.0f}, {1, 4, 1030.0f},
        {2, 5, 2134.0f}, {2, 31, 2160.0f},
        {3, 3, 3003.0f},
        {4, 1, -0.0f}, {4, 2, std::nextafter(0.0f, 1.0f)},
        {0, 0, 0.0f}, // unconnected
    };
    for (const Case& c : cases) {
        // INP(0) is set to 77 first, so a fetch that writes nothing fails the check; source 0,
        // unconnected, must give 0.
        rig.ctx.inp(0) = 77.0f;
        rig.link(5, 0, c.src, c.out);
        fetchInputs(rig.ctx, 5);
        EXPECT_EQ(bits(rig.ctx.inp(0)), bits(c.expected)) << "source " << c.src << " output " << c.out;
    }
}

TEST(ScanFetch, AgreesWithTheSharedOutputRuleForEveryTypeAndOutput)
{
    ScanRig rig;
    rig.add(1, MON);
    rig.model->Block_Base(2) = 100;
    for (int k = 0; k < 400; ++k)
        rig.model->Block_Value(100 + k) = static_cast<float>(k);
    // Types run from -1 to two past the last and outputs over all 256 numbers; a fault on either
    // side leaves an empty optional, so both must fault on the same cases.
    for (int t = -1; t <= TYPE_COUNT + 1; ++t) {
        rig.model->Block_Type(2) = static_cast<int16_t>(t);
        for (int out = 0; out <= 255; ++out) {
            rig.link(1, 0, 2, out);
            std::optional<float> expected, got;
            try {
                expected = scanOutputValue(*rig.model, *rig.cat, 2, out);
            } catch (const Fault&) {
            }
            try {
                fetchInputs(rig.ctx, 1);
                got = rig.ctx.inp(0);
            } catch (const Fault&) {
            }
            ASSERT_EQ(got, expected) << "type " << t << " output " << out;
        }
    }
}

TEST(ScanFetch, AlgAndRepTake32InputsFromTheirColumns)
{
    ScanRig rig;
    rig.add(1, RS4);
    rig.add(2, ALG);
    rig.add(3, REP);
    for (int k = 0; k < 8; ++k)
        rig.cell(1, 3 + k) = 10.0f + k;
    for (int u = 0; u < 32; ++u) {
        // Input u takes its output number from entry 2u and its source block from 2u + 1. RS4
        // output k reads cell 3 + k, and REP's outputs are reversed so the two columns cannot be
        // confused.
        rig.model->Link_ALG_REP(2, 2 * u + 1) = 1; // ALG: column 2
        rig.model->Link_ALG_REP(2, 2 * u) = static_cast<uint8_t>(u % 8);
        rig.model->Link_ALG_REP(0, 2 * u + 1) = 1; // REP: column 0, outputs reversed
        rig.model->Link_ALG_REP(0, 2 * u) = static_cast<uint8_t>(7 - u % 8);
    }
    fetchInputs(rig.ctx, 2);
    for (int u = 0; u < 32; ++u)
        EXPECT_EQ(rig.ctx.inp(u), 10.0f + u % 8) << u;
    fetchInputs(rig.ctx, 3);
    for (int u = 0; u < 32; ++u)
        EXPECT_EQ(rig.ctx.inp(u), 17.0f - u % 8) << u;
}

TEST(ScanOrder, LowerBlockSeesHigherBlockOneScanLate)
{
    ScanRig rig;
    rig.add(1, A_O);
    rig.add(2, A_I);
    rig.add(3, A_O);
    rig.link(3, 0, 2, 1); // A_O 3 <- value of A_I 2 channel 0
    rig.link(1, 0, 3, 0); // A_O 1 <- output 0 of A_O 3
    rig.cell(2, 33) = 7.0f;

    // Block 3 computes after block 2 and gets 7 in the first scan; block 1 computes before block
    // 3, so it gets 7 only in the second scan.
    EXPECT_FALSE(MICROCONTROLLER_START(rig.ctx).stopped);
    EXPECT_EQ(rig.cell(3, 5), 7.0f);
    EXPECT_EQ(rig.cell(1, 5), 0.0f);
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.cell(1, 5), 7.0f);
    EXPECT_EQ(rig.scan->Cur_Block, 97);
}

TEST(ScanOrder, InspectorHookSeesEveryPresentBlockWithItsInputs)
{
    ScanRig rig;
    rig.add(4, SCA);
    rig.add(9, TOU);
    rig.add(30, MON);
    rig.cell(30, 0) = 5.0f;
    rig.link(9, 0, 30, 0);
    // Type -1 marks an absent block; the hook is called only for the three placed blocks.
    rig.model->Block_Type(50) = -1; // no block
    std::vector<int> seen;
    std::vector<float> firstInput;
    rig.ctx.inspectorHook = [&](uint8_t b) {
        seen.push_back(b);
        firstInput.push_back(rig.ctx.inp(0));
    };
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(seen, (std::vector<int>{4, 9, 30}));
    EXPECT_EQ(firstInput[1], 5.0f); // a block that computes nothing still has its inputs fetched
}

TEST(ScanTimeBase, ScanTickCountsHundredScansPerSecond)
{
    ScanRig rig;
    rig.add(1, SYS);
    // Scan_Tick after scan n is (n - 1) mod 100, e.g. 0 after scans 101 and 201, with Tick_Rate
    // 100 when only a SYS block is placed.
    const std::vector<std::pair<int, int>> expected{{1, 0}, {2, 1}, {100, 99}, {101, 0}, {201, 0}};
    int scans = 0;
    for (const auto& [after, tick] : expected) {
        while (scans < after) {
            MICROCONTROLLER_START(rig.ctx);
            ++scans;
        }
        EXPECT_EQ(rig.scan->Scan_Tick, tick) << "after scan " << after;
    }
    EXPECT_EQ(rig.scan->Tick_Rate, 100);
}

TEST(ScanTimeBase, EmptySchemeLeavesRateAndTickAtZero)
{
    ScanRig rig;
    for (int i = 0; i < 3; ++i)
        MICROCONTROLLER_START(rig.ctx);
    // With no blocks the rate stays 0, and the tick never counts.
    EXPECT_EQ(rig.scan->Tick_Rate, 0);
    EXPECT_EQ(rig.scan->Scan_Tick, 0);
}

TEST(ScanRecording, ChannelsFollowModuleNumbersAndCounterStopsAt5000)
{
    ScanRig rig;
    rig.add(1, D_I);   // module 0
    rig.add(2, D_O);   // module 1, relay
    rig.add(3, A_I);   // module 0
    rig.add(4, A_O);   // module 0, plain
    rig.add(5, D_O);   // module 4: records nothing
    // Cell 0 of each I/O block holds its module number; rec(c, n) is channel c of sample n.
    rig.cell(2, 0) = 1.0f;
    rig.cell(5, 0) = 4.0f;
    rig.cell(1, 9 + 2) = 1.0f;
    rig.link(2, 3, 1, 2); // D_O input 3 <- D_I input 2
    rig.link(5, 0, 1, 2);
    rig.cell(3, 33 + 1) = 50.0f; // channel 1: scale 0..200
    rig.cell(3, 9 + 1) = 200.0f;
    rig.cell(4, 1) = 0.0f;
    rig.link(4, 0, 1, 2); // A_O input 0 = 1
    rig.scan->IO_Record_On = 1;
    rig.scan->IO_Record(0, 0) = 99.0f; // D_O module 4 would be channel -1: nothing there changes

    MICROCONTROLLER_START(rig.ctx);
    const auto& rec = rig.scan->IO_Record;
    EXPECT_EQ(rec(37, 0), 1.0f);
    EXPECT_EQ(rec(36, 0), 0.0f);
    EXPECT_EQ(rec(20, 0), 1.0f);
    EXPECT_EQ(rec(44, 0), 25.0f);
    EXPECT_EQ(rec(41, 0), 1.0f);
    EXPECT_EQ(rec(0, 0), 99.0f);
    EXPECT_EQ(rig.scan->IO_Record_Count, 1);

    // 1 + 5003 scans would pass 5000 samples; the counter stops at 5000, and each later scan
    // rewrites sample 5000, as the 0 after clearing the D_I input shows.
    for (int i = 0; i < 5003; ++i)
        MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.scan->IO_Record_Count, 5000);
    rig.cell(1, 9 + 2) = 0.0f;
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.scan->IO_Record_Count, 5000);
    EXPECT_EQ(rec(37, 5000), 0.0f); // the last sample is overwritten
    EXPECT_EQ(rec(37, 4999), 1.0f);
}

TEST(ScanSys, OnlyTheLowerSysBlockTakesTheStartPulse)
{
    ScanRig rig;
    rig.add(3, SYS);
    rig.add(7, SYS);
    // The start pulse writes 1 to cell 0 of the lowest SYS block only and clears run->SYS_Start,
    // so it lasts one scan until SYS_Start is set again.
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.cell(3, 0), 1.0f);
    EXPECT_EQ(rig.cell(7, 0), 0.0f);
    EXPECT_EQ(rig.run->SYS_Start, 0);
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.cell(3, 0), 0.0f);
    rig.run->SYS_Start = 1; // a project opened again
    MICROCONTROLLER_START(rig.ctx);
    EXPECT_EQ(rig.cell(3, 0), 1.0f);
    EXPECT_EQ(rig.cell(7, 0), 0.0f);
}

TEST(ScanFault, StopsAtTheFailingBlockWithItsMessage)
{
    struct Case {
        const char* what;
        void (*arrange)(ScanRig&);
        QString message;
    };
    // Each case makes block 12 fail in a different way. Block 40 reads the same A_I output after
    // it and must not run, and recording must not count the failed scan.
    const Case cases[] = {
        {"relay input beyond 16 bits",
         [](ScanRig& r) { r.cell(2, 33) = 40000.0f; },
         QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №12 (D_O)")},
        {"link to an output the source type lacks",
         [](ScanRig& r) {
             r.add(8, MUL);
             r.link(12, 0, 8, 11);
         },
         QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №12 (D_O)")},
        {"link to a block beyond the table",
         [](ScanRig& r) { r.link(12, 0, 150, 0); },
         QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №12 (D_O)")},
        {"not-a-number relay input",
         [](ScanRig& r) { r.cell(2, 33) = std::nanf(""); },
         QStringLiteral("СТОП програми!!!. Помилка обчислення блоку №12 (D_O)")},
    };
    for (const Case& c : cases) {
        ScanRig rig;
        rig.add(2, A_I);
        rig.add(12, D_O);
        rig.add(40, RS4);
        rig.link(12, 0, 2, 1);
        rig.link(40, 0, 2, 1);
        rig.cell(2, 33) = 1.0f;
        rig.scan->IO_Record_On = 1;
        c.arrange(rig);
        // Cell 11 of the RS4 block changes only if block 40 computes.
        const float beforeCopy = rig.cell(40, 11);

        const StopResult r = MICROCONTROLLER_START(rig.ctx);
        EXPECT_TRUE(r.stopped) << c.what;
        EXPECT_TRUE(r.fault) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(rig.scan->Cur_Block, 12) << c.what;
        EXPECT_EQ(rig.cell(40, 11), beforeCopy) << c.what << ": a later block ran";
        EXPECT_EQ(rig.scan->IO_Record_Count, 0) << c.what << ": the counter advanced";
    }
}

TEST(ScanFault, BlocksWithoutComputationScanSafely)
{
    ScanRig rig;
    rig.add(1, D_I);
    rig.add(20, GRA);
    rig.add(21, JUR);
    rig.add(22, LOG);
    for (int u = 0; u < 8; ++u) {
        rig.link(20, u, 1, u);
        rig.link(21, u, 1, u);
    }
    rig.cell(1, 9 + 7) = 1.0f;
    std::vector<float> graInputs;
    rig.ctx.inspectorHook = [&](uint8_t b) {
        if (b == 20)
            for (int u = 0; u < 32; ++u)
                graInputs.push_back(rig.ctx.inp(u));
    };
    // 42 in slot 8 survives the scan because GRA fetches only its 8 linked inputs.
    rig.scan->Block_INP(8) = 42.0f;
    EXPECT_FALSE(MICROCONTROLLER_START(rig.ctx).stopped);
    ASSERT_EQ(graInputs.size(), 32u);
    EXPECT_EQ(graInputs[7], 1.0f);
    EXPECT_EQ(graInputs[8], 42.0f); // inputs beyond the 8 links are not fetched
}

TEST(ScanFault, RequestedStopLetsTheScanFinish)
{
    ScanRig rig;
    rig.add(1, SYS);
    rig.add(2, RS4);
    // The first scan's start pulse turns SYS cell 0 to 1 before block 2 copies it.
    rig.cell(1, 0) = 0.0f;
    rig.link(2, 0, 1, 0);
    rig.ctx.inspectorHook = [&](uint8_t b) {
        // Two requests from one block: the first message is the one reported.
        if (b == 1) {
            rig.ctx.requestStop(QStringLiteral("перший"));
            rig.ctx.requestStop(QStringLiteral("другий"));
        }
    };
    const StopResult r = MICROCONTROLLER_START(rig.ctx);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.fault);
    EXPECT_EQ(r.message, QStringLiteral("перший"));
    EXPECT_EQ(rig.cell(2, 11), 1.0f); // block 2 still ran
    rig.ctx.inspectorHook = nullptr;
    EXPECT_FALSE(MICROCONTROLLER_START(rig.ctx).stopped); // the request does not outlive its scan
}
