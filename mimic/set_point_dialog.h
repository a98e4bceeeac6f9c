#pragma once
#include "mimic/click_model.h"

#include <QString>

namespace tolmar {

// Maximum number of characters the operator may type into the set-point entry box.
constexpr int SetPointEntryLength = 7;

// Offset of set-point 0 in a block of the type, as the set-point dialog writes it:
// PRO and COD 4, ALG 1, any other type 0.
int setPointOffset(int type);

// Where the set-point dialog's Ok writes, as the last click left ClickState: the cell and,
// in analog-input mode, the plant-simulator rows that drive that input. No cell when the
// block lies outside 0..100 or the cell outside the block (or outside Block_Value).
struct SetPointTarget {
    bool analog = false;
    int cell = -1;          // -1: nothing to write
};
SetPointTarget setPointTarget(const ClickModel& model);

enum class SetPointWrite {
    Written,     // the value went into the cell (and the bound plant rows)
    NoTarget,    // the click left no cell to write: nothing written
    OutOfRange,  // the text's number does not fit single precision: nothing written
};

// Ok of the set-point dialog: reads the text as typed ("," as the decimal point, blanks
// ignored, the leading number; none gives 0) and writes it where the last click aimed.
SetPointWrite writeSetPoint(const ClickModel& model, const QString& text);

// The number an entry box may hold after an edit: at most SetPointEntryLength characters,
// unless the edit does not make a longer text (a longer prefilled text stays whole).
bool setPointEditAllowed(const QString& before, const QString& after);

} // namespace tolmar
