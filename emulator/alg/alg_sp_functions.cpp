#include "emulator/alg/alg_sp_functions.h"

namespace tolmar {

void fALGORITM_FUNC_SP_OUT(AlgRun& /*run*/, int16_t /*code*/)
{
    // No set-point function is executed yet: every code stores nothing.
}

} // namespace tolmar
