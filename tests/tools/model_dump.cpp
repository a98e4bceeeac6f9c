// model_dump: opens a project through the program's loader, without windows, and prints
// the block model in the fixed text format described in README.md.
#include "platform/reporter.h"
#include "app/app_state.h"
#include "model/catalogue.h"
#include "emulator/obs_file.h"
#include "emulator/scan_context.h"
#include "emulator/tick.h"
#include "project/project_load.h"
#include "project/project_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace tolmar;

namespace {

// Printed on the first output line as "model_dump 1".
constexpr int kFormatVersion = 1;

// "1,5-7" -> 1, 5, 6, 7.
std::optional<std::vector<long long>> parseList(const QString& text)
{
    std::vector<long long> out;
    // Empty parts are skipped, so "1,,3" gives 1 and 3, and an empty text gives an empty list
    // rather than an error.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        bool ok1 = false, ok2 = true;
        const long long a = ends.value(0).toLongLong(&ok1);
        long long b = a;
        if (ends.size() == 2)
            b = ends[1].toLongLong(&ok2);
        // Rejects non-numbers, more than one dash, reversed ranges and spans over 100000. A
        // leading minus splits as a dash, so "-3" fails with an empty first part.
        if (!ok1 || !ok2 || ends.size() > 2 || b < a || b - a > 100000)
            return std::nullopt;
        for (long long i = a; i <= b; ++i)
            out.push_back(i);
    }
    return out;
}

