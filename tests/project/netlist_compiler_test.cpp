/*
 * Tests the netlist compiler through CompilerRig, which compiles fixture lines or lines built with
 * NetlistText and exposes the block model, compiler state, item table and messages. The checks
 * cover block typing, cell and text layout including the fixed blocks 97..99, filling of the link
 * tables from nets, folding of inverters into input inversion masks, and the messages that end a
 * compilation. Some tests compile twice in one rig to check that links, inversions and attribute
 * starts are cleared for each compilation.
 */
#include "netlist_rig.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace tolmar;
using namespace tolmar::testing;

namespace {

// Prefix of every error-exit message; when the exit names a source block, its number follows, as
// in kErrorExit + "5".
const QString kErrorExit = QStringLiteral("Помилка netLIST!!! Вихід блоку №");

// Expected non-zero Link_Table entries (row, block) -> value; all other rows 0..15 of
// blocks 0..99 must be 0.
using LinkMap = std::map<std::pair<int, int>, int>;

// Checks all 16 rows of blocks 0..99, so a stray link fails as well as a missing one.
void expectLinks(const BlockModel& m, const LinkMap& expected)
{
    for (int b = 0; b <= 99; ++b)
        for (int row = 0; row <= 15; ++row) {
            const auto it = expected.find({row, b});
            const int want = it == expected.end() ? 0 : it->second;
            EXPECT_EQ(m.Link_Table(row, b), want) << "Link_Table(" << row << ", " << b << ")";
        }
}

// For input k of a block, row 2(k-1) holds the source output number and row 2(k-1)+1 the source
// block. So (14, 3) = 3 and (15, 3) = 2 mean input 8 of block 3 comes from output 3 of block 2.
const LinkMap kFixtureALinks{{{0, 2}, 0}, {{1, 2}, 1}, {{2, 2}, 2}, {{3, 2}, 1},
                             {{2, 3}, 0}, {{3, 3}, 2}, {{14, 3}, 3}, {{15, 3}, 2}};

// Adds a SCADA_X component at U20, which is not block 97, and a net from its pin 33 to input 3 of
// U03.
QStringList scadaVariant()
{
    return fixtureLines("fixture_a.net", {"  (compInst \"U20\"", "    (compRef \"U20\")", "    (originalName \"SCADA_X\")",
                                          "  )", "  (net \"N6\"", "    (node \"U20\" \"33\")", "    (node \"U03\" \"3\")",
                                          "  )"});
}

} // namespace

TEST(NetlistCompiler, FixtureAGivesTypesLayoutLinksAndInversions)
{
    CompilerRig r;
    r.compile(fixtureLines("fixture_a.net"));
    const BlockModel& m = *r.model;

    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    // Only blocks 1..3 and the fixed 97..99 get a type; every other block must stay type 0 with
    // both bases 0.
    const std::map<int, int> types{{1, 3}, {2, 9}, {3, 29}, {97, 43}, {98, 41}, {99, 42}};
    const std::map<int, std::pair<int, int>> bases{{1, {0, 0}},   {2, {17, 0}},  {3, {25, 0}},
                                                   {97, {47, 5}}, {98, {48, 5}}, {99, {279, 39}}};
    for (int b = 1; b <= 99; ++b) {
        const auto t = types.find(b);
        EXPECT_EQ(m.Block_Type(b), t == types.end() ? 0 : t->second) << "block " << b;
        const auto base = bases.find(b);
        const std::pair<int, int> want = base == bases.end() ? std::pair{0, 0} : base->second;
        EXPECT_EQ(m.Block_Base(b), want.first) << "block " << b;
        EXPECT_EQ(m.Block_Text_Base(b), want.second) << "block " << b;
    }
    // The base of block 99 plus the cells of its type is the end of the layout, here 363 cells in
    // all.
    EXPECT_EQ(m.Block_Base(99) + r.cat->Type_Cells(JUR), 363);

    expectLinks(m, kFixtureALinks);
    // Input_Invert holds one bit per input, bit k-1 for input k. The fixture inverts only input 1
    // of block 2.
    for (int b = 0; b <= 104; ++b)
        EXPECT_EQ(m.Input_Invert(b), b == 2 ? 1 : 0) << "Input_Invert(" << b << ")";
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(m.Input_Invert_JUR(k), 0);

    // Component table and first attribute items, for the attribute step.
    const NetlistCompilerState& st = *r.state;
    EXPECT_EQ(st.Netlist_Comp(1).reference, "U01");
    EXPECT_EQ(st.Netlist_Comp(3).reference, "U03"); // the inverter's entry was taken over
    EXPECT_EQ(st.Netlist_Comp(2).mnemonic, "MUL");
    EXPECT_EQ(st.Netlist_Comp(3).mnemonic, "PAN");
    EXPECT_EQ(st.Netlist_Comp(4).reference, "");
    EXPECT_EQ(st.Netlist_Comp(1).symbolName, "D_INPUT");
    EXPECT_EQ(st.Netlist_Comp(3).symbolName, "PAN_OFF_ON");
    EXPECT_EQ(st.Attr_Start(1), 4);
    EXPECT_EQ(st.Attr_Start(2), 9);
    EXPECT_EQ(st.Attr_Start(3), 21);
    EXPECT_EQ(r.items->item(st.Attr_Start(2) + 3), "(attr \"K3\" \"-3\")");
    EXPECT_EQ(r.items->item(st.Attr_Start(3)), "(attr \"Key1\" \"Пуск\")");
}

