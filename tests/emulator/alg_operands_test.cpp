/*
 * Tests how the ALG block interpreter fetches operands, evaluates conditions, runs set-point
 * functions and takes its error stop. Each case writes a step record into block 1's text, runs the
 * block or a full scan, and compares registers, cells, lock and edge memory, and timers with
 * expected values. `Scheme` places blocks of several types beside block 1, so operand modes that
 * read other blocks find real cells. Its `memory()` snapshot lets the error cases prove a stopped
 * run wrote nothing. `runBlock` returns either `kStop` or an empty string, and the cases compare
 * against exactly those two.
 */
#include "emulator/alg/alg_operands.h"
#include "alg_rig.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <vector>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// The text a run returns when a step takes the error stop.
const QString kStop = QStringLiteral("СТОП програми!!!. Помилка крок А1");

// Head and low field of an operand with any argument (bits 8..10 into the head, the rest
// stays in the low field, as a record may hold it).
long long anyHead(int mode, int arg) { return mode * 8LL + ((arg >> 8) & 7); }
// For example, with arg 649: 649 >> 8 is 2, so the head is mode × 8 + 2 and the low field is 649 −
// 512 = 137.
long long anyLow(int arg) { return arg - ((arg >> 8) & 7) * 256LL; }

// Block 1 ALG, 2 A_I, 3 COD, 4 MUL, 5 ALG; 6 and above absent.
struct Scheme : AlgRig {
    Scheme()
    {
        addAlg(1, 0);
        add(2, A_I);
        add(3, COD);
        add(4, MUL);
        addAlg(5, 1000);
    }
    // Everything a run may write, to compare before and after.
    std::vector<float> memory() const
    {
        std::vector<float> v;
        // The bounds are inclusive: cells 0 to 10000, timers and edge entries 0 to 32, and flag
        // memory 0 to 1000 all enter the snapshot.
        for (int c = 0; c <= 10000; ++c)
            v.push_back(model->Block_Value(c));
        for (int t = 0; t <= 32; ++t)
            v.push_back(alg->ALG_Timer(t));
        for (int i = 0; i <= 1000; ++i)
            v.push_back(alg->ALG_Flag_Mem(i));
        for (int i = 0; i <= 32; ++i)
            v.push_back(alg->ALG_Edge_Mem(i));
        return v;
    }
};

// Written into a register before each run; when a case expects this value, the mode left the
// register alone.
constexpr float kUntouched = -99.0f;

} // namespace

