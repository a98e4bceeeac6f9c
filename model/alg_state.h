#pragma once
#include "checked_array.h"

#include <cstdint>

namespace tolmar {

// State of the ALGORITM step program shared by all ALG blocks. Only the members the
// block inspector reads are declared here; the interpreter adds its own.
struct AlgState {
    Array1<float, 0, 32> ALG_Timer{"ALG_Timer"};           // timers 0..32, controller seconds
    Array1<uint8_t, 0, 32> ALG_Flag_State{"ALG_Flag_State"}; // 1 while flag n is set, else 0
};

} // namespace tolmar
