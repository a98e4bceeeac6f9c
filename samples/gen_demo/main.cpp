// Writes the demo project into the folder given: demo.prt, demo.net, demo.obs and the
// screens' pictures.
#include "emulator/obs_file.h"
#include "model/catalogue.h"
#include "model/plant_tables.h"
#include "platform/text_file.h"
#include "project/prt_blocks.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"
#include "scheme.h"
#include "screens.h"

#include <QGuiApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

using demo::Part;
using demo::Wire;

int typeOf(const Catalogue& cat, const Part& p)
{
    return cat.typeCodeOf(p.symbol.left(3)).value_or(0);
}

// Pin of output k of a block of type t.
int outputPin(const Catalogue& cat, int t, int k)
{
    if (t == A_I || t == A_O || t == D_I || t == TOU)
        return cat.Type_First_OUT_Pin(t - 1) + k;
    return cat.Type_End_OUT_Pin(t - 1) - 1 - k;
}

QString ref(int b) { return QStringLiteral("U%1").arg(b, 2, 10, QChar(u'0')); }

QStringList netlistLines(const Catalogue& cat)
{
    QStringList out{QStringLiteral("ACCEL_ASCII \"demo.net\""), QString(), QStringLiteral("(asciiHeader"),
                    QStringLiteral("  (asciiVersion 3 0)"), QStringLiteral("  (fileUnits Mil)"), QStringLiteral(")"),
                    QString(), QStringLiteral("(netlist \"demo\"")};
    for (const Part& p : demo::scheme()) {
        out << QStringLiteral("  (compInst \"%1\"").arg(ref(p.number)) << QStringLiteral("    (compRef \"%1\")").arg(ref(p.number))
            << QStringLiteral("    (originalName \"%1\")").arg(p.symbol);
        for (int k = 0; k < p.attrs.size(); ++k)
            out << QStringLiteral("    (attr \"A%1\" \"%2\")").arg(k).arg(p.attrs[k]);
        out << QStringLiteral("  )");
    }
    std::map<int, int> types;
    for (const Part& p : demo::scheme())
        types[p.number] = typeOf(cat, p);
    int n = 0;
    for (const Wire& w : demo::wires()) {
        out << QStringLiteral("  (net \"N%1\"").arg(++n);
        out << QStringLiteral("    (node \"%1\" \"%2\")").arg(ref(w.fromBlock)).arg(outputPin(cat, types[w.fromBlock], w.fromOutput));
        for (const auto& [b, u] : w.to)
            out << QStringLiteral("    (node \"%1\" \"%2\")").arg(ref(b)).arg(u + 1);
        out << QStringLiteral("  )");
    }
    out << QStringLiteral(")");
    return out;
}

QStringList projectLines(const Catalogue& cat)
{
    const FormatState f = selectFormat(QStringLiteral("2"), FormatState{});
    QStringList out{QStringLiteral("2"), QStringLiteral("Сушарка зерна"), QStringLiteral("1"), QStringLiteral("127.0.0.1"),
                    QStringLiteral("502"), QStringLiteral("1"), QStringLiteral("\\demo.net")};
    out << demo::screenSectionLines();

    std::array<int, 100> types{};
    for (const Part& p : demo::scheme())
        types[p.number] = typeOf(cat, p);
    types[97] = SCA;
    types[98] = GRA;
    types[99] = JUR;
    for (int b = 1; b <= 99; ++b)
        out << QString::number(types[b]);
    for (int b = 1; b <= 99; ++b) {
        if (types[b] == 0)
            continue;
        for (long long k = 0; k < cat.Type_PRT_Lines(types[b]) + 2LL; ++k)
            out << QStringLiteral("0");
    }
    out << QStringLiteral("0");
    for (int b = 1; b <= 99; ++b) {
        const int n = textRecordLines(types[b], f, cat);
        for (int k = 0; k < (n == 0 ? 0 : n + 1); ++k)
            out << QStringLiteral("0");
    }
    return out;
}

bool write(const QString& path, const QStringList& lines)
{
    TextFileWriter w;
    for (const QString& l : lines)
        w.writeLine(l);
    if (w.save(path))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(w.error()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_demo <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    auto cat = std::make_unique<Catalogue>();
    auto plant = std::make_unique<PlantTables>();
    demo::fillPlant(*plant);
    bool ok = write(dir.filePath(QStringLiteral("demo.prt")), projectLines(*cat));
    ok = write(dir.filePath(QStringLiteral("demo.net")), netlistLines(*cat)) && ok;
    for (int sc = 0; sc < 2; ++sc) {
        const QString name = dir.filePath(demo::screenPictureName(sc).mid(1));
        if (!demo::screenPicture(sc).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ok = false;
        }
    }
    const ObsFileResult r = saveObsFile(dir.filePath(QStringLiteral("demo.obs")), *plant);
    if (!r.ok)
        std::fprintf(stderr, "demo.obs: %s\n", qPrintable(r.message));
    return ok && r.ok ? 0 : 1;
}
