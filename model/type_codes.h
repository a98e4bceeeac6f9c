#pragma once
#include <cstdint>

namespace tolmar {

// Block type codes (position of the mnemonic in Type_Name).
enum Type_Code : int16_t {
    A_I = 1, A_O = 2, D_I = 3, D_O = 4, RS4 = 5, SYS = 6,
    MUL = 9, SUM = 10, DIV = 11, SQR = 12, ABS = 13,
    AND = 17, OR_ = 18, XOR = 19, TRI = 20, REG = 21,
    S_P = 25, PID = 26, MUX = 27, PRO = 28, PAN = 29, RTC = 30, COD = 31,
    MIN = 33, LIM = 34, CMP = 35, TIM = 36, COU = 37, OSC = 38,
    GRA = 41, JUR = 42, SCA = 43, LOG = 44, ALG = 45, UNI = 46, MON = 47, REP = 48, INV = 49, TOU = 50,
};
constexpr int TYPE_COUNT = 50;

} // namespace tolmar
