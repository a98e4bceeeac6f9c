#include "link/link_io.h"

#include "link/program_module.h"

namespace tolmar {

const LinkIo* linkIo()
{
    // The module is loaded only on the first call; the static keeps that result, null included,
    // for every later call.
    static const LinkIo* const io = programModule<LinkIo>("tolmar_link_io", "tolmar_link_io");
    return io;
}

} // namespace tolmar
