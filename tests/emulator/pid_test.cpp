#include "emulator/blocks/pid.h"
#include "emulator/dispatch.h"
#include "model/fault.h"

#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// One PID block (block 1, base 0) driven scan after scan with the scan's own time base:
// the first scan has Scan_Tick 0, then 1..99, 0, ... so law computations fall on scans 1, 101, ...
class PidFixture : public ::testing::Test {
protected:
    // Block under test. SetUp gives it base 0, so cells() can read the block's cells straight from
    // Block_Value starting at index 0.
    static constexpr int B = 1;

    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    RunState run;
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    ScanContext ctx{*model, *cat, run, *scan, {}, {}}; // no clock, no inspector
    std::array<float, 8> in{}; // inputs as the fetch delivers them every scan
    // Counts scanOnce calls, so a test can check which scan a law computation fell on.
    int scans = 0;

    void SetUp() override
    {
        model->Block_Type(B) = PID;
        model->Block_Base(B) = 0;
        // Limits 0..100, deviation flags off.
        c(PidLowLimit) = 0;
        // A high limit of 100 bounds the automatic output; tests that lower it check the clamping.
        c(PidHighLimit) = 100;
        c(PidHighDeviation) = 100;
        c(PidLowDeviation) = 100;
    }

    // Returns a reference into the block's cell k, so the same call presets state and reads
    // results.
    float& c(int k) { return model->cell(B, k); }
    float inp(int u) { return scan->Block_INP(u); }

    void scanOnce()
    {
        // The time base advances before the computation, as in the scan frame. Reaching Tick_Rate
        // wraps the tick to 0, and a tick of 0 marks a scan on which the law computes.
        if (++scan->Scan_Tick >= scan->Tick_Rate)
            scan->Scan_Tick = 0;
        for (int u = 0; u < 8; ++u)
            scan->Block_INP(u) = in[u];
        // Tick_Rate is set after the wrap check. Each scan's wrap therefore uses the rate set on
        // the previous scan, or the ScanState default on the very first scan.
        scan->Tick_Rate = 100;
        scan->Cur_Block = B;
        // The computation is fetched from the dispatch table by block type, not called by name.
        computationFor(PID)(ctx, B);
        ++scans;
    }
    void runScans(int n)
    {
        for (int i = 0; i < n; ++i)
            scanOnce();
    }
    // Runs up to and including the next law computation (a scan with Scan_Tick 0).
    void nextComputation()
    {
        // do-while always runs at least one scan. Even when Scan_Tick is already 0, consecutive
        // calls step from one computation to the next instead of returning at once.
        do
            scanOnce();
        while (scan->Scan_Tick != 0);
    }
    std::vector<float> cells()
    {
        std::vector<float> v;
        for (int k = 0; k < PID_CELL_COUNT + 2; ++k) // and one cell past the block
            v.push_back(model->Block_Value(k));
        return v;
    }

    // P+I: Kp 2, Ti 10, range 100, PV 40, SP 50, automatic.
    void setUpPI()
    {
        c(PidKp) = 2;
        c(PidTi) = 10;
        c(PidRange) = 100;
        in[0] = 40;
        in[1] = 50;
        in[6] = 1;
    }
};

TEST_F(PidFixture, SetPointAndOutputCells)
{
    const int expected[] = {4, 11, 1, 2, 3, 12, 13, 14, 7, 16, 17};
    for (int n = 0; n < PID_SET_POINTS; ++n)
        EXPECT_EQ(pidSetPointCell(n), expected[n]) << n;
    EXPECT_THROW(pidSetPointCell(11), Fault);
    EXPECT_THROW(pidSetPointCell(-1), Fault);
    const int outputs[] = {5, 6, 15, 27, 28};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(cat->Type_OUT_Cell(k, PID), outputs[k]);
}

