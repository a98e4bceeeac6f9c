#include "emulator/dispatch.h"
#include "emulator/blocks/arith.h"
#include "emulator/blocks/logic.h"
#include "emulator/blocks/timing.h"
#include "emulator/blocks/pid.h"
#include "emulator/blocks/programmer.h"
#include "emulator/blocks/select.h"
#include "emulator/blocks/io.h"
#include "emulator/blocks/panel.h"
#include "emulator/blocks/codes.h"
#include "emulator/blocks/universal.h"
#include "emulator/alg/alg_run.h"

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
    /* 9 MUL */ computeMul,
    /* 10 SUM */ computeSum,
    /* 11 DIV */ computeDiv,
    /* 12 SQR */ computeSqr,
    /* 13 ABS */ computeAbs,
    /* 14 NO_ */ nullptr,
    /* 15 NO_ */ nullptr,
    /* 16 NO_ */ nullptr,
    /* 17 AND */ computeAnd,
    /* 18 OR_ */ computeOr,
    /* 19 XOR */ computeXor,
    /* 20 TRI */ computeTri,
    /* 21 REG */ computeReg,
    /* 22 NO_ */ nullptr,
    /* 23 NO_ */ nullptr,
    /* 24 NO_ */ nullptr,
    /* 25 S_P */ computeSp,
    /* 26 PID */ computePid,
    /* 27 MUX */ computeMux,
    /* 28 PRO */ computePro,
    /* 29 PAN */ computePan,
    /* 30 RTC */ computeRtc,
    /* 31 COD */ computeCod,
    /* 32 NO_ */ nullptr,
    /* 33 MIN */ computeMin,
    /* 34 LIM */ computeLim,
    /* 35 CMP */ computeCmp,
    /* 36 TIM */ computeTim,
    /* 37 COU */ computeCou,
    /* 38 OSC */ computeOsc,
    /* 39 NO_ */ nullptr,
    /* 40 NO_ */ nullptr,
    /* 41 GRA */ nullptr,
    /* 42 JUR */ nullptr,
    /* 43 SCA */ nullptr,
    /* 44 LOG */ nullptr,
    /* 45 ALG */ computeAlg,
    /* 46 UNI */ computeUni,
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
