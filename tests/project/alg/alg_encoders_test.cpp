/*
 * Tests the algorithm-step encoders: ALGORITM_OPERAND for a single operand, ALGORITM_OPERATION and
 * ALGORITM_BITS for a step's action items, and encodeAlgCondition for its condition. Each test
 * builds a fresh Rig. Its context ties together a step table, a block model with block 5 at base
 * 200, a recording reporter and a map of set-point initial values. The tests then check the fields
 * written to row 2 of the step table, the report texts, ALG_Step_Num and the gathered set-points.
 * A rejected text is reported with the step number and leaves ALG_Step_Num at 0, after which a
 * later field write throws Fault. Numbers that cannot be encoded throw Fault at once.
 */
#include "project/alg/alg_encoders.h"

#include "model/catalogue.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// Expected report texts, the look-alike letters spelled out: U+0410 and U+0412 are
// the Cyrillic А and В; the A, Y and N after the step word are Latin.
QString operandBad(int n) { return QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ> умова \u0412>  крок A") + QString::number(n); }
// Tests pass 3, the Rig's ALG_Step_Num, except after a first report has already left the counter
// at 0.
QString operandBBracket(int n) { return QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ> умова \u0412  крок A") + QString::number(n); }
QString thenBracket(int n) { return QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ>   крок Y") + QString::number(n); }
QString elseBracket(int n) { return QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ>   крок N") + QString::number(n); }
QString timerBad(int n) { return QString::fromUtf16(u"Помилка TIMER_S_M_H крок A ") + QString::number(n); }
QString operationBad(int n) { return QString::fromUtf16(u"Помилка операції у блоку <АЛГОРИТМ>  крок A") + QString::number(n); }
// This expected text uses a different word before the step letter than the others, so it is
// matched exactly as written.
QString noOperator(int n) { return QString::fromUtf16(u"Помилка умови у блоку <АЛГОРИТМ>  шаг A") + QString::number(n); }
QString operandABad(int n) { return QString::fromUtf16(u"Помилка умови у блоку <АЛГОРИТМ>  крок A") + QString::number(n); }
QString operandABracket(int n) { return QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ> умова \u0410  крок A") + QString::number(n); }

// An attribute item whose value starts at column nameLen + 11.
QString attr(int nameLen, const QString& value)
{
    // Seven characters of "(attr \"" and three of "\" \"" come before the value, so with nameLen
    // 10 it starts at column 21, the column the operation tests pass.
    return QStringLiteral("(attr \"") + QString(nameLen, u'n') + QStringLiteral("\" \"") + value +
           QStringLiteral("\" (pt 0.0 0.0))");
}

// blocks, steps and messages are declared before ctx, so they are built before ctx binds
// references to them.
struct Rig {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<AlgSteps> steps = std::make_unique<AlgSteps>();
    RecordingReporter messages;
    AlgEncodeContext ctx{*steps, *blocks, messages, 5, {}};

    Rig()
    {
        // Block 5 becomes an ALG block at base 200; set-point keys are then base + 1 + index, so
        // SP5 (index 4) maps to 205.
        blocks->Block_Type(5) = ALG;
        blocks->Block_Base(5) = 200;
        // Every call below pairs item offset k with ALG_Net_Items(k + 1), which matches an
        // ALG_Item_Num of 1: offset 6 goes with item 7.
        steps->ALG_Step_Num = 3;
        steps->ALG_Item_Num = 1;
    }
    // The encoders' output is always read from row 2 of the step table.
    int field(int f) const { return steps->ALG_Step_Table(2, f); }
    std::vector<int> fields(int from, int count) const
    {
        std::vector<int> v;
        for (int f = from; f < from + count; ++f)
            v.push_back(field(f));
        return v;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : messages.messages)
            t << m.text;
        return t;
    }
};

} // namespace

TEST(AlgOperand, Forms)
{
    struct Case {
        const char* text;
        int code, index;
    };
    const Case cases[] = {
        {"", 0, 0},             {"0", 8, 0},             {"1023", 11, 255},      {"-1", 12, 1},
        {"2.5", 8, 2},          {"1500", 9, 220},        {"INP5", 16, 4},        {"inp5", 16, 4},
        {"OUT7", 24, 6},        {"SP12", 32, 11},        {"SI(INP3)", 40, 2},    {"SI(SP4)", 48, 3},
        {"INI(INP2)", 56, 1},   {"INI(SP9)", 64, 8},     {"INP5+SP10", 73, 9},   {"INP5-SP10", 81, 9},
        {"SP3+SP4", 88, 131},   {"SP3-SP4", 96, 131},    {"SI(SP3+SP4", 104, 131}, {"SI(SP3-SP4", 112, 131},
        {"FB20_OUT3", 121, 50}, {"FB05_SP3", 128, 66},   {"FB05_OUI(SP3", 136, 66}, {"FB05_SI(SP3", 144, 66},
        {"SP3*SP4", 160, 131},  {"SP3/SP4", 168, 131},   {"SI(SP3*SP4", 176, 131}, {"SI(SP3/SP4", 184, 131},
        {"TIMER3_M", 192, 129}, {"TIMER9_H", 194, 2},    {"ABS_SP7", 200, 6},    {"SQRT_SP7", 208, 6},
        {"LOCK_1", 216, 1},     {"MIN_SP5_3", 224, 66},  {"MAX_SP20_16", 233, 63}, {"SUM_SP5_3", 240, 66},
        {"BYTE2_200", 250, 200}, {"INP2+SP(3)", 72, 127},
    };
    // Each text starts from a fresh Rig and is written at field 28. The index is mostly the number
    // minus one (INP5 gives 4, SP12 gives 11), and "inp5" shows lower case is accepted for this
    // form.
    for (const Case& c : cases) {
        Rig r;
        ALGORITM_OPERAND(r.ctx, QString::fromUtf8(c.text), 28);
        EXPECT_EQ(r.fields(28, 2), (std::vector<int>{c.code, c.index})) << c.text;
        EXPECT_EQ(r.steps->ALG_Step_Num, 3) << c.text;
    }
}

TEST(AlgOperand, InitialSetPointValue)
{
    Rig r;
    // The part after "=" is an initial value: SP5 is encoded as {32, 4}, and 20 goes into
    // ctx.setPoints under 200 + 1 + 4 = 205, with no report.
    ALGORITM_OPERAND(r.ctx, QStringLiteral("SP5 = 20"), 2);
    EXPECT_EQ(r.fields(2, 2), (std::vector<int>{32, 4}));
    ASSERT_EQ(r.ctx.setPoints.size(), 1u);
    EXPECT_EQ(r.ctx.setPoints.at(205), 20.0f);  // cell 1 + 4 of the block at 200
    EXPECT_TRUE(r.texts().isEmpty());
    // Gathered, not written: the import commits them.
    EXPECT_EQ(r.blocks->Block_Value(205), 0.0f);

    // SP128 is the highest accepted: 200 + 1 + 127 = 328.
    ALGORITM_OPERAND(r.ctx, QStringLiteral("SP128 = 1.5"), 2);
    EXPECT_EQ(r.ctx.setPoints.at(328), 1.5f);
    // Set-point 129 and up lie outside the block's 128 set-points.
    EXPECT_THROW(ALGORITM_OPERAND(r.ctx, QStringLiteral("SP129 = 1"), 2), Fault);
    EXPECT_FALSE(r.ctx.setPoints.count(329));
}

TEST(AlgOperand, BadTextsAreReportedAndWriteNothing)
{
    // No form, and the forms that would only drop or spill silently.
    const char* texts[] = {"INP5-3", "XYZ", "fb05_sp3", "FB05", "SP3_SP4", "INP5+SP65", "FB20_OUT17", "MIN_SP5_17"};
    // Each text gives one report ending in step 3, leaves both fields 0 and drops ALG_Step_Num to
    // 0. Note "fb05_sp3" is rejected although "inp5" is accepted.
    for (const char* text : texts) {
        Rig r;
        ALGORITM_OPERAND(r.ctx, QString::fromUtf8(text), 2);
        EXPECT_EQ(r.texts(), QStringList{operandBad(3)}) << text;
        EXPECT_EQ(r.fields(2, 2), (std::vector<int>{0, 0})) << text;
        EXPECT_EQ(r.steps->ALG_Step_Num, 0) << text;
        // The next write of the step fails.
        EXPECT_THROW(ALGORITM_OPERAND(r.ctx, QStringLiteral("5"), 2), Fault) << text;
    }
}

TEST(AlgOperand, WarningsKeepTheBytes)
{
    struct Case {
        const char* text;
        int field;
        QString message;
        int code, index;
    };
    const Case cases[] = {
        {"TIMER2_X", 2, timerBad(3), 192, 64},
        {"TIMER2", 2, timerBad(3), 192, 64},
        {"INP2+SP(3)", 28, thenBracket(3), 72, 127},
        {"INP2+SP(3)", 56, elseBracket(3), 72, 127},
        {"SP4+SP(2", 2, operandBBracket(3), 88, 255},
    };
    // A warning still writes the bytes and keeps ALG_Step_Num at 3. The message depends on text
    // and field: the same "INP2+SP(3)" at 28 and at 56 gives the two branch messages.
    for (const Case& c : cases) {
        Rig r;
        ALGORITM_OPERAND(r.ctx, QString::fromUtf8(c.text), c.field);
        EXPECT_EQ(r.texts(), QStringList{c.message}) << c.text;
        EXPECT_EQ(r.fields(c.field, 2), (std::vector<int>{c.code, c.index})) << c.text;
        EXPECT_EQ(r.steps->ALG_Step_Num, 3) << c.text;
    }
}

TEST(AlgOperand, ValuesOutsideAByteFault)
{
    const char* texts[] = {"SP(2)", "INP0", "INP", "OUT257", "BYTE9_1", "BYTE0_300", "FB01_OUT0"};
    // Numbers that cannot be encoded, such as INP0 or OUT257, throw Fault instead of being
    // reported.
    for (const char* text : texts) {
        Rig r;
        EXPECT_THROW(ALGORITM_OPERAND(r.ctx, QString::fromUtf8(text), 2), Fault) << text;
    }
    Rig r;
    // ALG_Step_Num up to 500 is accepted and 501 throws, and field 59 throws where 2, 28 and 56 do
    // not.
    r.steps->ALG_Step_Num = 501;
    EXPECT_THROW(ALGORITM_OPERAND(r.ctx, QStringLiteral("5"), 2), Fault);
    r.steps->ALG_Step_Num = 500;
    EXPECT_NO_THROW(ALGORITM_OPERAND(r.ctx, QStringLiteral("5"), 2));
    EXPECT_THROW(ALGORITM_OPERAND(r.ctx, QStringLiteral("5"), 59), Fault);
}

TEST(AlgOperation, Actions)
{
    struct Case {
        const char* text;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {"OUT3 = INP5", {8, 2, 16, 4}},      {"OUT3 += 1", {16, 2, 8, 1}},      {"OUT3 /= 2", {40, 2, 8, 2}},
        {"OUI(INP2) = 1", {48, 1, 8, 1}},    {"OUI(SP2) x 1", {56, 1, 8, 1}},   {"SP12 += -5", {72, 11, 12, 5}},
        {"SP3 &= 12", {224, 2, 8, 12}},      {"SP3 |= 1", {232, 2, 8, 1}},      {"SP3 -= SP2", {80, 2, 32, 1}},
        {"SI(INP4) = 0", {104, 3, 8, 0}},    {"SI(SP4) *= 3", {136, 3, 8, 3}},  {"FB05_SP3 = 7", {152, 66, 8, 7}},
        {"FB20_SP3 = 7", {153, 50, 8, 7}},   {"FB20_SI(SP3) = 7", {161, 50, 8, 7}},
        {"TIMER4 = 10", {168, 3, 8, 10}},    {"WR_SP10 = 1", {176, 9, 8, 1}},   {"RD_SP12_SP3 = 0", {184, 178, 8, 0}},
        {"CLR_SP20_SP5 = 0", {193, 52, 8, 0}}, {"ROUND_SP7 = 0", {200, 6, 8, 0}},
        {"LIM_MIN_SP7 = 1", {208, 6, 8, 1}}, {"LIM_MAX_SP7 = 9", {216, 6, 8, 9}},
    };
    // The four fields from 26 hold the action code and target index, then operand B's code and
    // index: "OUT3 = INP5" gives {8, 2, 16, 4}, the last two as in the Forms table. Bit 4 is set
    // in the flags, and 251 is 255 - 4.
    for (const Case& c : cases) {
        Rig r;
        r.steps->ALG_Net_Items(7) = attr(10, QString::fromUtf8(c.text));
        ALGORITM_OPERATION(r.ctx, 6, 21, 4, 251, 26);
        EXPECT_EQ(r.fields(26, 4), c.bytes) << c.text;
        EXPECT_EQ(r.field(ALG_F_FLAGS), 4) << c.text;
        EXPECT_TRUE(r.texts().isEmpty()) << c.text;
    }
}

TEST(AlgOperation, OperatorIsSearchedInTheWholeText)
{
    Rig r;
    r.steps->ALG_Net_Items(8) = attr(12, QStringLiteral("SP3 += SP2 = 5"));
    ALGORITM_OPERATION(r.ctx, 7, 23, 8, 247, 30);
    // "+=" is taken as the operator although "=" appears later. The trailing "= 5" becomes SP2's
    // initial value at 200 + 1 + 1 = 202.
    EXPECT_EQ(r.fields(30, 4), (std::vector<int>{64, 2, 32, 1}));
    EXPECT_EQ(r.field(ALG_F_FLAGS), 8);
    EXPECT_EQ(r.ctx.setPoints.at(202), 5.0f);
}

TEST(AlgOperation, EmptyActionClearsItsBitButEncodesTheOperand)
{
    const char* texts[] = {"SP = 7", "OUT = ", "OUT =", "sp = 7"};
    const std::vector<int> expected[] = {{0, 0, 8, 7}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 8, 7}};
    for (int i = 0; i < 4; ++i) {
        Rig r;
        // Flags start at 0xFF and field 50 at 99, so the test shows bit 64 cleared (191 is 255 -
        // 64) and the stale field overwritten. With no target number the action fields are 0,
        // while a value after "=" is still encoded as operand B.
        r.steps->ALG_Step_Table(2, ALG_F_FLAGS) = 0xFF;
        r.steps->ALG_Step_Table(2, 50) = 99;
        r.steps->ALG_Net_Items(7) = attr(10, QString::fromUtf8(texts[i]));
        ALGORITM_OPERATION(r.ctx, 6, 21, 64, 191, 50);
        EXPECT_EQ(r.fields(50, 4), expected[i]) << texts[i];
        EXPECT_EQ(r.field(ALG_F_FLAGS), 0xFF - 64) << texts[i];
    }
}

TEST(AlgOperation, UnknownOrDroppedActionsAreReportedThenTheOperandWriteFails)
{
    // "SUM_SP" has no action of its own; the rest would leave function code 0 silently.
    const char* texts[] = {"SUM_SP3 = 5", "XX3 = 5",   "SP4 ? 5",  "SI(SP4) ? 5", "OUT4 ? 5",
                           "FB05 = 7",    "FB05_SP17 = 1", "RD_SP12 = 0", "CLR_SP2_SP20 = 0"};
    // Each text throws Fault after one operationBad(3) report and leaves the four fields 0.
    for (const char* text : texts) {
        Rig r;
        r.steps->ALG_Net_Items(7) = attr(10, QString::fromUtf8(text));
        EXPECT_THROW(ALGORITM_OPERATION(r.ctx, 6, 21, 4, 251, 26), Fault) << text;
        EXPECT_EQ(r.texts(), QStringList{operationBad(3)}) << text;
        EXPECT_EQ(r.fields(26, 4), (std::vector<int>{0, 0, 0, 0})) << text;
        EXPECT_EQ(r.field(ALG_F_FLAGS), 4) << text;  // the bit was set before the report
    }
    // A bad operand after a bad action is reported too, and nothing more is written.
    Rig r;
    // With both the action and the operand unknown, both are reported and nothing throws. The
    // second report ends in 0, the counter left by the first.
    r.steps->ALG_Net_Items(7) = attr(10, QStringLiteral("SUM_SP3 = XYZ"));
    EXPECT_NO_THROW(ALGORITM_OPERATION(r.ctx, 6, 21, 4, 251, 26));
    EXPECT_EQ(r.texts(), (QStringList{operationBad(3), operandBad(0)}));
}

TEST(AlgOperation, MalformedItemsFault)
{
    const QString items[] = {
        attr(10, QStringLiteral("OUT3")),                       // no blank
        QStringLiteral("(attr \"nnnnnnnnnn\" \"OUT3 = 1\")"),   // no position
        QStringLiteral("(attr \"n\" \"OUT3 = 1\" (pt 0 0))"),   // marker before the column
        QString(),
    };
    // Items whose layout does not fit throw Fault rather than being reported.
    for (const QString& item : items) {
        Rig r;
        r.steps->ALG_Net_Items(7) = item;
        EXPECT_THROW(ALGORITM_OPERATION(r.ctx, 6, 21, 4, 251, 26), Fault) << item.toStdString();
    }
}

TEST(AlgBits, Lists)
{
    struct Case {
        const char* on;   // outputs-on value (the list from character 7)
        const char* off;  // outputs-off value (from character 8)
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {"ON_OUT 1 3-5 12", "OFF_OUT", {81, 1, 64, 0, 0, 0, 0, 0}},
        {"ON_OUT 2", "OFF_OUT 2", {12, 0, 0, 0, 0, 0, 0, 0}},         // on both lists: toggle
        {"ON_OUT 2 2", "OFF_OUT 1 1", {6, 0, 0, 0, 0, 0, 0, 0}},      // repeated numbers count once
        {"ON_OUT 10-13 32", "OFF_OUT", {0, 0, 0x54, 1, 0, 0, 0, 0x40}},
        {"ON_OUT  5   6", "OFF_OUT", {0, 5, 0, 0, 0, 0, 0, 0}},      // blanks may repeat
        {"ON_OUT abc 0", "OFF_OUT", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"12345 7", "OFF_OUT", {0, 0, 0, 0, 0, 0, 0, 0}},            // before the scan start
    };
    // Items 5 and 6 hold the on and off lists and write into the same fields 10 to 17. Flag bit 1,
    // set beforehand, stays only when some output bit ends up set.
    for (const Case& c : cases) {
        Rig r;
        r.steps->ALG_Net_Items(5) = attr(14, QString::fromUtf8(c.on));
        r.steps->ALG_Net_Items(6) = attr(15, QString::fromUtf8(c.off));
        r.steps->ALG_Step_Table(2, ALG_F_FLAGS) = 1;
        ALGORITM_BITS(r.ctx, 4, 25, 10, 27, 0, 7);
        ALGORITM_BITS(r.ctx, 5, 26, 10, 28, 1, 8);
        EXPECT_EQ(r.fields(10, 8), c.bytes) << c.on << " / " << c.off;
        const bool any = c.bytes != std::vector<int>(8, 0);
        EXPECT_EQ(r.field(ALG_F_FLAGS), any ? 1 : 0) << c.on;
    }
}

TEST(AlgBits, FlagListsOfTheElseBranch)
{
    Rig r;
    r.steps->ALG_Net_Items(9) = attr(20, QStringLiteral("F_SET 3-4"));
    r.steps->ALG_Net_Items(10) = attr(18, QStringLiteral("F_CLR 1"));
    // Both calls target field 42, so the set and clear lists end up in one pair of fields, and
    // flag 32 is set from a cleared start.
    ALGORITM_BITS(r.ctx, 8, 31, 42, 33, 0, 6);
    ALGORITM_BITS(r.ctx, 9, 29, 42, 31, 1, 6);
    EXPECT_EQ(r.fields(42, 2), (std::vector<int>{0x52, 0}));
    EXPECT_EQ(r.field(ALG_F_FLAGS), 32);
}

TEST(AlgBits, NumbersAbove32AndMalformedItemsFault)
{
    const QString items[] = {
        attr(14, QStringLiteral("ON_OUT 33")),
        attr(14, QStringLiteral("ON_OUT 30-33")),
        attr(14, QStringLiteral("ON_OUT 5-40")),
        QStringLiteral("(attr \"nnnnnnnnnnnnnn\" \"ON_OUT 1\")"),
        QStringLiteral("(attr \"n\" \"ON_OUT 1\" (pt 0 0))"),
    };
    // An output number above 32, alone or at either end of a range, throws Fault. So does an item
    // without a position or whose value starts before the given column.
    for (const QString& item : items) {
        Rig r;
        r.steps->ALG_Net_Items(5) = item;
        EXPECT_THROW(ALGORITM_BITS(r.ctx, 4, 25, 10, 27, 0, 7), Fault) << item.toStdString();
    }
}

TEST(AlgCondition, Conditions)
{
    struct Case {
        const char* text;
        std::vector<int> fields;  // 0 to 4
    };
    const Case cases[] = {
        {"INP1 > 5", {8, 0, 8, 5, 2}},
        {"FLAG2 AND 7", {24, 1, 8, 7, 6}},
        {"flag2 and 7", {24, 1, 8, 7, 6}},
        {"OUT3 <= SP2", {16, 2, 32, 1, 3}},
        {"TIMER2 >= 10", {32, 1, 8, 10, 4}},
        {"SP4 <> 0", {40, 3, 8, 0, 5}},
        {"INI(SP5) < 1", {48, 4, 8, 1, 1}},
        {"OUI(SP5) OR 1", {56, 4, 8, 1, 7}},
        {"SI(SP5) XOR 1", {64, 4, 8, 1, 8}},
        {"INI(INP2) = 1", {72, 1, 8, 1, 0}},
        {"OUI(INP2) = 1", {80, 1, 8, 1, 0}},
        {"SI(INP2) = 1", {88, 1, 8, 1, 0}},
        {"FB12_OUT3 = 1", {96, 178, 8, 1, 0}},
        {"FB20_SP3 = 1", {105, 50, 8, 1, 0}},
        {"FB20_OUI(SP3) = 1", {113, 50, 8, 1, 0}},
        {"FB20_SI(SP3) = 1", {121, 50, 8, 1, 0}},
        {"RDY_PROG = 1", {128, 77, 8, 1, 0}},
        {"CALL 1", {136, 0, 8, 0, 9}},
        {"RET 1", {144, 0, 8, 0, 10}},
        {"LOCK_SP3 = 1", {152, 2, 8, 1, 0}},
        {"LOCK_SI(SP3) = 1", {160, 2, 8, 1, 0}},
        {"D_INP4 = 1", {168, 3, 8, 1, 0}},
        {"GO_SI = 1", {176, 77, 8, 1, 0}},
        {"sNo3 = 1", {0, 77, 8, 1, 0}},
    };
    // Fields 0 to 4 hold operand A's code and index, operand B's code and index, then the operator
    // code: "OUT3 <= SP2" gives B as {32, 1}, as in the Forms table. An unknown A such as "sNo3"
    // writes code 0 without a report.
    for (const Case& c : cases) {
        Rig r;
        r.steps->ALG_Step_Table(2, ALG_F_A_INDEX) = 77;  // kept where operand A has no index
        encodeAlgCondition(r.ctx, QString::fromUtf8(c.text));
        EXPECT_EQ(r.fields(0, 5), c.fields) << c.text;
        EXPECT_TRUE(r.texts().isEmpty()) << c.text;
    }
}

TEST(AlgCondition, EqualsWinsOverTheOtherOperators)
{
    Rig r;
    // The operator field gets 0, operand B is SP5 {32, 4}, and 12.5 is gathered for key 200 + 1 +
    // 4.
    encodeAlgCondition(r.ctx, QStringLiteral("INP1 > SP5 = 12.5"));
    EXPECT_EQ(r.fields(0, 5), (std::vector<int>{8, 0, 32, 4, 0}));
    EXPECT_EQ(r.ctx.setPoints.at(205), 12.5f);
}

TEST(AlgCondition, Reports)
{
    {
        Rig r;  // no operator: the condition code cannot be written for step 0
        EXPECT_THROW(encodeAlgCondition(r.ctx, QStringLiteral("INP1 ? 5")), Fault);
        EXPECT_EQ(r.texts(), QStringList{noOperator(3)});
    }
    const char* badA[] = {"XYZ = 1", "FB12 = 1", "FB12_OUT17 = 1"};
    for (const char* text : badA) {
        Rig r;  // operand A unknown: operand B's write then fails
        // Each of these reports operandABad(3) first and then throws.
        EXPECT_THROW(encodeAlgCondition(r.ctx, QString::fromUtf8(text)), Fault) << text;
        EXPECT_EQ(r.texts(), QStringList{operandABad(3)}) << text;
    }
    {
        Rig r;  // both operands unknown: nothing is written, the import goes on
        EXPECT_NO_THROW(encodeAlgCondition(r.ctx, QStringLiteral("XYZ = ABC")));
        EXPECT_EQ(r.texts(), (QStringList{operandABad(3), operandBad(0)}));
    }
    {
        Rig r;  // a bracket in operand A is a warning
        encodeAlgCondition(r.ctx, QStringLiteral("xGO_SI(SP(1) = 2"));
        EXPECT_EQ(r.texts(), QStringList{operandABracket(3)});
        EXPECT_EQ(r.fields(0, 5), (std::vector<int>{176, 0, 8, 2, 0}));
    }
    {
        Rig r;  // no blank before the operand
        EXPECT_THROW(encodeAlgCondition(r.ctx, QStringLiteral("CALL")), Fault);
    }
}