TEST_F(PidFixture, ProportionalIntegralComputesOncePerControllerSecond)
{
    // The error is (50 − 40) / 100 = 10%. Kp 2 gives a proportional part of 20, and the integral
    // gains 10 / 10 = 1 per computation, so the outputs are 21, 22, 23.
    setUpPI();
    const float out[] = {21, 22, 23};
    for (int k = 0; k < 3; ++k) {
        nextComputation();
        // Computations land on scans 1, 101 and 201, the scans whose tick wraps to 0.
        EXPECT_EQ(scans, 1 + 100 * k);
        EXPECT_EQ(c(PidOutput), out[k]) << k;
        EXPECT_EQ(c(PidIntegral), k + 1.0f) << k;
        EXPECT_EQ(c(PidErrorPercent), 10.0f);
        EXPECT_EQ(c(PidWorkingSetPoint), 50.0f);
        EXPECT_EQ(inp(2), 50.0f); // input 2 shows the working set-point
        const auto after = cells();
        // The 99 scans between computations must change no cell, including the one past the block.
        for (int s = 0; s < 99; ++s) {
            scanOnce();
            ASSERT_EQ(cells(), after) << "scan " << scans;
        }
    }
}

TEST_F(PidFixture, IntegralHoldsAtHighLimitAndUnwindsOnNegativeError)
{
    setUpPI();
    c(PidHighLimit) = 22;
    // With the high limit at 22 the third output is held at 22, and the integral stays at 2
    // instead of growing to 3.
    const float out[] = {21, 22, 22};
    const float integral[] = {1, 2, 2};
    for (int k = 0; k < 3; ++k) {
        nextComputation();
        EXPECT_EQ(c(PidOutput), out[k]) << k;
        EXPECT_EQ(c(PidIntegral), integral[k]) << k;
    }
    // A PV of 60 makes the error −10%. The integral drops from 2 to 1, and −20 + 1 = −19 is
    // limited to the low limit 0.
    in[0] = 60;
    nextComputation();
    EXPECT_EQ(c(PidIntegral), 1.0f);
    EXPECT_EQ(c(PidErrorPercent), -10.0f);
    EXPECT_EQ(c(PidOutput), 0.0f); // -19 limited
}

TEST_F(PidFixture, IntegralRunsOnlyWhileAutomaticIsExactlyOne)
{
    setUpPI();
    // Automatic input 2 is not exactly 1, so the integral stays 0 and the output is the
    // proportional 20 alone.
    in[6] = 2;
    nextComputation();
    EXPECT_EQ(c(PidIntegral), 0.0f);
    EXPECT_EQ(c(PidOutput), 20.0f);
}

TEST_F(PidFixture, SetPointRampStepsOncePerComputation)
{
    setUpPI();
    // A ramp time of 3 splits the 30-unit move from 20 to 50 into three steps of 10. The first
    // computation only starts the ramp, and the settled set-point takes 50 on the computation
    // after the last step.
    c(PidRampTime) = 3;
    c(PidSettledSetPoint) = 20;
    c(PidWorkingSetPoint) = 20;
    const float spw[] = {20, 30, 40, 50, 50};
    const float left[] = {3, 2, 1, 0, 0};
    const float running[] = {1, 1, 1, 1, 0};
    for (int k = 0; k < 5; ++k) {
        nextComputation();
        EXPECT_EQ(c(PidWorkingSetPoint), spw[k]) << k;
        EXPECT_EQ(c(PidRampStepsLeft), left[k]) << k;
        EXPECT_EQ(c(PidRampRunning), running[k]) << k;
        EXPECT_EQ(c(PidSettledSetPoint), k < 4 ? 20.0f : 50.0f) << k;
    }
    // A change below 1 applies at once.
    in[1] = 50.5f;
    nextComputation();
    EXPECT_EQ(c(PidWorkingSetPoint), 50.5f);
    EXPECT_EQ(c(PidSettledSetPoint), 50.5f);
    EXPECT_EQ(c(PidRampRunning), 0.0f);
}

TEST_F(PidFixture, RampLandsOnSetPointInputOfThatMoment)
{
    c(PidRampTime) = 2;
    c(PidSettledSetPoint) = 0;
    c(PidWorkingSetPoint) = 0;
    in[1] = 10;
    in[6] = 1;
    nextComputation(); // starts: step 5
    nextComputation();
    EXPECT_EQ(c(PidWorkingSetPoint), 5.0f);
    in[1] = 12; // during the ramp the change is not used
    nextComputation();
    EXPECT_EQ(c(PidWorkingSetPoint), 10.0f);
    // After two steps of 5 reach the ramp's target of 10, the settling computation takes the
    // set-point input as it is at that moment, 12, in one move.
    nextComputation();
    EXPECT_EQ(c(PidWorkingSetPoint), 12.0f);
    EXPECT_EQ(c(PidRampRunning), 0.0f);
}

