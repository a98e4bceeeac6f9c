#pragma once
#include "block_model.h"
#include "catalogue.h"

#include <optional>

namespace tolmar {

// Which cell holds output k of a block: an offset from the block's base cell.
//   A_I  outputs 0..7 through Type_OUT_Cell, outputs 8..15 two cells after them;
//   ALG  outputs 0..31 from cell 129;
//   TOU  outputs 0..255 at cells 0..255;
//   any other type outputs 0..8 through Type_OUT_Cell.
// Readers that take TOU through its Type_OUT_Cell row too say so with TouOutputs::ByTable.

constexpr int kAlgFirstOutputCell = 129;

enum class TouOutputs { ByCell, ByTable };

// Highest output number of a block of the type.
constexpr int lastOutput(int type)
{
    return type == A_I ? 15 : type == ALG ? 31 : type == TOU ? 255 : 8;
}

// Offset of A_I output k; only k's lowest three bits pick the table entry.
inline int analogInputOutputOffset(const Catalogue& c, int k)
{
    return c.Type_OUT_Cell(k & 7, A_I) + (k > 7 ? 2 : 0);
}

// Offset of output k (0..lastOutput(type)) of a block of the type.
inline int outputOffset(const Catalogue& c, int type, int k, TouOutputs tou = TouOutputs::ByCell)
{
    switch (type) {
    case A_I: return analogInputOutputOffset(c, k);
    case ALG: return kAlgFirstOutputCell + k;
    case TOU:
        if (tou == TouOutputs::ByCell)
            return k;
        [[fallthrough]];
    default: return c.Type_OUT_Cell(k, type);
    }
}

// Cell of output k of block s, one function per reader; std::nullopt when the
// block has no type (the reader takes 0). An output number outside the range
// the rule covers raises Fault(Index).

// Scan input fetch: the rule as it stands.
std::optional<int> scanOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);
// Screen refresh: A_I and ALG as the scan, every other type (TOU too) through Type_OUT_Cell.
std::optional<int> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);
// ALGORITM operand fetch (not optional: a block without a type reads through its row of
// Type_OUT_Cell, which is 0): A_I output k through ALG_AI_Cell(k & 15), every other type
// (ALG and TOU too) through Type_OUT_Cell(k, type), k 0..8.
int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);

// Value a link to (s, k) delivers through the scan's rule: 0 for an absent block.
float scanOutputValue(const BlockModel& m, const Catalogue& c, int s, int k);

} // namespace tolmar
