/*
 * Forwards a scheme compile to NETLIST_COMPILE with the project model's blocks, catalogue,
 * netlist, compiler and project tables.
 */
#include "project/compile_entry.h"

#include "project/netlist_compiler.h"
#include "project/project_model.h"

namespace tolmar {

CompileOutcome compileScheme(ProjectModel& model, int count, Reporter& reporter)
{
    return NETLIST_COMPILE(count, model.blocks, model.catalogue, model.netlist, model.compiler, model.project,
                           reporter);
}

} // namespace tolmar