TEST_F(PidFixture, BumplessTransferFromManual)
{
    setUpPI();
    c(PidRampTime) = 2;
    c(PidIntegral) = 7;
    c(PidDerivative) = 3;
    in[6] = 0;
    in[7] = 30;
    // Manual mode forces the output to 30 and arms the transfer (state 1). The working set-point
    // tracks the PV of 40, the settled set-point keeps 50, and the integral and derivative are
    // cleared.
    runScans(5); // manual acts at every scan, also between computations
    EXPECT_EQ(c(PidOutput), 30.0f);
    EXPECT_EQ(c(PidBumplessState), 1.0f);
    EXPECT_EQ(c(PidWorkingSetPoint), 40.0f);
    EXPECT_EQ(c(PidSettledSetPoint), 50.0f);
    EXPECT_EQ(c(PidIntegral), 0.0f);
    EXPECT_EQ(c(PidDerivative), 0.0f);

    in[6] = 1;
    // The manual value 30 stays as an offset on the law's result. Second computation: SPW 45 gives
    // error 5%, P 10, integral 0.5, output 40.5. Third: error 10% gives 20 + 1.5 + 30 = 51.5. The
    // offset stays after the state returns to 0.
    const float spw[] = {40, 45, 50, 50, 50};
    const float out[] = {30, 40.5f, 51.5f, 52.5f, 53.5f};
    const float state[] = {2, 2, 2, 0, 0};
    for (int k = 0; k < 5; ++k) {
        nextComputation();
        EXPECT_EQ(c(PidWorkingSetPoint), spw[k]) << k;
        EXPECT_EQ(c(PidOutput), out[k]) << k;
        EXPECT_EQ(c(PidBumplessState), state[k]) << k;
        EXPECT_EQ(c(PidBumplessOffset), 30.0f) << k;
    }
}

TEST_F(PidFixture, ManualClampsInputSevenAtEveryScan)
{
    setUpPI();
    c(PidRampTime) = 3;
    c(PidRampRunning) = 1;
    runScans(3);
    in[6] = 0;
    in[7] = 150;
    // This is not a computation scan, yet manual still clamps input 7 to 0..100. It also sets the
    // working set-point to the PV and cancels the running ramp.
    scanOnce(); // Scan_Tick 3
    EXPECT_EQ(inp(7), 100.0f);
    EXPECT_EQ(c(PidOutput), 100.0f);
    EXPECT_EQ(c(PidWorkingSetPoint), 40.0f);
    EXPECT_EQ(inp(2), 40.0f);
    EXPECT_EQ(c(PidRampRunning), 0.0f);
    in[7] = -5;
    scanOnce();
    EXPECT_EQ(inp(7), 0.0f);
    EXPECT_EQ(c(PidOutput), 0.0f);

    // The output limits belong to the automatic computation, not to manual.
    c(PidHighLimit) = 20;
    in[7] = 30;
    // One hundred scans include a computation scan, so the low high limit is shown not to touch
    // the manual output even then.
    runScans(100);
    EXPECT_EQ(c(PidOutput), 30.0f);

    // Without a ramp time manual arms no transfer and keeps the integral.
    c(PidRampTime) = 0;
    c(PidBumplessState) = 0;
    c(PidIntegral) = 5;
    scanOnce();
    EXPECT_EQ(c(PidBumplessState), 0.0f);
    EXPECT_EQ(c(PidIntegral), 5.0f);
}

TEST_F(PidFixture, DerivativeHeldForTdPlusOneComputations)
{
    // Only Td is set, so Kp and Ti stay 0. The output is the derivative term alone, 10, held for
    // three computations and then 0; the integral never moves because Ti is 0.
    c(PidTd) = 2;
    c(PidRange) = 100;
    in[0] = 40;
    in[1] = 50;
    in[6] = 1;
    const float out[] = {10, 10, 10, 0, 0};
    for (int k = 0; k < 5; ++k) {
        nextComputation();
        EXPECT_EQ(c(PidOutput), out[k]) << k;
        EXPECT_EQ(c(PidIntegral), 0.0f);
    }
}

// One automatic computation of mode 0 from cleared state cells.
struct LawCase {
    const char* name;
    std::vector<std::pair<int, float>> cells; // on top of the fixture's defaults
    std::array<float, 8> inputs;
    // Pairs of cell index and expected value, checked after the single computation scan.
    std::vector<std::pair<int, float>> expect;
};

