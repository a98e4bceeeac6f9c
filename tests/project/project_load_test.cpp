/*
 * Checks that loadProject reads a project file written by PrtFixture into the started tables. A
 * failing load must report the file and line and leave the tables as the last good load left them.
 * Each test runs in a temporary directory made current, holding a one-component scheme.net that
 * the default schema line points to. Fixtures set the class, screen count, block types and
 * per-block records, and the tests locate lines through fixed section sizes and blockListLine().
 */
#include "project/project_load.h"
#include "platform/reporter.h"
#include "tests/support/prt_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// The smallest netlist the loads here accept; its two component lines become netlist items 0 and
// 1.
const QStringList kNetlist = {
    QStringLiteral("ACCEL_ASCII \"scheme.net\""),
    QStringLiteral("(netlist \"scheme\""),
    QStringLiteral("  (compInst \"U01\""),
    QStringLiteral("    (originalName \"A_INPUT\")"),
    QStringLiteral(")"),
};

class ProjectLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The previous current directory is saved so TearDown can restore it. Schema lines
        // beginning with a backslash then resolve inside the temporary directory, so
        // "\sub\plant.net" becomes <dir>/sub/plant.net.
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path()); // as the open dialog leaves it
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), kNetlist));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QString write(const PrtFixture& f, const QString& name = QStringLiteral("p.prt"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(f.write(path, *tables.catalogue));
        return path;
    }
    QString writeLinesOf(const QStringList& lines, const QString& name = QStringLiteral("p.prt"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeLines(path, lines));
        return path;
    }
    bool load(const QString& path, QString* message = nullptr)
    {
        // Loads into a ProjectModel taken from the started tables. The reporter's messages are
        // discarded, so only the return value and the optional message are checked.
        ProjectModel m = tables.model();
        RecordingReporter reporter;
        return loadProject(path, m, reporter, message);
    }

    QTemporaryDir dir;
    QString previousDir;
    StartedTables tables;
};

qsizetype fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Counts CR LF pairs, which equals the line count when every line ends in CR LF; -1 means the
    // file could not be opened.
    return f.readAll().count("\r\n");
}

} // namespace

TEST_F(ProjectLoad, SectionsAlignByClassAndScreenCount)
{
    struct Case {
        int prtClass, screens;
        qsizetype lines; // a file without blocks
    };
    // Expected line counts of files without blocks. Classes 3 and 5 share a line count, and class
    // 6 with 16 screens roughly doubles it.
    const Case cases[] = {{0, 8, 35694}, {1, 8, 28269}, {3, 8, 37360}, {5, 8, 37360}, {6, 16, 71245}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.prtClass << ", " << c.screens << " screens");
        PrtFixture f;
        f.prtClass = c.prtClass;
        f.screens = c.screens;
        const QString path = write(f);
        EXPECT_EQ(fileLines(path), c.lines);
        QString message;
        EXPECT_TRUE(load(path, &message)) << message.toStdString();
        EXPECT_EQ(tables.project->PRT_Class, c.prtClass);
        EXPECT_EQ(tables.project->Screens_Max, c.screens);
    }
}

TEST_F(ProjectLoad, BlockListStartsAfterTheScreenSections)
{
    PrtFixture f; // class 0, 8 screens
    f.blockTypes[1] = ABS;
    f.blockTypes[99] = JUR;
    QStringList lines = f.lines(*tables.catalogue);
    ASSERT_EQ(lines.at(35595 - 1), "13");
    ASSERT_EQ(lines.at(35595 + 98 - 1), "42");
    ASSERT_TRUE(load(writeLinesOf(lines)));
    EXPECT_EQ(tables.blocks->Block_Type(1), ABS);
    EXPECT_EQ(tables.blocks->Block_Type(2), 0);
    EXPECT_EQ(tables.blocks->Block_Type(99), JUR);
}

