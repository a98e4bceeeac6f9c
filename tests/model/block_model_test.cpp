/*
 * Checks BlockModel's start values and bounds, and the free functions that turn a block and output
 * number into a cell index. The OutputRule fixture gives blocks types and bases, and a Catalogue
 * supplies the per-type offsets. The tests then compare scanOutputCell, screenOutputCell,
 * algOperandOutputCell, inspectorOutputOffset and scanOutputValue with hand-worked cells.
 * Out-of-range indices and output numbers outside a rule are expected to throw Fault.
 */
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/output_address.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tolmar;

TEST(BlockModel, StartValues)
{
    auto m = std::make_unique<BlockModel>();
    // Block_Text starts as "0" up to 9999 and as a null QString from 10000 to 20000, the last
    // index it accepts, since 20001 faults below.
    EXPECT_EQ(m->Block_Text(0), QStringLiteral("0"));
    EXPECT_EQ(m->Block_Text(9999), QStringLiteral("0"));
    EXPECT_EQ(m->Block_Text(10000), QString());
    EXPECT_EQ(m->Block_Text(20000), QString());
    EXPECT_EQ(m->Block_Value(10000), 0.0f);
    EXPECT_EQ(m->Block_Type(100), 0);
}

TEST(BlockModel, OutOfBoundsAccessFaults)
{
    auto m = std::make_unique<BlockModel>();
    EXPECT_THROW(m->Block_Text(20001), Fault);
    EXPECT_THROW(m->Block_Text(-1), Fault);
    EXPECT_THROW(m->Link_Table(17, 0), Fault);
    EXPECT_THROW(m->Link_Table(0, 101), Fault);
    EXPECT_THROW(m->Block_Value(10001), Fault);
    EXPECT_THROW(m->Input_Invert(105), Fault);
    // FAIL() is reached only if Link_ALG_REP returns without throwing; the catch then checks for
    // an Index fault whose message names the table.
    try {
        m->Link_ALG_REP(9, 0);
        FAIL();
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), Fault::Kind::Index);
        EXPECT_NE(std::string(f.what()).find("Link_ALG_REP"), std::string::npos);
    }
}

// Blocks 1 to 4 get A_I, MUL, ALG and TOU with bases 0, 45, B and B; block 5 keeps its start type
// 0 and base 0.
class OutputRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = std::make_unique<BlockModel>();
        c = std::make_unique<Catalogue>();
        m->Block_Type(1) = A_I;
        m->Block_Base(1) = 0;
        m->Block_Type(2) = MUL;
        m->Block_Base(2) = 45;
        m->Block_Type(3) = ALG;
        m->Block_Base(3) = B;
        m->Block_Type(4) = TOU;
        m->Block_Base(4) = B;
    }
    static constexpr int B = 500;
    std::unique_ptr<BlockModel> m;
    std::unique_ptr<Catalogue> c;
};

TEST_F(OutputRule, CellsPerReader)
{
    // scan, screen and alg hold each rule's expected cell; nullopt means no cell for the first two
    // and a Fault for the ALG operand rule.
    struct Case { int block, out; std::optional<int> scan, screen, alg; };
    const Case cases[] = {
        {1, 0, 29, 29, 29},         {1, 9, 35, 35, 35},          {1, 12, 32, 32, 32},
        {1, 15, 44, 44, 44},        {2, 2, 51, 51, 51},          {2, 8, 45, 49, 45}, // a screen element wraps 8 to 0
        {3, 31, B + 160, B + 160, std::nullopt},
        {3, 3, B + 132, B + 132, B + 36},
        {4, 3, B + 3, B + 4, B + 4},
        {5, 0, std::nullopt, std::nullopt, 0}, // no type: its Type_OUT_Cell row, at Block_Base 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "block " << k.block << " output " << k.out);
        EXPECT_EQ(scanOutputCell(*m, *c, k.block, k.out), k.scan);
        EXPECT_EQ(screenOutputCell(*m, *c, k.block, k.out, ScreenSource::Output),
                  k.screen ? std::optional<long long>(*k.screen) : std::nullopt);
        if (k.alg)
            EXPECT_EQ(algOperandOutputCell(*m, *c, k.block, k.out), *k.alg);
        else
            EXPECT_THROW(algOperandOutputCell(*m, *c, k.block, k.out), Fault);
    }
    // The operand rule takes an A_I output number & 15, where the scan's rule faults.
    EXPECT_EQ(algOperandOutputCell(*m, *c, 1, 17), 33);
    // -4 & 15 is 12 in two's complement, so -4 reads the same cell 32 as output 12 above; 17 & 15
    // is 1.
    EXPECT_EQ(algOperandOutputCell(*m, *c, 1, -4), 32);
    EXPECT_THROW(scanOutputCell(*m, *c, 1, 17), Fault);
}