QString quoted(const QString& s)
{
    // Escapes only the double quote and the backslash; other characters, newlines included, are
    // written as they are.
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

int usage()
{
    std::fputs("usage: model_dump [--cells LIST] [--texts LIST] [--items LIST] [--scans N [--obs FILE]] PROJECT.prt\n"
               "LIST: numbers and ranges, e.g. 0-9,20\n"
               "--scans N: run N scans after loading, each followed by a plant step when --obs names a plant file\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Arguments are taken from the front; an option that needs a value is a usage error when none
    // follows.
    QStringList args = app.arguments().mid(1);
    std::vector<long long> cells, texts, items;
    QString project;
    QString obsFile;
    long long scans = 0;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == "--scans" || a == "--obs") {
            if (args.isEmpty())
                return usage();
            const QString v = args.takeFirst();
            if (a == "--obs") {
                // Made absolute now because the current folder is switched to the project's folder
                // before this file is read.
                obsFile = QFileInfo(v).absoluteFilePath();
                continue;
            }
            bool ok = false;
            scans = v.toLongLong(&ok);
            if (!ok || scans < 0 || scans > 10000000)
                return usage();
            continue;
        }
        // Each --cells, --texts or --items replaces its list, so the last one of a kind wins.
        std::vector<long long>* list = a == "--cells" ? &cells : a == "--texts" ? &texts : a == "--items" ? &items : nullptr;
        if (list) {
            if (args.isEmpty())
                return usage();
            const auto parsed = parseList(args.takeFirst());
            if (!parsed)
                return usage();
            *list = *parsed;
        } else if (a.startsWith(QLatin1String("--")) || !project.isEmpty()) {
            // Reached for an unknown option or a second project name.
            return usage();
        } else {
            project = a;
        }
    }
    if (project.isEmpty())
        return usage();

    // As the open dialog does: the project's folder becomes the current folder.
    const QFileInfo info(project);
    QDir::setCurrent(info.absolutePath());

    // The state gets run-time defaults and the catalogue before the project model is built over
    // its parts.
    auto state = std::make_unique<AppState>();
    setRunTimeDefaults(*state);
    buildCatalogue(state->catalogue);
    AppState& s = *state;
    ProjectModel model{s.blocks, s.catalogue, s.run, s.project, s.netlist, s.link.settings,
                       s.trends, s.screens, s.designer, s.compiler};
    QString message;
    RecordingReporter reporter;
    const bool loaded = loadProject(info.absoluteFilePath(), model, reporter, &message);
    // The loader's messages go to stderr whether or not loading succeeded; only the dump goes to
    // stdout.
    for (const RecordingReporter::Message& m : reporter.messages)
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }

    // A plant file that fails to load ends with exit code 1 before any scan.
    if (!obsFile.isEmpty()) {
        const FileOutcome r = loadObsFile(obsFile, s.plant);
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(r.message));
            return 1;
        }
    }
    for (long long n = 0; n < scans; ++n) {
        // A fresh context is built for each scan over the shared state; the algorithm pointers are
        // set after construction.
        ScanContext ctx{s.blocks, s.catalogue, s.run, s.scan};
        ctx.alg = &s.alg;
        ctx.algBreakpoint = &s.algBreakpoint;
        // Without --obs each scan calls MICROCONTROLLER_START; with it, simulationTick runs
        // against the loaded plant.
        const StopResult r = obsFile.isEmpty() ? MICROCONTROLLER_START(ctx) : simulationTick(ctx, s.plant, {});
        // A stop prints its scan number counted from 1 and exits 1 with no dump.
        if (r.stopped) {
            std::fprintf(stderr, "scan %lld: %s\n", n + 1, qPrintable(r.message));
            return 1;
        }
    }

    QTextStream out(stdout);
    // UTF-8 whatever the locale, so the output bytes don't change with the environment.
    out.setEncoding(QStringConverter::Utf8);
    const BlockModel& b = s.blocks;
    out << "model_dump " << kFormatVersion << '\n';
    out << "project " << quoted(s.project.Project_Name) << '\n';
    out << "format class " << s.project.PRT_Class << " screens " << s.project.Screens_Max << " alg_lines "
        << s.project.ALG_Lines << " extra_lines " << s.project.PRT_Extra_Lines << " extra_bytes "
        << s.project.PRT_Extra_Bytes << '\n';
    out << "link com " << s.link.settings.Num_COM << " net " << s.link.settings.Num_Net << " host "
        << quoted(s.link.settings.TCP_Host) << " port " << s.link.settings.TCP_Port << '\n';
    // Relative to the project folder, so the line does not depend on where the project lies.
    out << "schema " << quoted(QDir(info.absolutePath()).relativeFilePath(s.run.Name_Schema)) << '\n';
    out << "loaded " << s.run.Project_Loaded << '\n';
    // The scans line appears only when scans were run.
    if (scans > 0)
        out << "scans " << scans << " tick " << s.scan.Scan_Tick << '\n';

    // Blocks 0..100 with type 0 are skipped. A type outside 1..TYPE_COUNT prints ? instead of a
    // catalogue name.
    for (int n = 0; n <= 100; ++n) {
        const int t = b.Block_Type(n);
        if (t == 0)
            continue;
        const QString name = t >= 1 && t <= TYPE_COUNT ? s.catalogue.Type_Name(t) : QStringLiteral("?");
        out << "block " << n << ' ' << name << " type " << t << " base " << b.Block_Base(n) << " text "
            << b.Block_Text_Base(n) << '\n';
    }
    // This and the tables below print only non-zero entries, in index order, so a zero table adds
    // no lines. Values are cast to int so they print as numbers.
    for (int n = 0; n <= 100; ++n)
        for (int row = 0; row <= 16; ++row)
            if (b.Link_Table(row, n) != 0)
                out << "link_table " << row << ' ' << n << ' ' << int(b.Link_Table(row, n)) << '\n';
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 65; ++c)
            if (b.Link_ALG_REP(r, c) != 0)
                out << "link_alg_rep " << r << ' ' << c << ' ' << int(b.Link_ALG_REP(r, c)) << '\n';
    for (int i = 0; i <= 65; ++i)
        if (b.Link_GRA(i) != 0)
            out << "link_gra " << i << ' ' << int(b.Link_GRA(i)) << '\n';
    for (int i = 0; i <= 65; ++i)
        if (b.Link_JUR(i) != 0)
            out << "link_jur " << i << ' ' << int(b.Link_JUR(i)) << '\n';
    for (int i = 0; i <= 104; ++i)
        if (b.Input_Invert(i) != 0)
            out << "invert " << i << ' ' << int(b.Input_Invert(i)) << '\n';
    for (int i = 0; i <= 8; ++i)
        if (b.Input_Invert_JUR(i) != 0)
            out << "invert_jur " << i << ' ' << int(b.Input_Invert_JUR(i)) << '\n';

    out << "report round " << s.project.REPORT_Round << '\n';
    // All report names 0..16 are printed, empty or not.
    for (int k = 0; k <= 16; ++k)
        out << "report name " << k << ' ' << quoted(s.project.REPORT_Names(k)) << '\n';
    // Parameters 1..129 of row 0 are printed unless their text is exactly "0".
    for (int k = 1; k <= 129; ++k)
        if (s.project.ALG_PRT_Par(0, k) != QLatin1String("0"))
            out << "alg_par " << k << ' ' << quoted(s.project.ALG_PRT_Par(0, k)) << '\n';

    // Requested numbers missing from a table are skipped silently. Values print with 9 significant
    // digits; e.g. 1/3 prints as 0.333333333.
    for (long long i : cells)
        if (b.Block_Value.contains(i))
            out << "cell " << i << ' ' << QString::number(b.Block_Value(i), 'g', 9) << '\n';
    for (long long i : texts)
        if (b.Block_Text.contains(i))
            out << "text " << i << ' ' << quoted(b.Block_Text(i)) << '\n';
    for (long long i : items)
        if (s.netlist.Netlist_Item.contains(i))
            out << "item " << i << ' ' << quoted(s.netlist.Netlist_Item(i)) << '\n';
    return 0;
}