TEST_F(ProjectLoad, AFileOneLineShortFailsNamingTheLineAndChangesNothing)
{
    PrtFixture first;
    first.blockTypes[3] = SUM;
    ASSERT_TRUE(load(write(first, "first.prt")));

    PrtFixture f;
    f.prtClass = 1;
    f.schemaLine = QStringLiteral("\\other.net");
    f.blockTypes[7] = MUL;
    QStringList lines = f.lines(*tables.catalogue);
    lines.removeLast();
    const QString path = writeLinesOf(lines);
    QString message;
    // Block 7 and class 1 would only appear if the short file were applied. The message names line
    // lines.size() + 1, the first line the reader could not find.
    EXPECT_FALSE(load(path, &message));
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(lines.size() + 1))) << message.toStdString();
    EXPECT_EQ(tables.project->PRT_Class, 0);
    EXPECT_EQ(tables.blocks->Block_Type(3), SUM);
    EXPECT_EQ(tables.blocks->Block_Type(7), 0);
    EXPECT_EQ(tables.run->Name_Schema, dir.path() + "/scheme.net");
}

TEST_F(ProjectLoad, BadLinesOutsideTheTrailerFail)
{
    struct Case {
        const char* what;
        qsizetype line; // 1-based line to replace
        const char* text;
        bool loads;
    };
    PrtFixture f;
    f.prtClass = 3;
    f.blockTypes[1] = SUM;
    const qsizetype list = f.blockListLine();
    // Line numbers are 1-based, and list + 4 is block 5's type line. The values -1 and -2 select
    // the last line, which is tolerated: a byte above 255 or a missing trailer line still loads.
    // Header and block-list values outside their ranges fail and name their line.
    const Case cases[] = {
        {"Num_COM beyond Integer", 3, "70000", false},
        {"TCP_Port beyond Long", 5, "9e12", false},
        {"block type above 50", list + 4, "51", false},
        {"block type below 0", list + 4, "-1", false},
        {"trailer byte above 255", qsizetype(-1), "300", true},
        {"trailer line missing", qsizetype(-2), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = f.lines(*tables.catalogue);
        if (c.line == -1)
            lines.last() = QString::fromLatin1(c.text);
        else if (c.line == -2)
            lines.removeLast();
        else
            lines[c.line - 1] = QString::fromLatin1(c.text);
        QString message;
        EXPECT_EQ(load(writeLinesOf(lines), &message), c.loads) << message.toStdString();
        if (!c.loads) {
            EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(c.line))) << message.toStdString();
        }
    }
}

TEST_F(ProjectLoad, HeaderIsAppliedWithTheRunTimeVariables)
{
    // Run-time variables start opposite to what a load sets, so each expectation below proves the
    // load wrote it.
    tables.run->SYS_Start = 0;
    tables.run->Cur_Screen = 5;
    tables.trends->GRAFIK_Online = 1;
    PrtFixture f;
    f.prtClass = 6;
    f.projectName = QStringLiteral("Котельня 2");
    // Header fields are parsed loosely: " 9" gives 9, "50 502" gives 50502 with the inner blank
    // ignored, and "3.5" rounds to 4. The host keeps its trailing blank.
    f.numCom = QStringLiteral(" 9");
    f.tcpHost = QStringLiteral("10.0.0.7 ");
    f.tcpPort = QStringLiteral("50 502");
    f.numNet = QStringLiteral("3.5");
    f.schemaLine = QStringLiteral("\\sub\\plant.net");
    QDir(dir.path()).mkdir("sub");
    ASSERT_TRUE(writeLines(dir.filePath("sub/plant.net"), kNetlist));
    QString message;
    ASSERT_TRUE(load(write(f), &message)) << message.toStdString();

    EXPECT_EQ(tables.project->Project_Name, "Котельня 2");
    EXPECT_EQ(tables.link->Num_COM, 9);
    EXPECT_EQ(tables.link->TCP_Host, "10.0.0.7 ");
    EXPECT_EQ(tables.link->TCP_Port, 50502);
    EXPECT_EQ(tables.link->Num_Net, 4);
    EXPECT_EQ(tables.run->Name_Schema, dir.path() + "/sub/plant.net");
    EXPECT_EQ(tables.run->SYS_Start, 1);
    EXPECT_EQ(tables.run->Cur_Screen, 0);
    EXPECT_EQ(tables.run->Project_Loaded, 1);
    EXPECT_EQ(tables.trends->GRAFIK_Online, 0);
    // Class 6 entries of the catalogue.
    EXPECT_EQ(tables.catalogue->Type_Cells(TOU), 255);
    EXPECT_EQ(tables.catalogue->Type_Texts(RS4), 48);
    EXPECT_EQ(tables.catalogue->Type_Texts(ALG), 9184);
    EXPECT_EQ(tables.project->ALG_Lines, 9184);

    // Loading class 3 afterwards shows that the catalogue sizes follow the class of each load
    // rather than keeping the class 6 values.
    PrtFixture g;
    g.prtClass = 3;
    ASSERT_TRUE(load(write(g)));
    EXPECT_EQ(tables.catalogue->Type_Cells(TOU), 1);
    EXPECT_EQ(tables.catalogue->Type_Texts(RS4), 0);
    EXPECT_EQ(tables.catalogue->Type_Texts(ALG), 5248);
}

