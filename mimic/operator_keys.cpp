/*
 * Handles the operator-panel keys of the shown screen. press starts a hold: on a TOU block it sets
 * the key's cell to 1 at once, and on any other block it runs led_CONTR_PANEL and starts the
 * repeat timer, which runs it again on each tick. release stops the timer, puts its interval back
 * to 1000 ms and clears the held cell when the block calls for it. press also records any go-to
 * label or menu button under the key in Click_Pending.
 */
#include "mimic/operator_keys.h"

#include "emulator/blocks/panel.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/mimic_state.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

namespace tolmar {

int OperatorKeys::itemOfIndex(int index)
{
    // Example: index 33 gives 1 and index 0 gives 0, but 64 gives 32: every multiple of 32 above 0
    // maps to item 32.
    const int j = index % 32;
    return j == 0 && index > 0 ? 32 : j;
}

bool OperatorKeys::isTou(int b) const
{
    return m_.blocks.Block_Type.contains(b) && m_.blocks.Block_Type(b) == TOU;
}

int OperatorKeys::modeOf(int b) const
{
    if (!m_.blocks.Block_Type.contains(b))
        return NoWhole;
    const int base = m_.blocks.Block_Base(b);
    if (!m_.blocks.Block_Value.contains(base))
        return NoWhole;
    return keyWhole(m_.blocks.Block_Value(base));
}

void OperatorKeys::press(int item, const KeyGeometry& geometry)
{
    const int s = m_.run.Cur_Screen;
    if (!ScreenTables::PerItem<uint8_t>::contains(s, item))
        return;
    held_ = true;
    // Kept so repeat can end the hold when the shown screen changes.
    heldScreen_ = s;
    Key_Block = m_.screens.Control_Block(s, item);
    if (isTou(Key_Block)) {
        // The pressed cell is base plus the key's output, summed in long long; it is kept so
        // release can set it back to 0.
        const long long cell = static_cast<long long>(m_.blocks.Block_Base(Key_Block)) + m_.screens.Control_Out(s, item);
        if (m_.blocks.Block_Value.contains(cell)) {
            Key_Release_Cell = static_cast<int>(cell);
            m_.blocks.Block_Value(cell) = 1.0f;
        }
    } else {
        // Key_Element is set only for keys that are not on a TOU block; repeat and led_CONTR_PANEL
        // read it.
        Key_Element = item;
        led_CONTR_PANEL();
        timer_.start();
    }
    // Runs for both kinds of key, after the block was handled.
    pendingClicks(s, item, geometry);
}

void OperatorKeys::pendingClicks(int s, int j, const KeyGeometry& g)
{
    const std::optional<KeyRect> key = g.key ? g.key(s, j) : std::nullopt;
    if (!key)
        return;
    for (int i = 0; i <= 32 && g.goLabel; ++i) {
        if (m_.screens.Go_Exist(s, i) == 0)
            continue;
        const auto l = g.goLabel(s, i);
        // A go-to label matches when the key's corner has x from the label's left to its right
        // edge and y from its top to 10 pixels below it; the first match in item order wins.
        if (l && key->left >= l->left && l->left + l->width >= key->left && key->top >= l->top
            && l->top + 10 >= key->top) {
            m_.mimic.Click_Pending[MimicState::ClickGo] = static_cast<int16_t>(i);
            break;
        }
    }
    for (int i = 0; i <= 8 && g.menuButton; ++i) {
        if (m_.screens.Menu_Exist(s, i) == 0)
            continue;
        const auto b = g.menuButton(s, i);
        // Menu buttons also allow the key's top to lie up to 8 pixels above the button: key top in
        // top - 8 .. top + 10.
        if (b && key->left >= b->left && b->left + b->width >= key->left && key->top + 8 >= b->top
            && b->top + 10 >= key->top) {
            m_.mimic.Click_Pending[MimicState::ClickMenu] = static_cast<int16_t>(i);
            break;
        }
    }
}

void OperatorKeys::repeat()
{
    // A tick that comes after the hold ended only stops the timer.
    if (!held_) {
        timer_.stop();
        return;
    }
    // TOU keys do not repeat; their cell stays at 1 until release.
    if (isTou(Key_Block))
        return;
    const int s = m_.run.Cur_Screen;
    // A change of shown screen, or an item outside the tables, ends the hold as a release would.
    if (s != heldScreen_ || !ScreenTables::PerItem<uint8_t>::contains(s, Key_Element)) {
        release();
        return;
    }
    // Ticks after the first come every 100 ms; release sets 1000 ms again for the next press.
    timer_.setInterval(100);
    Key_Block = m_.screens.Control_Block(s, Key_Element);
    led_CONTR_PANEL();
}

void OperatorKeys::release()
{
    timer_.stop();
    timer_.setInterval(1000);
    Key_Repeat_Count = 0;
    bool clear = false;
    // A TOU key always clears its cell; on other blocks the cell that pressPanelKey reported is
    // cleared only in modes 0 and 4 and otherwise keeps its value after release.
    if (isTou(Key_Block)) {
        Key_Block = 0;
        clear = true;
    } else {
        const int mode = modeOf(Key_Block);
        clear = mode == 0 || mode == 4;
    }
    if (clear && Key_Release_Cell && m_.blocks.Block_Value.contains(*Key_Release_Cell))
        m_.blocks.Block_Value(*Key_Release_Cell) = 0.0f;
    Key_Release_Cell.reset();
    held_ = false;
}

void OperatorKeys::releaseHeld()
{
    if (held_)
        release();
}

void OperatorKeys::led_CONTR_PANEL()
{
    const int s = m_.run.Cur_Screen;
    const int j = Key_Element;
    if (!ScreenTables::PerItem<uint8_t>::contains(s, j))
        return;
    const int kind = m_.screens.Control_Kind(s, j);
    if (!m_.catalogue.Panel_Key_Kind.contains(kind))
        return;
    int base = 0;
    // Each known key kind maps to a base code of 58, 45 or 32; any other kind writes nothing.
    switch (m_.catalogue.Panel_Key_Kind(kind)) {
    case 0:
    case 1: base = 58; break;
    case 2: base = 45; break;
    case 3: base = 32; break;
    default: return;
    }
    const int code = m_.screens.Control_Out(s, j) + base;
    int group = 0;
    // Example: kind 2 with output 2 gives code 47, which falls in group 45 as channel 2; output 4
    // gives 49, which is outside every group, so nothing is written.
    for (const int g : {32, 45, 58})
        if (code >= g && code <= g + 3)
            group = g;
    if (group == 0)
        return;
    const int k = code - group;

    // A key on no block writes nothing.
    const int b = Key_Block;
    if (!m_.blocks.Block_Type.contains(b) || m_.blocks.Block_Type(b) == 0)
        return;

    PanelKey key;
    key.group = group;
    key.channel = k;
    key.code = code;
    key.kind = kind;
    // Screen 0 counts as on the panel whatever the block type.
    key.onPanel = m_.blocks.Block_Type(b) == PAN || s == 0;
    PanelKeyState state{Key_Release_Cell, Key_Repeat_Count};
    // The release cell and repeat count change only when pressPanelKey reports success, so a
    // failed press keeps the earlier ones.
    if (pressPanelKey(m_.blocks, m_.catalogue, b, key, state)) {
        Key_Release_Cell = state.releaseCell;
        Key_Repeat_Count = state.repeatCount;
    }
}

} // namespace tolmar
