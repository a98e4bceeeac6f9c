// Fuzz target: opening a project without windows (the project file, its block
// section, the netlist it names and the compilation), over a project loaded before.
//
// Input: the project file, then a line "==netlist==" and the netlist file (without
// that line the netlist file is empty). The project file is written as given, except
// that a line "==screens==" stands for the screen sections, which the reader passes
// over by their line count: the target writes that many "0" lines in its place, for
// the format named on line 1, so that small inputs reach the block section.
// The project file is read from memory under the name p.prt; the netlist file goes to a
// folder of its own, which is the current folder while loading.
#include "model/block_model.h"
#include "model/catalogue.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "project/project_load.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/table_compare.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/prt_records.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using namespace tolmar;
using tolmar::fuzz::expandZeroRuns;
using tolmar::fuzz::same;
using tolmar::fuzz::sameBlocks;
using tolmar::fuzz::sameDesigner;
using tolmar::fuzz::sameScreens;
using tolmar::fuzz::tempTemplate;
using tolmar::fuzz::writeFile;

namespace {

const QByteArray kNetlistLine = QByteArrayLiteral("\n==netlist==\n");
const QByteArray kScreensLine = QByteArrayLiteral("\n==screens==\n");


QTemporaryDir& folder()
{
    static QTemporaryDir dir(tempTemplate());
    FUZZ_CHECK(dir.isValid());
    return dir;
}

// Runs with the folder as the current folder, as the open dialog leaves it.
struct InFolder {
    InFolder() : previous(QDir::currentPath()) { FUZZ_CHECK(QDir::setCurrent(folder().path())); }
    ~InFolder() { QDir::setCurrent(previous); }
    QString previous;
};

// Everything opening a project writes.
bool sameTables(const StartedTables& a, const StartedTables& b)
{
    const ProjectTables& p = *a.project;
    const ProjectTables& q = *b.project;
    const bool project = p.Project_Name == q.Project_Name && p.PRT_Class == q.PRT_Class &&
                         p.Screens_Max == q.Screens_Max && p.ALG_Lines == q.ALG_Lines &&
                         p.PRT_Extra_Lines == q.PRT_Extra_Lines && p.PRT_Extra_Bytes == q.PRT_Extra_Bytes &&
                         same(p.ALG_PRT_Par, q.ALG_PRT_Par) && same(p.ALG_PRT_Text, q.ALG_PRT_Text) &&
                         same(p.ALG_Step_Layout, q.ALG_Step_Layout) && p.ALG_Text_Start == q.ALG_Text_Start &&
                         p.REPORT_Round == q.REPORT_Round && same(p.REPORT_Names, q.REPORT_Names);
    const RunState& r = *a.run;
    const RunState& s = *b.run;
    const bool run = r.Project_Loaded == s.Project_Loaded && r.SYS_Start == s.SYS_Start &&
                     r.Cur_Screen == s.Cur_Screen && r.Name_Schema == s.Name_Schema &&
                     r.IO_Block_Num == s.IO_Block_Num && r.IO_Block_Type == s.IO_Block_Type &&
                     r.Loading_Project == s.Loading_Project;
    const LinkSettings& l = *a.link;
    const LinkSettings& m = *b.link;
    const bool link = l.Num_COM == m.Num_COM && l.Num_Net == m.Num_Net && l.TCP_Host == m.TCP_Host &&
                      l.TCP_Port == m.TCP_Port && l.TCP_Send_Count == m.TCP_Send_Count;
    const Catalogue& c = *a.catalogue;
    const Catalogue& d = *b.catalogue;
    const bool catalogue = same(c.Type_Cells, d.Type_Cells) && same(c.Type_Texts, d.Type_Texts) &&
                           same(c.Type_Attr_Cell, d.Type_Attr_Cell) && same(c.Type_Attr_Text, d.Type_Attr_Text);
    const NetlistCompilerState& n = *a.compiler;
    const NetlistCompilerState& o = *b.compiler;
    bool components = same(n.Attr_Start, o.Attr_Start) && n.Attr_Col == o.Attr_Col && n.Attr_Pos == o.Attr_Pos &&
                      n.Attr_Text_Pos == o.Attr_Text_Pos;
    for (int e = 1; e <= 100 && components; ++e)
        components = n.Netlist_Comp(e).reference == o.Netlist_Comp(e).reference &&
                     n.Netlist_Comp(e).mnemonic == o.Netlist_Comp(e).mnemonic &&
                     n.Netlist_Comp(e).symbolName == o.Netlist_Comp(e).symbolName;
    return project && run && link && catalogue && components && sameBlocks(*a.blocks, *b.blocks) &&
           same(a.netlist->Netlist_Item, b.netlist->Netlist_Item) && a.trends->GRAFIK_Online == b.trends->GRAFIK_Online &&
           same(a.trends->GRAFIK_Color, b.trends->GRAFIK_Color) && sameScreens(*a.screens, *b.screens) &&
           sameDesigner(*a.designer, *b.designer);
}

void copyTables(const StartedTables& from, StartedTables& to)
{
    *to.blocks = *from.blocks;
    *to.catalogue = *from.catalogue;
    *to.run = *from.run;
    *to.project = *from.project;
    *to.netlist = *from.netlist;
    *to.link = *from.link;
    *to.trends = *from.trends;
    *to.screens = *from.screens;
    *to.designer = *from.designer;
    *to.compiler = *from.compiler;
}

// A project of class 5 with a few blocks, opened the ordinary way: the state every
// input starts from.
const StartedTables& previousProject()
{
    static const std::unique_ptr<StartedTables> tables = [] {
        auto t = std::make_unique<StartedTables>();
        PrtFixture f;
        f.prtClass = 5;
        f.projectName = QStringLiteral("Попередній");
        f.schemaLine = QStringLiteral("\\previous.net");
        f.blockTypes[1] = A_I;
        f.blockTypes[2] = REP;
        f.blockTypes[3] = RS4;
        f.blockTypes[98] = GRA;
        f.reportRound = QStringLiteral("2");
        // Screen records, so that a refused file writing over them shows.
        f.sections[PrtSection::TrendPictures] =
            SectionLines(PrtSection::TrendPictures, 5, 8, kTrendPictureLines).set(3, 2, {"1", "10", "20", "300", "200"}).lines;
        f.sections[PrtSection::TextLabels] = SectionLines(PrtSection::TextLabels, 5, 8, kTextLabelLines)
                                                 .set(textLabelRecord(1, 4), 2, {"1", "30", "40", "255", "Котел"})
                                                 .lines;
        const QDir dir(folder().path());
        FUZZ_CHECK(f.write(dir.filePath(QStringLiteral("previous.prt")), *t->catalogue));
        FUZZ_CHECK(writeLines(dir.filePath(QStringLiteral("previous.net")),
                              {QStringLiteral("ACCEL_ASCII \"previous.net\""), QStringLiteral("(netlist \"previous\""),
                               QStringLiteral("  (compInst \"U01\""), QStringLiteral("    (compRef \"U01\")"),
                               QStringLiteral("    (originalName \"A_INPUT\")"),
                               QStringLiteral("  )"),
                               QStringLiteral("  (compInst \"U98\""), QStringLiteral("    (compRef \"U98\")"),
                               QStringLiteral("    (originalName \"GRAFIK\")"),
                               QStringLiteral("  )"), QStringLiteral("  (net \"N1\""),
                               QStringLiteral("    (node \"U01\" \"1\")"), QStringLiteral("    (node \"U98\" \"1\")"),
                               QStringLiteral("  )"), QStringLiteral(")")}));
        InFolder in;
        ProjectModel m = t->model();
        QString message;
        RecordingReporter reporter;
        FUZZ_CHECK(loadProject(dir.filePath(QStringLiteral("previous.prt")), m, reporter, &message));
        FUZZ_CHECK(t->run->Project_Loaded == 1 && t->blocks->Block_Type(1) == A_I);
        FUZZ_CHECK(t->screens->Grafik_Image_W(3) == 300 && t->screens->Text_Label_Caption(1, 4) == QStringLiteral("Котел"));
        return t;
    }();
    return *tables;
}

// The project file's bytes: the marker line replaced by the lines of the screen sections.
QByteArray projectBytes(const QByteArray& given, StartedTables& tables)
{
    const qsizetype marker = given.indexOf(kScreensLine);
    if (marker < 0)
        return given;
    const qsizetype end = given.indexOf('\n');
    QByteArray line1 = given.left(end < 0 ? given.size() : end);
    if (line1.endsWith('\r'))
        line1.chop(1);
    const ProjectModel m = tables.model();
    const FormatState f = selectFormat(decode1251(line1), currentFormat(m));
    long long lines = 0;
    for (int s = static_cast<int>(PrtSection::PictureNames); s <= static_cast<int>(PrtSection::MenuButtons); ++s)
        lines += fixedSectionLines(static_cast<PrtSection>(s), f.PRT_Class, f.Screens_Max);
    const QByteArrayView tail = QByteArrayView(given).sliced(marker + kScreensLine.size());
    QByteArray out;
    static QByteArray zeros;
    const qsizetype zeroBytes = static_cast<qsizetype>(3 * lines);
    if (zeros.size() < zeroBytes)
        zeros = QByteArrayLiteral("0\r\n").repeated(static_cast<qsizetype>(lines));
    out.reserve(marker + 1 + zeroBytes + tail.size());
    out += QByteArrayView(given).first(marker + 1);
    out += QByteArrayView(zeros).first(zeroBytes);
    out += tail;
    return out;
}

} // namespace

