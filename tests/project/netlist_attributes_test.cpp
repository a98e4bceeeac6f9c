/*
 * Checks how the netlist compiler reads component attributes into cells and text entries. Each
 * test builds a netlist, from a fixture or with NetlistText, and compiles it in a Rig whose cells
 * all start at 7.0. It then compares every cell of the block's type, text entries, project tables
 * and reported messages with the expected values. The cases cover per-type cell layouts, code
 * words, text limits, the ALG parameter and program copy, the value-column search, and the error
 * exit taken when an attribute or table limit fails.
 */
#include "netlist_rig.h"
#include "model/number_text.h"
#include "project/netlist_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <map>
#include <optional>
#include <vector>

using namespace tolmar;
using namespace tolmar::testing;

namespace {

// Start of the message reported when compiling takes the error exit; the failure tests expect it
// as the last message.
const QString kErrorExit = QStringLiteral("Помилка netLIST!!! Вихід блоку №");
// A value the tests never expect to be written, so a cell still at 7.0 was not touched.
constexpr float kUntouched = 7.0f;

using Cells = std::map<int, double>;

// A rig whose cells all hold 7.0, so that a cell nobody wrote shows.
struct Rig : CompilerRig {
    Rig() { model->Block_Value.fill(kUntouched); }
};

// Cells 0..Type_Cells - 1 of block b: the expected ones, every other one untouched.
void expectBlockCells(const Rig& r, int b, const Cells& expected)
{
    // Checks cells 0 to Type_Cells - 1 of the block's own type; a type with no cells checks
    // nothing.
    const int cells = r.cat->Type_Cells(r.model->Block_Type(b));
    for (int k = 0; k < cells; ++k) {
        const auto it = expected.find(k);
        const float want = it == expected.end() ? kUntouched : static_cast<float>(it->second);
        EXPECT_EQ(r.model->cell(b, k), want) << "block " << b << " cell " << k;
    }
}

// n numbers as strings, counting up from first: numbered(4, 3) gives 4, 5, 6.
QStringList numbered(int first, int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << QString::number(first + k);
    return out;
}

} // namespace

TEST(NetlistAttributes, FixtureA)
{
    Rig r;
    r.compile(fixtureLines("fixture_a.net"));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();

    // Only these seven of cells 0 to 10000 are written; every other one keeps 7.0.
    const Cells written{{0, 1}, {6, 0}, {17, 1.5}, {18, 2}, {19, 0}, {20, -3}, {25, 0}};
    for (int c = 0; c <= 10000; ++c) {
        const auto it = written.find(c);
        EXPECT_EQ(r.model->Block_Value(c), it == written.end() ? kUntouched : static_cast<float>(it->second)) << c;
    }
    const QStringList texts{"Пуск", "ABCDEFGHIJKLMNO", "B", "C", "E"};
    for (int e = 0; e <= 20000; ++e) {
        // Text entries: the five expected ones, then "0" up to entry 9999 and an empty string from
        // 10000 to 20000.
        const QString want = e < texts.size() ? texts.at(e) : e <= 9999 ? QStringLiteral("0") : QString();
        ASSERT_EQ(r.model->Block_Text(e), want) << e;
    }
}