TEST_F(PidFixture, ModeZeroSingleComputations)
{
    // Cells are given by raw index. In the bias case, range 200 turns the 10-unit error into 5%,
    // and 5 + cell 14 (7) + input 4 (2) gives the output 14.
    const LawCase cases[] = {
        {"high deviation", {{4, 5}, {11, 5}, {12, 100}}, {55, 50, 0, 0, 0, 0, 1, 0}, {{27, 1}, {28, 0}}},
        {"low deviation", {{4, 5}, {11, 5}, {12, 100}}, {45, 50, 0, 0, 0, 0, 1, 0}, {{27, 0}, {28, 1}}},
        {"no deviation", {{4, 5}, {11, 5}, {27, 1}, {28, 1}}, {50, 50, 0, 0, 0, 0, 1, 0}, {{27, 0}, {28, 0}}},
        {"both deviations: low wins", {{4, -5}, {11, -5}}, {50, 50, 0, 0, 0, 0, 1, 0}, {{27, 0}, {28, 1}}},
        // 50 + 1e-6 rounds to 50 before it is compared.
        {"sum rounded before compare", {{4, 1e-6f}}, {50, 50, 0, 0, 0, 0, 1, 0}, {{27, 1}}},
        {"range 0 keeps the error cell", {{1, 2}, {2, 10}, {10, 4}, {14, 3}, {15, 77}, {26, 1}},
         {40, 50, 0, 0, 5, 0, 1, 0}, {{15, 77}, {10, 4}, {5, 13}}},
        {"Ti 0: no integral", {{1, 1}, {2, 0}, {10, 9}, {12, 100}}, {40, 50, 0, 0, 0, 0, 1, 0}, {{10, 0}, {5, 10}}},
        {"Ti negative: no integral", {{1, 1}, {2, -1}, {10, 9}, {12, 100}}, {40, 50, 0, 0, 0, 0, 1, 0},
         {{10, 0}, {5, 10}}},
        {"bias and feed-forward", {{1, 1}, {12, 200}, {14, 7}}, {40, 50, 0, 0, 2, 0, 1, 0}, {{15, 5}, {5, 14}}},
        {"tracking keeps the integral", {{1, 1}, {2, 10}, {12, 100}, {13, 33}}, {40, 50, 0, 1, 0, 0, 1, 0},
         {{5, 33}, {10, 1}, {20, 40}}},
        {"crossed limits: high wins", {{1, 1}, {12, 100}, {16, 60}, {17, 20}}, {40, 50, 0, 0, 0, 0, 1, 0},
         {{5, 20}}},
        {"low limit", {{1, 1}, {12, 100}, {16, 15}}, {40, 50, 0, 0, 0, 0, 1, 0}, {{5, 15}}},
        {"no integral while previous output at low limit", {{1, 1}, {2, 1}, {5, 0}, {10, 4}, {12, 100}},
         {60, 50, 0, 0, 0, 0, 1, 0}, {{10, 4}, {5, 0}}},
    };
    for (const LawCase& t : cases) {
        SCOPED_TRACE(t.name);
        // Filling every cell with 0 also wipes the SetUp limits, so the high limit and deviation
        // thresholds are set again below. The low limit stays 0.
        model->Block_Value.fill(0);
        scan->Scan_Tick = 99; // next scan computes
        c(PidHighLimit) = 100;
        c(PidHighDeviation) = 100;
        c(PidLowDeviation) = 100;
        for (auto [k, v] : t.cells)
            c(k) = v;
        in = t.inputs;
        scanOnce();
        for (auto [k, v] : t.expect)
            EXPECT_EQ(c(k), v) << "cell " << k;
        // Every mode-0 computation copies the working set-point into input 2.
        EXPECT_EQ(inp(2), c(PidWorkingSetPoint));
    }
}

