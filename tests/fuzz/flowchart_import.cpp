// Fuzz target: the flowchart netlist import into an ALG block of a small compiled
// model (two ALG blocks with a set-point block between them).
// Input: the bytes of a flowchart netlist file.
#include "model/alg_steps.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "project/alg/alg_import.h"
#include "project/netlist_collect.h"
#include "project/netlist_compiler.h"
#include "project/netlist_reader.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/table_compare.h"

#include <cstdint>
#include <memory>

using namespace tolmar;
using tolmar::fuzz::sameBlocks;
using tolmar::fuzz::sameValue;

namespace {

// The ALG block that each input is imported into; the compiled model must give block 2 that type.
constexpr int kTarget = 2;
// Program lines of an ALG block: the value set as ALG_Lines and as the ALG text count, and
// expected by the clear callback.
constexpr int kLines = 5248;

// The model each input starts from, built once and never changed afterwards.
struct Compiled {
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
};

// Compiled once through the netlist compiler, as opening a project leaves it.
const Compiled& compiled()
{
    // A static built on the first call, so the netlist compile runs once for the whole fuzzing
    // run.
    static const std::unique_ptr<Compiled> model = [] {
        auto c = std::make_unique<Compiled>();
        auto items = std::make_unique<NetlistItems>();
        auto state = std::make_unique<NetlistCompilerState>();
        auto project = std::make_unique<ProjectTables>();
        for (int i = 0; i <= 9999; ++i)
            c->blocks->Block_Text(i) = QStringLiteral("0");
        for (int k = 1; k <= 129; ++k)
            project->ALG_PRT_Par(0, k) = QStringLiteral("0");
        project->ALG_Lines = kLines;
        c->catalogue->Type_Texts(ALG) = kLines;
        const QString netlist = QStringLiteral("ACCEL_ASCII \"plant.net\"\n"
                                               "(netlist \"plant\"\n"
                                               "  (compInst \"U01\"\n    (compRef \"U01\")\n    (originalName \"ALGORITM\")\n  )\n"
                                               "  (compInst \"U02\"\n    (compRef \"U02\")\n    (originalName \"ALGORITM\")\n  )\n"
                                               "  (compInst \"U03\"\n    (compRef \"U03\")\n    (originalName \"S_P8\")\n  )\n"
                                               "  (compInst \"U04\"\n    (compRef \"U04\")\n    (originalName \"ALGORITM\")\n  )\n"
                                               ")\n");
        RecordingReporter messages;
        const int count = storeNetlistItems(collectNetlistItems(netlist), *items);
        NETLIST_COMPILE(count, *c->blocks, *c->catalogue, *items, *state, *project, messages);
        // The compile of this fixed netlist must report nothing, and blocks 2 and 4 must come out
        // as ALG blocks.
        FUZZ_CHECK(messages.messages.empty());
        FUZZ_CHECK(c->blocks->Block_Type(kTarget) == ALG && c->blocks->Block_Type(4) == ALG);
        // Something other than what an import writes, in and around the target's area.
        for (int i = 0; i <= 20000; ++i)
            c->blocks->Block_Text(i) = QStringLiteral("x");
        for (int i = 0; i <= 10000; ++i)
            c->blocks->Block_Value(i) = -1.5f;
        return c;
    }();
    return *model;
}

} // namespace

// For each input the compiled tables are copied into reused working tables and imported into block
// 2; the checks then hold on success and on failure alike.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static and cleared on each run, so the messages seen belong to this input alone.
    static RecordingReporter messages;
    messages.messages.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Compiled& before = compiled();
    // Copied into one set of tables: allocating them for every input costs more than the run.
    static const std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    static const std::unique_ptr<AlgSteps> steps = std::make_unique<AlgSteps>();
    static const std::unique_ptr<const AlgSteps> freshSteps = std::make_unique<AlgSteps>();
    *blocks = *before.blocks;
    *steps = *freshSteps;
    RunState run;
    // Preset to 0 so the check below shows the import setting it to 1 on both outcomes.
    run.SYS_Start = 0;
    int clears = 0;
    int clearedLines = -1;
    // The clear callback counts its calls and keeps the line count it was given.
    AlgImportModel model{*blocks, *before.catalogue, run, *steps, messages, [&](int lines) {
                             ++clears;
                             clearedLines = lines;
                         }};

    const AlgImportResult r = importAlgFlowchartData(model, kTarget, bytes);
    FUZZ_CHECK(run.IO_Block_Num == kTarget && run.SYS_Start == 1);
    // The only other result allowed is Failed, which must leave a message, make no clear call and
    // change no block table.
    if (r != AlgImportResult::Imported) {
        // A failed import says so and commits nothing.
        FUZZ_CHECK(r == AlgImportResult::Failed);
        FUZZ_CHECK(!messages.messages.empty());
        FUZZ_CHECK(clears == 0);
        FUZZ_CHECK(sameBlocks(*blocks, *before.blocks));
        return 0;
    }
    // A success clears the target's program area exactly once, for all kLines lines.
    FUZZ_CHECK(clears == 1 && clearedLines == kLines);
    // Only the target's program area and its set-point cells change.
    const long long area = blocks->Block_Text_Base(kTarget);
    // Each line in the target's text area must be filled; every other text must keep its "x".
    for (long long i = 0; i <= 20000; ++i) {
        if (i >= area && i < area + kLines)
            FUZZ_CHECK(!blocks->Block_Text(i).isEmpty());
        else
            FUZZ_CHECK(blocks->Block_Text(i) == before.blocks->Block_Text(i));
    }
    const long long base = blocks->Block_Base(kTarget);
    // Values base + 1 to base + 129 may change, matching the 129 ALG_PRT_Par parameters; every
    // other value must stay -1.5.
    for (long long i = 0; i <= 10000; ++i)
        if (i <= base || i > base + 129)
            FUZZ_CHECK(sameValue(blocks->Block_Value(i), before.blocks->Block_Value(i)));
    return 0;
}
