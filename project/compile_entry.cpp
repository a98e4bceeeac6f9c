#include "project/compile_entry.h"

#include "project/project_model.h"

namespace tolmar {

void compileScheme(ProjectModel& model, int count)
{
    // The compiler is not linked in yet: the block model keeps the project file's block list.
    (void)model;
    (void)count;
}

} // namespace tolmar