TEST_F(PidFixture, ModeTwoPulseRunsDownPerScan)
{
    c(PidMode) = 2;
    c(PidStrokeTime) = 60;
    c(PidLowLimit) = 13; // forced to 0..100
    c(PidHighLimit) = 50;
    in[7] = 25; // manual
    // A demand of 25 on stroke time 60 gives a pulse of 25 × 60 / 100 = 15. One run-down of 0.1 in
    // the same scan leaves 14.9. Position follows the demand.
    scanOnce();
    EXPECT_EQ(c(PidPulse), 14.9f);
    EXPECT_EQ(c(PidOpenRelay), 1.0f);
    EXPECT_EQ(c(PidCloseRelay), 0.0f);
    EXPECT_EQ(c(PidPosition), 25.0f);
    EXPECT_EQ(c(PidLowLimit), 0.0f);
    EXPECT_EQ(c(PidHighLimit), 100.0f);
    for (int s = 2; s <= 160; ++s) {
        scanOnce();
        // At 0.1 per scan the 15-unit pulse lasts 150 scans, so the open relay drops on scan 150.
        ASSERT_EQ(c(PidOpenRelay), s < 150 ? 1.0f : 0.0f) << "scan " << s;
        ASSERT_EQ(c(PidPosition), 25.0f);
    }
    EXPECT_EQ(c(PidPulse), 0.0f);
}

TEST_F(PidFixture, ModeTwoClosePulseAndEndPositions)
{
    c(PidMode) = 2;
    c(PidStrokeTime) = 10;
    c(PidPosition) = 50;
    c(PidErrorPercent) = -1;
    in[7] = 30;
    // Moving the position from 50 to a demand of 30 gives (30 − 50) × 10 / 100 = −2, run down to
    // −1.9. Nineteen more scans bring it to 0 and release the close relay.
    scanOnce();
    EXPECT_EQ(c(PidPulse), -1.9f);
    EXPECT_EQ(c(PidCloseRelay), 1.0f);
    EXPECT_EQ(c(PidPosition), 30.0f);
    runScans(19);
    EXPECT_EQ(c(PidCloseRelay), 0.0f);

    // A demand of 100 drives the open relay at every scan; 0 the close relay.
    in[7] = 100;
    for (int s = 0; s < 120; ++s) {
        scanOnce();
        ASSERT_EQ(c(PidOpenRelay), 1.0f);
        ASSERT_EQ(c(PidCloseRelay), 0.0f);
    }
    in[7] = 0;
    for (int s = 0; s < 120; ++s) {
        scanOnce();
        ASSERT_EQ(c(PidOpenRelay), 0.0f);
        ASSERT_EQ(c(PidCloseRelay), 1.0f);
    }
}

TEST_F(PidFixture, ModeTwoStrokeZeroStartsNoPulse)
{
    c(PidMode) = 2;
    c(PidStrokeTime) = 0;
    in[7] = 80;
    // The 101 scans include a computation scan. With stroke time 0 neither the pulse nor the
    // position moves.
    runScans(101);
    EXPECT_EQ(c(PidPulse), 0.0f);
    EXPECT_EQ(c(PidOpenRelay), 0.0f);
    EXPECT_EQ(c(PidPosition), 0.0f);
}

TEST_F(PidFixture, ModeThreeAutomaticWithDeadBandAndMeasuredPosition)
{
    c(PidMode) = 3;
    c(PidKp) = 1;
    c(PidPulseRange) = 100;
    c(PidDeadBand) = 4;
    c(PidStrokeTime) = 10;
    in[0] = 49; // error 1 inside the dead band
    in[1] = 50;
    in[5] = 20;
    in[6] = 1;
    scanOnce();
    EXPECT_EQ(c(PidErrorPercent), 1.0f);
    EXPECT_EQ(c(PidOutput), 0.0f);
    EXPECT_EQ(c(PidPosition), 20.0f);
    EXPECT_EQ(c(PidPulse), -1.9f); // (0 - 20) * 10 / 100, one run-down
    EXPECT_EQ(c(PidCloseRelay), 1.0f);
    EXPECT_EQ(inp(2), 50.0f);

    // Inverted input 5 negates the measured position.
    model->Input_Invert(B) = 1 << 5;
    c(PidPulse) = 0;
    in[0] = 30;
    in[5] = -35;
    // Now PV 30 gives an error of 20%, outside the dead band, so the output is 20. The pulse is
    // (20 − 35) × 10 / 100 = −1.5, and one run-down leaves −1.4.
    nextComputation();
    EXPECT_EQ(inp(5), 35.0f);
    EXPECT_EQ(c(PidOutput), 20.0f);
    EXPECT_EQ(c(PidPosition), 35.0f);
    EXPECT_EQ(c(PidPulse), -1.4f);
}