// The fixed set-up before the first input, so that no input's time limit counts it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)previousProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordingReporter messages;
    const StartedTables& previous = previousProject();
    messages.messages.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf(kNetlistLine);
    const QByteArray project = expandZeroRuns(split < 0 ? bytes : bytes.left(split + 1));
    const QByteArray netlist = split < 0 ? QByteArray() : bytes.mid(split + kNetlistLine.size());

    // Put back only after an input that opened: a refused one is checked to leave them so.
    static const std::unique_ptr<StartedTables> tables = std::make_unique<StartedTables>();
    static bool changed = true;
    if (changed)
        copyTables(previous, *tables);
    changed = true;

    // The project file is read from memory under its name; the netlist it names is a file.
    const QDir dir(folder().path());
    const QString path = dir.filePath(QStringLiteral("p.prt"));
    const QByteArray contents = projectBytes(project, *tables);
    static QByteArray written;
    if (written.isNull() || netlist != written) {
        FUZZ_CHECK(writeFile(dir.filePath(QStringLiteral("scheme.net")), netlist));
        written = netlist.isNull() ? QByteArray("") : netlist;
    }

    bool ok = false;
    QString message;
    {
        InFolder in;
        // As loadProject, with one staging copy kept from input to input: a fresh one each
        // time costs more than the reader.
        static const std::unique_ptr<const StagedProject> fresh = std::make_unique<StagedProject>();
        static const std::unique_ptr<StagedProject> staged = std::make_unique<StagedProject>();
        *staged = *fresh;
        ProjectModel m = tables->model();
        ok = parseProject(path, m, *staged, &message, &contents);
        if (ok)
            commitProject(*staged, m, messages);
    }
    if (!ok) {
        // A project that cannot be read says so and leaves the open one as it was.
        FUZZ_CHECK(!message.isEmpty());
        FUZZ_CHECK(sameTables(*tables, previous));
        changed = false;
        return 0;
    }
    FUZZ_CHECK(tables->run->Project_Loaded == 1);
    for (int b = 1; b <= 99; ++b)
        FUZZ_CHECK(tables->blocks->Block_Type(b) >= 0 && tables->blocks->Block_Type(b) <= TYPE_COUNT);
    return 0;
}
