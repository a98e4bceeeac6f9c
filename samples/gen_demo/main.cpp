// Writes the demo project into the folder given: demo.prt, demo.net, demo.obs, a trend
// page demo.grf, a journal page demo.jur and the screens' pictures.
#include "emulator/obs_file.h"
#include "journal/journal_file.h"
#include "model/block_model.h"
#include "model/trend_tables.h"
#include "model/catalogue.h"
#include "model/journal_tables.h"
#include "model/plant_tables.h"
#include "platform/text_file.h"
#include "project/prt_blocks.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"
#include "scheme.h"
#include "screens.h"
#include "trends/trend_record.h"

#include <QGuiApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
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
    // The type code comes from the first three characters of the symbol. A symbol the catalogue
    // does not know gives 0, which projectLines treats as an unused block number.
    return cat.typeCodeOf(p.symbol.left(3)).value_or(0);
}

// Pin of output k of a block of type t.
int outputPin(const Catalogue& cat, int t, int k)
{
    // A_I, A_O, D_I and TOU number their outputs upward from the first output pin; every other
    // type counts down from the pin before the end pin. The catalogue's tables are indexed by type
    // - 1. For example, with a first output pin of 5, output 2 is pin 7; with an end pin of 10,
    // output 0 is pin 9.
    if (t == A_I || t == A_O || t == D_I || t == TOU)
        return cat.Type_First_OUT_Pin(t - 1) + k;
    return cat.Type_End_OUT_Pin(t - 1) - 1 - k;
}

// Block 7 gives "U07"; a three-digit number is not padded.
QString ref(int b) { return QStringLiteral("U%1").arg(b, 2, 10, QChar(u'0')); }

QStringList netlistLines(const Catalogue& cat)
{
    QStringList out{QStringLiteral("ACCEL_ASCII \"demo.net\""), QString(), QStringLiteral("(asciiHeader"),
                    QStringLiteral("  (asciiVersion 3 0)"), QStringLiteral("  (fileUnits Mil)"), QStringLiteral(")"),
                    QString(), QStringLiteral("(netlist \"demo\"")};
    for (const Part& p : demo::scheme()) {
        // There is one component instance per part, with its attributes named A0, A1 and so on in
        // their order.
        out << QStringLiteral("  (compInst \"%1\"").arg(ref(p.number)) << QStringLiteral("    (compRef \"%1\")").arg(ref(p.number))
            << QStringLiteral("    (originalName \"%1\")").arg(p.symbol);
        for (int k = 0; k < p.attrs.size(); ++k)
            out << QStringLiteral("    (attr \"A%1\" \"%2\")").arg(k).arg(p.attrs[k]);
        out << QStringLiteral("  )");
    }
    // Types are looked up once per part so that each wire can find its source pin.
    std::map<int, int> types;
    for (const Part& p : demo::scheme())
        types[p.number] = typeOf(cat, p);
    int n = 0;
    // Nets are numbered from N1. The first node is the source output; each destination input u is
    // written as pin u + 1, so input 0 is pin 1.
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
    // The format selected for "2" decides how many text-record lines each type gets below.
    const FormatState f = selectFormat(QStringLiteral("2"), FormatState{});
    QStringList out{QStringLiteral("2"), QStringLiteral("Сушарка зерна"), QStringLiteral("1"), QStringLiteral("127.0.0.1"),
                    QStringLiteral("502"), QStringLiteral("1"), QStringLiteral("\\demo.net")};
    out << demo::screenSectionLines();

    // Index 0 is never written. Numbers 97..99 are set after the scheme, so they replace any part
    // with those numbers, and every block number from 1 to 99 gets one type line, 0 when unused.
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
        // Each used block gets Type_PRT_Lines + 2 zero lines, and the sum is done in long long.
        for (long long k = 0; k < cat.Type_PRT_Lines(types[b]) + 2LL; ++k)
            out << QStringLiteral("0");
    }
    out << QStringLiteral("0");
    for (int b = 1; b <= 99; ++b) {
        // Types without a text record are skipped.
        const int n = textRecordLines(types[b], f, cat);
        if (n == 0)
            continue;
        // One ignored line, then the record; the ALGORITM record starts with its program.
        const QStringList program = types[b] == ALG ? demo::recorderProgram() : QStringList();
        out << QStringLiteral("0");
        for (int k = 0; k < n; ++k)
            out << (k < program.size() ? program[k] : QStringLiteral("0"));
    }
    return out;
}