TEST(NetlistAttributes, SetPointBlock)
{
    Rig r;
    // After the title the attributes alternate name and value, eight of each.
    r.compile(NetlistText().comp("U01", "S_P8",
                                 {"Title", "N0", "10", "ABCDEFGHIJKLMNOPQRST", "12.345678", "N2", "-1", "N3", "3", "N4",
                                  "4", "N5", "5", "N6", "6", "N7", "7"}));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    // Values go to cells 0 to 7; the expected numbers fit a cut to seven characters, 12.345678
    // becoming 12.3456.
    expectBlockCells(r, 1, {{0, 10}, {1, 12.3456}, {2, -1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    // Names go to texts 0 to 7, cut to 15 characters, and the title goes last, to text 8.
    const QStringList texts{"N0", "ABCDEFGHIJKLMNO", "N2", "N3", "N4", "N5", "N6", "N7", "Title"};
    for (int e = 0; e < 9; ++e)
        EXPECT_EQ(r.model->text(1, e), texts.at(e)) << e;
    // Entry 9 keeps its "0".
    EXPECT_EQ(r.model->Block_Text(9), "0");
}

// One block U01 per case: the cells it must hold; all its other cells stay untouched.
TEST(NetlistAttributes, CellsByType)
{
    struct Case {
        const char* name;
        QString symbol;
        QStringList attrs;
        Cells cells;
    };
    // Cell 1 takes the first sensor's code, 14, and cell 4 the first attribute, 3.
    Cells analog{{0, 2}, {1, 14}, {2, 0}, {4, 3}};
    QStringList analogAttrs{"3"};
    const QStringList sensors{"4-20мА", "Выкл.", "XYZ", "100М"};
    for (int c = 0; c < 4; ++c) {
        // Each channel has a sensor word and six values; value i of channel c goes to cell 5 + 4i
        // + c, so channel 1's first value 11 lands in cell 6.
        analogAttrs << sensors.at(c) << numbered(10 * c + 1, 6);
        for (int i = 0; i < 6; ++i)
            analog[5 + 4 * i + c] = 10 * c + i + 1;
    }
    Cells program{{136, 2}};
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 4; ++i)
            program[4 + 32 * i + j] = 1 + 4 * j + i;
    Cells translator{{0, 0}};
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 3; ++i)
            translator[4 + 32 * i + j] = 1 + 3 * j + i;

    // Several types store a code chosen by the full symbol name, and a variant under another name
    // leaves that cell untouched. RS4 blocks store the number minus 1 in cell 0 and a speed code
    // in cell 2, with 1200 writing no code. DIV's 0.000125 is cut to seven characters like
    // 12.345678.
    const std::vector<Case> cases{
        {"A_I", "A_I4", analogAttrs, analog},
        {"A_O named A_OUT", "A_OUT", {"5"}, {{0, 4}, {1, 0}}},
        {"A_O other name", "A_OUT2", {"1"}, {{0, 0}, {1, 1}}},
        {"D_I encoder", "D_INPUT_ENCODER", {"12"}, {{0, 11}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 1}}},
        {"D_I encoder 1", "D_INPUT_ENCODER1", {"1"}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 2}}},
        {"D_O", "D_OUT", {"2", "Крок", "12.34", "Реле", "3", "1", "0.5", "100"},
         {{0, 1}, {1, 3}, {2, 12.34}, {3, 0}, {4, 3}, {5, 1}, {6, 0.5}, {7, 100}}},
        {"RS4 RS485 at 115200", "RS485", {"1", "115200"}, {{0, 0}, {1, 2}, {2, 4}}},
        {"RS4 RS485 at 1200", "RS485", {"1", "1200"}, {{0, 0}, {1, 2}}},
        {"RS4 WLQ at 9600", "RS485_WLQ_01", {"2", "9600"}, {{0, 1}, {1, 1}, {2, 0}}},
        {"RS4 control at 230400", "RS485_CONTROL", {"1", "230400"}, {{0, 0}, {1, 0}, {2, 5}}},
        {"RS4 other name at 19200", "RS4XX", {"1", "19200"}, {{0, 0}, {2, 1}}},
        {"DIV", "DIV2", {"1", "2", "3", "0.000125"}, {{0, 1}, {1, 2}, {2, 3}, {3, 0.00012}}},
        {"SUM8_1", "SUM8_1", numbered(1, 9), {{9, 2}, {8, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}}},
        {"SUM other name", "SUM3", numbered(1, 9), {{8, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}}},
        {"AND4_2", "AND4_2", {"5"}, {{0, 1}}},
        {"AND other name", "AND3", {}, {}},
        {"OR_8_1", "OR_8_1", {}, {{0, 2}}},
        {"REG rising", "REG4", {"Фронт"}, {{0, 0}}},
        {"REG falling", "REG4", {"Спад"}, {{0, 1}}},
        {"PRO mode 7", "PRO1", QStringList{"7"} << numbered(1, 128), [&] { Cells c = program; c[136] = 0; return c; }()},
        {"PRO mode 3", "PRO1", QStringList{"3"} << numbered(1, 128), program},
        {"COD mode 0", "COD1", QStringList{"0"} << numbered(1, 96), translator},
        {"COD mode 4", "COD1", QStringList{"4"} << numbered(1, 96), [&] { Cells c = translator; c[0] = 3; return c; }()},
        {"PID_IMPULS1", "PID_IMPULS1", numbered(10, 11),
         {{0, 3}, {4, 10}, {11, 11}, {1, 12}, {2, 13}, {3, 14}, {12, 15}, {13, 16}, {14, 17}, {7, 18}, {16, 19}, {17, 20}}},
        {"PID other name", "PID_X", numbered(10, 11),
         {{4, 10}, {11, 11}, {1, 12}, {2, 13}, {3, 14}, {12, 15}, {13, 16}, {14, 17}, {7, 18}, {16, 19}, {17, 20}}},
        {"MUXD2_4", "MUXD2_4", {"1"}, {{0, 3}}},
        {"MIN_MAX_MAX", "MIN_MAX_MAX", {}, {{0, 1}}},
        {"RTC", "RTC1", numbered(1, 6), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}},
        {"LIM", "LIM1", numbered(1, 4), {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {"CMP", "CMP1", numbered(1, 6), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}},
        {"COU", "COU1", numbered(1, 3), {{0, 1}, {1, 2}, {2, 3}}},
        {"TIMER_2", "TIMER_2", {"5", "6", "8"}, {{0, 1}, {1, 5}, {2, 6}}},
        {"TIMER_4", "TIMER_4", numbered(5, 4), {{0, 0}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}},
        {"TIM other name", "TIMER_3", numbered(5, 4), {}},
        {"OSC4_ONE", "OSC4_ONE", numbered(1, 8), {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 4}}},
        {"OSC4_GEN", "OSC4_GEN", numbered(1, 8), {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        {"OSC2_ONE", "OSC2_ONE", numbered(1, 8), {{0, 2}, {1, 1}, {3, 2}}},
        {"OSC2_GEN", "OSC2_GEN", numbered(1, 8), {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"OSC other name", "OSC_X", numbered(1, 8), {}},
        {"LOG", "LOG3", {"SP1", "2", "3", "IN", "5", "6", "SP", "8", "9"},
         {{0, 0}, {3, 2}, {6, 3}, {1, 1}, {4, 5}, {7, 6}, {2, 0}, {5, 8}, {8, 9}}},
        {"PAN_HAND_AUT", "PAN_HAND_AUT", {"a", "b", "c", "d", "e"}, {{0, 2}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}},
        {"PAN_INC_DEC", "PAN_INC_DEC", QStringList{"a", "b", "c", "d", "e"} << numbered(1, 4),
         {{0, 4}, {10, 1}, {11, 2}, {12, 3}, {13, 4}}},
        {"PAN_INC_DEC_REG", "PAN_INC_DEC_REG", QStringList{"a", "b", "c", "d", "e", "10", "20", "30", "40"} << numbered(1, 4),
         {{0, 5}, {1, 1}, {2, 10}, {3, 1}, {4, 20}, {5, 1}, {6, 30}, {7, 1}, {8, 40}, {9, 1}, {10, 1}, {11, 2}, {12, 3}, {13, 4}}},
        {"PAN_OFF_ON2", "PAN_OFF_ON2", {"a", "b", "c", "d", "e", "9"}, {{0, 1}}},
        {"UNI_FILTER_4", "UNI_FILTER_4", numbered(11, 8),
         {{0, 9}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}, {8, 18}}},
        {"UNI_SYS", "UNI_SYS", numbered(1, 8), {{0, 13}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        {"UNI other name", "UNI_OTHER", numbered(11, 8), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Each case compiles a single block U01 from its attribute list and must report nothing.
        r.compile(NetlistText().compList("U01", c.symbol, c.attrs));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        expectBlockCells(r, 1, c.cells);
    }
}

TEST(NetlistAttributes, SensorCodes)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases{
        {"4-20мА", 14}, {"Выкл.", 0}, {"XYZ", std::nullopt}, {"100М", 3}, {"гр.23", 5}, {"50П", 1}, {"Pt1", 7}, {"0-5мА", 12}};
    for (const auto& [sensor, code] : cases) {
        SCOPED_TRACE(sensor.toStdString());
        Rig r;
        r.compile(NetlistText().compList("U01", "A_I4", QStringList{"1", sensor} << numbered(1, 27)));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        EXPECT_EQ(r.model->cell(1, 1), code ? static_cast<float>(*code) : kUntouched);
    }
}

TEST(NetlistAttributes, DigitalOutputModeWords)
{
    // The item text after the value column: "3" alone (the item ends) is a mode word,
    // "3" with its closing quote is not.
    const std::vector<std::pair<QString, float>> cases{{"Реле\")", 0},    {"Импульсный\")", 1}, {"Универсал\")", 2},
                                                         {"Шаговый\")", 3}, {"Крок\")", 3},       {"3", 3},
                                                         {"3\")", kUntouched}, {"Таймер\")", kUntouched}};
    for (const auto& [value, mode] : cases) {
        SCOPED_TRACE(value.toStdString());
        Rig r;
        r.compile(NetlistText()
                      .line("(compInst \"U01\"")
                      .line("(compRef \"U01\")")
                      .line("(originalName \"D_OUT\")")
                      .line("(attr \"N\" \"1\")")
                      .line("(attr \"M\" \"" + value)
                      .line("(attr \"V2\" \"1\")")
                      .line("(attr \"V3\" \"1\")")
                      .line("(attr \"V4\" \"1\")")
                      .line("(attr \"V5\" \"1\")")
                      .line("(attr \"V6\" \"1\")")
                      .line("(attr \"V7\" \"1\")")
                      .line(")"));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        // Unknown words and a 3 followed by its closing quote leave cell 1 untouched.
        EXPECT_EQ(r.model->cell(1, 1), mode);
    }
}

TEST(NetlistAttributes, GraphAndJournalBlocks)
{
    const QString pen0 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString pen1 = QString(45, u'x');
    // Both blocks get a count, a title and 32 pens of two numbers and a name each; pen 0's name is
    // 20 characters and pen 1's is 45.
    auto attrs = [&](const QString& title) {
        QStringList a{"5", title};
        for (int k = 0; k < 32; ++k)
            a << QString::number(1002 + 3 * k) << QString::number(1003 + 3 * k)
              << (k == 0 ? pen0 : k == 1 ? pen1 : QStringLiteral("Pen %1").arg(k));
        return a;
    };
    Rig r;
    r.compile(NetlistText().compList("U98", "GRAFIK", attrs("Trend")).compList("U99", "JURNAL", attrs("Journal")));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();

    Cells gra{{0, 5}}, jur{{50, 5}};
    for (int k = 0; k < 32; ++k) {
        // GRAFIK stores the pens' numbers in cells 34 + k and 67 + k, JURNAL in 10 + k and 51 + k;
        // the count goes to cell 0 and cell 50 respectively.
        gra[34 + k] = 1002 + 3 * k;
        gra[67 + k] = 1003 + 3 * k;
        jur[10 + k] = 1002 + 3 * k;
        jur[51 + k] = 1003 + 3 * k;
    }
    expectBlockCells(r, 98, gra);
    expectBlockCells(r, 99, jur);

    EXPECT_EQ(r.model->text(98, 0), "0"); // never written
    // GRAFIK puts its title in text 33 and JURNAL in text 0, with pen names in texts 1 to 32 in
    // both.
    EXPECT_EQ(r.model->text(98, 33), "Trend");
    EXPECT_EQ(r.model->text(99, 0), "Journal");
    for (int b : {98, 99}) {
        EXPECT_EQ(r.model->text(b, 1), pen0); // never cut
        EXPECT_EQ(r.model->text(b, 2), pen1);
        EXPECT_EQ(r.model->text(b, 32), "Pen 31");
    }
}

TEST(NetlistAttributes, ReportNames)
{
    const QString n17 = QStringLiteral("ABCDEFGHIJKLMNOPQ");
    // Names of 20, 45, 17 and 18 characters.
    const QStringList names{QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QString(45, u'y'), n17, n17 + "R"};
    Rig r;
    r.project->REPORT_Names(0) = "Title";
    r.project->REPORT_Names(16) = "old";
    r.compile(NetlistText().compList("U01", "REPORT", names + numbered(4, 12)));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    // Expected: the 20-, 45- and 18-character names cut to 15, the 17-character name kept whole,
    // then the twelve numbers.
    const QStringList stored = QStringList{"ABCDEFGHIJKLMNO", QString(15, u'y'), n17, "ABCDEFGHIJKLMNO"} + numbered(4, 12);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(r.model->text(1, k), stored.at(k)) << k;
        // REPORT_Names(k + 1) mirrors text k, so the old entry 16 becomes 15, while entry 0 is not
        // written.
        EXPECT_EQ(r.project->REPORT_Names(k + 1), stored.at(k)) << k;
    }
    EXPECT_EQ(r.project->REPORT_Names(0), "Title");
}

TEST(NetlistAttributes, AlgorithmParametersAndProgram)
{
    // The default locale is saved and restored after the loop, so a German default does not reach
    // later tests.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        Rig r;
        ProjectTables& p = *r.project;
        p.ALG_Lines = 3;
        r.cat->Type_Texts(ALG) = 3;
        p.ALG_PRT_Par(0, 1) = "1,5";
        p.ALG_PRT_Par(0, 2) = "1.5";
        p.ALG_PRT_Par(0, 3) = " -2 ";
        p.ALG_PRT_Par(0, 128) = "1e3";
        p.ALG_PRT_Par(0, 129) = "not read";
        p.ALG_PRT_Text(0, 0) = "10";
        p.ALG_PRT_Text(1, 0) = "20";
        p.ALG_PRT_Text(2, 0) = "30";
        // Two ALG blocks with a set-point block between them.
        r.compile(NetlistText().comp("U01", "ALGORITM", {"4"}).comp("U02", "S_P8").comp("U03", "ALGORITM", {"6"}));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        for (int b : {1, 3}) {
            // Parameters 1, 2, 3 and 128 go to the same cells of every ALG block, cells 4 to 127
            // are written as 0, and cell 0 takes the block's attribute; "1,5" and "1.5" both read
            // 1.5 under either locale.
            Cells cells{{0, b == 1 ? 4 : 6}, {1, 1.5}, {2, 1.5}, {3, -2}, {128, 1000}};
            for (int k = 4; k < 128; ++k)
                cells[k] = 0;
            expectBlockCells(r, b, cells);
        }
        // Block 1's three lines sit at 0 to 2, the nine S_P8 texts at 3 to 11 and block 3's copy
        // at 12 to 14, so ALG_Text_Start ends at 3 + 9 = 12.
        const QStringList texts{"10", "20", "30", "0", "0", "0", "0", "0", "0", "0", "0", "0", "10", "20", "30", "0"};
        for (int e = 0; e < texts.size(); ++e)
            EXPECT_EQ(r.model->Block_Text(e), texts.at(e)) << e;
        EXPECT_EQ(p.ALG_Text_Start, 12);
    }
    QLocale::setDefault(saved);
}