TEST(NetlistCompiler, MisplacedScadaBlockEndsTheLinkPassWithItsMessage)
{
    CompilerRig r;
    r.compile(scadaVariant());
    const BlockModel& m = *r.model;
    // The SCADA block at U20 takes one cell at 47 and pushes 97, 98 and 99 up by one. Its check
    // message ends the link pass, so the link its net would make, rows 4 and 5 of block 3, is
    // never written.
    EXPECT_EQ(r.texts(), QStringList{"Номер блока SCADA не равен 97"});
    EXPECT_EQ(m.Block_Type(20), SCA);
    EXPECT_EQ(m.Block_Base(20), 47);
    EXPECT_EQ(m.Block_Base(97), 48);
    EXPECT_EQ(m.Block_Base(98), 49);
    EXPECT_EQ(m.Block_Base(99), 280);
    expectLinks(m, kFixtureALinks); // (4, 3) and (5, 3) stay 0
}

TEST(NetlistCompiler, OutputPinAsDestinationEndsThroughTheErrorExitNamingTheSource)
{
    CompilerRig r;
    // U03 pin 16 is an output, so it cannot be a destination; the exit names the net's source
    // block 2, and links from earlier nets stay.
    r.compile(fixtureLines("fixture_a.net", {"  (net \"N7\"", "    (node \"U02\" \"10\")", "    (node \"U03\" \"16\")", "  )"}));
    EXPECT_EQ(r.texts(), QStringList{kErrorExit + "2"});
    expectLinks(*r.model, kFixtureALinks);
}

// Only the error exit fails the compilation; a fixed block's message does not.
TEST(NetlistCompiler, OutcomeSaysWhetherTheErrorExitRan)
{
    const struct {
        const char* name;
        QStringList lines;
        CompileOutcome outcome;
    } cases[] = {
        {"clean", fixtureLines("fixture_a.net"), CompileOutcome::Compiled},
        {"fixed block message", scadaVariant(), CompileOutcome::Compiled},
        {"error exit",
         fixtureLines("fixture_a.net", {"  (net \"N7\"", "    (node \"U02\" \"10\")", "    (node \"U03\" \"16\")", "  )"}),
         CompileOutcome::Failed},
    };
    for (const auto& c : cases) {
        CompilerRig r;
        r.compile(c.lines);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
    }
}

