/*
 * Checks Catalogue's mnemonic lookup and its per-type tables: the Type_Cells and Type_Texts start
 * values, the tables indexed by code minus one, and the Type_OUT_Cell rows.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tolmar;

namespace {
std::unique_ptr<Catalogue> makeCatalogue() { return std::make_unique<Catalogue>(); }
} // namespace

TEST(Catalogue, MnemonicLookup)
{
    auto c = makeCatalogue();
    struct Case { const char* name; std::optional<int> code; };
    // Lookup is exact and case-sensitive, and NO_ gives 7, the first of the codes named NO_ below.
    const Case cases[] = {{"A_I", 1}, {"OR_", 18}, {"TOU", 50}, {"NO_", 7}, {"XYZ", std::nullopt},
                          {"or_", std::nullopt}, {"", std::nullopt}};
    for (const Case& k : cases)
        EXPECT_EQ(c->typeCodeOf(QString::fromLatin1(k.name)), k.code) << k.name;
}

TEST(Catalogue, StartValuesSumUp)
{
    auto c = makeCatalogue();
    int cells = 0, texts = 0;
    for (int t = 1; t <= 50; ++t) {
        cells += c->Type_Cells(t);
        texts += c->Type_Texts(t);
    }
    // Totals over codes 1 to 50 catch a change to any single start value; code 0 has 1 cell.
    EXPECT_EQ(cells, 1358);
    EXPECT_EQ(texts, 145);
    EXPECT_EQ(c->Type_Cells(0), 1);
    EXPECT_EQ(c->Type_Cells(50), 255);
    EXPECT_EQ(c->Type_Texts(5), 48);
    EXPECT_EQ(c->Type_Texts(45), 0);
    EXPECT_EQ(c->Type_Cells(41) + c->Type_Cells(42) + c->Type_Cells(43), 316);
}

TEST(Catalogue, IndexedByCodeMinusOne)
{
    auto c = makeCatalogue();
    // Type_Max_INP and Type_Max_OUT take the code minus one as index.
    EXPECT_EQ(c->Type_Max_INP(44), 31);
    EXPECT_EQ(c->Type_Max_OUT(44), 31);
    EXPECT_EQ(c->Type_Max_INP(50), 0);
    EXPECT_EQ(c->Type_Max_OUT(50), 7);
    EXPECT_EQ(c->Type_Max_INP(25), 7); // PID
    EXPECT_EQ(c->Type_Max_OUT(25), 4);
}

TEST(Catalogue, OutputCellRows)
{
    auto c = makeCatalogue();
    const int pid[] = {5, 6, 15, 27, 28, 0, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c->Type_OUT_Cell(k, PID), pid[k]) << k;
    // Row 8 is zero for every type, as are columns 0 and 51; row 9 and Type_Name(0) fault.
    for (int t = 0; t <= 51; ++t)
        EXPECT_EQ(c->Type_OUT_Cell(8, t), 0) << t;
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(c->Type_OUT_Cell(k, 0), 0);
        EXPECT_EQ(c->Type_OUT_Cell(k, 51), 0);
    }
    for (int t : {7, 8, 14, 15, 16, 22, 23, 24, 32, 39, 40}) {
        EXPECT_EQ(c->Type_Name(t), QStringLiteral("NO_"));
        EXPECT_EQ(c->Type_Cells(t), 0);
        EXPECT_EQ(c->Type_Max_INP(t - 1), 0);
    }
    EXPECT_THROW(c->Type_Name(0), Fault);
    EXPECT_THROW(c->Type_OUT_Cell(9, 1), Fault);
}