// Prog_Text_Count: +48 per RS4 in classes 5 and 6, +9 S_P, +5 PAN, +16 REP, nothing for
// blocks without text; the ALG copy starts at the count.
TEST(NetlistAttributes, ProgramCopyFollowsTheTextCount)
{
    // One S_P8, one PAN and one REPORT give 9 + 5 + 16 = 30, and classes 5 and 6 add 48 for the
    // RS485 to give 78.
    for (const auto& [cls, start] : std::vector<std::pair<int, int>>{{5, 78}, {6, 78}, {1, 30}, {3, 30}}) {
        SCOPED_TRACE(cls);
        Rig r;
        r.project->PRT_Class = static_cast<int16_t>(cls);
        r.project->ALG_Lines = 1;
        r.project->ALG_PRT_Text(0, 0) = "P";
        r.compile(NetlistText()
                      .comp("U01", "RS485", {"1", "9600"})
                      .comp("U02", "S_P8")
                      .comp("U03", "MUL2", {"1", "2", "3", "4"})
                      .comp("U04", "PAN_OFF_ON", {"a", "b", "c", "d", "e"})
                      .comp("U05", "REPORT")
                      .comp("U06", "ALGORITM", {"1"}));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        EXPECT_EQ(r.project->ALG_Text_Start, start);
        EXPECT_EQ(r.model->Block_Text(start), "P");
    }
}

