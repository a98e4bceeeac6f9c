/*
 * Handles clicks on mimic screen elements. Each handler reads the shown screen's tables through
 * ClickModel and checks the item, block and cell ranges. It then asks the ClickView to show a tab,
 * marker or set-point dialog, or writes block values or ClickState directly. The set-point dialog
 * reads what goToClick and valueLabelClick wrote into ClickState, so those fields are written
 * before the dialog is opened.
 */
#include "mimic/element_clicks.h"

#include "emulator/blocks/io.h"
#include "mimic/screen_switch.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/click_state.h"
#include "model/number_text.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

namespace tolmar {

namespace {

// Items run 0..32 and block value cells 0..10000 in the tables these handlers index.
constexpr int kLastItem = 32;
constexpr int kLastCell = 10000;

bool validItem(int item)
{
    return item >= 0 && item <= kLastItem;
}

// Cell `offset` of block b, or none when the block or the cell lies outside its table.
std::optional<int> blockCell(const BlockModel& blocks, int b, int offset)
{
    // Blocks run 0..100; the sum is taken in long long, so a large base plus offset cannot
    // overflow int.
    if (b < 0 || b > 100)
        return std::nullopt;
    const long long cell = static_cast<long long>(blocks.Block_Base(b)) + offset;
    if (cell < 0 || cell > kLastCell)
        return std::nullopt;
    return static_cast<int>(cell);
}

int typeOf(const BlockModel& blocks, int b)
{
    return b >= 0 && b <= 100 ? blocks.Block_Type(b) : 0;
}

// A value label lies under a go-to label when its corner is inside the 67 x 60 window
// that starts 5 pixels left of the go-to label's corner (all bounds open).
bool liesUnder(QPoint label, QPoint go)
{
    // Example: for a go-to label at (100, 50), value labels with x in 96..166 and y in 51..109
    // match.
    return go.y() < label.y() && label.y() < go.y() + 60 && go.x() - 5 < label.x() && label.x() < go.x() + 67;
}

} // namespace

ElementClicks::ElementClicks(const ClickModel& model, ClickView& view) : m_(model), view_(view) {}

bool ElementClicks::isSetPointType(int type)
{
    switch (type) {
    case D_O:
    case S_P:
    case PID:
    case COD:
    case CMP:
    case TIM:
    case OSC:
    case ALG:
    case UNI:
        return true;
    default:
        return false;
    }
}

int ElementClicks::shownScreen() const
{
    const int s = m_.run.Cur_Screen;
    // Screens run 0..16; any other Cur_Screen gives -1, which every handler treats as nothing to
    // do.
    return s >= 0 && s <= 16 ? s : -1;
}

void ElementClicks::menuClick(int button)
{
    if (const auto tab = menuTargetTab(m_.screens, shownScreen(), button))
        view_.showTab(*tab);
}

void ElementClicks::goToClick(int item)
{
    ClickState& c = m_.clicks;
    // Cleared first, even when the click then does nothing, so a dialog opened here is not in the
    // mode 1 that valueLabelClick sets.
    c.SP_AI_Mode = 0;
    const int s = shownScreen();
    if (s < 0 || !validItem(item))
        return;
    const int code = m_.screens.Go_Target(s, item);
    // The code is tried as a screen first; only a code that names no screen is tried as a block
    // set-point.
    if (const auto screen = goToScreen(code, m_.project.Screens_Max)) {
        view_.showTab(*screen);
        return;
    }
    const auto block = goToSetPointBlock(code);
    if (!block || !isSetPointType(typeOf(m_.blocks, *block)))
        return;
    c.SP_Num = m_.screens.Go_SP(s, item);
    // The block named by the code is kept unless the label search below finds a better one.
    c.SP_Target_Block = static_cast<int16_t>(*block);

    // The value label under the go-to label names the block and the value shown.
    QString entry = QStringLiteral("0");
    if (const auto go = view_.goLabelPos(s, item)) {
        // The first existing value label that lies under the go-to label and sits on a set-point
        // block wins; with none, the dialog opens with "0" on the code's block.
        for (int k = 1; k <= kLastItem; ++k) {
            if (m_.screens.Parametr_Exist(s, k) != 1)
                continue;
            const auto label = view_.valueLabelPos(s, k);
            if (!label || !liesUnder(*label, *go))
                continue;
            const int b = m_.screens.Parametr_Block(s, k);
            if (b <= 100 && isSetPointType(typeOf(m_.blocks, b))) {
                c.SP_Target_Block = static_cast<int16_t>(b);
                entry = view_.valueLabelCaption(s, k);
                break;
            }
        }
    }
    view_.openSetPointDialog(entry);
}

void ElementClicks::valueLabelClick(int item)
{
    const int s = shownScreen();
    if (s < 0 || !validItem(item))
        return;
    const int b = m_.screens.Parametr_Block(s, item);
    const int o = m_.screens.Parametr_Out(s, item);
    if (typeOf(m_.blocks, b) != A_I)
        return;
    // Outputs 4c + 1 .. 4c + 4 belong to channel c; the division truncates toward zero.
    const int channel = ((o - 1) / 4) & 3;
    const auto cell = blockCell(m_.blocks, b, io_cell::aiValue(channel));
    if (!cell)
        return;
    ClickState& c = m_.clicks;
    c.SP_AI_Block = static_cast<int16_t>(b);
    c.SP_AI_Channel = static_cast<int16_t>(channel);
    // Block, channel and mode 1 are what the dialog reads; goToClick sets the mode back to 0.
    c.SP_AI_Mode = 1;
    view_.openSetPointDialog(generalNumberText(m_.blocks.Block_Value(*cell)));
}

void ElementClicks::signalClick(int item)
{
    const int s = shownScreen();
    if (s < 0 || !validItem(item))
        return;
    const int b = m_.screens.Signal_Block(s, item);
    const int out = m_.screens.Signal_Out(s, item);
    // Only the module's own eight inputs.
    if (typeOf(m_.blocks, b) != D_I || out > 7)
        return;
    const auto cell = blockCell(m_.blocks, b, io_cell::diInput(out));
    if (!cell)
        return;
    float& v = m_.blocks.Block_Value(*cell);
    // Flips between 0 and 1; any nonzero value counts as on and becomes 0.
    v = v == 0.0f ? 1.0f : 0.0f;
}

void ElementClicks::levelBarClick(int item)
{
    const int s = shownScreen();
    if (s < 0 || !validItem(item))
        return;
    const auto bar = view_.levelBarRect(s, item);
    if (!bar)
        return;
    view_.showZoomMarker(s, QPoint(bar->x() + bar->width(), bar->y() + bar->height()));
    // Zoom_Mode and Zoom_Level_Item record which bar the marker was put on.
    m_.clicks.Zoom_Mode = 2;
    m_.clicks.Zoom_Level_Item = static_cast<int16_t>(item);
}

} // namespace tolmar