// A trend page of the dryer, as the trend window saves one: group 1, archive page 4, 480
// points eight seconds apart. The heater warms up to the set-point 60, which is raised to
// 70 halfway; the bunker fills and empties.
QStringList trendPageLines()
{
    auto t = std::make_unique<TrendTables>();
    auto b = std::make_unique<BlockModel>();
    // The page's names come from the block model: text 33 holds the title and texts 1..4 hold the
    // four pens' names.
    b->Block_Text(33) = QStringLiteral("Сушарка");
    const std::vector<demo::PenRange> pens = demo::trendPens();
    for (int p = 0; p < 4; ++p)
        b->Block_Text(p + 1) = pens[static_cast<std::size_t>(p)].name;
    for (int c = 0; c < 32; ++c)
        t->GRAFIK_Param(c) = static_cast<int16_t>(c);
    // Group and page are stored from 0, so 0 and 3 are the group 1 and archive page 4 named above.
    t->GRAFIK_Group = 0;
    t->GRAFIK_Page = 3;
    t->GRAFIK_Count = 480;
    t->GRAFIK_Zero_Y = 420;
    QString time = QStringLiteral("05/03/24 ");
    for (int k = 0; k < 8; ++k) {
        // Stamps are 480 s apart, one for every 60 points at 8 s each. k = 0 gives 32707 s, which
        // is 09:05:07, and k = 1 gives 09:13:07.
        const int s = 9 * 3600 + 5 * 60 + 7 + 480 * k;
        time += QStringLiteral("%1:%2:%3  ")
                    .arg(s / 3600, 2, 10, QChar(u'0'))
                    .arg(s / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(s % 60, 2, 10, QChar(u'0'));
    }
    t->GRAFIK_Time_Str = time;
    const std::int32_t colours[6] = {2, 0x0000FF, 0xFF0000, 0x008000, 0xFF00FF, 0};
    for (int i = 0; i <= 5; ++i)
        t->GRAFIK_Color(i) = colours[i];
    for (int i = 0; i <= 4; ++i) {
        // Entry 4 gets the range 0..0.
        t->GRAFIK_Min(i) = i < 4 ? pens[static_cast<std::size_t>(i)].min : 0;
        t->GRAFIK_Max(i) = i < 4 ? pens[static_cast<std::size_t>(i)].max : 0;
    }
    float temperature = 18.0f;
    float level = 35.0f;
    bool filling = true;
    for (int n = 0; n <= 480; ++n) {
        const float setPoint = n < 240 ? 60.0f : 70.0f;
        // This is a proportional output around 30, clamped to 0..100. On the first point, 4 × (60
        // − 18) + 30 = 198 is clamped to 100, and the temperature moves by (90 + 15 − 18) × 0.02 =
        // 1.74 to 19.74.
        const float output = std::clamp(4.0f * (setPoint - temperature) + 30.0f, 0.0f, 100.0f);
        temperature += (output * 0.9f + 15.0f - temperature) * 0.02f;
        // The level rises 0.6 per point until it reaches 90, then falls 0.25 per point until it
        // reaches 20; starting at 35, filling takes about 92 points.
        level += filling ? 0.6f : -0.25f;
        if (level >= 90.0f)
            filling = false;
        else if (level <= 20.0f)
            filling = true;
        const float values[4] = {temperature, level, setPoint, output};
        for (int p = 0; p < 4; ++p)
            t->GRAFIK_Data(n, p) = values[p];
    }
    TextFileWriter w;
    writeTrendRecord(*t, *b, w);
    return w.lines();
}

// A journal page of the hours after the trend page, as the journal window saves one:
// page 1, twelve events recorded (the controller's current record is the twelfth), each
// with the alarms active at its moment. The other twenty records are empty.
QStringList journalPageLines(const Catalogue& cat)
{
    using demo::kEventDrying, demo::kEventEmergency, demo::kEventHighLevel, demo::kEventOverheat;
    struct Event {
        int h, m, s;
        std::vector<int> active;
    };
    const Event events[] = {
        {10, 12, 40, {kEventDrying}},   {10, 27, 5, {kEventHighLevel, kEventDrying}},
        {10, 28, 31, {kEventDrying}},   {10, 44, 12, {kEventOverheat, kEventDrying}},
        {10, 46, 50, {kEventDrying}},   {10, 58, 20, {kEventHighLevel, kEventDrying}},
        {10, 59, 45, {kEventDrying}},   {11, 6, 2, {kEventEmergency}},
        {11, 9, 37, {}},                {11, 10, 15, {kEventDrying}},
        {11, 26, 48, {kEventHighLevel, kEventDrying}}, {11, 28, 10, {kEventDrying}},
    };
    constexpr int kRecordBytes = 10;
    auto j = std::make_unique<JournalTables>();
    int k = 0;
    for (const Event& e : events) {
        // Records start at byte 3 and take ten bytes each, so event k (from 0) occupies bytes 3 +
        // 10k to 12 + 10k. The first six bytes are second, minute, hour and three fixed values.
        const int s = 3 + kRecordBytes * k++;
        const int stamp[6] = {e.s, e.m, e.h, 5, 3, 24};
        for (int i = 0; i < 6; ++i)
            j->JURNAL_Byte(s + i) = static_cast<uint8_t>(stamp[i]);
        // Active item a sets bit a % 8 of byte s + 6 + a / 8; for example, a = 10 sets bit 2 of
        // byte s + 7.
        for (int a : e.active)
            j->JURNAL_Byte(s + 6 + a / 8) = static_cast<uint8_t>(j->JURNAL_Byte(s + 6 + a / 8) | 1 << (a % 8));
    }
    const int recorded = k * kRecordBytes;
    // Byte 323 gets 11, the index of the last event from 0. Bytes 325 and 326 hold the 120
    // recorded bytes high byte first, which gives 0 and 120.
    j->JURNAL_Byte(323) = static_cast<uint8_t>(k - 1);
    j->JURNAL_Byte(324) = 0;
    j->JURNAL_Byte(325) = static_cast<uint8_t>(recorded >> 8);
    j->JURNAL_Byte(326) = static_cast<uint8_t>(recorded & 0xFF);
    j->JURNAL_Page = 0;
    TextFileWriter w;
    writeJournalFile(*j, cat, w);
    return w.lines();
}

bool write(const QString& path, const QStringList& lines)
{
    TextFileWriter w;
    for (const QString& l : lines)
        w.writeLine(l);
    if (w.save(path))
        return true;
    // A failed save prints the path and the writer's error, and main then exits with 1.
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(w.error()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A platform the user has already set is kept; otherwise the offscreen platform lets the
    // pictures be drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_demo <folder>\n");
        // A wrong argument count exits with 2, and every other failure exits with 1.
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    auto cat = std::make_unique<Catalogue>();
    auto plant = std::make_unique<PlantTables>();
    demo::fillPlant(*plant);
    bool ok = write(dir.filePath(QStringLiteral("demo.prt")), projectLines(*cat));
    // write is called before `&& ok`, so every file is still tried after an earlier failure, and
    // ok stays false once any write has failed.
    ok = write(dir.filePath(QStringLiteral("demo.net")), netlistLines(*cat)) && ok;
    ok = write(dir.filePath(QStringLiteral("demo.grf")), trendPageLines()) && ok;
    ok = write(dir.filePath(QStringLiteral("demo.jur")), journalPageLines(*cat)) && ok;
    for (int sc = 0; sc < 2; ++sc) {
        // The picture name's first character is dropped before it is joined to the folder.
        const QString name = dir.filePath(demo::screenPictureName(sc).mid(1));
        if (!demo::screenPicture(sc).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ok = false;
        }
    }
    // The outcome of this file is checked apart from ok, and the exit code needs both to succeed.
    const FileOutcome r = saveObsFile(dir.filePath(QStringLiteral("demo.obs")), *plant);
    if (!r.ok)
        std::fprintf(stderr, "demo.obs: %s\n", qPrintable(r.message));
    return ok && r.ok ? 0 : 1;
}