TEST(AlgOperands, OperandAModes)
{
    Scheme s;
    s.inp(2) = 21.0f;
    s.inp(3) = 3.5f; // rounds to 4
    s.inp(4) = 24.0f;
    s.inp(6) = -1.0f; // & 31 gives 31
    s.inp(31) = 31.0f;
    s.cell(1, 129 + 2) = 102.0f;
    s.cell(1, 129 + 4) = 104.0f;
    s.sp(1, 1) = 2.5f; // rounds to 2
    s.sp(1, 2) = 202.0f;
    s.sp(1, 3) = 13.5f;
    s.sp(1, 4) = 204.0f;
    s.sp(1, 9) = 10.0f;
    s.alg->ALG_Flag_Mem(959) = 2; // flag 9
    s.alg->ALG_Flag_Mem(903) = 4; // lock 10
    s.cell(2, 34) = 2.05f;        // A_I output 5
    s.cell(2, 37) = 2.02f;        // A_I output 2
    s.cell(3, 4 + 2) = 3.42f;     // COD set-point 2
    s.cell(3, 10) = 3.1f;         // COD cell 10
    s.cell(4, 6) = 4.06f;         // MUL output 2
    struct Case { int mode, arg; float a; };
    const Case cases[] = {
        {0, 3, kUntouched},   {1, 3, 3.5f},          {2, 2, 102.0f},       {3, 9, 1.0f},        {3, 8, 0.0f},
        {4, 3, kUntouched},   {5, 3, 13.5f},         {6, 1, 21.0f},        {7, 1, 102.0f},      {8, 1, 202.0f},
        {9, 3, 24.0f},        {9, 6, 31.0f},         {10, 3, 104.0f},      {11, 3, 204.0f},
        {12, 16 + 5, 2.05f},  {12, 48 + 2, 4.06f},   {13, 32 + 2, 3.42f},  {14, 16 + 1, 2.02f},
        {15, 32 + 9, 3.1f},   {16, 0, 0.0f},         {17, 0, 1.0f},        {18, 0, 2.0f},
        {19, 10, 1.0f},       {19, 11, 0.0f},        {20, 9, 1.0f},        {21, 3, 4.0f},
        {22, 3, kUntouched},  {31, 3, kUntouched},
    };
    for (const Case& c : cases) {
        // Only the operand A fields are set, and every case must run without the stop.
        s.record(1, 0, {anyHead(c.mode, c.arg), anyLow(c.arg), 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Reset per case, so a value left from the previous case cannot pass for a load.
        s.alg->ALG_Value_A = kUntouched;
        EXPECT_TRUE(s.runBlock(1).isEmpty()) << c.mode << "/" << c.arg;
        EXPECT_EQ(s.alg->ALG_Value_A, c.a) << c.mode << "/" << c.arg;
    }
}

TEST(AlgOperands, OperandBModes)
{
    Scheme s;
    s.sp(1, 2) = 6.0f;
    s.sp(1, 3) = 4.0f;
    s.sp(1, 9) = 2.0f;
    s.sp(1, 10) = 2.5f; // its number + 1 rounds to 4: set-point 3
    s.sp(1, 7) = -1.0f;
    s.sp(1, 11) = 1e30f;
    s.sp(1, 12) = 200.0f;
    s.inp(4) = 10.0f;
    s.inp(5) = 2.5f;
    s.inp(6) = 4.0f;
    s.cell(1, 129 + 3) = 103.0f;
    s.cell(2, 36) = 2.13f; // A_I output 13
    s.cell(3, 4 + 6) = 3.46f;
    s.cell(2, 37) = 2.02f; // A_I output 2
    s.cell(3, 2) = 3.02f;
    s.cell(4, 4 + 3) = 4.03f; // MUL output 3
    s.inp(7) = 40.0f;
    struct Case { int mode, arg; std::optional<float> b; bool stop; };
    // An empty expectation means B must still hold `kUntouched`.
    const std::optional<float> same;
    const Case cases[] = {
        {0, 5, same, false},          {1, 5, 5.0f, false},           {1, 1029, -5.0f, false},
        {2, 4, 10.0f, false},         {3, 3, 103.0f, false},         {4, 9, 2.0f, false},
        {5, 5, 6.0f, false},          {6, 9, 6.0f, false},           {7, 6, 10.0f, false},
        {8, 3, 10.0f, false},         {9, 265, 12.0f, false},        {10, 265, 8.0f, false},
        {11, 194, 10.0f, false},      {12, 194, -2.0f, false},       {13, 649, 6.0f, false},
        {14, 649, 2.0f, false},       {15, 16 + 13, 2.13f, false},   {15, 48 + 3, 4.03f, false},
        {16, 32 + 6, 3.46f, false},   {17, 16 + 9, 2.02f, false},    {18, 32 + 9, 3.02f, false},
        {19, 5, same, false},         {20, 194, 24.0f, false},       {21, 137, 3.0f, false},
        {21, 128, same, false},       {22, 649, 8.0f, false},        {23, 640, same, false},
        {23, 649, 2.0f, false},       {24, 192, 7200.0f, false},     {24, 193, 120.0f, false},
        {24, 194, 2.0f, false},       {24, 195, same, false},        {25, 7, 1.0f, false},
        {26, 3, 2.0f, false},         {26, 7, same, true},           {30, 33, 10.0f, false},
        {31, 712, 13107200.0f, false}, {31, 1023, 4278190080.0f, false}, {32, 5, same, false},
        // Out of range or overflow: the error stop, B unchanged.
        {2, 34, same, true},          {3, 32, same, true},           {4, 128, same, true},
        {7, 7, same, true},           {13, 12 * 64, same, true},     {15, 100 * 16, same, true},
        {15, 48 + 9, same, true},     {20, 11 * 64 + 11, same, true}, {24, 33 * 64, same, true},
        {30, 127 * 16 + 1, same, true},
    };
    for (const Case& c : cases) {
        // Operand B sits in the third and fourth fields; operand A and the rest stay 0.
        s.record(1, 0, {0, 0, anyHead(c.mode, c.arg), anyLow(c.arg), 0, 0, 0, 0, 0, 0, 0});
        s.alg->ALG_Value_B = kUntouched;
        // Set again on every pass because the run's end resets it, and case 24/192 reads it back
        // as 7200.
        s.alg->ALG_Timer(3) = 7200.0f; // every run's end resets it
        EXPECT_EQ(s.runBlock(1), c.stop ? kStop : QString()) << c.mode << "/" << c.arg;
        EXPECT_EQ(s.alg->ALG_Value_B, c.b.value_or(kUntouched)) << c.mode << "/" << c.arg;
    }
    // Mode 26 of a positive set-point: its square root in single precision.
    s.record(1, 0, {0, 0, head(26), 2, 0, 0, 0, 0, 0, 0, 0});
    s.runBlock(1);
    EXPECT_EQ(s.alg->ALG_Value_B, std::sqrt(6.0f));
}

TEST(AlgOperands, LockMinimumAndMaximum)
{
    Scheme s;
    // A 1 = B 1, THEN two functions: SP6 = LOCK_1 (lock 5) and SP10 = MIN_SP5_4.
    s.record(1, 0, {head(17), 0, head(1), 1, 0, 0, 0, 0, 0, 12, 0, 64, 5, 216, 1, 64, 9, 224, 67});
    const float sp[] = {5, 1, 2, 2};
    for (int n = 0; n < 4; ++n)
        s.sp(1, 4 + n) = sp[n];
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    // Lock n lives in flag entry 902 + n / 8 at bit n % 8. Lock 5 is bit 5 of entry 902, which
    // reads 32.
    EXPECT_EQ(s.alg->ALG_Flag_Mem(902), 32);
    EXPECT_EQ(s.sp(1, 5), 1.0f);  // the lock stores nothing
    EXPECT_EQ(s.sp(1, 9), 2.0f);  // the minimum of the unlocked 5, 2, 2
    EXPECT_EQ(s.sp(1, 10), 6.0f); // its number: on a tie the lower one
    EXPECT_EQ(s.alg->ALG_Value_B, 2.0f);

    // Maximum over 4..7 with 4 and 5 locked; then every candidate locked: nothing loads.
    s.record(1, 0, {head(17), 0, head(1), 1, 0, 0, 0, 0, 0, 12, 0, 64, 4, 216, 1, 64, 20, 232, 67});
    s.sp(1, 7) = 3.0f;
    // With 4 and 5 locked, the candidates are set-point 6 (2) and set-point 7 (3). The maximum is
    // 3, at number 7.
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    EXPECT_EQ(s.sp(1, 20), 3.0f);
    EXPECT_EQ(s.sp(1, 21), 7.0f);
    s.record(1, 11, {64, 30, 216, 1, 64, 40, 232, 65}); // lock 30, then the maximum of 4, 5
    s.sp(1, 40) = -4.0f;
    s.sp(1, 41) = -4.0f;
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    EXPECT_EQ(s.alg->ALG_Value_B, 1.0f); // the step's own operand B
    EXPECT_EQ(s.sp(1, 40), 1.0f);        // which the function stores
    EXPECT_EQ(s.sp(1, 41), -4.0f);       // no index
    EXPECT_EQ(s.alg->ALG_Flag_Mem(905), 64);

    // Lock through a set-point number (function 14: set-point 2 holds 9), clear lock 5,
    // then clear all.
    s.sp(1, 2) = 9.0f;
    s.record(1, 11, {112, 2, 216, 1, 64, 5, 216, 0});
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    // 903 = 2 is bit 1 of entry 903, which is lock 9: the number held in set-point 2.
    EXPECT_EQ(s.alg->ALG_Flag_Mem(903), 2);
    EXPECT_EQ(s.sp(1, 2), 9.0f);
    EXPECT_EQ(s.alg->ALG_Flag_Mem(902), 16); // lock 4 stays
    EXPECT_EQ(s.alg->ALG_SP_Target, 5);
    s.record(1, 11, {64, 0, 216, 2, 0, 0, 0, 0});
    s.runBlock(1);
    // Clearing all zeroes entries 902 to 917: sixteen entries of eight locks each.
    for (int i = 902; i <= 917; ++i)
        EXPECT_EQ(s.alg->ALG_Flag_Mem(i), 0) << i;
}

TEST(AlgConditions, BranchByCondition)
{
    Scheme s;
    struct Case { float a, b; int cond; int branch; }; // 0 THEN, 1 ELSE, -1 none
    // By these cases, codes 0 to 5 branch on ==, !=, >, <=, >= and <. Codes 11 and 255 take
    // neither branch.
    const Case cases[] = {
        {2, 2, 0, 0},     {2, 3, 0, 1},     {2, 3, 1, 0},     {3, 3, 1, 1},    {3, 2, 2, 0},
        {3, 3, 2, 1},     {3, 3, 3, 0},     {4, 3, 3, 1},     {3, 3, 4, 0},    {2, 3, 4, 1},
        {2, 3, 5, 0},     {3, 3, 5, 1},     {6, 3, 6, 0},     {4, 3, 6, 1},    {-1, -1, 6, 1},
        {2.5f, 2, 6, 0},  {3.5f, 4, 6, 0},  {1.5f, 1, 6, 1},  {0, 0, 7, 1},    {0, 1, 7, 0},
        {-4, 1, 7, 1},    {5, 5, 8, 1},     {5, 4, 8, 0},     {-1, 1, 8, 1},   {1, 1, 11, -1},
        {1, 1, 255, -1},
    };
    for (const Case& c : cases) {
        // THEN switches output 0 on, ELSE output 1.
        s.record(1, 0, {0, 0, 0, 0, c.cond, 0, 0, 0, 0, 0x11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
        // Cells 129 and 130 are outputs 0 and 1; clearing them keeps one case's branch from
        // showing up in the next.
        s.cell(1, 129) = s.cell(1, 130) = 0.0f;
        s.alg->ALG_Value_A = c.a;
        s.alg->ALG_Value_B = c.b;
        EXPECT_TRUE(s.runBlock(1).isEmpty());
        EXPECT_EQ(s.out(1, 0), c.branch == 0 ? 1.0f : 0.0f) << c.a << " " << c.cond << " " << c.b;
        EXPECT_EQ(s.out(1, 1), c.branch == 1 ? 1.0f : 0.0f) << c.a << " " << c.cond << " " << c.b;
    }
    // A bitwise operand beyond 32 bits takes the error stop, and no branch runs.
    s.record(1, 0, {0, 0, 0, 0, 7, 0, 0, 0, 0, 0x11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    s.cell(1, 129) = s.cell(1, 130) = 0.0f;
    // 3e9 does not fit in 32 bits, so the bitwise condition stops the run before either branch
    // writes.
    s.alg->ALG_Value_A = 3e9f;
    EXPECT_EQ(s.runBlock(1), kStop);
    EXPECT_EQ(s.out(1, 0) + s.out(1, 1), 0.0f);
}

TEST(AlgConditions, TimerRunsOutAfter101Scans)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    // TIMER4 = 1, THEN output 0 on.
    rig.record(1, 0, {32, 3, 8, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    for (int scan = 1; scan <= 101; ++scan) {
        rig.runScan();
        ASSERT_EQ(rig.out(1, 0), 0.0f) << scan;
    }
    rig.runScan();
    EXPECT_EQ(rig.out(1, 0), 1.0f);
    // The 8-digit text pins the exact single-precision value the timer holds after 102 scans.
    EXPECT_EQ(QString::number(rig.alg->ALG_Timer(3), 'g', 8), QStringLiteral("1.0099994"));

    // B = 0: THEN at once, the timer stays 0.
    rig.alg->ALG_Timer(3) = 0.0f;
    rig.cell(1, 129) = 0.0f;
    // Only the first four fields are rewritten, so the THEN part of the earlier record stays and
    // only B changes, to 0.
    rig.record(1, 0, {32, 3, 8, 0});
    rig.runScan();
    EXPECT_EQ(rig.out(1, 0), 1.0f);
    EXPECT_EQ(rig.alg->ALG_Timer(3), 0.0f);
}

TEST(AlgConditions, EdgeOfAnInputIsSeenOnce)
{
    Scheme s;
    // D_INP4 AND 0 (rising edge), THEN toggles output 0.
    s.record(1, 0, {head(21), 3, head(1), 0, 6, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0});
    const float input[] = {0, 1, 1, 0, 1};
    // The output toggles only on scans 2 and 5, where the input rises from 0 to 1.
    const float output[] = {0, 1, 1, 1, 0};
    for (int scan = 0; scan < 5; ++scan) {
        s.inp(3) = input[scan];
        EXPECT_TRUE(s.runBlock(1).isEmpty());
        EXPECT_EQ(s.out(1, 0), output[scan]) << "scan " << scan + 1;
    }
    EXPECT_EQ(s.alg->ALG_Edge_Mem(3), 1);

    // Falling edge (B = 1) tested by two steps of one run: only the first sees it.
    s.record(1, 0, {head(21), 3, head(1), 1, 6, 0, 19, 0, 19, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    s.record(1, 19, {head(21), 3, head(1), 1, 6, 0, 0, 0, 0, 1, 1, 16, 0, 0, 0, 0, 0, 0, 0});
    // 0.4 reads as 0 after a prior 1, so the first step sees a falling edge. It stores 0 in the
    // edge memory, which leaves the second step no edge.
    s.inp(3) = 0.4f; // a whole 0
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    EXPECT_EQ(s.out(1, 1), 1.0f);
    EXPECT_EQ(s.out(1, 2), 0.0f);
    EXPECT_EQ(s.alg->ALG_Edge_Mem(3), 0);

    // An edge value beyond a byte or an entry beyond 32: the stop, before the branch.
    struct Case { int input; float value; };
    // 256 needs more than a byte, −1 is negative and entry 33 lies beyond 32; each stops the run
    // with memory left unchanged.
    for (const Case c : {Case{3, 256.0f}, Case{3, -1.0f}, Case{33, 1.0f}}) {
        s.record(1, 0, {head(21), c.input, head(1), 0, 6, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0});
        s.inp(c.input) = c.value;
        const std::vector<float> before = s.memory();
        EXPECT_EQ(s.runBlock(1), kStop) << c.input << " " << c.value;
        EXPECT_EQ(s.memory(), before) << c.input << " " << c.value;
    }
}

TEST(AlgSetPointFunctions, CodesStoreByTheirRule)
{
    struct Case {
        const char* what;
        std::vector<long long> data; // e0..e3
        int cell;                    // block-1 cell, or 1000 + cell of block 3 (COD)
        float before, after;
    };
    // Set-points 1 = 6, 5 = 2, 6 = 7.5 (the usual B), 7 = 4; input 3 = 4.5, input 5 = 9.
    const long long b6 = head(4, 6), l6 = 6; // B = own set-point 6 = 7.5
    const Case cases[] = {
        {"OUT4 = SP7", {8, 3, b6, l6}, 132, 1, 7.5f},
        {"OUT4 += SP7", {16, 3, b6, l6}, 132, 1, 8.5f},
        {"OUT4 -= SP7", {24, 3, b6, l6}, 132, 1, -6.5f},
        {"OUT4 *= SP7", {32, 3, b6, l6}, 132, 2, 15},
        {"OUT4 /= 4", {40, 3, 8, 4}, 132, 10, 2.5f},
        {"OUT4 /= 0", {40, 3, 8, 0}, 132, 10, 10},
        {"OUI(INP4 = SP7: input 3 rounds to 4", {48, 35, b6, l6}, 133, 0, 7.5f},
        {"OUI(SP2 = SP7: set-point 1 holds 6", {56, 129, b6, l6}, 135, 0, 7.5f},
        {"SP4 = SP7", {64, 3, b6, l6}, 4, 1, 7.5f},
        {"SP4 += SP7", {72, 3, b6, l6}, 4, 1, 8.5f},
        {"SP4 -= SP7", {80, 3, b6, l6}, 4, 1, -6.5f},
        {"SP4 *= SP7", {88, 3, b6, l6}, 4, 2, 15},
        {"SP4 /= 4", {96, 3, 8, 4}, 4, 10, 2.5f},
        {"SP4 /= 0", {96, 3, 8, 0}, 4, 10, 10},
        {"SI(INP6 = SP7: input 5 holds 9", {104, 5, b6, l6}, 10, 0, 7.5f},
        {"SI(SP6 = SP7: set-point 5 holds 2", {112, 5, b6, l6}, 3, 0, 7.5f},
        {"SI(SP6 += SP7", {120, 5, b6, l6}, 3, 1, 8.5f},
        {"SI(SP6 -= SP7", {128, 5, b6, l6}, 3, 1, -6.5f},
        {"SI(SP6 *= SP7", {136, 5, b6, l6}, 3, 2, 15},
        {"SI(SP6 /= 4", {144, 5, 8, 4}, 3, 10, 2.5f},
        {"SI(SP6 /= 0", {144, 5, 8, 0}, 3, 10, 10},
        {"FB03_SP6 = 7 on a COD block", {152, 37, 8, 7}, 1000 + 9, 0, 7},
        {"FB03_SI(SP6 = 7: own set-point 5 holds 2", {160, 37, 8, 7}, 1000 + 6, 0, 7},
        {"CLR_SP from set-point 3: the first only", {192, 53, 8, 7}, 4, 0, 7},
        {"CLR_SP: the next set-point untouched", {192, 53, 8, 7}, 5, 0, 0},
        {"ROUND_SP one decimal", {200, 3, 8, 1}, 4, 2.25f, 2.2f},
        {"ROUND_SP two decimals", {200, 3, 8, 2}, 4, 2.125f, 2.12f},
        {"ROUND_SP whole, half to even", {200, 3, 8, 0}, 4, 2.5f, 2},
        {"ROUND_SP by 4 And 3 = 0", {200, 3, 8, 4}, 4, 3.5f, 4},
        {"ROUND_SP by 3: unchanged", {200, 3, 8, 3}, 4, 2.25f, 2.25f},
        {"LIM_MIN_SP raises", {208, 3, 8, 5}, 4, 3, 5},
        {"LIM_MIN_SP keeps", {208, 3, 8, 5}, 4, 6, 6},
        {"LIM_MAX_SP keeps", {216, 3, 8, 5}, 4, 3, 3},
        {"LIM_MAX_SP lowers", {216, 3, 8, 5}, 4, 6, 5},
        {"&= 12", {224, 3, 8, 12}, 4, 13, 12},
        {"&= of -1", {224, 3, 8, 6}, 4, -1, 6},
        {"|= 1", {232, 3, 8, 1}, 4, 12, 13},
        {"|= of -8", {232, 3, 8, 3}, 4, -8, -5},
        {"code 0", {0, 3, 8, 1}, 4, 3, 3},
        {"WR_SP", {176, 3, 8, 1}, 4, 3, 3},
        {"RD_SP", {184, 3, 8, 1}, 4, 3, 3},
        {"code 30", {240, 3, 8, 1}, 4, 3, 3},
        {"code 31", {248, 3, 8, 1}, 4, 3, 3},
    };
    for (const Case& c : cases) {
        // A fresh scheme per case, so a store from one case cannot change the starting value of
        // the next.
        Scheme s;
        s.sp(1, 1) = 6.0f;
        s.sp(1, 5) = 2.0f;
        s.sp(1, 6) = 7.5f;
        s.inp(3) = 4.5f;
        s.inp(5) = 9.0f;
        // Cell numbers of 1000 and above address block 3, the COD block, and the rest address
        // block 1.
        float& target = c.cell >= 1000 ? s.cell(3, c.cell - 1000) : s.cell(1, c.cell);
        target = c.before;
        // A 0 = B 0: THEN with one function.
        std::vector<long long> step{head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0};
        step.insert(step.end(), c.data.begin(), c.data.end());
        for (size_t k = 0; k < step.size(); ++k)
            s.model->text(1, static_cast<int>(k)) = QString::number(step[k]);
        EXPECT_TRUE(s.runBlock(1).isEmpty()) << c.what;
        EXPECT_EQ(target, c.after) << c.what;
    }
}

TEST(AlgSetPointFunctions, RegistersAfterAFunction)
{
    Scheme s;
    // THEN: timer 32 = 9, then WR_SP whose operand would fail if it were fetched.
    s.record(1, 0, {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 12, 0, 168, 32, 8, 9, 176, 7, head(2), 40});
    EXPECT_TRUE(s.runBlock(1).isEmpty());
    EXPECT_EQ(s.alg->ALG_Timer(32), 9.0f); // timer 32 outlives the run
    EXPECT_EQ(s.alg->ALG_Value_B, 9.0f);
    EXPECT_EQ(s.alg->ALG_Mode_B, 1);
    EXPECT_EQ(s.alg->ALG_Arg_B, 9);
    EXPECT_EQ(s.alg->ALG_SP_Target, 32);
    // The code register holds e0 / 8 of the last function: 176 / 8 = 22, while the target 32 comes
    // from the timer store before it.
    EXPECT_EQ(s.alg->ALG_SP_Code, 22);
}

TEST(AlgSetPointFunctions, StoreIsSeenByLaterBlocksOfTheScan)
{
    AlgRig rig;
    rig.addAlg(1, 0);
    rig.add(2, ABS);
    // Block 2 takes its input from OUT4 of block 1. That input reads 7.5 within the same scan, so
    // block 1's store lands before block 2 runs.
    rig.link(2, 0, 1, 3);
    rig.cell(1, 1 + 6) = 7.5f;
    rig.record(1, 0, {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 8, 3, head(4, 6), 6}); // OUT4 = SP7
    EXPECT_FALSE(rig.runScan().stopped);
    EXPECT_EQ(rig.cell(1, 132), 7.5f);
    EXPECT_EQ(rig.cell(2, 0), 7.5f);
}

TEST(AlgErrorStop, BadAddressesStopWithoutWriting)
{
    struct Case {
        const char* what;
        std::vector<long long> step;
    };
    // THEN output 0 on and function data; a bad operand or target writes nothing at all.
    const Case cases[] = {
        {"FLAG41 as operand A", {head(3, 40), 40, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"OUT33 as operand A", {head(2, 32), 32, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"SP129 as operand A", {head(5, 128), 128, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"LOCK_SP129 as operand A", {head(19, 128), 128, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"FB of block 101 as operand A", {head(12, 1600), low(1600), 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"OUT41 = MIN_SP: the minimum's index (set-point 41) is not written either",
         {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 8, 40, 224, 67}},
        {"SP129 = 1", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 64, 128, 8, 1}},
        {"TIMER34 = 1", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 168, 33, 8, 1}},
        {"FB07_SP1 = 1 into an absent block", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 152, 96, 8, 1}},
        {"FB101_SI(SP1 = 1", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 160 + 6, 64, 8, 1}},
        {"SP7 *= SP12 overflows", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 88, 6, head(4, 11), 11}},
        {"ROUND_SP of 1e30 to a whole number", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 200, 11, 8, 0}},
        {"LOCK_ on lock 200", {head(16), 0, head(1), 0, 0, 0, 0, 0, 0, 4, 0, 64, 200, 216, 1}},
    };
    for (const Case& c : cases) {
        Scheme s;
        // Set-points 6 and 11 hold 1e30, so squaring one overflows and rounding it to a whole
        // number fails.
        s.sp(1, 6) = 1e30f;
        s.sp(1, 11) = 1e30f;
        s.sp(1, 4) = 1.0f;
        for (size_t k = 0; k < c.step.size(); ++k)
            s.model->text(1, static_cast<int>(k)) = QString::number(c.step[k]);
        // Snapshot before the run; a stopped run must leave every area exactly as it was.
        const std::vector<float> before = s.memory();
        EXPECT_EQ(s.runBlock(1), kStop) << c.what;
        EXPECT_EQ(s.memory(), before) << c.what;
    }
}
