#pragma once
#include "block_model.h"
#include "catalogue.h"

#include <optional>

namespace tolmar {

// Cell of output k of block s, one function per reader; std::nullopt when the
// block has no type (the reader takes 0). An output number outside the range
// the rule covers raises Fault(Index).

// Scan input fetch: A_I outputs 0..15, ALG 0..31 from cell 129, TOU 0..255 from cell 0.
std::optional<int> scanOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);
// Screen refresh: A_I and ALG as the scan, every other type (TOU too) through Type_OUT_Cell.
std::optional<int> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);
// ALGORITM operand fetch (not optional: a block without a type reads through its row of
// Type_OUT_Cell, which is 0): A_I output k through ALG_AI_Cell(k And 15), every other type
// (ALG and TOU too) through Type_OUT_Cell(k, type), k 0..8.
int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);

// Value a link to (s, k) delivers through the scan's rule: 0 for an absent block.
float scanOutputValue(const BlockModel& m, const Catalogue& c, int s, int k);

} // namespace tolmar
