#pragma once
#include "model/alg_steps.h"
#include "model/block_model.h"
#include "platform/reporter.h"

#include <QString>
#include <map>

namespace tolmar {

// What the step encoders work on: the step tables, the block model for the target
// block's set-point cells, and the initial set-point values they gather. The values
// are kept here (cell of Block_Value -> value) until the import commits them.
struct AlgEncodeContext {
    AlgSteps& steps;
    const BlockModel& blocks;
    Reporter& reporter;
    int target = 0;  // the ALG block that receives the program (IO_Block_Num)
    std::map<int, float> setPoints;
};

// Encodes one operand text into fields First_Field and First_Field + 1 of the row of
// step ALG_Step_Num. "SP" n " = " v also gathers v as set-point n of the target.
// A text of no known form is reported and sets ALG_Step_Num to 0.
void ALGORITM_OPERAND(AlgEncodeContext& ctx, const QString& Operand_Text, int First_Field);

// Encodes the output or flag list of item ALG_Item_Num + Item_Offset into the
// eight-byte group at First_Field: code List_Kind + 1 for every listed number, then
// the group's flag bit of field 9 reflects whether the group holds anything.
void ALGORITM_BITS(AlgEncodeContext& ctx, int Item_Offset, int Text_Column, int First_Field, int End_Offset,
                   int List_Kind, int Scan_Start);

// Encodes the action text of item ALG_Item_Num + Item_Offset into the four fields at
// First_Field, sets or clears Flag_Bit of field 9 (Flag_Mask = 255 - Flag_Bit), and
// ends with the action's operand.
void ALGORITM_OPERATION(AlgEncodeContext& ctx, int Item_Offset, int Text_Column, int Flag_Bit, int Flag_Mask,
                        int First_Field);

// Operand A and condition code of a step's condition text into fields 0, 1 and 4,
// then operand B. Used by the import for every step symbol.
void encodeAlgCondition(AlgEncodeContext& ctx, const QString& condition);

namespace alg {
// Texts of the encoders' reports.
QString badOperandMessage(int step);           // operand of no known form
QString timerUnitMessage(int step);            // TIMER unit not S, M or H
QString operandBracketMessage(int First_Field, int step);  // "SP(", "INP(", "OUT(" in an operand
QString badOperationMessage(int step);         // action destination or operator not known
QString noOperatorMessage(int step);           // condition without an operator
QString badOperandAMessage(int step);          // operand A of no known form
QString operandABracketMessage(int step);      // "SP(", "INP(", "OUT(" in operand A
} // namespace alg

} // namespace tolmar
