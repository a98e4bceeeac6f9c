/*
 * Builds a ScreenView for the shown screen. Pending go-to and menu clicks run first; then each of
 * items 0..32 gets its value label, level bar, signal colour, text signal and control picture from
 * block values, and each mechanism's value is written into Vent_State. Each element's part runs
 * inside guarded, so a Fault thrown by skip (NaN, zero scale, negative size) or by any other call
 * drops only that part. The banner step compares the warning block's event number with
 * Varning_Last, so Show is issued only when that number changes.
 */
#include "mimic/screen_refresh.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "model/output_address.h"
#include "model/numeric.h"

#include <cmath>

namespace tolmar {

namespace {

// The Fault is caught by guarded around the element's part, which leaves that element out of the
// view.
[[noreturn]] void skip(const char* why)
{
    throw Fault(Fault::Kind::BadValue, why);
}

// Value of output o of block b by the element's rule. A block without a type gives 0.
float sourceValue(const RefreshModel& m, int b, int o, ScreenSource rule)
{
    const std::optional<long long> cell = screenOutputCell(m.blocks, m.cat, b, o, rule);
    if (!cell)
        return 0.0f;
    const float v = m.blocks.Block_Value(*cell);
    // A NaN stored in the cell becomes a fault rather than a shown value.
    if (std::isnan(v))
        skip("not a number");
    return v;
}

// A code translator's chain: the block that serves set-point d of block b, with its code
// cut to five bits; d 96..98 pick the entry by that code.
float codeChainValue(const RefreshModel& m, int b, int d)
{
    // COD_Value is a reference into scan state, so the masking below writes the cut code back for
    // later scans too.
    auto& code = m.scan.COD_Value;
    const auto isCod = [&](int block) { return m.blocks.Block_Type(block) == COD; };
    int bb = b;
    // The three range tests run in order on the updated bb: 32..63 steps one block on, 64..95 two,
    // 96..127 three, each only if that block is a COD. For example, code 40 with b+1 a COD moves
    // to b+1, and the next tests read b+1's code.
    if (code(bb) >= 32 && code(bb) <= 63 && isCod(bb + 1))
        bb += 1;
    if (code(bb) >= 64 && code(bb) <= 95 && isCod(bb + 2))
        bb += 2;
    if (code(bb) >= 96 && code(bb) <= 127 && isCod(bb + 3))
        bb += 3;
    // Keeps the low five bits, for example 70 becomes 6.
    code(bb) = static_cast<int16_t>(code(bb) & 31);
    // d 96, 97 or 98 becomes code + 0, 32 or 64; for example code 6 with d 97 gives 38.
    if (d >= 96 && d <= 98)
        d = code(bb) + 32 * (d - 96);
    // The & 127 keeps the offset within 0..127 of the block's base.
    return m.blocks.Block_Value(static_cast<long long>(m.blocks.Block_Base(bb)) + (d & 127));
}

// Value of a label in set-point mode: set-point d of block b.
float setPointValue(const RefreshModel& m, int b, int d)
{
    // Turns label set-point d into an offset by block type; the value is then read at base + (d &
    // 127).
    const int t = m.blocks.Block_Type(b);
    switch (t) {
    case PID:
        // A PID set-point is found through the catalogue's PID_SP_Cell table, indexed from 1.
        d = m.cat.PID_SP_Cell(d + 1);
        break;
    case PRO:
    case COD:
        // PRO and COD go through the code chain, with set-point 0 at offset 4, the same offset
        // setPointOffset gives the dialog.
        return codeChainValue(m, b, d + 4);
    case ALG:
        // For ALG, a d of 96 or more is indirect: cell ((d - 96) & 31) + 1 of the block holds the
        // set-point number, and 1 is then added as for a direct one. For example, d 98 reads cell
        // 3.
        if (d >= 96)
            d = toInt16(m.blocks.cell(b, ((d - 96) & 31) + 1));
        d += 1;
        break;
    case TIM:
    case OSC:
    case UNI:
        // TIM, OSC and UNI set-points start at cell 1; other types use d unchanged.
        d += 1;
        break;
    default:
        break;
    }
    return m.blocks.Block_Value(static_cast<long long>(m.blocks.Block_Base(b)) + (d & 127));
}

ValueLabelView valueLabel(const RefreshModel& m, int s, int j, const QLocale& locale)
{
    // An output code of 128 or more means set-point mode with set-point out - 128; below that,
    // output out is read.
    const int b = m.screens.Parametr_Block(s, j);
    const int out = m.screens.Parametr_Out(s, j);
    const float v = out >= 128 ? setPointValue(m, b, out - 128) : sourceValue(m, b, out, ScreenSource::Output);
    if (std::isnan(v))
        skip("not a number");
    const QString text = generalNumberText(v, locale);
    // With font size 24, a value under 10 gets one leading "0" before its text.
    if (v < 10.0f && m.screens.Parametr_FontSize(s, j) == 24)
        return {QStringLiteral("0") + text};
    return {text};
}

LevelBarView levelBar(const RefreshModel& m, int s, int j)
{
    // The bar reads its block with the Level rule; a block without a type reads 0 and so shows an
    // empty bar.
    const float v = sourceValue(m, m.screens.Level_Block(s, j), m.screens.Level_Out(s, j), ScreenSource::Level);
    const double w = m.screens.Level_W(s, j);
    const double h = m.screens.Level_H(s, j);
    const double scale = m.screens.Level_Scale(s, j);
    if (scale == 0)
        skip("zero scale");
    // Level_Mode 2 and up is horizontal. The width is w * v / scale, cut to w; a negative or NaN
    // result is a fault. For example, w 200, v 30, scale 60 gives 100 pixels.
    if (m.screens.Level_Mode(s, j) >= 2) {
        if (w < 0)
            skip("negative width");
        double width = w * v / scale;
        if (width > w)
            width = w;
        if (!(width >= 0))
            skip("negative width");
        return {true, static_cast<int>(roundHalfEven(width))};
    }
    // Vertical: the front part covers the empty part from the top; full at the scale and past it.
    if (h < 0)
        skip("negative height");
    const double filled = h * v / scale;
    // The result is the height of the cover over the empty part: h - filled, and 0 once filled
    // reaches h. For example, h 100, v 25, scale 100 gives 75. A negative v makes it more than h,
    // so it is cut to h (empty bar).
    double height = filled >= h ? 0.0 : std::fabs(h - filled);
    if (height > h)
        height = h;
    return {false, static_cast<int>(roundHalfEven(height))};
}

TextSignalView textSignal(const RefreshModel& m, int s, int j, const RefreshHooks& hooks, const QLocale& locale)
{
    // Bit 7 of the output code chooses numeric text and is masked off to get the output index.
    const int out = m.screens.Text_Signal_Out(s, j);
    const float v = sourceValue(m, m.screens.Text_Signal_Block(s, j), out & 127, ScreenSource::Output);
    const int y = m.screens.Text_Signal_Y(s, j);
    const int font = m.screens.Text_Signal_FontSize(s, j);
    if (font <= 0)
        skip("no font size");
    TextSignalView view;
    // Y 512 and up is bit mode. The value's low five bits n name an entry, and k = y / 1024 - 1 is
    // this element's pair. The element is visible only when k == n / 2, and n's low bit picks ON
    // or OFF. For example, y 2048 gives k 1, which shows OFF for n 2 and ON for n 3.
    if (y >= 512) {
        const int n = toInt16(v) & 31;
        const int k = y / 1024 - 1;
        view.visible = k == n / 2;
        if (k == n / 2) {
            view.fontSize = font;
            view.text = (n & 1) ? m.screens.Text_Signal_ON(s, j) : m.screens.Text_Signal_OFF(s, j);
        }
        return view;
    }
    view.fontSize = font;
    // Otherwise the element shows numeric text when bit 7 is set. If not, it shows OFF for 0 and
    // ON for any other value, and only the ON case calls reportSignalOn.
    if (out & 128) {
        view.text = generalNumberText(v, locale);
    } else if (v == 0.0f) {
        view.text = m.screens.Text_Signal_OFF(s, j);
    } else {
        view.text = m.screens.Text_Signal_ON(s, j);
        if (hooks.reportSignalOn)
            hooks.reportSignalOn(j);
    }
    return view;
}

std::optional<ControlPictureView> controlPicture(const RefreshModel& m, int s, int j)
{
    // Only kinds 4, 12, 13, 17 and 18 get a picture; any other kind, or a control whose
    // Control_Exist is not 1, leaves the picture unchanged.
    const int kind = m.screens.Control_Kind(s, j);
    ControlPicture on;
    switch (kind) {
    case 4: on = ControlPicture::STOP_Image; break;
    case 12: on = ControlPicture::POWER_ON; break;
    case 13: on = ControlPicture::KLUVIK_ON; break;
    case 17: on = ControlPicture::Key_Green_ON; break;
    case 18: on = ControlPicture::Key_Red_ON; break;
    default: return std::nullopt;
    }
    if (m.screens.Control_Exist(s, j) != 1)
        return std::nullopt;
    const float v = sourceValue(m, m.screens.Control_Block(s, j), m.screens.Control_Out(s, j), ScreenSource::Control);
    // A zero value shows Tumbler_OFF for kind 4 and STOP_Image for the other kinds; the kind goes
    // with it so the view can pick that kind's STOP_Image element.
    if (v == 0.0f)
        return ControlPictureView{kind == 4 ? ControlPicture::Tumbler_OFF : ControlPicture::STOP_Image, kind};
    return ControlPictureView{on, kind};
}

// Runs one element's part of the refresh; a fault leaves that element out.
template <class F>
void guarded(F&& part)
{
    // Only Fault is caught; any other exception passes on to the caller.
    try {
        part();
    } catch (const Fault&) {
    }
}

void refreshItem(RefreshModel& m, int s, int j, ItemView& item, const RefreshHooks& hooks, const QLocale& locale)
{
    const ScreenTables& t = m.screens;
    if (t.Parametr_Exist(s, j) == 1)
        guarded([&] { item.label = valueLabel(m, s, j, locale); });
    if (t.Level_Exist(s, j) == 1)
        guarded([&] { item.level = levelBar(m, s, j); });
    if (t.Signal_Exist(s, j) == 1)
        guarded([&] {
            const float v = sourceValue(m, t.Signal_Block(s, j), t.Signal_Out(s, j), ScreenSource::Direct);
            item.signalColor = v == 0.0f ? t.Signal_Color_OFF(s, j) : t.Signal_Color_ON(s, j);
        });
    if (t.Text_Signal_Exist(s, j) == 1)
        guarded([&] { item.textSignal = textSignal(m, s, j, hooks, locale); });
    // This part has no Exist test here because controlPicture checks Control_Exist itself, after
    // the kind test.
    guarded([&] { item.control = controlPicture(m, s, j); });
    if (t.Vent_Exist(s, j) == 1)
        guarded([&] {
            const float v = sourceValue(m, t.Vent_Block(s, j), t.Vent_Out(s, j), ScreenSource::Direct);
            // The mechanism's state goes into the tables, not into the returned view.
            m.screens.Vent_State(s, j) = toInt16(v);
        });
}

BannerView banner(RefreshModel& m)
{
    const ScreenTables& t = m.screens;
    int16_t& last = m.mimic.Varning_Last;
    // The banner works only when Varning_Screen, counted from 1, is the shown screen and the
    // warning block has a type. Otherwise Varning_Last returns to 0 and the banner is left alone.
    if (m.run.Cur_Screen + 1 != t.Varning_Screen || m.blocks.Block_Type(t.Varning_Block) <= 0) {
        last = 0;
        return {};
    }
    const int v = toInt16(sourceValue(m, t.Varning_Block, t.Varning_Out, ScreenSource::Output));
    // A zero or negative event hides the banner and resets Varning_Last, so the same event shows
    // again when it comes back.
    if (v <= 0) {
        last = 0;
        return {BannerView::Action::Hide, {}};
    }
    // The same event as last time gives no action, so the banner text is not rewritten on every
    // refresh.
    if (v == last)
        return {};
    // The journal block's entry v holds the name of event v.
    BannerView view{BannerView::Action::Show,
                    m.blocks.Block_Text(static_cast<long long>(m.blocks.Block_Text_Base(BLOCK_JUR)) + v)};
    last = static_cast<int16_t>(v);
    return view;
}

void runPending(std::optional<int16_t>& pending, const std::function<void(int)>& click)
{
    if (!pending)
        return;
    const int item = *pending;
    // The pending click is cleared before its handler runs, so a handler that faults is not run
    // again on the next refresh.
    pending.reset();
    if (click)
        guarded([&] { click(item); });
}

} // namespace

ScreenView refreshScreen(RefreshModel m, const RefreshHooks& hooks, const QLocale& locale)
{
    // The clicks run before Cur_Screen is read, so a screen change they make is the one this
    // refresh shows.
    runPending(m.mimic.Click_Pending[MimicState::ClickGo], hooks.goToClick);
    runPending(m.mimic.Click_Pending[MimicState::ClickMenu], hooks.menuClick);

    ScreenView view;
    const int s = m.run.Cur_Screen;
    // contains(s, 0) tests that s indexes the per-item tables. If it does not, screen stays -1 and
    // no items are filled, but the banner step still runs.
    if (ScreenTables::PerItem<int16_t>::contains(s, 0)) {
        view.screen = s;
        // A menu button's text is hidden when the button exists but its caption is empty.
        for (int i = 0; i <= 7; ++i)
            view.hideMenuText[static_cast<size_t>(i)] =
                m.screens.Menu_Exist(s, i) == 1 && m.screens.Menu_Caption(s, i).isEmpty();
        for (int j = 0; j <= 32; ++j)
            refreshItem(m, s, j, view.items[static_cast<size_t>(j)], hooks, locale);
    }
    guarded([&] { view.banner = banner(m); });
    return view;
}

} // namespace tolmar