TEST_F(PidFixture, ModeOneTwoLoopsEveryScan)
{
    c(PidMode) = 1;
    c(PidKp) = 1;
    c(PidTi) = 4;
    c(PidTd) = 0.5f;
    c(PidErrorLimit) = 10;
    in[0] = 0;
    in[1] = 20;
    // Mode 1 computes on every scan. The error of 20 is limited to 10: P 10, integral 10 / 4 =
    // 2.5, derivative 0.5 × 10 = 5, output 17.5.
    scanOnce();
    EXPECT_EQ(c(PidIntegral), 2.5f);
    EXPECT_EQ(c(PidDerivative), 5.0f);
    EXPECT_EQ(c(PidOutput), 17.5f);
    // The error is unchanged, so the derivative is 0 and the integral rises to 5.
    scanOnce();
    EXPECT_EQ(c(PidIntegral), 5.0f);
    EXPECT_EQ(c(PidDerivative), 0.0f);
    EXPECT_EQ(c(PidOutput), 15.0f);
    runScans(38);
    EXPECT_EQ(c(PidIntegral), 100.0f);
    // Forty scans of 2.5 give an integral of 100. An output of 110 above the high limit of 100
    // shows mode 1 applies no output clamp.
    EXPECT_EQ(c(PidOutput), 110.0f);
    EXPECT_EQ(inp(2), 0.0f); // mode 1 does not write input 2

    // Loop 2: negative error limited, integral at 0, reset by input 5.
    c(PidKp2) = 2;
    c(PidTi2) = 1;
    c(PidIntegral2) = 50;
    in[3] = 30;
    in[4] = 0;
    scanOnce();
    // Loop 2's error 0 − 30 is limited to −10. The integral goes 50 − 10 / 1 = 40, and the output
    // is 2 × (−10) + 40 = 20.
    EXPECT_EQ(c(PidPrevError2), -10.0f);
    EXPECT_EQ(c(PidIntegral2), 40.0f);
    EXPECT_EQ(c(PidOutput2), 20.0f);
    in[5] = 1;
    in[2] = 1;
    scanOnce();
    EXPECT_EQ(c(PidIntegral2), 0.0f);
    EXPECT_EQ(c(PidIntegral), 0.0f);
    // Input 5 resets loop 2's integral and input 2 resets loop 1's, leaving output 2 at 2 × (−10)
    // + 0.
    EXPECT_EQ(c(PidOutput2), -20.0f);
}

TEST_F(PidFixture, ModeOneInvertedResetInputIsLogical)
{
    c(PidMode) = 1;
    c(PidTi2) = 1;
    c(PidIntegral2) = 50;
    c(PidErrorLimit) = 10;
    in[4] = 5;
    model->Input_Invert(B) = 1 << 5;
    scanOnce();
    // In mode 1 an inverted input 5 of 0 reads as 1, not −0, and that 1 resets the loop 2
    // integral.
    EXPECT_EQ(inp(5), 1.0f);
    EXPECT_EQ(c(PidIntegral2), 0.0f);
}

TEST_F(PidFixture, InversionUsesBitsZeroToFive)
{
    c(PidMode) = 4;
    model->Input_Invert(B) = 0xFF;
    in = {2, 3, 0, 5, 6, 7, 8, 9};
    scanOnce();
    // Inputs 0, 1, 3, 4 and 5 are negated. Input 2 is inverted as a logic value (0 gives 1, 4
    // gives 0). Mask bits 6 and 7 have no effect.
    const float expected[] = {-2, -3, 1, -5, -6, -7, 8, 9};
    for (int u = 0; u < 8; ++u)
        EXPECT_EQ(inp(u), expected[u]) << u;
    in[2] = 4;
    scanOnce();
    EXPECT_EQ(inp(2), 0.0f);
}

TEST_F(PidFixture, ModeFourRelayWithHysteresis)
{
    c(PidMode) = 4;
    c(4) = 0;
    c(11) = 2;
    in[1] = 50;
    // With hysteresis 2 around SP 50, the relay turns on at 47.9, holds at 49, turns off at 50,
    // stays off at 49, and turns on again at 47.9.
    const float pv[] = {47.9f, 49, 50, 49, 47.9f};
    const float relay[] = {1, 1, 0, 0, 1};
    for (int k = 0; k < 5; ++k) {
        in[0] = pv[k];
        scanOnce();
        EXPECT_EQ(c(5), relay[k]) << k;
    }
}