TEST_F(OutputRule, OutputNumbersOutsideTheRuleFault)
{
    // The bounds these cases pin down are A_I 0 to 15, MUL 0 to 8, ALG 0 to 31 and TOU 0 to 255;
    // block 101 faults for any output.
    EXPECT_THROW(scanOutputCell(*m, *c, 1, 16), Fault);
    EXPECT_THROW(scanOutputCell(*m, *c, 2, 9), Fault);
    EXPECT_THROW(scanOutputCell(*m, *c, 3, 32), Fault);
    EXPECT_NO_THROW(scanOutputCell(*m, *c, 4, 255));
    EXPECT_THROW(scanOutputCell(*m, *c, 4, 256), Fault);
    EXPECT_THROW(scanOutputCell(*m, *c, 101, 0), Fault);
}

// Screen elements: the Output rule wraps output numbers past 7 (but for A_I), a level
// bar reads an ALG block's cells from its first, a signal takes the table entry as it
// stands, a control reads output 2o + 1. None range-checks the output number.
TEST_F(OutputRule, ScreenElementRules)
{
    const auto out = [this](int k, int type) { return static_cast<long long>(c->Type_OUT_Cell(k, type)); };
    struct Case { int block, out; ScreenSource rule; long long cell; };
    // TOU output 9 wraps to row 1 and MUL 10 to row 2, while A_I 21 gives row 21 % 8 = 5 plus 2.
    // ALG outputs 3, 31 and 40 give B + 132, B + 160 and B + 169, one cell per output with no
    // wrap. Control output 1 reads 2·1 + 1 = 3.
    const Case cases[] = {
        {4, 9, ScreenSource::Output, B + out(1, TOU)},
        {2, 10, ScreenSource::Output, 45 + out(2, MUL)},
        {1, 21, ScreenSource::Output, out(5, A_I) + 2},
        {3, 40, ScreenSource::Output, B + 169},
        {3, 3, ScreenSource::Level, B + 3},
        {1, 9, ScreenSource::Level, 35},
        {4, 3, ScreenSource::Level, B + out(3, TOU)},
        {3, 3, ScreenSource::Direct, B + 132},
        {2, 8, ScreenSource::Direct, 45 + out(8, MUL)},
        {1, 3, ScreenSource::Direct, out(3, A_I)},
        {2, 1, ScreenSource::Control, 45 + out(3, MUL)},
        {3, 0, ScreenSource::Control, B + out(1, ALG)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "block " << k.block << " output " << k.out);
        EXPECT_EQ(screenOutputCell(*m, *c, k.block, k.out, k.rule), k.cell);
    }
    // Block 5 has type 0, so Direct finds no cell, and type -1 finds none under Output either;
    // Direct on MUL 9 and Control on output 5 (2·5 + 1 = 11) fault.
    EXPECT_EQ(screenOutputCell(*m, *c, 5, 0, ScreenSource::Direct), std::nullopt);
    m->Block_Type(5) = -1;
    EXPECT_EQ(screenOutputCell(*m, *c, 5, 0, ScreenSource::Output), std::nullopt);
    EXPECT_THROW(screenOutputCell(*m, *c, 2, 9, ScreenSource::Direct), Fault);
    EXPECT_THROW(screenOutputCell(*m, *c, 2, 5, ScreenSource::Control), Fault);
}

// The inspector's output rows: A_I and ALG as the scan, every other type through its
// table row k % 8.
TEST_F(OutputRule, InspectorRows)
{
    // ALG output 4 gives 133, following the same 129 + k as its scan cells, and MUL 10 goes to row
    // 10 % 8 = 2.
    EXPECT_EQ(inspectorOutputOffset(*c, A_I, 9), 35);
    EXPECT_EQ(inspectorOutputOffset(*c, ALG, 4), 133);
    EXPECT_EQ(inspectorOutputOffset(*c, TOU, 3), c->Type_OUT_Cell(3, TOU));
    EXPECT_EQ(inspectorOutputOffset(*c, MUL, 10), c->Type_OUT_Cell(2, MUL));
}

TEST_F(OutputRule, AbsentBlockReadsZero)
{
    // Block 0 and the untyped block 9 read 0 even though cell 0 now holds 7, while block 1 output
    // 9 reads cell 35, where its scan rule points.
    m->Block_Value(0) = 7.0f; // block 0 and absent blocks alias cell 0
    EXPECT_EQ(scanOutputValue(*m, *c, 0, 0), 0.0f);
    EXPECT_EQ(scanOutputValue(*m, *c, 9, 3), 0.0f);
    m->Block_Value(35) = 2.5f;
    EXPECT_EQ(scanOutputValue(*m, *c, 1, 9), 2.5f);
}
