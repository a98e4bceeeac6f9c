/*
 * Checks how the parameter dialog builds its list of sources from a block's type, and how it
 * checks and packs a typed parameter entry. The list tests fill a Catalogue and the designer's
 * Out_Num_Table once per test in SetUp. Only the type of block 7 in a BlockModel changes between
 * cases, so every list comes from the same tables. The entry tests pass a ParameterEntry to
 * checkParameterEntry and expect either converted fields or the one message explaining the
 * refusal.
 */
#include "designer/parameter_rules.h"

#include "designer/report_slots.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// Builds the entries the dialog shows for pin numbers: each number with a leading space, from from
// to to inclusive, counting down when from is larger. For example, numbers(9, 2) gives " 9" down
// to " 2". The loop stops on equality, which a step of plus or minus one always reaches.
QStringList numbers(int from, int to)
{
    QStringList l;
    const int step = from <= to ? 1 : -1;
    for (int v = from;; v += step) {
        l << QLatin1Char(' ') + QString::number(v);
        if (v == to)
            break;
    }
    return l;
}

class ParameterListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables are filled before any list is asked for, since parameterSourceItems reads
        // them for every type.
        buildCatalogue(*catalogue);
        fillOutNumTable(*designer);
    }
    // The type is written to block 7 on every call, so the default block text "7" picks it. Other
    // block texts test how the number is parsed while the tables stay the same.
    QStringList items(int type, bool setPoint, const QString& block = QStringLiteral("7"))
    {
        blocks->Block_Type(7) = static_cast<int16_t>(type);
        return parameterSourceItems(block, setPoint, *blocks, *catalogue, *designer);
    }

    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
};

TEST_F(ParameterListTest, OutputsAndSetPointsByBlockType)
{
    struct Case {
        int type;
        QStringList outputs, setPoints;
    };
    // COD's set points are 96 numbers followed by three named entries.
    QStringList cod = numbers(1, 96);
    cod << "PAR1(ADR_SP)" << "PAR2(ADR_SP)" << "PAR3(ADR_SP)";
    // ALG's set points are 129 numbers followed by 32 SI entries, one for each SP number.
    QStringList alg = numbers(1, 129);
    for (int n = 1; n <= 32; ++n)
        alg << QStringLiteral(" SI(SP%1)").arg(n);
    const Case cases[] = {
        {1, numbers(1, 16), {" 1"}},                 // A_I
        {3, numbers(1, 8), {" 1"}},                  // D_I
        {25, numbers(9, 2), numbers(1, 8)},          // S_P
        {26, numbers(13, 9), numbers(1, 8)},         // PID
        {31, numbers(8, 6), cod},                    // COD
        {35, numbers(10, 5), numbers(1, 6)},         // CMP
        {36, numbers(16, 9), numbers(1, 4)},         // TIM
        {45, numbers(64, 33), alg},                  // ALG
        {0, {"0"}, {" 1"}},                          // no block
        {2, {" 0", " 0"}, {" 1"}},                   // A_O: no outputs, two empty entries
    };
    for (const Case& c : cases) {
        EXPECT_EQ(items(c.type, false), c.outputs) << c.type;
        EXPECT_EQ(items(c.type, true), c.setPoints) << c.type;
    }
}

TEST_F(ParameterListTest, BadBlocksAndTypesGiveTheFailureList)
{
    // Block 101 and block -1 are refused, and so are a type of 51 and a negative type. Each of
    // these gives the one-item list "0". "6,6" is read with a comma decimal and rounded to block
    // 7.
    EXPECT_EQ(items(25, false, QStringLiteral("101")), QStringList{"0"});
    EXPECT_EQ(items(25, true, QStringLiteral("-1")), QStringList{"0"});
    EXPECT_EQ(items(25, false, QStringLiteral("x")), QStringList{"0"}); // block 0, no type
    EXPECT_EQ(items(25, true, QStringLiteral("6,6")), numbers(1, 8));   // taken as 7
    EXPECT_EQ(items(51, false), QStringList{"0"});
    EXPECT_EQ(items(-3, true), QStringList{"0"});
    // A type whose pins run past 33 entries: 33 numbers, then "0".
    const QStringList tou = items(50, false);
    // The list is capped at 33 numbers and then closed with "0", so it holds 34 items.
    ASSERT_EQ(tou.size(), 34);
    EXPECT_EQ(tou.back(), "0");
}