TEST_F(PidFixture, ModeFourAllRelays)
{
    c(PidMode) = 4;
    // Relay 2: offset 1, hysteresis 1; relay 3: offset 0, hysteresis 0;
    // relay 4: offset 1e-6, hysteresis 0 (the sum rounds to SP before it is compared).
    c(1) = 1;
    c(2) = 1;
    c(13) = 1e-6f;
    c(15) = 1;
    c(27) = 1;
    in = {0, 0, 5, 10, 3, 3, 50, 50};
    scanOnce();
    EXPECT_EQ(c(6), 1.0f);  // 10 + 1 - 1 > 5
    EXPECT_EQ(c(15), 0.0f); // 3 <= 3
    EXPECT_EQ(c(27), 0.0f); // 50 + 1e-6 -> 50 <= 50
}

TEST_F(PidFixture, OtherModesTouchNoCell)
{
    // Mode 5, mode −1 and mode 6.5 (which rounds to 6) all fall outside the handled modes. Cells
    // start at 3 so any write would show.
    for (float mode : {5.0f, -1.0f, 6.5f}) {
        model->Block_Value.fill(3);
        c(PidMode) = mode;
        const auto before = cells();
        in = {1, 2, 3, 4, 5, 6, 0, 7};
        runScans(2);
        EXPECT_EQ(cells(), before) << mode;
    }
    // Halves round to even: 4.5 is mode 4.
    model->Block_Value.fill(0);
    c(PidMode) = 4.5f;
    in = {0, 1, 0, 0, 0, 0, 0, 0};
    scanOnce();
    // PV 0 below SP 1 turns the mode-4 relay in cell 5 on.
    EXPECT_EQ(c(5), 1.0f);
}

TEST_F(PidFixture, OverflowsRaiseFault)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> cells;
    };
    const Case cases[] = {
        {"mode beyond 16 bits", {{0, 40000}}},
        {"minute integral time", {{2, 1e-39f}, {12, 100}}},
        {"minute ramp time", {{7, 1e-39f}}},
        {"huge gain", {{1, 3e38f}, {12, 100}}},
        {"mode 1 minute integral time", {{0, 1}, {2, 1e-39f}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        model->Block_Value.fill(0);
        for (auto [k, v] : t.cells)
            c(k) = v;
        in = {40, 50, 0, 0, 0, 0, 1, 0};
        // Each case's overflow must surface as a Fault thrown from the computation scan, which the
        // tick of 99 brings about.
        scan->Scan_Tick = 99;
        EXPECT_THROW(scanOnce(), Fault);
    }
}

TEST(PidBalance, StartsStepsAndSettles)
{
    auto m = std::make_unique<BlockModel>();
    m->Block_Base(5) = 100;
    m->cell(5, PidRampTime) = 4;
    m->cell(5, PidWorkingSetPoint) = 10;
    m->cell(5, PidBumplessState) = 2;
    // Block 5 sits at base 100, so the cells checked here are not the fixture's. The ramp from 10
    // to 12 over 4 steps gives a step of 0.5, and the working set-point has not moved yet.
    PID_Balance_NEW(*m, 12, 2, 5);
    EXPECT_EQ(m->cell(5, PidRampRunning), 1.0f);
    EXPECT_EQ(m->cell(5, PidRampStep), 0.5f);
    EXPECT_EQ(m->cell(5, PidRampStepsLeft), 4.0f);
    EXPECT_EQ(m->cell(5, PidWorkingSetPoint), 10.0f);
    for (int k = 0; k < 4; ++k)
        PID_Balance_NEW(*m, 99, 0, 5);
    EXPECT_EQ(m->cell(5, PidWorkingSetPoint), 12.0f);
    EXPECT_EQ(m->cell(5, PidBumplessState), 2.0f);
    // The settling call takes 12.25 at once, stops the ramp and clears the bumpless state that the
    // ramp had kept at 2.
    PID_Balance_NEW(*m, 12.25f, 0, 5);
    EXPECT_EQ(m->cell(5, PidWorkingSetPoint), 12.25f);
    EXPECT_EQ(m->cell(5, PidRampRunning), 0.0f);
    EXPECT_EQ(m->cell(5, PidBumplessState), 0.0f);
    // Below 1: applied at once.
    PID_Balance_NEW(*m, 13, -0.75f, 5);
    EXPECT_EQ(m->cell(5, PidWorkingSetPoint), 13.0f);
    EXPECT_EQ(m->cell(5, PidRampRunning), 0.0f);
}

} // namespace
