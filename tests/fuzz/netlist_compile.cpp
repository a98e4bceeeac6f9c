// Fuzz target: the item collection of a scheme netlist and its compilation into the
// block model, as opening a project runs them, on start-up tables.
// Input: the bytes of a netlist file.
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "platform/reporter.h"
#include "platform/text_file.h"
#include "project/netlist_collect.h"
#include "project/netlist_compiler.h"
#include "project/netlist_reader.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <memory>

using namespace tolmar;

namespace {

struct Tables {
    BlockModel blocks;
    Catalogue catalogue;
    NetlistItems items;
    NetlistCompilerState state;
    ProjectTables project;
};

// The tables as the program starts, made once and copied for every input.
const Tables& startUp()
{
    static const std::unique_ptr<Tables> tables = [] {
        auto t = std::make_unique<Tables>();
        for (int i = 0; i <= 9999; ++i)
            t->blocks.Block_Text(i) = QStringLiteral("0");
        for (int k = 1; k <= 129; ++k)
            t->project.ALG_PRT_Par(0, k) = QStringLiteral("0");
        // As a project of every class but 6 sets them.
        t->project.ALG_Lines = 5248;
        t->catalogue.Type_Texts(ALG) = 5248;
        return t;
    }();
    return *tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordingReporter messages;
    messages.messages.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Copied into one set of tables: allocating them for every input costs more than the run.
    static const std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    Tables* t = tables.get();
    *t = startUp();

    const NetlistCollection collected = collectNetlistItems(decode1251(bytes));
    const int count = storeNetlistItems(collected, t->items);
    FUZZ_CHECK(count >= 0 && count <= kMaxNetlistItems + 1);
    FUZZ_CHECK(collected.tooMany || count == collected.compileCount());

    NETLIST_COMPILE(count, t->blocks, t->catalogue, t->items, t->state, t->project, messages);

    for (const auto& m : messages.messages)
        FUZZ_CHECK(!m.text.isEmpty());
    if (!messages.messages.empty())
        return 0;
    // A compilation without a message leaves a layout that fits the tables.
    for (int b = 1; b <= 99; ++b) {
        const int type = t->blocks.Block_Type(b);
        FUZZ_CHECK(type >= 0 && type <= TYPE_COUNT);
        if (type == 0)
            continue;
        const long long cells = t->blocks.Block_Base(b) + static_cast<long long>(t->catalogue.Type_Cells(type));
        const long long texts = t->blocks.Block_Text_Base(b) + static_cast<long long>(t->catalogue.Type_Texts(type));
        FUZZ_CHECK(t->blocks.Block_Base(b) >= 0 && cells <= 8191);
        FUZZ_CHECK(t->blocks.Block_Text_Base(b) >= 0 && texts <= 20001);
    }
    return 0;
}