// A block without attribute items reads nothing but still stores what its name selects.
TEST(NetlistAttributes, BlockWithoutAttributeItemsReadsNothing)
{
    Rig r;
    r.compile(NetlistText().comp("U01", "S_P8").comp("U02", "AND8_1").comp("U03", "PRO1").comp("U04", "REPORT"));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    expectBlockCells(r, 1, {});
    // AND8_1 still gets cell 0 = 2 from its name alone.
    expectBlockCells(r, 2, {{0, 2}});
    expectBlockCells(r, 3, {});
    // None of the 25 = 9 + 16 text entries of S_P8 and REPORT is written.
    for (int e = 0; e < 25; ++e)
        EXPECT_EQ(r.model->Block_Text(e), "0") << e;
}

TEST(NetlistAttributes, TouchBlockClearsOnlyItsOwnCells)
{
    for (const int cells : {0, 1, 255}) {
        SCOPED_TRACE(cells);
        Rig r;
        r.cat->Type_Cells(TOU) = static_cast<int16_t>(cells);
        // TOUCH8 sets only its own cells to 0, from none up to 255, and the cell after them keeps
        // 7.0.
        r.compile(NetlistText().comp("U01", "TOUCH8").comp("U02", "MUL2"));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        for (int c = 0; c < cells; ++c)
            ASSERT_EQ(r.model->Block_Value(c), 0.0f) << c;
        EXPECT_EQ(r.model->Block_Value(cells), kUntouched);
        EXPECT_EQ(r.model->cell(2, 0), kUntouched);
    }
}

