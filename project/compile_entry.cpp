#include "project/compile_entry.h"

#include "project/netlist_compiler.h"
#include "project/project_model.h"

namespace tolmar {

void compileScheme(ProjectModel& model, int count)
{
    NETLIST_COMPILE(count, model.blocks, model.catalogue, model.netlist, model.compiler, model.project);
}

} // namespace tolmar
