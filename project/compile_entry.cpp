#include "project/compile_entry.h"

#include "project/netlist_compiler.h"
#include "project/project_model.h"

#include <memory>

namespace tolmar {

void compileScheme(ProjectModel& model, int count)
{
    // Component table and attribute starts are cleared by every compilation.
    auto state = std::make_unique<NetlistCompilerState>();
    NETLIST_COMPILE(count, model.blocks, model.catalogue, model.netlist, *state, model.project);
}

} // namespace tolmar
