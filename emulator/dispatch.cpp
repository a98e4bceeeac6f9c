#include "emulator/dispatch.h"
#include "emulator/blocks/blocks.h"
#include "emulator/blocks/io.h"

namespace tolmar {

namespace {
// One row per Type_Code; nullptr computes nothing (inputs are still fetched).
constexpr BlockComputation kDispatch[TYPE_COUNT + 1] = {
    /* 0 none */ nullptr,
    /* 1 A_I */ computeAnalogInput,
    /* 2 A_O */ computeAnalogOutput,
    /* 3 D_I */ computeDigitalInput,
    /* 4 D_O */ computeDigitalOutput,
    /* 5 RS4 */ computeRs485,
    /* 6 SYS */ computeSystem,
    /* 7 NO_ */ nullptr,
    /* 8 NO_ */ nullptr,
    /* 9 MUL */ nullptr,
    /* 10 SUM */ nullptr,
    /* 11 DIV */ nullptr,
    /* 12 SQR */ nullptr,
    /* 13 ABS */ nullptr,
    /* 14 NO_ */ nullptr,
    /* 15 NO_ */ nullptr,
    /* 16 NO_ */ nullptr,
    /* 17 AND */ nullptr,
    /* 18 OR_ */ nullptr,
    /* 19 XOR */ nullptr,
    /* 20 TRI */ nullptr,
    /* 21 REG */ nullptr,
    /* 22 NO_ */ nullptr,
    /* 23 NO_ */ nullptr,
    /* 24 NO_ */ nullptr,
    /* 25 S_P */ nullptr,
    /* 26 PID */ nullptr,
    /* 27 MUX */ nullptr,
    /* 28 PRO */ nullptr,
    /* 29 PAN */ nullptr,
    /* 30 RTC */ nullptr,
    /* 31 COD */ nullptr,
    /* 32 NO_ */ nullptr,
    /* 33 MIN */ nullptr,
    /* 34 LIM */ nullptr,
    /* 35 CMP */ nullptr,
    /* 36 TIM */ nullptr,
    /* 37 COU */ nullptr,
    /* 38 OSC */ nullptr,
    /* 39 NO_ */ nullptr,
    /* 40 NO_ */ nullptr,
    /* 41 GRA */ nullptr,
    /* 42 JUR */ nullptr,
    /* 43 SCA */ nullptr,
    /* 44 LOG */ nullptr,
    /* 45 ALG */ nullptr,
    /* 46 UNI */ nullptr,
    /* 47 MON */ nullptr,
    /* 48 REP */ nullptr,
    /* 49 INV */ nullptr,
    /* 50 TOU */ nullptr,
};
} // namespace

BlockComputation computationFor(int typeCode)
{
    if (typeCode < 0 || typeCode > TYPE_COUNT)
        return nullptr;
    return kDispatch[typeCode];
}

} // namespace tolmar