TEST(ParameterRules, PlaceholderIsThatManyEights)
{
    // parameterPlaceholder gives as many 8s as asked but at most ten, so 12 still gives ten and 0
    // gives an empty string.
    EXPECT_EQ(parameterPlaceholder(3), "888");
    EXPECT_EQ(parameterPlaceholder(10), "8888888888");
    EXPECT_EQ(parameterPlaceholder(12), "8888888888");
    EXPECT_EQ(parameterPlaceholder(0), "");
}

// checkParameterEntry rounds a typed coordinate half to even, so 200.5 gives 200. A set point is
// packed by adding 128 to its position, so position 2 becomes out 130. The font size 15.75 comes
// back as 16, and the preview's size becomes the width and height.
TEST(ParameterRules, OkStoresCheckedFieldsOrSaysWhyNot)
{
    ParameterEntry good{"100", "200.5", "7", 2, true, QSize(40, 25), 15.75};
    const ParameterCheck ok = checkParameterEntry(good);
    ASSERT_TRUE(ok.fields);
    EXPECT_EQ(ok.fields->x, 100);
    EXPECT_EQ(ok.fields->y, 200);
    EXPECT_EQ(ok.fields->block, 7);
    EXPECT_EQ(ok.fields->out, 130);
    EXPECT_EQ(ok.fields->fontSize, 16);
    EXPECT_EQ(ok.fields->width, 40);
    EXPECT_EQ(ok.fields->height, 25);

    // An output keeps its position without the added 128, and a negative block is taken by its
    // magnitude, -12 giving 12.
    ParameterEntry negativeBlock = good;
    negativeBlock.block = "-12";
    negativeBlock.setPoint = false;
    negativeBlock.position = 15;
    ASSERT_TRUE(checkParameterEntry(negativeBlock).fields);
    EXPECT_EQ(checkParameterEntry(negativeBlock).fields->block, 12);
    EXPECT_EQ(checkParameterEntry(negativeBlock).fields->out, 15);

    struct Refused {
        ParameterEntry entry;
        const char* message;
    };
    // Copies the good entry and applies one change, so each refused case differs from it in a
    // single field.
    auto with = [&](auto change) {
        ParameterEntry e = good;
        change(e);
        return e;
    };
    // A position of 128 or more is refused. Position -1 means nothing was chosen, and its message
    // depends on the set-point flag. A preview wider or taller than 255 pixels is refused, and so
    // is a block over 255.
    const Refused refused[] = {
        {with([](ParameterEntry& e) { e.x = "40000"; }), "Координата має бути від -32768 до 32767!"},
        {with([](ParameterEntry& e) { e.y = "-32769"; }), "Координата має бути від -32768 до 32767!"},
        {with([](ParameterEntry& e) { e.position = 128; }), "Номер задавача більше 128!"},
        {with([](ParameterEntry& e) { e.position = 160; }), "Номер задавача більше 128!"},
        {with([](ParameterEntry& e) { e.position = -1; }), "Виберіть номер задавача!"},
        {with([](ParameterEntry& e) { e.position = -1, e.setPoint = false; }), "Виберіть номер виходу!"},
        {with([](ParameterEntry& e) { e.preview = QSize(256, 20); }),
         "Параметр більший за 255 x 255 пікселів: зменшіть шрифт або кількість знаків!"},
        {with([](ParameterEntry& e) { e.preview = QSize(20, 300); }),
         "Параметр більший за 255 x 255 пікселів: зменшіть шрифт або кількість знаків!"},
        {with([](ParameterEntry& e) { e.block = "300"; }), "Номер блоку має бути від 0 до 255!"},
    };
    // Every refused entry must give no fields and exactly the listed message.
    for (const Refused& r : refused) {
        const ParameterCheck c = checkParameterEntry(r.entry);
        EXPECT_FALSE(c.fields) << r.message;
        EXPECT_EQ(c.refusal, QString::fromUtf8(r.message));
    }
    // Position 127 still fits the seven bits.
    EXPECT_EQ(checkParameterEntry(with([](ParameterEntry& e) { e.position = 127; })).fields->out, 255);
}

} // namespace
} // namespace tolmar
