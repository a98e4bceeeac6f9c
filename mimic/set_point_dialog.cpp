/*
 * Finds and writes the cell that the set-point dialog's Ok aims at, from the block, channel and
 * set-point number left in ClickState. setPointTarget checks each index before forming the cell.
 * writeSetPoint then stores the typed number there and, for an analog input, also into the
 * plant-simulator rows bound to that block and input.
 */
#include "mimic/set_point_dialog.h"

#include "emulator/blocks/io.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/click_state.h"
#include "model/number_text.h"
#include "model/plant_tables.h"

namespace tolmar {

namespace {

// SIM_Table columns holding a row's block number and its input number, counted from 1.
constexpr int kPlantBlockColumn = 11;
constexpr int kPlantInputColumn = 12;

bool cellInMemory(long long cell)
{
    return cell >= 0 && cell <= 10000;
}

} // namespace

int setPointOffset(int type)
{
    switch (type) {
    case PRO:
    case COD:
        return 4;
    case ALG:
        return 1;
    default:
        return 0;
    }
}

SetPointTarget setPointTarget(const ClickModel& m)
{
    const ClickState& c = m.clicks;
    SetPointTarget t;
    t.analog = c.SP_AI_Mode != 0;
    // Analog mode uses the AI block and channel 0..3; otherwise it uses the target block and the
    // set-point number.
    const int b = t.analog ? c.SP_AI_Block : c.SP_Target_Block;
    if (b < 0 || b > 100)
        return t;
    const long long base = m.blocks.Block_Base(b);
    if (t.analog) {
        if (c.SP_AI_Channel < 0 || c.SP_AI_Channel > 3)
            return t;
        const long long cell = base + io_cell::aiValue(c.SP_AI_Channel);
        if (cellInMemory(cell))
            t.cell = static_cast<int>(cell);
        return t;
    }
    const int type = m.blocks.Block_Type(b);
    if (type < 1 || type > TYPE_COUNT)
        return t;
    // Only a cell of the block itself.
    const long long offset = static_cast<long long>(c.SP_Num) + setPointOffset(type);
    if (offset < 0 || offset >= m.catalogue.Type_Cells(type))
        return t;
    if (cellInMemory(base + offset))
        t.cell = static_cast<int>(base + offset);
    return t;
}

SetPointWrite writeSetPoint(const ClickModel& m, const QString& text)
{
    const std::optional<float> v = readTypedNumber(text);
    // A text that gives no number is reported as out of range and nothing is written.
    if (!v)
        return SetPointWrite::OutOfRange;
    const SetPointTarget t = setPointTarget(m);
    if (t.cell < 0)
        return SetPointWrite::NoTarget;
    m.blocks.Block_Value(t.cell) = *v;
    if (t.analog) {
        // Rows that drive this input continue from the typed value.
        const float block = static_cast<float>(m.clicks.SP_AI_Block);
        const float input = static_cast<float>(m.clicks.SP_AI_Channel + 1);
        for (int r = 1; r <= SIM_ROWS; ++r)
            if (m.plant.SIM_Table(r, kPlantBlockColumn) == block && m.plant.SIM_Table(r, kPlantInputColumn) == input)
                m.plant.SIM_Value(r) = *v;
    }
    return SetPointWrite::Written;
}

bool setPointEditAllowed(const QString& before, const QString& after)
{
    // Past 7 characters, only an edit that does not lengthen the text passes, for example a
    // deletion from a prefilled 9-character text.
    return after.size() <= SetPointEntryLength || after.size() <= before.size();
}

} // namespace tolmar
