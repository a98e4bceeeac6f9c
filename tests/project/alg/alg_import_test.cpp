/*
 * Runs the ALG flowchart import end to end. Each test builds netlist bytes, either from the
 * flow.net fixture or with the Flow builder. It passes them through importAlgFlowchartData or
 * importAlgFlowchart into an AlgImportModel that a Rig wires to its own block model, catalogue,
 * run state, step tables, reporter and program-lines hook. Rig marks the target's text area, plus
 * one entry on each side, with "x" so that any write shows. Checks then cover the result, the
 * reported texts in order, the entries written relative to TEXT_BASE, and the run-state and
 * step-table side effects.
 */
#include "project/alg/alg_import.h"

#include "platform/reporter.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

using namespace tolmar;

namespace {

// TARGET is the block every import is aimed at; its text area starts at entry TEXT_BASE and is
// LINES long, so it covers entries 100 to 5347.
constexpr int TARGET = 5;
constexpr int TEXT_BASE = 100;
constexpr int LINES = 5248;

// Expected refusal message: a fixed text followed by the component name, or by nothing where no
// component can be named.
QString attributes(const QString& name) { return QString::fromUtf16(u"Помилка -Attributes- блок ") + name; }
// Expected message when the bytes are not a netlist the import accepts, or when the target's text
// area lies outside the text store.
QString fileName() { return QString::fromUtf16(u"Помилка ім'я файлу!!!"); }

QString attr(int nameLen, const QString& value)
{
    return QStringLiteral("(attr \"") + QString(nameLen, u'n') + QStringLiteral("\" \"") + value +
           QStringLiteral("\" (pt 0.0 0.0))");
}

// A flowchart netlist written item by item, as the schematic editor exports it.
struct Flow {
    // Starts with the header line and the netlist item; bytes() adds the closing ")" item, so
    // builder calls only append items in between.
    QStringList lines{QStringLiteral("ACCEL_ASCII \"t.net\""), QStringLiteral("(netlist \"t\"")};

