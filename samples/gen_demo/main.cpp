// Writes the demo project: demo.prt, demo.net and demo.obs, into the folder given.
#include "emulator/obs_file.h"
#include "model/catalogue.h"
#include "model/plant_tables.h"
#include "platform/text_file.h"
#include "project/prt_blocks.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// One block of the scheme: number, symbol name and attribute values in reading order.
struct Part {
    int number;
    QString symbol;
    QStringList attrs;
};

// A net: the driving block and output, then the fed blocks and inputs.
struct Wire {
    int fromBlock;
    int fromOutput;
    std::vector<std::pair<int, int>> to; // (block, input 0..)
};

constexpr int kAi = 1, kAo = 2, kSp = 3, kPid = 4;

std::vector<Part> scheme()
{
    QStringList ai{QStringLiteral("1")};
    // Channel 0: heater temperature, 0..100 degrees, alarms below 0 and above 90.
    const QStringList channel0{QString(), "0", "100", "0", "0", "90", "0"};
    const QStringList spare{QString(), "0", "100", "0", "0", "100", "0"};
    ai << channel0 << spare << spare << spare;

    // Caption, then name and value of each of the eight set-points.
    QStringList sp{QStringLiteral("Завдання")};
    const QStringList names{"Резерв", "Температура", "Дозвіл", "Резерв", "Резерв", "Резерв", "Резерв", "Резерв"};
    const QStringList values{"0", "60", "1", "0", "0", "0", "0", "0"};
    for (int k = 0; k < 8; ++k)
        sp << names[k] << values[k];

    // High and low deviation, Kp, Ti, Td, range, track value, bias, ramp, low and high limits.
    const QStringList pid{"5", "5", "0.2", "1.25", "0", "100", "0", "0", "0", "0", "100"};

    return {
        {kAi, QStringLiteral("A_INPUT"), ai},
        {kAo, QStringLiteral("A_OUT"), {QStringLiteral("1")}},
        {kSp, QStringLiteral("S_P"), sp},
        {kPid, QStringLiteral("PID_ANALOG1"), pid},
        {97, QStringLiteral("SCADA"), {}},
        {98, QStringLiteral("GRAPH"), {}},
        {99, QStringLiteral("JURNAL"), {}},
    };
}

std::vector<Wire> wires()
{
    return {
        {kAi, 1, {{kPid, 0}}},  // temperature -> process value
        {kSp, 1, {{kPid, 1}}},  // temperature set-point
        {kSp, 2, {{kPid, 6}}},  // integral enable
        {kPid, 0, {{kAo, 0}}},  // heater demand
    };
}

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
    for (const Part& p : scheme()) {
        out << QStringLiteral("  (compInst \"%1\"").arg(ref(p.number)) << QStringLiteral("    (compRef \"%1\")").arg(ref(p.number))
            << QStringLiteral("    (originalName \"%1\")").arg(p.symbol);
        for (int k = 0; k < p.attrs.size(); ++k)
            out << QStringLiteral("    (attr \"A%1\" \"%2\")").arg(k).arg(p.attrs[k]);
        out << QStringLiteral("  )");
    }
    std::map<int, int> types;
    for (const Part& p : scheme())
        types[p.number] = typeOf(cat, p);
    int n = 0;
    for (const Wire& w : wires()) {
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
    const int prtClass = 0;
    const int screens = 8;
    const FormatState f = selectFormat(QStringLiteral("2"), FormatState{});
    QStringList out{QStringLiteral("2"), QStringLiteral("Сушарка зерна"), QStringLiteral("1"), QStringLiteral("127.0.0.1"),
                    QStringLiteral("502"), QStringLiteral("1"), QStringLiteral("\\demo.net")};
    for (int s = static_cast<int>(PrtSection::PictureNames); s <= static_cast<int>(PrtSection::StepLayout); ++s)
        for (long long k = 0; k < fixedSectionLines(static_cast<PrtSection>(s), prtClass, screens); ++k)
            out << QStringLiteral("0");

    std::array<int, 100> types{};
    for (const Part& p : scheme())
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

void fillPlant(PlantTables& p)
{
    for (int r = 0; r <= SIM_ROWS; ++r) {
        p.SIM_Row_Name(r) = r == 0 ? QStringLiteral("Сушарка зерна") : QStringLiteral("Резерв");
        for (int c = 0; c <= SIM_COLUMNS; ++c)
            p.SIM_Table(r, c) = 0;
    }
    // Row 1: the heater temperature follows the heater demand.
    p.SIM_Row_Name(1) = QStringLiteral("Температура нагрівача");
    p.SIM_Table(1, 1) = kAo;   // A_O block
    p.SIM_Table(1, 2) = 1;     // its output 1
    p.SIM_Table(1, 9) = 0;     // minimum
    p.SIM_Table(1, 10) = 100;  // maximum
    p.SIM_Table(1, 11) = kAi;  // A_I block
    p.SIM_Table(1, 12) = 1;    // its input 1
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
    QCoreApplication app(argc, argv);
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
    fillPlant(*plant);
    bool ok = write(dir.filePath(QStringLiteral("demo.prt")), projectLines(*cat));
    ok = write(dir.filePath(QStringLiteral("demo.net")), netlistLines(*cat)) && ok;
    const ObsFileResult r = saveObsFile(dir.filePath(QStringLiteral("demo.obs")), *plant);
    if (!r.ok)
        std::fprintf(stderr, "demo.obs: %s\n", qPrintable(r.message));
    return ok && r.ok ? 0 : 1;
}
