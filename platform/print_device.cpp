/*
 * Looks the print module up once and returns that same pointer, null included, on every later
 * call.
 */
#include "platform/print_device.h"

#include "link/program_module.h"

namespace tolmar {

const PrintModule* printModule()
{
    static const PrintModule* const module = programModule<PrintModule>("tolmar_print", "tolmar_print");
    return module;
}

} // namespace tolmar