TEST(NetlistAttributes, ValueColumnSearch)
{
    {
        // An attribute name of 25 characters reads its own value.
        Rig r;
        // The 25-character name of item K1 does not hide its value 42.
        r.compile(NetlistText()
                      .line("(compInst \"U01\"")
                      .line("(compRef \"U01\")")
                      .line("(originalName \"MUL2\")")
                      .line("(attr \"K0\" \"1\")")
                      .line("(attr \"ABCDEFGHIJKLMNOPQRSTUVWXY\" \"42\")")
                      .line("(attr \"K2\" \"3\")")
                      .line("(attr \"K3\" \"4\")")
                      .line(")"));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        expectBlockCells(r, 1, {{0, 1}, {1, 42}, {2, 3}, {3, 4}});
    }
    {
        // After an item whose characters 16..20 read TOUCH the column is not searched.
        Rig r;
        r.compile(NetlistText()
                      .line("(compInst \"U01\"")
                      .line("(compRef \"U01\")")
                      .line("(originalName \"MUL2\")")
                      .line("(attr \"12345678TOUCH\" \"1\")")
                      .line("(attr \"K1\" \"25\"        42)")
                      .line("(attr \"K2\" \"3\")")
                      .line("(attr \"K3\" \"4\")")
                      .line(")"));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        expectBlockCells(r, 1, {{0, 1}, {1, 42}, {2, 3}, {3, 4}});
        EXPECT_EQ(r.state->Attr_Col, 13);
    }
    {
        // No value: the message, then the previous column is read and compiling goes on.
        Rig r;
        r.compile(NetlistText()
                      .line("(compInst \"U07\"")
                      .line("(compRef \"U07\")")
                      .line("(originalName \"MUL2\")")
                      .line("(attr \"K0\" \"1\")")
                      .line("(attr \"K1\")")
                      .line("(attr \"K2\" \"3\")")
                      .line("(attr \"K3\" \"4\")")
                      .line(")")
                      .net({"U07.12", "U08.1"}));
        // The missing value gives one critical message naming U7, and K1's cell reads 0.
        ASSERT_EQ(r.messages.messages.size(), 1u);
        EXPECT_EQ(r.messages.messages[0].text, "Помилка параметра!!!Блок U7");
        EXPECT_EQ(r.messages.messages[0].icon, MsgIcon::Critical);
        expectBlockCells(r, 7, {{0, 1}, {1, 0}, {2, 3}, {3, 4}});
        // Link_Table(1, 8) = 7 shows that the net was still linked after the message.
        EXPECT_EQ(r.model->Link_Table(1, 8), 7);
    }
}