TEST_F(ProjectLoad, BlockSectionOfClassFive)
{
    PrtFixture f;
    f.prtClass = 5;
    f.blockTypes[1] = A_I;
    f.blockTypes[2] = ALG;
    f.blockTypes[3] = REP;
    f.blockTypes[4] = RS4;
    f.reportRound = QStringLiteral("-2.5");
    f.reportNames = QStringList{"Звіт котельні", "T1"};
    QStringList rs4;
    for (int k = 1; k <= 48; ++k)
        rs4 << QStringLiteral("rs4 %1").arg(k);
    f.textLines[4] = rs4;
    QStringList alg;
    for (int k = 1; k <= 5248; ++k)
        alg << QStringLiteral("step %1").arg(k);
    f.textLines[2] = alg;

    QStringList lines = f.lines(*tables.catalogue);
    const qsizetype s = f.blockListLine();
    // From the block-list line to the end, a class 5 file with these four blocks spans 7268 lines.
    ASSERT_EQ(lines.size() - (s - 1), 7268);
    // The ALG parameter record follows the block list (99 lines) and the A_I record (31);
    // its line 1 is ignored, line 2 is k = 0, line 3 is k = 1.
    const qsizetype alg0 = s + 99 + 31;
    lines[alg0 + 1 - 1] = QStringLiteral("k0");
    lines[alg0 + 2 - 1] = QStringLiteral("1,25");
    lines[alg0 + 130 - 1] = QStringLiteral("k129");
    ASSERT_TRUE(load(writeLinesOf(lines)));

    EXPECT_EQ(tables.blocks->Block_Type(1), A_I);
    EXPECT_EQ(tables.blocks->Block_Type(4), RS4);
    EXPECT_EQ(tables.project->ALG_PRT_Par(0, 0), "");
    EXPECT_EQ(tables.project->ALG_PRT_Par(0, 1), "1,25");
    EXPECT_EQ(tables.project->ALG_PRT_Par(0, 129), "k129");
    EXPECT_EQ(tables.project->ALG_PRT_Text(0, 0), "step 1");
    // The 5248 text lines fill rows 0 to 5247; row 5248 stays empty.
    EXPECT_EQ(tables.project->ALG_PRT_Text(5247, 0), "step 5248");
    EXPECT_EQ(tables.project->ALG_PRT_Text(5248, 0), "");
    // "-2.5" is read as 2, and report names past the two given keep their start-up values.
    EXPECT_EQ(tables.project->REPORT_Round, 2);
    EXPECT_EQ(tables.project->REPORT_Names(0), "Звіт котельні");
    EXPECT_EQ(tables.project->REPORT_Names(1), "T1");
    EXPECT_EQ(tables.project->REPORT_Names(16), "Назва 16");
    // RS4 texts at the running index: ALG 5248 + REP 16.
    EXPECT_EQ(tables.blocks->Block_Text(5263), "0");
    EXPECT_EQ(tables.blocks->Block_Text(5264), "rs4 1");
    EXPECT_EQ(tables.blocks->Block_Text(5311), "rs4 48");
    EXPECT_EQ(tables.blocks->Block_Text(5312), "0");

    // In class 3 the RS4 block has no text record; what class 5 wrote stays.
    PrtFixture g = f;
    g.prtClass = 3;
    g.textLines[4] = QStringList{"never"};
    g.reportRound = QStringLiteral("3");
    QStringList glines = g.lines(*tables.catalogue);
    ASSERT_EQ(glines.size(), lines.size() - 49);
    ASSERT_TRUE(load(writeLinesOf(glines)));
    EXPECT_EQ(tables.blocks->Block_Text(5264), "rs4 1");
    EXPECT_EQ(tables.project->REPORT_Round, 3);
}

