#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// Timers whose condition a run evaluated: bit t of the mask for timers 0..30, one mark
// for timers 31 and 32.
struct AlgTimerUsed {
    int32_t mask = 0;
    uint8_t mark = 0;
};

// What the trace window shows. A run marks it loaded and in run view without touching a
// widget; the window reads it when it paints.
struct AlgTraceView {
    bool loaded = false;  // loaded by the menu or, hidden, by a run
    bool runView = false; // the entries of the last run; otherwise the whole table
};

// State of the ALGORITM step program shared by all ALG blocks. Starts at 0 with the
// program; neither a project load nor START or STOP clears it.
struct AlgState {
    int16_t ALG_Step_Pos = 0;   // position of the step being executed (the branch stores the next)
    int16_t ALG_Step_No = 0;    // field 10 of that step
    uint8_t ALG_Mode_A = 0;
    int32_t ALG_Arg_A = 0;
    uint8_t ALG_Mode_B = 0;
    int32_t ALG_Arg_B = 0;
    uint8_t ALG_Cond = 0;
    float ALG_Value_A = 0.0f;   // operand registers: a fetch that loads nothing keeps them
    float ALG_Value_B = 0.0f;
    int16_t ALG_Step_Count = 0; // steps executed in the current run
    int32_t ALG_Trace_Count = 0; // entries written to ALG_Trace in the current run
    int16_t ALG_Return_Pos = 0; // CALL return position: 0 none pending, 30000 just returned
    AlgTimerUsed ALG_Timer_Used;
    Array1<int16_t, 0, 500> ALG_Trace{"ALG_Trace"}; // step numbers of the last run, ended by 0
    int16_t ALG_Pause = 0;      // 1 = held at the debugger's breakpoint
    int16_t ALG_Trace_Index = 0; // trace entry that the debugger's step button last chose
    AlgTraceView traceView;

    Array1<float, 0, 32> ALG_Timer{"ALG_Timer"};           // timers 0..32, controller seconds
    Array1<uint8_t, 0, 1000> ALG_Flag_Mem{"ALG_Flag_Mem"};  // flags in 958..961, set-point locks in 902..917
    Array1<uint8_t, 0, 32> ALG_Flag_State{"ALG_Flag_State"}; // 1 while flag n is set, else 0
    Array1<uint8_t, 0, 32> ALG_Edge_Mem{"ALG_Edge_Mem"};    // last edge-tested value, per input number
    uint8_t ALG_Action_Flags = 0; // action flags of the branch being executed
    int16_t ALG_Data_Offset = 0;  // first entry of the current action, counted from field 11
    int16_t ALG_SP_Code = 0;      // code of the last set-point function
    int32_t ALG_SP_Target = 0;    // target number of the last set-point function
};

// The debugger's breakpoint: the state of its "ПАУЗА" box and the step number in its text
// box (counted from 1). The step program reads them whether or not the window exists.
struct AlgBreakpoint {
    bool STOP = false;
    QString PAUSE = QStringLiteral("1");
};

} // namespace tolmar
