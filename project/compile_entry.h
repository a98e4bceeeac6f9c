#pragma once
#include "platform/reporter.h"
#include "project/netlist_compiler.h"

namespace tolmar {

struct ProjectModel;

// Compiles the collected netlist items into the block model; `count` is the number of
// stored items plus one, or 0 when the netlist has no "(netlist " item. Reports its own
// failures (in a message through `reporter`) and returns how it ended.
CompileOutcome compileScheme(ProjectModel& model, int count, Reporter& reporter);

} // namespace tolmar
