// Compiling a generated 96-block scheme: components with attributes, nets from each
// block's output to inputs of the next three blocks, and an inverter from every
// fourth block's output to the next block's first input.
#include "emulator/scan.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/scan_state.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "project/netlist_collect.h"
#include "project/netlist_compiler.h"

#include <benchmark/benchmark.h>
#include <QStringList>
#include <memory>

namespace {

// Builds the netlist as text: 96 instances U01..U96 with 12 attributes each, plus an INV instance
// after every fourth one, then the nets. The lines are joined with CRLF, a final CRLF is added,
// and the result goes through encode1251.
QByteArray generatedNetlist()
{
    // Block b takes symbols[b % 8], so U01 is SUM2_4 and U08 is MUL2.
    const char* symbols[] = {"MUL2", "SUM2_4", "AND2_4", "OR_2_4", "TIMER", "PID", "MUX8", "LOG1"};
    QStringList lines{QStringLiteral("ACCEL_ASCII \"bench.net\""), QString(), QStringLiteral("(netlist \"bench\"")};
    // Block numbers are padded to two digits: ref("U", 7) gives U07, and ref("D", 96) gives D96.
    auto ref = [](const char* letter, int b) { return QStringLiteral("%1%2").arg(letter).arg(b, 2, 10, QLatin1Char('0')); };
    for (int b = 1; b <= 96; ++b) {
        lines << QStringLiteral("  (compInst \"%1\"").arg(ref("U", b)) << QStringLiteral("    (compRef \"%1\")").arg(ref("U", b))
              << QStringLiteral("    (originalName \"%1\")").arg(QLatin1String(symbols[b % 8]));
        for (int a = 0; a < 12; ++a)
            lines << QStringLiteral("    (attr \"P%1\" \"%2\")").arg(a).arg(a * 1.5);
        lines << QStringLiteral("  )");
        // Blocks 4, 8, ..., 96 each get an INV instance named D plus the block number, 24 in all.
        if (b % 4 == 0)
            lines << QStringLiteral("  (compInst \"%1\"").arg(ref("D", b)) << QStringLiteral("    (compRef \"%1\")").arg(ref("D", b))
                  << QStringLiteral("    (originalName \"INV\")") << QStringLiteral("  )");
    }
    // Net numbers rise from N1 with each net written: 96 output nets plus 24 inverter nets give
    // 120.
    int net = 0;
    for (int b = 1; b <= 96; ++b) {
        // Output pin 12 of block b feeds pin k + 1 of its k-th successor (k = 1..3).
        lines << QStringLiteral("  (net \"N%1\"").arg(++net);
        for (int k = 1; k <= 3; ++k)
            lines << QStringLiteral("    (node \"%1\" \"%2\")").arg(ref("U", (b + k - 1) % 96 + 1)).arg(k + 1);
        lines << QStringLiteral("    (node \"%1\" \"12\")").arg(ref("U", b));
        // The inverter's pin 1 sits on the same net as its block's pin 12.
        if (b % 4 == 0)
            lines << QStringLiteral("    (node \"%1\" \"1\")").arg(ref("D", b));
        lines << QStringLiteral("  )");
        // A second net for each fourth block joins the inverter's pin 2 to the next block's pin 1;
        // for b = 96 the next block wraps to U01.
        if (b % 4 == 0)
            lines << QStringLiteral("  (net \"N%1\"").arg(++net) << QStringLiteral("    (node \"%1\" \"1\")").arg(ref("U", b % 96 + 1))
                  << QStringLiteral("    (node \"%1\" \"2\")").arg(ref("D", b)) << QStringLiteral("  )");
    }
    lines << QStringLiteral(")");
    return tolmar::encode1251(lines.join(QStringLiteral("\r\n")) + "\r\n");
}

void BM_CompileNetlist96(benchmark::State& state)
{
    using namespace tolmar;
    auto model = std::make_unique<BlockModel>();
    auto cat = std::make_unique<Catalogue>();
    auto source = std::make_unique<NetlistItems>();
    auto items = std::make_unique<NetlistItems>();
    auto st = std::make_unique<NetlistCompilerState>();
    auto project = std::make_unique<ProjectTables>();
    // Row 0 of ALG_PRT_Par gets the text "0" in entries 1..129 before compiling; the scan
    // benchmark below fills it the same way.
    for (int k = 1; k <= 129; ++k)
        project->ALG_PRT_Par(0, k) = QStringLiteral("0");
    RecordingReporter messages;
    TextLineReader reader;
    reader.setData(generatedNetlist());
    // Collection runs once, outside the timed loop, and its returned item count feeds both the
    // compiler and the items counter.
    const int count = collectNetlistItems(reader, *source);
    for (auto _ : state) {
        *items = *source; // the compiler reorders the items in place
        // model and st are not reset between iterations, so each compile writes over what the
        // previous one left.
        NETLIST_COMPILE(count, *model, *cat, *items, *st, *project, messages);
        benchmark::DoNotOptimize(model->Link_Table(1, 2));
    }
    // This is checked once, after the loop. Link_Table(3, 2) is the source block of block 2's
    // input u = 1 (row 2 * u + 1, the layout the scan benchmark counts). U01's output net reaches
    // pin 2 of U02, so the check requires 1 there.
    if (!messages.messages.empty() || model->Link_Table(3, 2) != 1)
        state.SkipWithError("the generated scheme did not compile cleanly");
    state.counters["items"] = count;
}
BENCHMARK(BM_CompileNetlist96)->Unit(benchmark::kMicrosecond);

void BM_CollectNetlist96(benchmark::State& state)
{
    using namespace tolmar;
    auto items = std::make_unique<NetlistItems>();
    const QByteArray bytes = generatedNetlist();
    for (auto _ : state) {
        // A fresh reader in each iteration starts again from the first line of the same bytes.
        TextLineReader reader;
        reader.setData(bytes);
        benchmark::DoNotOptimize(collectNetlistItems(reader, *items));
    }
}
BENCHMARK(BM_CollectNetlist96)->Unit(benchmark::kMicrosecond);

// One scan of the compiled scheme: every input fetched through the link tables.
void BM_ScanCompiledNetlist96(benchmark::State& state)
{
    using namespace tolmar;
    auto model = std::make_unique<BlockModel>();
    auto cat = std::make_unique<Catalogue>();
    auto items = std::make_unique<NetlistItems>();
    auto st = std::make_unique<NetlistCompilerState>();
    auto project = std::make_unique<ProjectTables>();
    auto run = std::make_unique<RunState>();
    auto scan = std::make_unique<ScanState>();
    for (int k = 1; k <= 129; ++k)
        project->ALG_PRT_Par(0, k) = QStringLiteral("0");
    TextLineReader reader;
    reader.setData(generatedNetlist());
    const int count = collectNetlistItems(reader, *items);
    RecordingReporter messages;
    NETLIST_COMPILE(count, *model, *cat, *items, *st, *project, messages);
    ScanContext ctx{.model = *model, .cat = *cat, .run = *run, .scan = *scan,
                    .now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }};
    int inverters = 0, links = 0;
    // Counted once from the compiled model: INV blocks, and the first 8 inputs of each block whose
    // source row 2 * u + 1 names a block.
    for (int b = 1; b <= MAX_BLOCK; ++b) {
        inverters += model->Block_Type(b) == INV;
        for (int u = 0; u < 8; ++u)
            links += model->Link_Table(2 * u + 1, b) != 0;
    }
    for (auto _ : state) {
        const StopResult r = MICROCONTROLLER_START(ctx);
        // A stopped scan reports its message and ends the loop.
        if (r.stopped) {
            state.SkipWithError(r.message.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(model->Block_Value(100));
    }
    state.counters["inverters"] = inverters;
    state.counters["links"] = links;
}
BENCHMARK(BM_ScanCompiledNetlist96);

} // namespace

BENCHMARK_MAIN();