    // Appends one component as compInst, compRef, originalName and compValue items, then one item
    // per attribute, then its closing item; returns *this so calls chain.
    Flow& component(const QString& name, const QStringList& attrs)
    {
        lines << QStringLiteral("  (compInst \"%1\"").arg(name) << QStringLiteral("    (compRef \"%1\")").arg(name)
              << QStringLiteral("    (originalName \"Крок\")") << QStringLiteral("    (compValue \"x\")");
        for (const QString& a : attrs)
            lines << QStringLiteral("    ") + a;
        lines << QStringLiteral("  )");
        return *this;
    }
    Flow& step(const QString& name, const QString& condition) { return component(name, {attr(5, condition)}); }
    // By default each field is its bare name with no value after it; a test passes for example
    // "ON_OUT 1" to give a field a value.
    Flow& box(const QString& name, const QString& on = QStringLiteral("ON_OUT"),
              const QString& off = QStringLiteral("OFF_OUT"), const QString& action1 = QStringLiteral("SP ="),
              const QString& action2 = QStringLiteral("SP ="), const QString& set = QStringLiteral("F_SET"),
              const QString& clear = QStringLiteral("F_CLR"))
    {
        return component(name, {attr(14, on), attr(15, off), attr(10, action1), attr(12, action2), attr(20, set),
                                attr(18, clear)});
    }
    // Appends a net with one node item per (symbol, pin) pair, in the order given.
    Flow& net(const QString& name, std::initializer_list<std::pair<const char*, int>> nodes)
    {
        lines << QStringLiteral("  (net \"%1\"").arg(name);
        for (const auto& [symbol, pin] : nodes)
            lines << QStringLiteral("    (node \"%1\" \"%2\")").arg(QString::fromLatin1(symbol)).arg(pin);
        lines << QStringLiteral("  )");
        return *this;
    }
    // Joins every item with CRLF, with a CRLF after the closing ")" too, and encodes the text with
    // encode1251 so the importer gets bytes as from a file.
    QByteArray bytes() const { return encode1251((lines + QStringList{QStringLiteral(")")}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }
};

// If the fixture can't be opened the EXPECT_TRUE fails and readAll yields empty bytes, so the
// calling test fails as well.
QByteArray fixture()
{
    QFile f(QStringLiteral(TOLMAR_FIXTURES "/alg/flow.net"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Owns everything the import model refers to; model is declared last so that all members it binds
// to are built before it.
struct Rig {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    RunState run;
    std::unique_ptr<AlgSteps> steps = std::make_unique<AlgSteps>();
    QList<int> cleared;  // calls of the program-lines hook
    RecordingReporter messages;
    // The program-lines hook only records its argument; FixtureImportsExactly expects one call
    // with LINES.
    AlgImportModel model{*blocks, *catalogue, run, *steps, messages, [this](int lines) { cleared << lines; }};

    Rig()
    {
        // Target block: ALG with cell base 200, so cells 201, 202 and 204 read by the tests follow
        // that base.
        blocks->Block_Type(TARGET) = ALG;
        blocks->Block_Base(TARGET) = 200;
        blocks->Block_Text_Base(TARGET) = TEXT_BASE;
        // A second ALG block right after the target's area.
        blocks->Block_Type(7) = ALG;
        // Its text area starts at TEXT_BASE + LINES = 5348, the first entry past the target's
        // area, which the import must not reach.
        blocks->Block_Base(7) = 400;
        blocks->Block_Text_Base(7) = TEXT_BASE + LINES;
        // Type_Texts(ALG) sets the length of every ALG text area, the target's included, to LINES.
        catalogue->Type_Texts(ALG) = LINES;
        // Marks entries 99 to 5348: the whole area, the entry before it and the second block's
        // first entry.
        for (int k = TEXT_BASE - 1; k <= TEXT_BASE + LINES; ++k)
            blocks->Block_Text(k) = QStringLiteral("x");
        // Both start at 0 so a test can see whether the import set them.
        run.SYS_Start = 0;
        run.IO_Block_Num = 0;
    }

    // Always imports into TARGET through the byte-level entry point, so no file is read.
    AlgImportResult import(const QByteArray& bytes) { return importAlgFlowchartData(model, TARGET, bytes); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : messages.messages)
            t << m.text;
        return t;
    }
    // Returns count entries from offset from inside the target's area, i.e. Block_Text(TEXT_BASE +
    // from) onward.
    QStringList entries(int from, int count) const
    {
        QStringList e;
        for (int k = from; k < from + count; ++k)
            e << blocks->Block_Text(TEXT_BASE + k);
        return e;
    }
    // The whole area still holds what stood there before the import.
    bool untouched() const
    {
        for (int k = TEXT_BASE - 1; k <= TEXT_BASE + LINES; ++k)
            if (blocks->Block_Text(k) != QLatin1String("x"))
                return false;
        // An untouched area also needs a program-lines hook that was never called.
        return cleared.isEmpty();
    }
};

// Text entries hold numbers as strings, so expectations are built with QString::number.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList l;
    for (int v : values)
        l << QString::number(v);
    return l;
}

} // namespace

TEST(AlgImport, FixtureImportsExactly)
{
    Rig r;
    ASSERT_EQ(r.import(fixture()), AlgImportResult::Imported);
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('\n')).toStdString();
    // The 46 written entries are 11 + 8 + 8 + 8 + 11, one per group marked below.
    EXPECT_EQ(r.entries(0, 46), numbers({8, 0, 8, 5, 2, 0, 35, 0, 35, 15, 0,    // step 1 head
                                         81, 33, 0, 0, 0, 0, 0, 0,             // outputs
                                         4, 0, 0, 0, 0, 0, 0, 0,               // flags
                                         72, 2, 8, 2, 8, 1, 32, 3,             // the two actions
                                         24, 1, 8, 7, 6, 0, 0, 0, 0, 0, 1}));  // step 2
    // Every later entry of the area becomes "0".
    for (int k = 46; k < LINES; ++k)
        ASSERT_EQ(r.blocks->Block_Text(TEXT_BASE + k), QLatin1String("0")) << k;
    // The entry before the area keeps its mark.
    EXPECT_EQ(r.blocks->Block_Text(TEXT_BASE - 1), QLatin1String("x"));
    EXPECT_EQ(r.blocks->Block_Text(TEXT_BASE + LINES), QLatin1String("x"));  // the next block's area
    EXPECT_EQ(r.blocks->Block_Value(204), 9.0f);
    // Success sets SYS_Start to 1 and IO_Block_Num to the target block.
    EXPECT_EQ(r.run.SYS_Start, 1);
    EXPECT_EQ(r.run.IO_Block_Num, TARGET);
    // The hook is called once, with the area length.
    EXPECT_EQ(r.cleared, QList<int>{LINES});
    // ALG_Comp_Name holds the component names in the order the import kept them.
    EXPECT_EQ(r.steps->ALG_Comp_Name, (QStringList{"Y1", "A2", "A1"}));
}

TEST(AlgImport, FromThePath)
{
    Rig r;
    // The path overload reads the file and gives the same program as the byte-level call.
    EXPECT_EQ(importAlgFlowchart(r.model, TARGET, QStringLiteral(TOLMAR_FIXTURES "/alg/flow.net")),
              AlgImportResult::Imported);
    EXPECT_EQ(r.entries(0, 5), numbers({8, 0, 8, 5, 2}));
}

TEST(AlgImport, SecondEntryInANetCommitsNothing)
{
    Rig r;
    // Removes the fixture's closing item, appends a net on which pin 1 of both A1 and A2 lie, then
    // closes the netlist again.
    QByteArray bytes = fixture();
    const QByteArray end = QByteArrayLiteral(")\r\n");
    ASSERT_TRUE(bytes.endsWith(end));
    bytes.chop(end.size());
    bytes += "  (net \"N9\"\r\n    (node \"A1\" \"1\")\r\n    (node \"A2\" \"1\")\r\n  )\r\n)\r\n";
    // The whole program is refused: no entry is written and cell 204 keeps 0.
    EXPECT_EQ(r.import(bytes), AlgImportResult::Failed);
    EXPECT_EQ(r.texts(), QStringList{QString::fromUtf16(u"Помилка з'єднання виходів!!!A2 \u0438 A1 (net \"N9\"")});
    EXPECT_TRUE(r.untouched());
    EXPECT_EQ(r.blocks->Block_Value(204), 0.0f);
    // SYS_Start and IO_Block_Num are still set although the import fails.
    EXPECT_EQ(r.run.SYS_Start, 1);
    EXPECT_EQ(r.run.IO_Block_Num, TARGET);
}

TEST(AlgImport, ConnectorEntriesMayShareANet)
{
    Rig r;
    Flow flow;
    // Pin 1 of A3, S1 and A1 share net N1 and the import still succeeds; A1's pin 3 on the same
    // net makes step 1 lead to itself.
    flow.step("A1", "INP1 = 1").step("A3", "INP1 = 3").component("S1", {})
        .net("N1", {{"A3", 1}, {"S1", 1}, {"A1", 1}, {"A1", 3}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(r.entries(0, 9), numbers({8, 0, 8, 1, 0, 0, 0, 0, 0}));  // THEN to step 1 itself
}

TEST(AlgImport, CancelChangesNothing)
{
    Rig r;
    // An empty path counts as cancelled: nothing is written and SYS_Start stays 0, yet
    // IO_Block_Num is still set to TARGET.
    EXPECT_EQ(importAlgFlowchart(r.model, TARGET, QString()), AlgImportResult::Cancelled);
    EXPECT_TRUE(r.untouched());
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(r.run.SYS_Start, 0);
    EXPECT_EQ(r.run.IO_Block_Num, TARGET);
}

TEST(AlgImport, UnreadableOrWrongFiles)
{
    {
        Rig r;
        QTemporaryDir dir;
        // A file that does not exist gives the read-error message and leaves SYS_Start at 0,
        // unlike the refusals of read data below.
        EXPECT_EQ(importAlgFlowchart(r.model, TARGET, dir.filePath(QStringLiteral("none.net"))),
                  AlgImportResult::Failed);
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf16(u"Помилка зчитування файлу!!!")});
        EXPECT_EQ(r.run.SYS_Start, 0);
        EXPECT_EQ(r.run.IO_Block_Num, TARGET);
        EXPECT_TRUE(r.untouched());
    }
    // Three inputs refused with the file message: a netlist item written in capitals, no bytes at
    // all, and ALG_NET_ITEMS_MAX + 1 kept items, the final ")" being the last item and not kept.
    const QByteArray files[] = {
        QByteArrayLiteral("ACCEL_ASCII \"t.net\"\r\n(NETLIST \"t\"\r\n)\r\n"),
        QByteArray(),
        "(netlist \"t\"\r\n" + QByteArray("x\r\n").repeated(ALG_NET_ITEMS_MAX + 1) + ")\r\n",
    };
    for (const QByteArray& bytes : files) {
        Rig r;
        EXPECT_EQ(r.import(bytes), AlgImportResult::Failed);
        EXPECT_EQ(r.texts(), QStringList{fileName()});
        EXPECT_TRUE(r.untouched());
        // These reach the data step, so SYS_Start becomes 1.
        EXPECT_EQ(r.run.SYS_Start, 1);
    }
    {
        Rig r;  // the target's area does not lie within the text store
        // Base 20000 - 5248 + 2 = 14754 puts the area's last entry at 14754 + 5247 = 20001, one
        // past entry 20000.
        r.blocks->Block_Text_Base(TARGET) = 20000 - LINES + 2;
        EXPECT_EQ(r.import(fixture()), AlgImportResult::Failed);
        EXPECT_EQ(r.texts(), QStringList{fileName()});
    }
}

TEST(AlgImport, OnlyRightPressesOnAlgIconsStartAnImport)
{
    auto blocks = std::make_unique<BlockModel>();
    blocks->Block_Type(5) = ALG;
    blocks->Block_Type(6) = PID;
    blocks->Block_Type(96) = ALG;
    struct Case {
        int index;
        bool right;
        int target;
    };
    const Case cases[] = {
        {13, true, 5}, {104, true, 96}, {13, false, 0}, {14, true, 0}, {8, true, 0}, {1, true, 0}, {105, true, 0},
    };
    for (const Case& c : cases) {
        RunState run;
        run.IO_Block_Num = 1;
        // The cases fit block = index - 8 for right presses. 13 gives ALG block 5 and 104 gives
        // ALG block 96, while 14 (PID block 6), 8, 1, 105 and a left press on 13 give 0.
        EXPECT_EQ(algImportTarget(run, *blocks, c.index, c.right), c.target) << c.index;
        // IO_Block_Num changes only when a target is found.
        EXPECT_EQ(run.IO_Block_Num, c.target ? c.target : 1) << c.index;
    }
    Rig r;
    // An import into a block that is not ALG is ignored without touching the run state.
    EXPECT_EQ(importAlgFlowchartData(r.model, 6, fixture()), AlgImportResult::Ignored);
    EXPECT_EQ(r.run.SYS_Start, 0);
    EXPECT_EQ(r.run.IO_Block_Num, 0);
}

TEST(AlgImport, OversizedProgramIsRefused)
{
    Rig r;
    r.catalogue->Type_Texts(ALG) = 40;  // step 2 would need entries 35 to 45
    EXPECT_EQ(r.import(fixture()), AlgImportResult::Failed);
    // The size refusal names no component.
    EXPECT_EQ(r.texts(), QStringList{attributes(QString())});
    EXPECT_TRUE(r.untouched());
    EXPECT_EQ(r.blocks->Block_Value(204), 0.0f);
}

TEST(AlgImport, RefusalsNameTheComponent)
{
    struct Case {
        Flow flow;
        QStringList messages;
    };
    // Steps numbered 0, 501 and 40000 are refused, as are a condition of CALL or with two = signs
    // and an attribute item lacking its (pt ...) tail.
    Case cases[] = {
        {Flow().step("A1", "INP1 = SP200 = 5"), {attributes("A1")}},
        {Flow().step("A1", "INP1 = 1").box("Y3", "ON_OUT 33"), {attributes("Y3")}},
        {Flow().step("A1", "INP1 = 1").box("N3", "ON_OUT 2", "OFF_OUT 31-40"), {attributes("N3")}},
        {Flow().step("A1", "INP1 = 1").box("Y2", "ON_OUT", "OFF_OUT", "SUM_SP3 = 1"),
         {QString::fromUtf16(u"Помилка операції у блоку <АЛГОРИТМ>  крок A257"), attributes("Y2")}},
        {Flow().step("A0", "INP1 = 1"), {attributes("A0")}},
        {Flow().step("A501", "INP1 = 1"), {attributes("A501")}},
        {Flow().step("A40000", "INP1 = 1"), {attributes("A40000")}},
        {Flow().step("A1", "CALL"), {attributes("A1")}},
        {Flow().component("A1", {QStringLiteral("(attr \"Umova\" \"INP1 = 1\")")}), {attributes("A1")}},
        {Flow().step("A1", "INP1 ? 1"),
         {QString::fromUtf16(u"Помилка умови у блоку <АЛГОРИТМ>  шаг A1"), attributes("A1")}},
        // Faults while a net is examined name no component.
        {Flow().step("A1", "INP1 = 1").net("N1", {{"A600", 3}, {"A1", 1}}), {attributes(QString())}},
        {Flow().step("A1", "INP1 = 1").net("N1", {{"A1", 3}, {"A300", 1}}), {attributes(QString())}},
        // A THEN box whose exit leads nowhere.
        {Flow().step("A1", "INP1 = 1").box("Y1").net("N1", {{"A1", 3}, {"Y1", 1}}), {attributes(QString())}},
    };
    for (Case& c : cases) {
        Rig r;
        EXPECT_EQ(r.import(c.flow.bytes()), AlgImportResult::Failed) << c.messages.join(' ').toStdString();
        EXPECT_EQ(r.texts(), c.messages);
        EXPECT_TRUE(r.untouched()) << c.messages.join(' ').toStdString();
        // Cell 201 of the target keeps its 0 after any refusal.
        EXPECT_EQ(r.blocks->Block_Value(201), 0.0f);
    }
}

TEST(AlgImport, WarningsStillCommit)
{
    Rig r;
    Flow flow;
    // The conditions INP1 = TIMER2_X and INP1 = XYZ each report a message but do not stop the
    // import.
    flow.step("A1", "INP1 = TIMER2_X").step("A2", "INP1 = XYZ").net("N1", {{"A1", 3}, {"A2", 1}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    // Items are examined from the last: step 2 before step 1.
    EXPECT_EQ(r.texts(), (QStringList{QString::fromUtf16(u"Помилка у блоку <АЛГОРИТМ> умова \u0412>  крок A2"),
                                      QString::fromUtf16(u"Помилка TIMER_S_M_H крок A 1")}));
    // N1 links A1's pin 3 to A2, and only step 1's entries are written.
    EXPECT_EQ(r.entries(0, 11), numbers({8, 0, 192, 64, 0, 0, 11, 0, 0, 0, 0}));
    // Step 2 has no exit and is not written.
    EXPECT_EQ(r.entries(11, 11), QStringList(11, QStringLiteral("0")));
}

TEST(AlgImport, BoxReachedFromTwoStepsActsForBoth)
{
    Rig r;
    Flow flow;
    // Y1 is reached from pin 3 of A1 and A2 on N1, and its pin 2 lies on N2 with pin 2 of A1 and
    // A2 and pin 1 of A3.
    flow.step("A1", "INP1 = 1").step("A2", "INP2 = 1").step("A3", "INP3 = 1")
        .box("Y1", "ON_OUT 1", "OFF_OUT", "SP1 = SP2 = 4")
        .net("N1", {{"A1", 3}, {"A2", 3}, {"Y1", 1}})
        .net("N2", {{"Y1", 2}, {"A1", 2}, {"A2", 2}, {"A3", 1}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    EXPECT_TRUE(r.texts().isEmpty());
    // Steps 1 and 2 at 0 and 23: 11 head entries, 8 of outputs, 4 of the action.
    EXPECT_EQ(r.entries(0, 23), numbers({8, 0, 8, 1, 0, 0, 46, 0, 46, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 64, 0, 32, 1}));
    EXPECT_EQ(r.entries(23, 23), numbers({8, 1, 8, 1, 0, 0, 46, 0, 46, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 64, 0, 32, 1}));
    // Step 3 has no exit and is not written.
    EXPECT_EQ(r.entries(46, 11), QStringList(11, QStringLiteral("0")));
    // Cell 202 of the target holds 4 after the import.
    EXPECT_EQ(r.blocks->Block_Value(202), 4.0f);
}

TEST(AlgImport, SuccessorAtOffset300AndElseData)
{
    Rig r;
    Flow flow;
    // Step 1 carries every THEN group (24 entries) and two ELSE groups (12), so it is
    // 47 entries long and step 25 starts at 47 + 23 * 11 = 300.
    flow.step("A1", "INP1 = 1")
        .step("A25", "INP2 = 2")
        .box("Y1", "ON_OUT 1", "OFF_OUT", "OUT1 = 1", "OUT2 = 2", "F_SET 1", "F_CLR")
        .box("N1", "ON_OUT 2", "OFF_OUT", "SP3 = 3", "SP =", "F_SET", "F_CLR")
        .net("N1", {{"A1", 3}, {"Y1", 1}})
        .net("N2", {{"A1", 2}, {"N1", 1}})
        .net("N3", {{"Y1", 2}, {"N1", 2}, {"A25", 1}})
        .net("N4", {{"A25", 3}, {"A25", 2}, {"A1", 1}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    EXPECT_TRUE(r.texts().isEmpty());
    // Step 1's head is entries 0 to 10, its THEN groups 11 to 34 and its two ELSE groups 35 to 46,
    // giving 11 + 24 + 12 = 47.
    EXPECT_EQ(r.entries(0, 11), numbers({8, 0, 8, 1, 0, 1, 44, 1, 44, 15 + 16 + 64, 0}));
    EXPECT_EQ(r.entries(11, 24), numbers({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 1, 8, 1, 8, 2}));
    EXPECT_EQ(r.entries(35, 12), numbers({4, 0, 0, 0, 0, 0, 0, 0, 64, 2, 8, 3}));
    // Step 25 sits at offset 300, as derived above.
    EXPECT_EQ(r.entries(300, 11), numbers({8, 1, 8, 2, 0, 0, 0, 0, 0, 0, 24}));
    // ALG_Step_Layout(24, 0) gives step 25's start, and ALG_Step_Layout(0, 1) equals step 1's
    // length of 47.
    EXPECT_EQ(r.steps->ALG_Step_Layout(24, 0), 300);
    EXPECT_EQ(r.steps->ALG_Step_Layout(0, 1), 47);
}

TEST(AlgImport, NetWithoutEntryLinksNothing)
{
    Rig r;
    Flow flow;
    flow.step("A1", "INP1 = 1").step("A2", "INP2 = 2")
        .net("N1", {{"A1", 3}})
        .net("N2", {{"A1", 2}, {"A2", 1}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    // N1 holds only A1's pin 3, so it links no step; entries 5 to 8 read 0, 0, 0, 11.
    EXPECT_EQ(r.entries(5, 4), numbers({0, 0, 0, 11}));
}

TEST(AlgImport, OrphanBoxesAndHighStepsAreNotLaidOut)
{
    Rig r;
    Flow flow;
    flow.step("A1", "INP1 = 1").step("A300", "INP3 = 1").box("Y7", "ON_OUT 1").box("Y8", "ON_OUT 1")
        .net("N1", {{"A1", 3}, {"A1", 1}});
    EXPECT_EQ(r.import(flow.bytes()), AlgImportResult::Imported);
    EXPECT_TRUE(r.texts().isEmpty());
    // Only step 1 is laid out: A300 and both boxes lie on no net, and the 12th entry stays 0.
    EXPECT_EQ(r.entries(0, 12), numbers({8, 0, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The step table still holds values at row 299 for step 300 and a THEN outputs field at row
    // 256, although neither reaches the text area.
    EXPECT_EQ(r.steps->ALG_Step_Table(299, 0), 8);
    EXPECT_EQ(r.steps->ALG_Step_Table(256, ALG_F_THEN_OUTPUTS), 1);
}

TEST(AlgImport, ItemsOfAnEarlierImportAreNotExamined)
{
    Rig r;
    ASSERT_EQ(r.import(fixture()), AlgImportResult::Imported);
    // The step's condition item would be the file's last item, which is never kept.
    QByteArray bytes = "(netlist \"t\"\r\n  (compInst \"A1\"\r\n    (compRef \"A1\")\r\n    (x)\r\n    (y)\r\n"
                       "    (attr \"Umova\" \"INP1 = 1\" (pt 0 0))";
    // The second file ends with the condition item, which as the last item is not kept, so the
    // step lacks its condition. The first import's items are not used in its place.
    EXPECT_EQ(r.import(bytes), AlgImportResult::Failed);
    EXPECT_EQ(r.texts(), QStringList{attributes("A1")});
    EXPECT_EQ(r.entries(0, 5), numbers({8, 0, 8, 5, 2}));  // the first import's program stays
}