TEST(NetlistCompiler, FixedBlockMessagesForSourcesAndDestinations)
{
    {
        // A destination whose check fails is still linked; nothing after it is.
        CompilerRig r;
        // U05 pin 11 is output 1 and is linked into GRA inputs 0..1 even though the GRA check
        // fails at U20. The link to U07.1 after it is never made.
        r.compile(NetlistText().comp("U05", "MUL2").comp("U20", "GRAFIK").net({"U05.11", "U20.1", "U07.1"}));
        EXPECT_EQ(r.texts(), QStringList{"Номер блока ГРАФИК не равен 98"});
        EXPECT_EQ(r.model->Link_GRA(0), 1);
        EXPECT_EQ(r.model->Link_GRA(1), 5);
        expectLinks(*r.model, {});
    }
    {
        // A source whose check fails links nothing more.
        CompilerRig r;
        // The first net links output 0 of block 5 into input 1 of U06; the second net's source
        // fails the JUR check, so U05.1 is not linked.
        r.compile(NetlistText().comp("U05", "MUL2").comp("U21", "JURNAL").net({"U05.12", "U06.1"}).net({"U21.33", "U05.1"}));
        EXPECT_EQ(r.texts(), QStringList{"Номер блока ЖУРНАЛ не равен 99"});
        expectLinks(*r.model, {{{1, 6}, 5}});
    }
}

TEST(NetlistCompiler, NetlistWithoutComponentsStillLaysOutTheFixedBlocks)
{
    CompilerRig r;
    // With no "(netlist " line there are no items, yet the fixed blocks are laid out. SCA takes 1
    // cell at 0, GRA takes 231 cells from 1, and JUR starts at 232.
    r.compile(QStringList{"no netlist here"});
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(r.model->Block_Base(97), 0);
    EXPECT_EQ(r.model->Block_Base(98), 1);
    EXPECT_EQ(r.model->Block_Base(99), 232);
    EXPECT_EQ(r.model->Block_Type(98), GRA);
}

TEST(NetlistCompiler, LayoutOfAnalogInputAndSetPointBlocks)
{
    CompilerRig r;
    // A_I takes 45 cells and no texts, and S_P takes 9 cells and 9 texts, so 97 starts at cell 54
    // and text 9. GRA adds 34 texts, making 43, and the total is 316 + 45 + 9 = 370 cells.
    r.compile(NetlistText().comp("U01", "A_I4").comp("U02", "S_P8"));
    const BlockModel& m = *r.model;
    const int cells[] = {0, 45, 54, 55, 286};
    const int texts[] = {0, 0, 9, 9, 43};
    const int blocks[] = {1, 2, 97, 98, 99};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(m.Block_Base(blocks[k]), cells[k]) << blocks[k];
        EXPECT_EQ(m.Block_Text_Base(blocks[k]), texts[k]) << blocks[k];
    }
    EXPECT_EQ(m.Block_Base(99) + r.cat->Type_Cells(JUR), 370);
    // Blocks that are not used keep cell and text base 0.
    for (int b = 3; b <= 96; ++b)
        EXPECT_EQ(m.Block_Base(b) | m.Block_Text_Base(b), 0) << b;
}

TEST(NetlistCompiler, CellTotalAbove8191EndsBeforeAnyLink)
{
    // 30 TOU blocks (255 cells) + ALG 161 + A_I 45 + the fixed 316 = 8172, plus RS4 (20)
    // for 8192 or SUM (14) + AND (5) for 8191.
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "8192 cells" : "8191 cells");
        NetlistText n;
        for (int b = 1; b <= 30; ++b)
            n.comp(QStringLiteral("U%1").arg(b, 2, 10, QLatin1Char('0')), "TOUCH");
        n.comp("U31", "ALGORITM").comp("U32", "A_I4");
        if (over)
            n.comp("U33", "RS485");
        else
            n.comp("U33", "SUM2_4").comp("U34", "AND2_4");
        n.net({"U32.1", "U33.1"});
        CompilerRig r;
        r.compile(n);
        // Over the limit, the error exit comes before the link pass; under it, U32 pin 1 gives
        // output 0 into input 1 of U33.
        EXPECT_EQ(r.model->Block_Base(99) + r.cat->Type_Cells(JUR), over ? 8192 : 8191);
        EXPECT_EQ(r.texts(), over ? QStringList{kErrorExit} : QStringList{});
        expectLinks(*r.model, over ? LinkMap{} : LinkMap{{{0, 33}, 0}, {{1, 33}, 32}});
    }
}