// Bad attributes end the compilation through the error exit: no links are built and
// nothing is written out of range.
TEST(NetlistAttributes, FailuresTakeTheErrorExit)
{
    struct Case {
        const char* name;
        NetlistText netlist;
        QStringList messages;
    };
    // Builds block U01 from raw attribute lines, so an item can lack its value or closing quote.
    auto block = [](const QString& symbol, const QStringList& attrLines) {
        NetlistText n;
        n.line("(compInst \"U01\"").line("(compRef \"U01\")").line("(originalName \"" + symbol + "\")");
        for (const QString& a : attrLines)
            n.line(a);
        return n.line(")");
    };
    // A letter before a module number, a mode that is not a digit, empty numbers, an unclosed
    // text, a missing text value and a number past float range all take the error exit.
    const std::vector<Case> cases{
        {"A_I module number starts with a letter", NetlistText().comp("U01", "A_I4", {"x1"}), {kErrorExit}},
        {"PRO mode not a digit", NetlistText().comp("U01", "PRO1", {"x"}), {kErrorExit}},
        {"COD mode empty", block("COD1", {"(attr \"M\" \""}), {kErrorExit}},
        {"D_O number empty", block("D_OUT", {"(attr \"N\" \"1\")", "(attr \"M\" \"Реле\")", "(attr \"V\" \""}), {kErrorExit}},
        {"text without its closing quote", block("PAN_OFF_ON", {"(attr \"K\" \"Пуск"}), {kErrorExit}},
        {"text without a value", block("PAN_OFF_ON", {"(attr \"K\" \"Пуск\")", "(attr \"K2\")"}),
         {"Ошибка параметра!!!Блок U1", kErrorExit}},
        {"number beyond single precision", NetlistText().comp("U01", "MUL2", {"1", "1e39"}), {kErrorExit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        NetlistText n = c.netlist;
        // Each netlist ends with MUL2 block U05 and a net from it; Link_Table(1, 6) staying 0
        // shows that the links were never built.
        r.compile(n.comp("U05", "MUL2").net({"U05.12", "U06.1"}));
        EXPECT_EQ(r.texts(), c.messages);
        EXPECT_EQ(r.model->Link_Table(1, 6), 0);
    }
    {
        Rig r;
        // A parameter with two points fails: cell 6 before it is written with 0, and cell 7 keeps
        // 7.0.
        r.project->ALG_PRT_Par(0, 7) = "1.5.2";
        r.compile(NetlistText().comp("U01", "ALGORITM", {"1"}));
        EXPECT_EQ(r.texts(), QStringList{kErrorExit});
        EXPECT_EQ(r.model->cell(1, 6), 0.0f);
        EXPECT_EQ(r.model->cell(1, 7), kUntouched);
    }
}

TEST(NetlistAttributes, TableLimitsTakeTheErrorExit)
{
    {
        // Touch blocks of 255 cells: the 40th would reach past cell 10000.
        Rig r;
        r.cat->Type_Cells(TOU) = 255;
        NetlistText n;
        // 39 blocks of 255 cells fill cells 0 to 9944 (39 × 255 - 1), and the 40th would end at
        // cell 10199.
        for (int b = 1; b <= 40; ++b)
            n.comp(QStringLiteral("U%1").arg(b, 2, 10, QLatin1Char('0')), "TOUCH8");
        r.compile(n);
        EXPECT_EQ(r.texts(), QStringList{kErrorExit});
        EXPECT_EQ(r.model->Block_Value(9944), 0.0f);
        EXPECT_EQ(r.model->Block_Value(10000), 0.0f);
    }
    {
        // The third ALG program copy would run past entry 20000: none of it is written.
        Rig r;
        r.project->ALG_Lines = 9184;
        r.cat->Type_Texts(ALG) = 9184;
        // Copies of 9184 lines land at 0 and 9184; the third would start at 18368 and run past
        // 20000, so entry 18367 is the last one written.
        for (int m = 0; m < 9184; ++m)
            r.project->ALG_PRT_Text(m, 0) = "L";
        r.compile(NetlistText().comp("U01", "ALGORITM").comp("U02", "ALGORITM").comp("U03", "ALGORITM"));
        EXPECT_EQ(r.texts(), QStringList{kErrorExit});
        EXPECT_EQ(r.model->Block_Text(18367), "L");
        EXPECT_EQ(r.model->Block_Text(18368), "");
        EXPECT_EQ(r.model->Block_Text(20000), "");
        EXPECT_EQ(r.project->ALG_Text_Start, 9184);
    }
    {
        // A set-point block laid out at text entry 20096.
        Rig r;
        r.project->PRT_Class = 6;
        r.project->ALG_Lines = 9184;
        r.cat->Type_Texts(ALG) = 9184;
        NetlistText n;
        n.comp("U01", "ALGORITM").comp("U02", "ALGORITM");
        // In class 6 two ALG copies take 18368 entries and 36 RS485 blocks 36 × 48 = 1728 more, so
        // the S_P8 block starts at 20096.
        for (int b = 3; b <= 38; ++b)
            n.comp(QStringLiteral("U%1").arg(b, 2, 10, QLatin1Char('0')), "RS485");
        n.compList("U39", "S_P8", numbered(1, 17));
        r.compile(n);
        EXPECT_EQ(r.model->Block_Text_Base(39), 20096);
        EXPECT_EQ(r.texts(), QStringList{kErrorExit});
        EXPECT_EQ(r.model->Block_Text(20000), "");
    }
    {
        // Attribute items past the item table: the column message, then the error exit.
        Rig r;
        NetlistText n;
        // The nets push U06's attributes to start at item 9884, so only positions up to 116 (item
        // 10000) are read.
        for (int k = 0; k < 2470; ++k)
            n.net({"U05.12", "U07.1"});
        n.compList("U06", "PRO1", QStringList{"1"} << numbered(1, 128));
        r.compile(n);
        EXPECT_EQ(r.count, 10001);
        EXPECT_EQ(r.state->Attr_Start(6), 9884);
        EXPECT_EQ(r.texts(), (QStringList{"Помилка параметра!!!Блок U6", kErrorExit}));
        // Position p holds value p, and the PRO layout puts value 116 in cell 4 + 32 × 3 + 28 =
        // 128; value 117 would go to cell 33.
        EXPECT_EQ(r.model->cell(6, 128), 116.0f);   // position 116, item 10000
        EXPECT_EQ(r.model->cell(6, 33), kUntouched); // position 117
    }
}

TEST(NetlistAttributes, NumberOfAnAlgorithmParameterLine)
{
    const std::vector<std::pair<QString, std::optional<double>>> cases{
        {"1,5", 1.5},      {"1.5", 1.5},         {" -2 ", -2.0},       {"+.5", 0.5},          {"3.", 3.0},
        {"1e3", 1000.0},   {"2,5E-1", 0.25},     {"", std::nullopt},   {"abc", std::nullopt}, {"1.5.2", std::nullopt},
        {"1,5,", std::nullopt}, {"1 000", std::nullopt}, {"1e", std::nullopt}, {"-", std::nullopt}, {"12x", std::nullopt}};
    // A comma or a point may separate the fraction, spaces around are trimmed and an exponent
    // needs digits. A space inside, a second separator or trailing characters give no value.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(readRecordNumber(text), value) << text.toStdString();
}
