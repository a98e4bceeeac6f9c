/*
 * Checks the tables a Catalogue holds from construction and the helpers built on them: which pins
 * drive which outputs, first and end output pins, attribute cell and text positions, project-file
 * line counts, sensor codes, algorithm step sizes and panel lists. Each test makes its own
 * Catalogue, so rows written in one test stay out of the others. The last test checks that
 * buildCatalogue puts edited rows back to their start-up values.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

std::unique_ptr<Catalogue> makeCatalogue() { return std::make_unique<Catalogue>(); }

constexpr std::nullopt_t NONE = std::nullopt;

} // namespace

TEST(CatalogueTables, OutputNumberOfPins)
{
    auto c = makeCatalogue();
    // out is the output a pin drives, or NONE for a pin that drives none, and isDrivingPin must
    // agree with outputOfPin having a value. PID and ALG fit End − 1 − pin with the end pins
    // listed further down (PID 13 → 14 − 1 − 13 = 0, ALG 33 → 65 − 1 − 33 = 31), and A_I and TOU
    // fit pin − 1. An SCA output is the pin's place in the SCA_Pin list (101 → 4).
    struct Case { int type; int pin; std::optional<int> out; };
    const Case cases[] = {
        {MUL, 9, 3}, {MUL, 12, 0}, {MUL, 8, NONE}, {MUL, 1, NONE},
        {PID, 9, 4}, {PID, 13, 0},
        {ALG, 33, 31}, {ALG, 64, 0}, {ALG, 32, NONE},
        {JUR, 33, 7}, {JUR, 40, 0},
        {TOU, 256, 255}, {TOU, 1, 0},
        {A_I, 16, 15}, {A_I, 5, 4}, {D_I, 8, 7},
        {INV, 2, 0}, {INV, 1, NONE},
        {A_O, 4, NONE}, {D_O, 8, NONE}, {GRA, 33, NONE}, {REP, 16, NONE},
        {SCA, 33, 0}, {SCA, 67, 2}, {SCA, 101, 4}, {SCA, 136, 7},
        {SCA, 35, NONE}, {SCA, 100, NONE}, {SCA, 1, NONE}, {SCA, 0, NONE}, {SCA, 272, NONE},
        // a node of a block number without a block: SCA pins, output p - 1
        {0, 34, 33}, {0, 68, 67}, {0, 35, NONE},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(isDrivingPin(*c, k.type, k.pin), k.out.has_value()) << k.type << " pin " << k.pin;
        EXPECT_EQ(outputOfPin(*c, k.type, k.pin), k.out) << k.type << " pin " << k.pin;
    }
}

// Unlike outputOfPin, this gives an output for pins that drive none: MUL pin 1 gives 12 − 1 = 11
// and ALG pin 1 gives 64 − 1 = 63, counting as for the driving pins, while SCA 35 and type 0 pin 5
// give pin − 1.
TEST(CatalogueTables, LinkPassConvertsAnyFirstNode)
{
    auto c = makeCatalogue();
    struct Case { int type; int pin; int out; };
    const Case cases[] = {
        {MUL, 1, 11}, {MUL, 12, 0}, {SCA, 35, 34}, {SCA, 136, 7}, {0, 5, 4},
        {A_O, 3, 2}, {TOU, 256, 255}, {GRA, 2, 97}, {ALG, 1, 63},
    };
    for (const Case& k : cases)
        EXPECT_EQ(linkOutputOfPin(*c, k.type, k.pin), k.out) << k.type << " pin " << k.pin;
}

// Type codes outside 0..50 fault, and SCA and type 0 accept pins only from 0 to 272, yet a MUL pin
// of 100000 raises no fault.
TEST(CatalogueTables, PinRulesFaultOutsideTheTables)
{
    auto c = makeCatalogue();
    EXPECT_THROW(isDrivingPin(*c, SCA, 273), Fault);
    EXPECT_THROW(isDrivingPin(*c, 0, 273), Fault);
    EXPECT_THROW(outputOfPin(*c, SCA, 300), Fault);
    EXPECT_THROW(isDrivingPin(*c, 0, -100), Fault);
    EXPECT_THROW(isDrivingPin(*c, 51, 9), Fault);
    EXPECT_THROW(isDrivingPin(*c, -1, 9), Fault);
    EXPECT_THROW(linkOutputOfPin(*c, 51, 9), Fault);
    EXPECT_THROW(linkOutputOfPin(*c, 0, INT_MIN), Fault);
    EXPECT_NO_THROW(isDrivingPin(*c, MUL, 100000));
}

// Both tables are indexed by type code minus one; the pair 100, 100 is expected for A_O, GRA, MON
// and REP and for every NO_ code in the second loop.
TEST(CatalogueTables, OutputPinsOfEveryType)
{
    auto c = makeCatalogue();
    struct Case { int type; int first; int end; };
    const Case cases[] = {
        {A_I, 1, 16}, {A_O, 100, 100}, {RS4, 9, 17}, {SYS, 1, 2}, {SUM, 9, 13}, {ABS, 5, 9},
        {REG, 9, 13}, {S_P, 2, 10}, {PID, 9, 14}, {RTC, 8, 9}, {COD, 6, 9}, {MIN, 9, 11},
        {LIM, 3, 9}, {CMP, 5, 11}, {COU, 9, 12}, {GRA, 100, 100}, {JUR, 33, 41},
        {SCA, 32, 100}, {LOG, 9, 15}, {ALG, 33, 65}, {MON, 100, 100}, {REP, 100, 100},
        {INV, 2, 3}, {TOU, 1, 256},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c->Type_First_OUT_Pin(k.type - 1), k.first) << k.type;
        EXPECT_EQ(c->Type_End_OUT_Pin(k.type - 1), k.end) << k.type;
    }
    for (int t : {7, 8, 14, 15, 16, 22, 23, 24, 32, 39, 40}) {
        EXPECT_EQ(c->Type_First_OUT_Pin(t - 1), 100) << t;
        EXPECT_EQ(c->Type_End_OUT_Pin(t - 1), 100) << t;
    }
    // Every entry from 0 to 49 must be positive, so no type is left at a zero start value.
    for (int e = 0; e <= 49; ++e)
        EXPECT_GT(c->Type_First_OUT_Pin(e), 0) << "type " << e + 1 << " left unset";
    const int sca[] = {33, 34, 67, 68, 101, 102, 135, 136, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k <= 15; ++k)
        EXPECT_EQ(c->SCA_Pin(k), sca[k]) << k;
}

TEST(CatalogueTables, AttributePositions)
{
    auto c = makeCatalogue();
    struct Case { int type; int pos; int cell; };
    // Positions are not in cell order (A_I 7 is cell 25, A_I 8 is cell 2), and a position past a
    // type's last, such as A_I 29 or COD 97, gives 0.
    const Case cells[] = {
        {A_I, 0, 0}, {A_I, 1, 1}, {A_I, 7, 25}, {A_I, 8, 2}, {A_I, 28, 28}, {A_I, 29, 0},
        {SUM, 0, 8}, {SUM, 8, 7}, {S_P, 2, 0}, {S_P, 16, 7}, {S_P, 3, 0},
        {PRO, 0, 136}, {PRO, 1, 4}, {PRO, 128, 131}, {COD, 96, 99}, {COD, 97, 0},
        {TIM, 0, 1}, {TIM, 3, 4}, {GRA, 0, 0}, {GRA, 95, 65}, {GRA, 2, 34},
        {JUR, 0, 50}, {JUR, 96, 82}, {JUR, 2, 10}, {LOG, 8, 8}, {LOG, 1, 3},
    };
    for (const Case& k : cells)
        EXPECT_EQ(c->Type_Attr_Cell(k.type, k.pos), k.cell) << k.type << " position " << k.pos;
    // PID_SP_Cell holds the same PID list counted from 1, giving 0 at 0 and at 12.
    const int pid[] = {4, 11, 1, 2, 3, 12, 13, 14, 7, 16, 17};
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(c->Type_Attr_Cell(PID, n), pid[n]) << n;
        EXPECT_EQ(c->PID_SP_Cell(n + 1), c->Type_Attr_Cell(PID, n)) << n;
    }
    EXPECT_EQ(c->PID_SP_Cell(0), 0);
    EXPECT_EQ(c->PID_SP_Cell(12), 0);

    // GRA and JUR position 3n + 1 holds text n (4 → 1, 97 → 32); an S_P odd position 2m + 1 holds
    // m, and position 0 also holds 8.
    const Case texts[] = {
        {GRA, 1, 33}, {GRA, 4, 1}, {GRA, 97, 32}, {GRA, 0, 0}, {JUR, 4, 1}, {JUR, 97, 32},
        {S_P, 0, 8}, {S_P, 1, 0}, {S_P, 17, 8}, {S_P, 2, 0}, {PAN, 4, 4}, {REP, 15, 15},
        {REP, 16, 0},
    };
    for (const Case& k : texts)
        EXPECT_EQ(c->Type_Attr_Text(k.type, k.pos), k.cell) << k.type << " position " << k.pos;

    // rows the compiler writes, and a type with no attributes, start at 0
    for (int t : {int(PAN), int(OSC), int(UNI), int(MUX), 0})
        for (int s = 0; s <= 132; ++s)
            EXPECT_EQ(c->Type_Attr_Cell(t, s), 0) << t << " position " << s;

    // Text positions run to 132, the last one the loop above reads; 133 and type codes 51 and -1
    // fault.
    EXPECT_THROW(c->Type_Attr_Cell(51, 0), Fault);
    EXPECT_THROW(c->Type_Attr_Cell(-1, 0), Fault);
    EXPECT_THROW(c->Type_Attr_Text(1, 133), Fault);
}

// The rows the report designer's load writes must already hold these values, so a
// compile gives the same result whether or not that window was ever loaded.
TEST(CatalogueTables, DesignerRowsAreStartUpValues)
{
    auto c = makeCatalogue();
    struct Entry { int type; int pos; int off; };
    std::vector<Entry> cell, text;
    auto ident = [](std::vector<Entry>& v, int t, int hi) {
        for (int s = 0; s <= hi; ++s)
            v.push_back({t, s, s});
    };
    for (int t : {A_O, D_I, REG})
        cell.push_back({t, 0, 0});
    ident(cell, D_O, 8);
    ident(cell, RS4, 2);
    for (int t : {MUL, DIV, SQR})
        ident(cell, t, 3);
    cell.push_back({SUM, 0, 8});
    for (int s = 1; s <= 8; ++s)
        cell.push_back({SUM, s, s - 1});
    for (int s = 2; s <= 16; s += 2)
        cell.push_back({S_P, s, s / 2 - 1});
    const int pid[] = {4, 11, 1, 2, 3, 12, 13, 14, 7, 16, 17};
    for (int s = 0; s <= 10; ++s)
        cell.push_back({PID, s, pid[s]});
    cell.push_back({PRO, 0, 136});
    cell.push_back({COD, 0, 0});
    cell.push_back({GRA, 0, 0});
    cell.push_back({JUR, 0, 50});
    // At n = 31 the PRO positions 125 to 128 hold 35, 67, 99 and 131, COD 94 to 96 hold 35, 67 and
    // 99, GRA 95 holds 65 and JUR 96 holds 82.
    for (int n = 0; n <= 31; ++n) {
        cell.insert(cell.end(), {{PRO, 4 * n + 1, n + 4}, {PRO, 4 * n + 2, n + 36}, {PRO, 4 * n + 3, n + 68},
                                 {PRO, 4 * n + 4, n + 100}});
        cell.insert(cell.end(), {{COD, 3 * n + 1, n + 4}, {COD, 3 * n + 2, n + 36}, {COD, 3 * n + 3, n + 68}});
        cell.insert(cell.end(), {{GRA, 3 * n + 2, n + 34}, {GRA, 3 * n + 3, n + 67}});
        cell.insert(cell.end(), {{JUR, 3 * n + 2, n + 10}, {JUR, 3 * n + 3, n + 51}});
    }
    ident(cell, RTC, 5);
    ident(cell, LIM, 3);
    ident(cell, CMP, 5);
    for (int s = 0; s <= 3; ++s)
        cell.push_back({TIM, s, s + 1});
    ident(cell, COU, 2);
    // LOG positions step through cells 0 to 8 three at a time.
    const int log[] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    for (int s = 0; s <= 8; ++s)
        cell.push_back({LOG, s, log[s]});
    ident(cell, TOU, 8);

    for (int m = 0; m <= 8; ++m)
        text.push_back({S_P, 2 * m + 1, m});
    text.push_back({S_P, 0, 8});
    ident(text, PAN, 4);
    for (int n = 1; n <= 32; ++n) {
        text.push_back({GRA, 3 * n + 1, n});
        text.push_back({JUR, 3 * n + 1, n});
    }
    text.push_back({GRA, 1, 33});
    ident(text, REP, 15);

    // Only the listed entries are checked here; the rows that start at zero are covered in
    // AttributePositions.
    for (const Entry& e : cell)
        EXPECT_EQ(c->Type_Attr_Cell(e.type, e.pos), e.off) << "cell " << e.type << ", " << e.pos;
    for (const Entry& e : text)
        EXPECT_EQ(c->Type_Attr_Text(e.type, e.pos), e.off) << "text " << e.type << ", " << e.pos;
}

// Several types and the NO_ codes 7 and 40 write no lines, and code 51 gives 0 instead of
// faulting.
TEST(CatalogueTables, ProjectFileLinesPerType)
{
    auto c = makeCatalogue();
    struct Case { int type; int lines; };
    const Case cases[] = {
        {0, 1}, {A_I, 29}, {RS4, 3}, {SUM, 10}, {S_P, 8}, {PID, 18}, {PRO, 137}, {PAN, 14},
        {COD, 100}, {GRA, 99}, {JUR, 82}, {SCA, 1}, {ALG, 129}, {UNI, 9}, {TOU, 1},
        {ABS, 0}, {XOR, 0}, {TRI, 0}, {MON, 0}, {REP, 0}, {INV, 0}, {7, 0}, {40, 0}, {51, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->Type_PRT_Lines(k.type), k.lines) << k.type;
}

TEST(CatalogueTables, SensorCodes)
{
    auto c = makeCatalogue();
    struct Case { const char16_t* text; std::optional<int> code; };
    // Sensor_Name(1) ends in one space, so text with or without it gives 1, but a second space
    // gives none. Case counts, so lower-case pt1 and the lower-case last letter of 0-20мА find
    // nothing. Both empty text and entry 0's name give 0.
    const Case cases[] = {
        {u"50П", 1}, {u"50П ", 1}, {u"Pt1", 7}, {u"100", 3}, {u"гр.", 5}, {u"ТХА", 9}, {u"4-2", 14},
        {u"", 0}, {u"XYZ", NONE}, {u"pt1", NONE}, {u"50П  ", NONE}, {u"Выкл.", 0}, {u"0-20мА", 13},
        {u"0-20ма", NONE},
    };
    for (const Case& k : cases)
        EXPECT_EQ(sensorCode(*c, QString::fromUtf16(k.text)), k.code) << QString::fromUtf16(k.text).toStdString();
}

TEST(CatalogueTables, SensorNameCodePoints)
{
    auto c = makeCatalogue();
    // Entry 15 is empty; the code points below show the letters are stored as Cyrillic characters
    // such as 0x41F and 0x422, not Latin look-alikes.
    const int lengths[] = {5, 4, 4, 4, 4, 5, 5, 5, 4, 4, 4, 4, 5, 6, 6, 0};
    for (int j = 0; j <= 15; ++j)
        EXPECT_EQ(c->Sensor_Name(j).size(), lengths[j]) << j;
    auto codes = [&](int j) {
        std::vector<int> v;
        for (QChar ch : c->Sensor_Name(j))
            v.push_back(ch.unicode());
        return v;
    };
    EXPECT_EQ(codes(1), (std::vector<int>{0x35, 0x30, 0x41F, 0x20}));
    EXPECT_EQ(codes(8), (std::vector<int>{0x422, 0x425, 0x41A, 0x20}));
    EXPECT_EQ(codes(7), (std::vector<int>{'P', 't', '1', '0', '0'}));
    const std::vector<int> ma = codes(13);
    EXPECT_EQ(std::vector<int>(ma.end() - 2, ma.end()), (std::vector<int>{0x43C, 0x410}));
    EXPECT_EQ(codes(0), (std::vector<int>{0x412, 0x44B, 0x43A, 0x43B, 0x2E}));
    EXPECT_TRUE(c->Sensor_Name(15).isEmpty());
}

TEST(CatalogueTables, AlgorithmStepSizes)
{
    auto c = makeCatalogue();
    // ALG_Then_Size(n) sums the lengths of n's set bits among its low four, so 5 → 8 + 4 = 12; 16
    // lies outside and gives 0.
    const int len[] = {8, 8, 4, 4, 8, 8, 4, 4, 0};
    for (int b = 0; b <= 8; ++b)
        EXPECT_EQ(c->ALG_Action_Len(b), len[b]) << b;
    for (int n = 0; n <= 15; ++n) {
        int sum = 0;
        for (int b = 0; b < 4; ++b)
            if (n & (1 << b))
                sum += c->ALG_Action_Len(b);
        EXPECT_EQ(c->ALG_Then_Size(n), sum) << n;
    }
    EXPECT_EQ(c->ALG_Then_Size(16), 0);
    // These fit 11 fields plus ALG_Then_Size of the low four bits for the else start (0x15 → 11 +
    // 12, 0x30 → 11), with 255 adding another 24 to reach 59; the argument runs 0 to 255.
    EXPECT_EQ(algStepFieldCount(*c, 3), 27);
    EXPECT_EQ(algStepFieldCount(*c, 0), 11);
    EXPECT_EQ(algStepFieldCount(*c, 255), 59);
    EXPECT_EQ(algElseDataStart(*c, 255), 35);
    EXPECT_EQ(algElseDataStart(*c, 0x30), 11);
    EXPECT_EQ(algElseDataStart(*c, 0x15), 11 + 12);
    EXPECT_THROW(algStepFieldCount(*c, 256), Fault);
    EXPECT_THROW(algElseDataStart(*c, -1), Fault);
}

TEST(CatalogueTables, EmulatorAndScreenLists)
{
    auto c = makeCatalogue();
    // A_I output cells as ALGORITM operands: the cells of the output-address rule
    for (int n = 0; n <= 15; ++n)
        EXPECT_EQ(c->ALG_AI_Cell(n), c->Type_OUT_Cell(n % 8, A_I) + (n >= 8 ? 2 : 0)) << n;
    EXPECT_EQ(c->ALG_AI_Cell(16), 0);

    for (int t = 0; t <= 51; ++t) {
        const int sp = t == COD ? 4 : (t == ALG || t == UNI) ? 1 : 0;
        EXPECT_EQ(c->Type_SP_Cell(t), sp) << t;
    }
    struct Case { int type; int maxSp; };
    const Case maxSp[] = {{S_P, 7}, {PID, 7}, {COD, 95}, {CMP, 5}, {TIM, 3}, {OSC, 7}, {ALG, 128}, {UNI, 7}};
    int listed = 0;
    for (const Case& k : maxSp) {
        EXPECT_EQ(c->Type_Max_SP(k.type), k.maxSp) << k.type;
        listed += k.maxSp;
    }
    // The total over codes 0 to 50 must equal the listed sum, so no other type adds to it.
    int total = 0;
    for (int t = 0; t <= 50; ++t)
        total += c->Type_Max_SP(t);
    EXPECT_EQ(total, listed);

    // DO_Step_Div doubles from 1 at index 0 to 8 at index 3, and index 4 gives 0.
    const int div[] = {1, 2, 4, 8, 0};
    for (int m = 0; m <= 4; ++m)
        EXPECT_EQ(c->DO_Step_Div(m), div[m]) << m;

    // key-code base by control kind: 58 for kinds 0 and 1, 45 for 2, 32 for 3
    auto base = [&](int kind) {
        const int k = c->Panel_Key_Kind(kind);
        return k <= 1 ? 58 : k == 2 ? 45 : 32;
    };
    // Controls run from 0 to 22: 13 is kind 3 (base 32), 19 has base 45, 22 is kind 0 (base 58),
    // and 23 faults.
    EXPECT_EQ(c->Panel_Key_Kind(13), 3);
    EXPECT_EQ(base(13), 32);
    EXPECT_EQ(base(19), 45);
    EXPECT_EQ(c->Panel_Key_Kind(22), 0);
    EXPECT_EQ(base(22), 58);
    EXPECT_EQ(c->Panel_Key_Kind(3), 3);
    EXPECT_EQ(c->Panel_Key_Kind(0), 0);
    EXPECT_THROW(c->Panel_Key_Kind(23), Fault);
}

TEST(CatalogueTables, JournalOrderNamesEveryByteOnce)
{
    auto c = makeCatalogue();
    // Sorted, entry i must hold i + 1, so the order uses each value 1..JURNAL_LINES exactly once.
    std::vector<int> order;
    for (int i = 0; i < JURNAL_LINES; ++i)
        order.push_back(c->JURNAL_Order(i));
    std::sort(order.begin(), order.end());
    for (int i = 0; i < JURNAL_LINES; ++i)
        ASSERT_EQ(order[i], i + 1);
    EXPECT_THROW(c->JURNAL_Order(330), Fault);
}

TEST(CatalogueTables, RebuildRestoresCompilerRows)
{
    auto c = makeCatalogue();
    // buildCatalogue puts back 0 and 9, the start-up values checked above, over both edits.
    c->Type_Attr_Cell(PAN, 3) = 9;
    c->Type_First_OUT_Pin(RS4 - 1) = 1;
    buildCatalogue(*c);
    EXPECT_EQ(c->Type_Attr_Cell(PAN, 3), 0);
    EXPECT_EQ(c->Type_First_OUT_Pin(RS4 - 1), 9);
}