TEST_F(ProjectLoad, OnlyTheFirstReportBlockHasARecordAndTheLastAlgBlockWins)
{
    PrtFixture f;
    f.blockTypes[5] = REP;
    f.blockTypes[6] = ALG;
    f.blockTypes[8] = REP;
    f.blockTypes[9] = ALG;
    f.reportRound = QStringLiteral("4");
    // Blocks 6 and 9 both carry ALG records; the later block's parameter and text lines overwrite
    // the earlier ones.
    f.parameterLines[6] = QStringList{"0", "first"};
    f.parameterLines[9] = QStringList{"0", "second"};
    f.textLines[6] = QStringList{"first text"};
    f.textLines[9] = QStringList{"second text"};
    ASSERT_TRUE(load(write(f)));
    EXPECT_EQ(tables.project->REPORT_Round, 4);
    EXPECT_EQ(tables.project->ALG_PRT_Par(0, 1), "second");
    EXPECT_EQ(tables.project->ALG_PRT_Text(0, 0), "second text");

    // A project without REP keeps the report settings.
    PrtFixture g;
    ASSERT_TRUE(load(write(g)));
    EXPECT_EQ(tables.project->REPORT_Round, 4);
    EXPECT_EQ(tables.project->REPORT_Names(0), "Назва 0");
}

TEST_F(ProjectLoad, ClassSixStepLayoutIsStored)
{
    PrtFixture f;
    f.prtClass = 6;
    // The step layout section is three leading lines and then 501 rows of two lines each, 1005
    // lines in all. " 11 " is stored as 11 with its blanks trimmed.
    QStringList layout{"0", "7", "9"};
    for (int r = 0; r <= 500; ++r)
        layout << QString::number(r * 11) << QStringLiteral(" 11 ");
    f.sections[PrtSection::StepLayout] = layout;
    ASSERT_TRUE(load(write(f)));
    EXPECT_EQ(tables.project->ALG_Step_Layout(0, 0), 0);
    EXPECT_EQ(tables.project->ALG_Step_Layout(3, 0), 33);
    EXPECT_EQ(tables.project->ALG_Step_Layout(500, 0), 5500);
    EXPECT_EQ(tables.project->ALG_Step_Layout(500, 1), 11);

    // Index 5 is row 1's first value. The section ends right before the block list, so it starts
    // at blockListLine() - 1005 and index 5 is that line plus 5.
    layout[5] = QStringLiteral("x");
    f.sections[PrtSection::StepLayout] = layout;
    QString message;
    EXPECT_FALSE(load(write(f), &message));
    EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(f.blockListLine() - 1005 + 5))) << message.toStdString();
}