TEST(NetlistCompiler, TextTotalAbove20001EndsThroughTheErrorExit)
{
    for (const int algs : {2, 3}) {
        SCOPED_TRACE(algs);
        CompilerRig r;
        // Raising the ALG text count makes two ALG blocks fit and a third push the text total past
        // the limit. The text base of the last ALG is 9184 times the number of ALG blocks before
        // it.
        r.cat->Type_Texts(ALG) = 9184;
        NetlistText n;
        for (int b = 1; b <= algs; ++b)
            n.comp(QStringLiteral("U0%1").arg(b), "ALGORITM");
        n.comp("U10", "MUL2").net({"U10.12", "U11.1"});
        r.compile(n);
        EXPECT_EQ(r.model->Block_Text_Base(algs), 9184 * (algs - 1));
        EXPECT_EQ(r.texts(), algs == 3 ? QStringList{kErrorExit} : QStringList{});
        // Only when the layout fits is U10 pin 12 linked as output 0 of block 10 into input 1 of
        // U11.
        EXPECT_EQ(r.model->Link_Table(1, 11), algs == 3 ? 0 : 10);
    }
}

// Single nets and their links: output numbering, destinations of every kind, pins
// outside the tables, inversions.
TEST(NetlistCompiler, LinkCases)
{
    struct Case {
        const char* name;
        NetlistText net;
        QString message; // "" = none
        std::function<void(const BlockModel&)> check;
    };
    const NetlistText base = NetlistText().comp("U05", "MUL2").comp("U07", "MUL2").comp("U10", "ALGORITM");
    const std::vector<Case> cases{
        {"SCA 97 pin 67 drives output 2", NetlistText(base).net({"U07.1", "U97.67"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_Table(0, 7), 2);
             EXPECT_EQ(m.Link_Table(1, 7), 97);
         }},
        {"SCA 97 pin 136 drives output 7", NetlistText(base).net({"U97.136", "U07.3"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_Table(4, 7), 7);
             EXPECT_EQ(m.Link_Table(5, 7), 97);
         }},
        {"MUL pins count down from 12", NetlistText(base).net({"U07.1", "U05.11", "U07.8"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_Table(0, 7), 1);
             EXPECT_EQ(m.Link_Table(14, 7), 1);
             EXPECT_EQ(m.Link_Table(15, 7), 5);
         }},
        {"ALG pin 35 is input 0", NetlistText(base).net({"U05.11", "U10.35"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_ALG_REP(2, 0), 1);
             EXPECT_EQ(m.Link_ALG_REP(2, 1), 5);
         }},
        {"ALG pin 32 is input 31", NetlistText(base).net({"U05.11", "U10.32"}), "",
         [](const BlockModel& m) { EXPECT_EQ(m.Link_ALG_REP(2, 63), 5); }},
        {"REP links into column 0", NetlistText(base).comp("U11", "REPORT").net({"U05.11", "U11.2"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_ALG_REP(0, 2), 1);
             EXPECT_EQ(m.Link_ALG_REP(0, 3), 5);
         }},
        {"ALG pin 34 is outside the table", NetlistText(base).net({"U05.11", "U10.34"}), kErrorExit + "5", nullptr},
        {"ALG pin 68 is outside the table", NetlistText(base).net({"U05.11", "U10.68"}), kErrorExit + "5", nullptr},
        {"ordinary pin 9 is outside the table", NetlistText(base).comp("U08", "AND2_4").net({"U05.11", "U08.9"}),
         kErrorExit + "5", nullptr},
        {"GRA and JUR inputs", NetlistText(base).net({"U05.10", "U98.33", "U99.1"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_GRA(64), 2);
             EXPECT_EQ(m.Link_GRA(65), 5);
             EXPECT_EQ(m.Link_JUR(0), 2);
             EXPECT_EQ(m.Link_JUR(1), 5);
         }},
        {"absent source reads as pin - 1", NetlistText(base).net({"U40.3", "U07.2"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_Table(2, 7), 2);
             EXPECT_EQ(m.Link_Table(3, 7), 40);
         }},
        {"output number outside a byte", NetlistText(base).net({"U05.13", "U07.1"}), kErrorExit + "5", nullptr},
        {"SCA inputs are not linked", NetlistText(base).net({"U05.12", "U97.1", "U07.1"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Link_Table(1, 97), 0);
             EXPECT_EQ(m.Link_Table(1, 7), 5);
         }},
        {"a net of two input pins", NetlistText(base).net({"U05.1", "U07.1"}), kErrorExit + "5", nullptr},
        {"inverter on journal input 9",
         NetlistText(base).comp("D1", "INV").net({"U05.12", "D1.1"}).net({"D1.2", "U99.9"}), "",
         [](const BlockModel& m) {
             EXPECT_EQ(m.Input_Invert_JUR(1), 1);
             EXPECT_EQ(m.Input_Invert(99), 0);
             EXPECT_EQ(m.Link_JUR(16), 0);
             EXPECT_EQ(m.Link_JUR(17), 5);
         }},
        {"inverter on input 9 of a MUL",
         NetlistText(base).comp("D1", "INV").net({"U05.12", "D1.1"}).net({"D1.2", "U07.9"}), kErrorExit, nullptr},
        {"inverter chain", NetlistText(base).net({"U05.12", "D1.1"}).net({"D1.2", "D2.1"}).net({"D2.2", "U07.1"}),
         kErrorExit, nullptr},
        {"inverter input without a driver", NetlistText(base).net({"D1.1", "U07.2"}).net({"D1.2", "U07.1"}),
         kErrorExit, nullptr},
        {"inverter whose output feeds nothing", NetlistText(base).net({"U05.12", "D1.1", "U07.1"}), kErrorExit + "5",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompilerRig r;
        r.compile(c.net);
        EXPECT_EQ(r.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.check)
            c.check(*r.model);
    }
}

TEST(NetlistCompiler, LaterComponentWithTheSameNumberWins)
{
    CompilerRig r;
    r.compile(NetlistText().comp("U05", "MUL2", {"1"}).comp("U05", "SUM2_4", {"2", "3"}));
    // The later U05 replaces both the type and the symbol name; Attr_Start 9 points at the first
    // attribute of the second component.
    EXPECT_EQ(r.model->Block_Type(5), SUM);
    EXPECT_EQ(r.state->Netlist_Comp(5).symbolName, "SUM2_4");
    EXPECT_EQ(r.state->Attr_Start(5), 9);
}

TEST(NetlistCompiler, ReferenceReadingRules)
{
    CompilerRig r;
    // Only two digits after the letter are read, so U100 is block 10, while U7 is block 7. An
    // unknown symbol leaves type 0, and no rule raises a message.
    r.compile(NetlistText().comp("U100", "MUL2").comp("U7", "AND2_4").comp("U08", "XYZ1").comp("U09", "NO_NAME"));
    EXPECT_EQ(r.model->Block_Type(10), MUL);
    EXPECT_EQ(r.model->Block_Type(7), AND);
    EXPECT_EQ(r.model->Block_Type(8), 0);
    EXPECT_EQ(r.model->Block_Type(9), 7);
    EXPECT_TRUE(r.texts().isEmpty());
}

TEST(NetlistCompiler, LinksOfAnEarlierProjectAreNotKept)
{
    CompilerRig r;
    const NetlistText base = NetlistText().comp("U05", "MUL2").comp("U10", "ALGORITM");
    r.compile(NetlistText(base).net({"U05.11", "U10.6"}).net({"U05.12", "U98.3"}).net({"U05.10", "U07.1"}));
    ASSERT_EQ(r.model->Link_ALG_REP(2, 11), 5);
    ASSERT_EQ(r.model->Link_GRA(5), 5);
    // Set by hand to check that the next compilation clears inversions as well as links.
    r.model->Input_Invert(7) = 1;

    r.compile(base);
    EXPECT_EQ(r.model->Link_ALG_REP(2, 10), 0);
    EXPECT_EQ(r.model->Link_ALG_REP(2, 11), 0);
    EXPECT_EQ(r.model->Link_GRA(5), 0);
    EXPECT_EQ(r.model->Link_Table(1, 7), 0);
    EXPECT_EQ(r.model->Input_Invert(7), 0);

    // A compilation that ends before its link pass leaves no link either.
    r.compile(NetlistText(base).net({"U05.11", "U10.6"}));
    // The second argument replaces the attribute step for each block. Throwing there ends the
    // compilation before its link pass, and the links of the compilation before it are still gone.
    r.compile(base, [](NetlistCompilation&, int) { throw Fault(Fault::Kind::BadValue, "attribute"); });
    EXPECT_EQ(r.model->Link_ALG_REP(2, 11), 0);
}

TEST(NetlistCompiler, AttributeStartIsClearedForEachCompilation)
{
    CompilerRig r;
    // One attribute gives a non-zero Attr_Start; compiling U05 without attributes must bring it
    // back to 0.
    r.compile(NetlistText().comp("U05", "MUL2", {"1"}));
    ASSERT_GT(r.state->Attr_Start(5), 0);
    r.compile(NetlistText().comp("U05", "MUL2"));
    EXPECT_EQ(r.state->Attr_Start(5), 0);
}

TEST(NetlistCompiler, FaultInTheAttributeStepStillLaysOutTheRemainingBlocks)
{
    CompilerRig r;
    // Leaves block 3 at base 90, so a stale layout would show in the second compilation.
    r.compile(NetlistText().comp("U01", "A_I4").comp("U02", "A_I4").comp("U03", "A_I4").net({"U01.1", "U98.1"}));
    ASSERT_EQ(r.model->Block_Base(3), 90);

    // Static, so the captureless hook can record the blocks it was called for.
    static std::vector<int> visited;
    visited.clear();
    r.compile(fixtureLines("fixture_a.net"), [](NetlistCompilation& cx, int b) {
        visited.push_back(b);
        if (b == 2)
            throw Fault(Fault::Kind::BadValue, "attribute");
        compileBlockAttributes(cx, b);
    });
    EXPECT_EQ(r.texts(), QStringList{kErrorExit});
    // The fault at block 2 stops the attribute step, but every block still gets its layout from
    // this compilation (block 3 at 25, not 90). No link is written and the earlier GRA link is
    // cleared.
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    const int blocks[] = {1, 2, 3, 97, 98, 99};
    const int cells[] = {0, 17, 25, 47, 48, 279};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(r.model->Block_Base(blocks[k]), cells[k]) << blocks[k];
    EXPECT_EQ(r.model->Block_Text_Base(99), 39);
    expectLinks(*r.model, {});
    EXPECT_EQ(r.model->Link_GRA(1), 0);
}

TEST(NetlistCompiler, InvertersFoldByTheirWholeReference)
{
    CompilerRig r;
    r.compile(NetlistText()
                  .comp("U05", "MUL2")
                  .comp("U07", "MUL2")
                  .comp("D10", "INV")
                  .comp("D100", "INV")
                  .net({"U05.12", "D10.1", "D100.1"})
                  .net({"D100.2", "U07.2"})
                  .net({"U07.1", "D10.2"}));
    // D10 and D100 are told apart by their whole reference. Input 2 of U07 goes through D100 and
    // input 1 through D10, so both come from block 5 output 0 and the mask is bits 1 and 2.
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    expectLinks(*r.model, {{{1, 7}, 5}, {{3, 7}, 5}});
    EXPECT_EQ(r.model->Input_Invert(7), 3);
}

TEST(NetlistCompiler, InverterFeedingSeveralInputsLinksAndInvertsEveryOne)
{
    const std::vector<QStringList> orders{
        {"D1.2", "U07.1", "U08.3"}, {"U07.1", "U08.3", "D1.2"}, {"U07.1", "D1.2", "U08.3"}};
    // Wherever the inverter output sits in the net, both destinations are linked to output 1 of
    // block 5 and both get their inversion bit.
    for (const auto& order : orders) {
        CompilerRig r;
        r.compile(NetlistText()
                      .comp("U05", "MUL2")
                      .comp("U07", "MUL2")
                      .comp("U08", "MUL2")
                      .comp("D1", "INV")
                      .net({"U05.11", "D1.1"})
                      .net(order));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        expectLinks(*r.model, {{{0, 7}, 1}, {{1, 7}, 5}, {{4, 8}, 1}, {{5, 8}, 5}});
        EXPECT_EQ(r.model->Input_Invert(7), 1);
        EXPECT_EQ(r.model->Input_Invert(8), 4);
    }
}

// A node of another element (neither block nor inverter) whose last three characters read 2
// and that closes its net changes places with the node before it.
TEST(NetlistCompiler, ForeignNodeAtPinTwoClosingItsNetMovesUpOnePlace)
{
    struct Case {
        const char* name;
        QStringList net;
        QString message; // "" = none
        LinkMap links;
    };
    // X01 is read as block 1, and a moved node drives the net with output pin minus 1. Pin 2 gives
    // output 1, and pin 12 gives output 11, since the node item ends in 2 followed by the closing
    // characters.
    const Case cases[] = {
        {"last at pin 2: drives the net", {"U07.1", "X01.2"}, "", {{{0, 7}, 1}, {{1, 7}, 1}}},
        {"last at pin 12: the last three characters read 2", {"U07.1", "X01.12"}, "",
         {{{0, 7}, 11}, {{1, 7}, 1}}},
        {"not last: stays", {"U05.12", "X01.2", "U07.1"}, "",
         {{{2, 1}, 0}, {{3, 1}, 5}, {{0, 7}, 0}, {{1, 7}, 5}}},
        {"last at pin 3: stays", {"U05.12", "X01.3"}, "", {{{4, 1}, 0}, {{5, 1}, 5}}},
        {"moved before a block output: the output becomes a destination", {"U05.12", "X01.2"},
         kErrorExit + "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompilerRig r;
        r.compile(NetlistText().comp("U05", "MUL2").comp("U07", "MUL2").net(c.net));
        EXPECT_EQ(r.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.message.isEmpty())
            expectLinks(*r.model, c.links);
    }
}

TEST(NetlistCompiler, AttributeNamedLikeAnInverterIsNoInverter)
{
    CompilerRig r;
    r.compile(NetlistText()
                  .comp("U05", "MUL2", {"1", "2", "3", "4"})
                  .line("  (compInst \"U07\"")
                  .line("    (compRef \"U07\")")
                  .line("    (originalName \"MUL2\")")
                  .line("    (attr \"D1X\" \"7\")")
                  .line("    (attr \"K1\" \"8\")")
                  .line("    (attr \"K2\" \"9\")")
                  .line("    (attr \"K3\" \"10\")")
                  .line("  )")
                  .comp("D1", "INV")
                  .net({"U05.12", "D1.1"})
                  .net({"D1.2", "U07.2"}));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
    // The attribute "D1X" is not read as inverter D1, so the real D1 still inverts input 2 of U07,
    // and U07's first attribute is that item.
    expectLinks(*r.model, {{{2, 7}, 0}, {{3, 7}, 5}});
    EXPECT_EQ(r.model->Input_Invert(7), 2);
    EXPECT_EQ(r.items->item(r.state->Attr_Start(7)), "(attr \"D1X\" \"7\")");
}

// Netlists beyond the compiler's limits end through the error exit, never in a crash.
TEST(NetlistCompiler, LimitsEndThroughTheErrorExit)
{
    struct Case {
        const char* name;
        QStringList lines;
    };
    NetlistText many;
    // k % 90 + 1 cycles through U02..U91, so 101 components repeat references while exceeding the
    // component limit.
    for (int k = 1; k <= 101; ++k)
        many.comp(QStringLiteral("U%1").arg(k % 90 + 1, 2, 10, QLatin1Char('0')), "MUL2");
    const std::vector<Case> cases{
        {"101 components", many.lines()},
        {"symbol item among the first two items", {"(netlist \"t\"", "(originalName \"MUL2\")", "x", ")"}},
        {"symbol item under 17 characters", NetlistText().line("(compInst \"U05\"").line("x").line("(originalName \"A").lines()},
        {"block U00", NetlistText().comp("U00", "MUL2").lines()},
        {"block number -1", NetlistText().comp("U-1", "MUL2").lines()},
        {"typing reaches block 0", NetlistText().line("(compInst \"U05\"").line("(compInst \"U00\"").line("(originalName \"MUL2\")").lines()},
        {"U100 with attributes", NetlistText().comp("U100", "MUL2", {"1"}).lines()},
        {"pin too large", NetlistText().comp("U05", "MUL2").net({"U05.12", "U07.99999"}).lines()},
        {"SCA pin 273", NetlistText().net({"U97.273", "U07.1"}).lines()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompilerRig r;
        r.compile(c.lines);
        // Each case must end with exactly one message, and it must be an error exit.
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts().at(0).startsWith(kErrorExit)) << r.texts().at(0).toStdString();
    }
}

TEST(NetlistCompiler, FullItemTableCompiles)
{
    CompilerRig r;
    NetlistText n;
    n.comp("U05", "MUL2");
    // Each net adds four items, so 2600 nets fill the table and the count reaches its 10001 cap.
    for (int k = 0; k < 2600; ++k)
        n.net({"U05.12", "U07.1"});
    r.compile(n);
    EXPECT_EQ(r.count, 10001);
    EXPECT_EQ(r.texts(), QStringList{});
    EXPECT_EQ(r.model->Link_Table(1, 7), 5);

    // A context built by hand with count 0; itemRef past the last slot must throw.
    NetlistCompilation cx{*r.model, *r.cat, *r.items, *r.state, *r.project, 0, r.messages};
    EXPECT_THROW(cx.itemRef(10001), Fault);
    // A compilation given a count of 10002, past the table, must end through the error exit.
    NETLIST_COMPILE(10002, *r.model, *r.cat, *r.items, *r.state, *r.project, r.messages);
    EXPECT_EQ(r.texts(), QStringList{kErrorExit});
}

// Mangled netlists: whatever the compiler meets, it returns (normally, with a block
// number message or through the error exit) without any fault escaping.
TEST(NetlistCompiler, MangledNetlistsNeverEscape)
{
    // Fixture A plus an ALG block and a net that touches ALG, GRA and JUR inputs, so edits can
    // reach those tables.
    const QStringList base = fixtureLines("fixture_a.net", {"  (compInst \"U10\"", "    (compRef \"U10\")",
                                                             "    (originalName \"ALGORITM\")", "  )", "  (net \"N8\"",
                                                             "    (node \"U02\" \"11\")", "    (node \"U10\" \"40\")",
                                                             "    (node \"U98\" \"4\")", "    (node \"U99\" \"12\")", "  )"});
    const QStringList fragments{"(node \"D1\" \"2\")", "(node \"U", "\"", ")", "(net \"", "(compInst \"U9",
                             "(originalName \"", "(attr \"D2\" \"1\")", "(node \"U97\" \"101\")", "-", "9", "1e9", ""};
    // A fixed seed with a linear congruential step makes all 400 rounds repeat identically;
    // next(n) returns a value below n.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 400; ++round) {
        QStringList lines = base;
        const int edits = 1 + static_cast<int>(next(4));
        for (int e = 0; e < edits; ++e) {
            // Positions run from 8 to two before the end, so the first eight lines and the last
            // line are never edited.
            const int at = 8 + static_cast<int>(next(static_cast<uint32_t>(lines.size() - 9)));
            switch (next(4)) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                lines.insert(at, fragments.at(static_cast<int>(next(static_cast<uint32_t>(fragments.size())))));
                break;
            case 2:
                lines[at].truncate(static_cast<int>(next(static_cast<uint32_t>(lines[at].size() + 1))));
                break;
            default:
                lines[at].append(fragments.at(static_cast<int>(next(static_cast<uint32_t>(fragments.size())))));
                break;
            }
        }
        CompilerRig r;
        EXPECT_NO_THROW(r.compile(lines)) << "round " << round;
        // Attribute column messages go on; at most one message ends the compilation.
        const QStringList ends = r.texts().filter(QRegularExpression("^(?!Помилка параметра|Ошибка параметра)"));
        EXPECT_LE(ends.size(), 1) << "round " << round;
    }
}
