#pragma once
#include "checked_array.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tolmar {

// Steps of the step-record table (step s is row s - 1) and fields of a row.
constexpr int ALG_STEP_ROWS = 500;
constexpr int ALG_STEP_FIELDS = 60;
// Steps laid out in an ALG block's text area (1..256); the row of step 257 takes
// what action boxes without a step write.
constexpr int ALG_LAID_OUT_STEPS = 256;
// Entries of a laid-out step before its action data.
constexpr int ALG_STEP_HEAD = 11;
// Items of a flowchart netlist kept after its "(netlist " item.
constexpr int ALG_NET_ITEMS_MAX = 9999;

// Fields of a step row.
enum AlgStepField : int {
    ALG_F_A_CODE = 0, ALG_F_A_INDEX = 1,  // operand A of the condition
    ALG_F_B_CODE = 2, ALG_F_B_INDEX = 3,  // operand B of the condition
    ALG_F_COND = 4,                       // condition code 0..10
    ALG_F_FLAGS = 9,                      // action flags: bits 0..3 THEN, 4..7 ELSE groups
    ALG_F_THEN_OUTPUTS = 10, ALG_F_THEN_FLAGS = 18, ALG_F_THEN_ACTION1 = 26, ALG_F_THEN_ACTION2 = 30,
    ALG_F_ELSE_OUTPUTS = 34, ALG_F_ELSE_FLAGS = 42, ALG_F_ELSE_ACTION1 = 50, ALG_F_ELSE_ACTION2 = 54,
};

// Entries of a laid-out step in Block_Text, from the step's first entry.
enum AlgStepEntry : int {
    ALG_E_THEN_HIGH = 5, ALG_E_THEN_LOW = 6,  // THEN successor offset / 256, & 255
    ALG_E_ELSE_HIGH = 7, ALG_E_ELSE_LOW = 8,  // ELSE successor
    ALG_E_FLAGS = 9,
    ALG_E_STEP = 10,                          // step number minus 1
};

// Links of a flowchart symbol (row = symbol number).
enum AlgLinkEntry : int {
    ALG_L_THEN_STEP = 1,  // step: step its THEN exit leads to
    ALG_L_ELSE_STEP = 2,  // step: step its ELSE exit leads to
    ALG_L_THEN_BOX = 3,   // step: THEN action box its THEN exit leads to
    ALG_L_ELSE_BOX = 4,   // step: ELSE action box its ELSE exit leads to
    ALG_L_THEN_NEXT = 5,  // THEN action box: symbol its exit leads to
    ALG_L_ELSE_NEXT = 6,  // ELSE action box: symbol its exit leads to
};

// The working tables of the flowchart import and its encoders. They keep what the
// last import left until the next one; only Block_Text of the target block is read
// outside the import. Large: allocate it on the heap.
struct AlgSteps {
    // Compiled steps, one byte per field; step s is row s - 1.
    Array2<uint8_t, 0, ALG_STEP_ROWS - 1, 0, ALG_STEP_FIELDS - 1> ALG_Step_Table{"ALG_Step_Table"};
    // Step whose row the encoders write (1..500); 0 after a report.
    int16_t ALG_Step_Num = 0;
    // Column 0: offset of step index r (step r + 1) in the block's text area;
    // column 1: its size in entries. A class-6 project file loads both columns too.
    Array2<int16_t, 0, ALG_STEP_ROWS, 0, 1> ALG_Step_Layout{"ALG_Step_Layout"};
    // Connections of the flowchart by symbol number (AlgLinkEntry); 0 = none.
    Array2<uint8_t, 0, ALG_STEP_ROWS - 1, 0, 8> ALG_Step_Links{"ALG_Step_Links"};
    // The flowchart netlist's items after its "(netlist " item, from entry 1.
    Array1<QString, 1, ALG_NET_ITEMS_MAX + 1> ALG_Net_Items{"ALG_Net_Items"};
    // Item being examined; during an action box's encoder calls, the box's item.
    int16_t ALG_Item_Num = 0;
    // Names of the component items in the order the import met them.
    QStringList ALG_Comp_Name;
    // State of the copy of one step into the text area.
    int16_t ALG_Then_Done = 0;
    int16_t ALG_Copy_Pos = 0;
    int16_t ALG_Copy_Skip = 0;

    // Field f of the row of step ALG_Step_Num (step 0 or above 500 raises Fault(Index)).
    uint8_t field(int f) const { return ALG_Step_Table(ALG_Step_Num - 1, f); }
    // Stores v there; a value outside 0..255 raises Fault(Overflow).
    void setField(int f, double v);
};

} // namespace tolmar