TEST_F(ProjectLoad, Rs4TextsPastTheTextStoreFail)
{
    PrtFixture f;
    f.prtClass = 5;
    for (int b = 1; b <= 4; ++b)
        f.blockTypes[b] = ALG; // 4 x 5248 texts
    f.blockTypes[5] = RS4;
    // After the ALG texts of blocks 1 to 4, the RS4 texts of block 5 no longer fit. The load fails
    // naming RS4 and applies nothing, not even block 1's type or Project_Loaded.
    QString message;
    EXPECT_FALSE(load(write(f), &message));
    EXPECT_TRUE(message.contains("RS4")) << message.toStdString();
    EXPECT_EQ(tables.blocks->Block_Type(1), 0);
    EXPECT_EQ(tables.run->Project_Loaded, 0);
}

TEST_F(ProjectLoad, NetlistItemsReplaceAllEntries)
{
    // Stale entries at index 5 and 9999 must be cleared, not only the entries the new netlist
    // overwrites.
    tables.netlist->Netlist_Item(9999) = QStringLiteral("stale");
    tables.netlist->Netlist_Item(5) = QStringLiteral("stale");
    PrtFixture f;
    ASSERT_TRUE(load(write(f)));
    EXPECT_EQ(tables.netlist->Netlist_Item(0), "(compInst \"U01\"");
    EXPECT_EQ(tables.netlist->Netlist_Item(1), "(originalName \"A_INPUT\")");
    EXPECT_EQ(tables.netlist->Netlist_Item(2), "");
    EXPECT_EQ(tables.netlist->Netlist_Item(5), "");
    EXPECT_EQ(tables.netlist->Netlist_Item(9999), "");
}

TEST_F(ProjectLoad, NetlistFailuresNameTheFileAndChangeNothing)
{
    PrtFixture first;
    first.blockTypes[2] = PID;
    ASSERT_TRUE(load(write(first, "first.prt")));

    // 10001 nodes is one past the item cap, so big.net fails collection while missing.net fails to
    // open.
    QStringList big{QStringLiteral("(netlist \"x\"")};
    for (int i = 0; i < 10001; ++i)
        big << QStringLiteral("(node \"U01\" \"%1\")").arg(i);
    big << QStringLiteral(")");
    ASSERT_TRUE(writeLines(dir.filePath("big.net"), big));

    for (const char* schema : {"\\missing.net", "\\big.net"}) {
        SCOPED_TRACE(schema);
        PrtFixture f;
        f.prtClass = 6;
        f.schemaLine = QString::fromLatin1(schema);
        f.blockTypes[2] = SUM;
        QString message;
        EXPECT_FALSE(load(write(f), &message));
        // schema + 1 skips the leading backslash. Every table checked below still holds what
        // first.prt loaded.
        EXPECT_TRUE(message.contains(dir.path() + "/" + QString::fromLatin1(schema + 1))) << message.toStdString();
        if (QByteArray(schema) == "\\missing.net") {
            EXPECT_TRUE(message.contains(QStringLiteral("\nфайл не знайдено\n"))) << message.toStdString();
        }
        EXPECT_EQ(tables.blocks->Block_Type(2), PID);
        EXPECT_EQ(tables.project->PRT_Class, 0);
        EXPECT_EQ(tables.catalogue->Type_Texts(ALG), 5248);
        EXPECT_EQ(tables.run->Name_Schema, dir.path() + "/scheme.net");
        EXPECT_EQ(tables.netlist->Netlist_Item(0), "(compInst \"U01\"");
    }
}

TEST_F(ProjectLoad, AMissingProjectFileIsReportedInOurOwnWords)
{
    QString message;
    const QString path = dir.filePath("absent.prt");
    EXPECT_FALSE(load(path, &message));
    // The message must match exactly: a heading line, the path, then the not-found line.
    EXPECT_EQ(message, QStringLiteral("Помилка читання файлу проекту\n%1\nфайл не знайдено").arg(path));
}
