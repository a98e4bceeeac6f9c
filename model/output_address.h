#pragma once
#include "block_model.h"
#include "catalogue.h"

#include <cstdint>
#include <optional>

namespace tolmar {

// Which cell holds output k of a block, for each reader of output cells: an offset from
// the block's base cell.
//
// The scan's rule (input links, the operator panel's keys):
//   A_I  outputs 0..7 through Type_OUT_Cell, outputs 8..15 two cells after them;
//   ALG  outputs 0..31 from cell 129;
//   TOU  outputs 0..255 at cells 0..255;
//   any other type outputs 0..8 through Type_OUT_Cell.
// An output number outside these ranges raises Fault(Index); a block without a type
// delivers 0.

constexpr int kAlgFirstOutputCell = 129;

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

// Offset of output k by the scan's rule, its range not checked.
inline int outputOffset(const Catalogue& c, int type, int k)
{
    switch (type) {
    case A_I: return analogInputOutputOffset(c, k);
    case ALG: return kAlgFirstOutputCell + k;
    case TOU: return k;
    default: return c.Type_OUT_Cell(k, type);
    }
}

[[noreturn]] void outputOutOfRange(int k, int type);

// Cell of output k of block s by the scan's rule; std::nullopt for a block without a type.
inline std::optional<int> scanOutputCell(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == 0)
        return std::nullopt;
    if (k < 0 || k > lastOutput(t))
        outputOutOfRange(k, t);
    return m.Block_Base(s) + outputOffset(c, t, k);
}

// Value output k of block s delivers by the scan's rule: 0 for a block without a type.
// The scan's input fetch inlines it, so it reads the cell itself (through scanOutputCell's
// optional the whole scan ran about a sixth slower).
inline float scanOutputValue(const BlockModel& m, const Catalogue& c, int s, int k)
{
    const int t = m.Block_Type(s);
    if (t == 0)
        return 0.0f;
    if (k < 0 || k > lastOutput(t))
        outputOutOfRange(k, t);
    return m.Block_Value(static_cast<long long>(m.Block_Base(s)) + outputOffset(c, t, k));
}

// How a mimic screen element finds its source cell.
enum class ScreenSource {
    Output,  // value label, text signal, banner: A_I and ALG as the scan, every other type
             // through Type_OUT_Cell(o & 7)
    Level,   // level bar: as Output, but an ALG source reads cell o of the block
    Direct,  // signal indicator, mechanism: Type_OUT_Cell(o) as it stands, ALG as the scan
    Control, // operator control: Type_OUT_Cell(2o + 1) of every type
};

// Cell of output o of block s for a screen element; std::nullopt for a block without a
// type (a negative type too). Output numbers are not range checked: a cell or table
// entry outside its table raises Fault(Index).
inline std::optional<long long> screenOutputCell(const BlockModel& m, const Catalogue& c, int s, int o,
                                                ScreenSource rule)
{
    const int t = m.Block_Type(s);
    if (t <= 0)
        return std::nullopt;
    const long long base = m.Block_Base(s);
    switch (rule) {
    case ScreenSource::Output:
    case ScreenSource::Level:
        // A level bar takes an ALG block's cells from its first; outputs past 7 wrap, but
        // for A_I, whose second eight follow.
        if (t == ALG)
            return base + (rule == ScreenSource::Level ? o : outputOffset(c, ALG, o));
        if (t == A_I)
            return base + analogInputOutputOffset(c, o);
        return base + c.Type_OUT_Cell(o & 7, t);
    case ScreenSource::Direct:
        return base + (t == ALG ? outputOffset(c, ALG, o) : c.Type_OUT_Cell(o, t));
    case ScreenSource::Control:
        return base + c.Type_OUT_Cell(2 * o + 1, t);
    }
    return std::nullopt;
}

// Offset of output row k of the block inspector for a block of the type: A_I and ALG as
// the scan, every other type (TOU too) through Type_OUT_Cell(k % 8).
int inspectorOutputOffset(const Catalogue& c, int type, int k);

// ALGORITM operand fetch (not optional: a block without a type reads through its row of
// Type_OUT_Cell, which is 0): A_I output k through ALG_AI_Cell(k & 15), every other type
// (ALG and TOU too) through Type_OUT_Cell(k, type), k 0..8.
int algOperandOutputCell(const BlockModel& m, const Catalogue& c, int s, int k);

} // namespace tolmar
