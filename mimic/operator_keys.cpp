#include "mimic/operator_keys.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/fault.h"
#include "model/mimic_state.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

#include <cmath>
#include <map>

namespace tolmar {

namespace {

constexpr int NoMode = -1000; // a cell that is no whole number in range

// Whole number of a cell value, halves to even; NoMode when it is out of range.
int whole(float v)
{
    const double r = std::nearbyint(static_cast<double>(v));
    if (!(r >= -32768.0 && r <= 32767.0))
        return NoMode;
    return static_cast<int>(r);
}

bool roundsToZero(float v) { return whole(v) == 0; }

// The cells of one block as one key action sees them: reads see earlier writes, every
// index is checked, and nothing reaches Block_Value unless the whole action succeeds.
class Cells {
public:
    Cells(BlockModel& blocks, int base) : blocks_(blocks), base_(base) {}

    int index(int n) const
    {
        const long long i = static_cast<long long>(base_) + n;
        if (i < 0 || i > 10000)
            throw Fault(Fault::Kind::Index, "Block_Value");
        return static_cast<int>(i);
    }
    float get(int n) const
    {
        const int i = index(n);
        const auto it = staged_.find(i);
        return it != staged_.end() ? it->second : blocks_.Block_Value(i);
    }
    void set(int n, float v) { staged_[index(n)] = v; }
    void commit()
    {
        for (const auto& [i, v] : staged_)
            blocks_.Block_Value(i) = v;
    }

private:
    BlockModel& blocks_;
    int base_;
    std::map<int, float> staged_;
};

} // namespace

int OperatorKeys::itemOfIndex(int index)
{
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
        return NoMode;
    const int base = m_.blocks.Block_Base(b);
    if (!m_.blocks.Block_Value.contains(base))
        return NoMode;
    return whole(m_.blocks.Block_Value(base));
}

void OperatorKeys::press(int item, const KeyGeometry& geometry)
{
    const int s = m_.run.Cur_Screen;
    if (!ScreenTables::PerItem<uint8_t>::contains(s, item))
        return;
    held_ = true;
    heldScreen_ = s;
    Key_Block = m_.screens.Control_Block(s, item);
    if (isTou(Key_Block)) {
        const long long cell = static_cast<long long>(m_.blocks.Block_Base(Key_Block)) + m_.screens.Control_Out(s, item);
        if (m_.blocks.Block_Value.contains(cell)) {
            Key_Release_Cell = static_cast<int>(cell);
            m_.blocks.Block_Value(cell) = 1.0f;
        }
    } else {
        Key_Element = item;
        led_CONTR_PANEL();
        timer_.start();
    }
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
        if (b && key->left >= b->left && b->left + b->width >= key->left && key->top + 8 >= b->top
            && b->top + 10 >= key->top) {
            m_.mimic.Click_Pending[MimicState::ClickMenu] = static_cast<int16_t>(i);
            break;
        }
    }
}

void OperatorKeys::repeat()
{
    if (!held_) {
        timer_.stop();
        return;
    }
    if (isTou(Key_Block))
        return;
    const int s = m_.run.Cur_Screen;
    if (s != heldScreen_ || !ScreenTables::PerItem<uint8_t>::contains(s, Key_Element)) {
        release();
        return;
    }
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
    switch (m_.catalogue.Panel_Key_Kind(kind)) {
    case 0:
    case 1: base = 58; break;
    case 2: base = 45; break;
    case 3: base = 32; break;
    default: return;
    }
    const int code = m_.screens.Control_Out(s, j) + base;
    int group = 0;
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
    const int B = m_.blocks.Block_Base(b);

    try {
        Cells c(m_.blocks, B);
        std::optional<int> record = Key_Release_Cell;
        int16_t count = Key_Repeat_Count;
        const auto step = [&count]() -> float {
            if (count < 10) {
                ++count;
                return 1.0f;
            }
            return 10.0f;
        };
        const int a = 2 * k + 2; // first cell of the channel
        const int v = 2 * k + 3; // second cell
        const int mode = whole(c.get(0));

        if ((m_.blocks.Block_Type(b) == PAN || s == 0) && mode >= 0 && mode <= 5) {
            const auto inputReadsZero = [&] {
                const int o = m_.blocks.Link_Table(2 * k, b);
                const int src = m_.blocks.Link_Table(2 * k + 1, b);
                const int t = m_.blocks.Block_Type(src);
                if (t == 0)
                    return true;
                const long long cell = static_cast<long long>(m_.blocks.Block_Base(src)) + m_.catalogue.Type_OUT_Cell(o, t);
                return roundsToZero(m_.blocks.Block_Value(cell));
            };
            switch (mode) {
            case 0:
                if (group == 45) {
                    c.set(a, 1.0f);
                    c.set(v, 1.0f);
                    record = c.index(v);
                }
                break;
            case 1:
                if (group == 32 && inputReadsZero() && c.get(a) == 0.0f)
                    c.set(v, 1.0f);
                else if (group == 45 && inputReadsZero() && c.get(v) == 0.0f)
                    c.set(a, 1.0f);
                break;
            case 2:
                if (group == 32)
                    c.set(v, roundsToZero(c.get(v)) ? 1.0f : 0.0f);
                else if (group == 45 && kind == 19)
                    c.set(a, c.get(a) == 0.0f ? 1.0f : 0.0f);
                else if (group == 45 && roundsToZero(c.get(v)))
                    c.set(a, 1.0f);
                break;
            case 3:
                if (code == 46) {
                    c.set(5, 1.0f);
                    c.set(2, 1.0f);
                } else if (code == 47) {
                    c.set(7, 1.0f);
                    c.set(2, 0.0f);
                }
                break;
            case 4:
                if (group == 45) {
                    c.set(a, 1.0f);
                    const float limit = c.get(10 + k);
                    c.set(v, c.get(v) < limit ? c.get(v) + step() : limit);
                    record = c.index(a);
                }
                break;
            case 5:
                if (group == 32) {
                    c.set(v, roundsToZero(c.get(v)) ? 1.0f : 0.0f);
                } else if (group == 45 && c.get(v) == 0.0f) {
                    const float up = c.get(a) + 1.0f;
                    c.set(a, up > 100.0f ? 100.0f : up);
                } else if (group == 58 && c.get(v) == 0.0f) {
                    const float down = c.get(a) - 1.0f;
                    c.set(a, down < 0.0f ? 0.0f : down);
                }
                break;
            default: break;
            }
        }

        if (group == 58) {
            if (!((mode == 2 && !roundsToZero(c.get(v))) || mode == 5))
                c.set(a, 0.0f);
            if (!(c.get(0) == 2.0f || mode == 4 || mode == 5))
                c.set(v, 0.0f);
            if (mode == 0) {
                c.set(v, 1.0f);
                record = c.index(v);
            } else if (mode == 4) {
                c.set(a, 1.0f);
                c.set(v, c.get(v) > 0.0f ? c.get(v) - step() : 0.0f);
                record = c.index(a);
            }
        }

        c.commit();
        Key_Release_Cell = record;
        Key_Repeat_Count = count;
    } catch (const Fault&) {
        // A cell or table entry out of range: the action is dropped whole.
    }
}

} // namespace tolmar
