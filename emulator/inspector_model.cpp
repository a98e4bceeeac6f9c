/*
 * Keeps the block inspector's view and fills it from block memory. Every change goes through set,
 * which writes a field only when the value differs and records its field and index, so callers
 * redraw only what changed. blockImageClick and chooseBlock pick a block, showBlock lays out its
 * labels, and refresh updates values for the block that is both shown and named by IO_Block_Num.
 * Sliders, check boxes and typed outputs write back to Block_Value through writeCell, which works
 * only while that match holds. close resets the whole view.
 */
#include "inspector_model.h"

#include "model/number_text.h"
#include "model/output_address.h"
#include "model/numeric.h"
#include "platform/reporter.h"

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

const QString kBlank = QString(12, QLatin1Char(' '));

// Default label of row k of a type-t block: its type's group of eight in the table.
// Types above 48 have no labels; rows past the eighth get a blank label.
std::optional<QString> defaultName(const Array1<QString, 0, 383>& table, int t, int k)
{
    // The table holds eight labels for each of types 1 to 48, in entries 0 to 383.
    if (t < 1 || t > 48)
        return std::nullopt;
    if (k >= 8)
        return kBlank;
    // For example, type 3 row 2 reads entry 18.
    return table((t - 1) * 8 + k);
}

template <long long Hi>
std::optional<QString> variantEntry(const Array1<QString, 0, Hi>& table, int k, float v)
{
    // Label k of variant v sits at k + 8v. An index outside the table, or a NaN variant, gives no
    // label.
    const auto i = variantNameIndex(k, v, static_cast<int>(Hi + 1));
    if (!i)
        return std::nullopt;
    return table(*i);
}

// Cell holding the variant number of a type with variant labels, or -1.
int variantCell(int t)
{
    switch (t) {
    case RS4: return 1;
    case SUM: return 9;
    case AND: case OR_: case PID: case MUX: case PAN: case MIN: case TIM: case OSC: case UNI: return 0;
    default: return -1;
    }
}

std::optional<QString> variantOutputName(const NameTables& n, int t, int k, float v)
{
    switch (t) {
    case RS4: return variantEntry(n.OUT_Name_RS4, k, v);
    case SUM: return variantEntry(n.OUT_Name_SUM, k, v);
    case AND: return variantEntry(n.OUT_Name_AND, k, v);
    case OR_: return variantEntry(n.OUT_Name_OR, k, v);
    case PID: return variantEntry(n.OUT_Name_PID, k, v);
    case MUX: return variantEntry(n.OUT_Name_MUX, k, v);
    case PAN: return variantEntry(n.OUT_Name_PAN, k, v);
    case MIN: return variantEntry(n.OUT_Name_MIN, k, v);
    case TIM: return variantEntry(n.OUT_Name_TIM, k, v);
    case OSC: return variantEntry(n.OUT_Name_OSC, k, v);
    case UNI: return variantEntry(n.OUT_Name_UNI, k, v);
    default: return std::nullopt;
    }
}

// MIN has no input table: its inputs keep the default labels.
std::optional<QString> variantInputName(const NameTables& n, int t, int k, float v)
{
    switch (t) {
    case RS4: return variantEntry(n.INP_Name_RS4, k, v);
    case SUM: return variantEntry(n.INP_Name_SUM, k, v);
    case AND: return variantEntry(n.INP_Name_AND, k, v);
    case OR_: return variantEntry(n.INP_Name_OR, k, v);
    case PID: return variantEntry(n.INP_Name_PID, k, v);
    case MUX: return variantEntry(n.INP_Name_MUX, k, v);
    case PAN: return variantEntry(n.INP_Name_PAN, k, v);
    case TIM: return variantEntry(n.INP_Name_TIM, k, v);
    case OSC: return variantEntry(n.INP_Name_OSC, k, v);
    case UNI: return variantEntry(n.INP_Name_UNI, k, v);
    default: return std::nullopt;
    }
}

// Number of rows 0..max of a catalogue count, kept within the window's rows.
int rowCount(int16_t max) { return std::clamp(static_cast<int>(max) + 1, 0, INSPECTOR_ROWS); }

// A value that passes can be cast to int with a defined result.
bool fitsInt(double v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0; }

// Slider with a fixed range whose position is `top` - v (sensor groups 1 and 2).
ChannelSetup fixedSlider(int maximum, int tick, double top, float v)
{
    ChannelSetup s{{0, maximum, tick, maximum}, {}};
    // The slider is inverted, with position top - v. For example, top 650 and v 100 give position
    // 550. The position starts at maximum, which shows the value top - maximum.
    const double p = roundHalfEven(top - static_cast<double>(v));
    if (std::isnan(p)) {
        s.label = generalNumberText(v); // no place on the slider: the low end
    } else if (p < 0 || p > maximum) {
        s.slider.position = p < 0 ? 0 : maximum;
        s.label = generalNumberText(v);
    } else {
        s.slider.position = static_cast<int>(p);
        // In range, the label shows the value snapped to a whole slider step. Out of range, the
        // position is pinned to the nearer end and the label shows the raw value.
        s.label = generalNumberText(static_cast<float>(top - p));
    }
    return s;
}

} // namespace

// Codes 1, 3, 5 and 7 cover values -50 to 650 on 0 to 700. Codes 2, 4 and 6 cover -50 to 200 on 0
// to 250. Codes 12 to 15 span the channel's rounded lo to hi. Any other code gets no slider.
std::optional<ChannelSetup> channelSliderSetup(float code, float v, float lo, float hi)
{
    if (code == 1.0f || code == 3.0f || code == 5.0f || code == 7.0f)
        return fixedSlider(700, 70, 650.0, v);
    if (code == 2.0f || code == 4.0f || code == 6.0f)
        return fixedSlider(250, 25, 200.0, v);
    if (code >= 12.0f && code <= 15.0f) {
        const double rlo = roundHalfEven(lo);
        const double rhi = roundHalfEven(hi);
        // The range must fit int and be non-empty, e.g. lo 5 with hi 5 gives no slider.
        if (!fitsInt(rlo) || !fitsInt(rhi) || rhi <= rlo)
            return std::nullopt;
        const double tick = roundHalfEven(static_cast<double>((hi - lo) / 10.0f));
        ChannelSetup s{{static_cast<int>(rlo), static_cast<int>(rhi), fitsInt(tick) ? static_cast<int>(tick) : 0,
                        static_cast<int>(rhi)},
                       generalNumberText(v)};
        // The scale is mirrored, with position hi + lo - v. For example, lo 0, hi 100 and v 30
        // give position 70. A NaN value leaves the position at rhi.
        const double p = roundHalfEven(static_cast<double>(hi + lo - v));
        if (!std::isnan(p))
            s.slider.position = static_cast<int>(std::clamp(p, rlo, rhi));
        return s;
    }
    return std::nullopt;
}

CheckState checkStateOf(float v)
{
    const double r = roundHalfEven(v);
    if (r == 0.0)
        return CheckState::Clear;
    if (r == 1.0)
        return CheckState::Set;
    // Any other rounded value gives a greyed box, including 2 and NaN.
    return CheckState::Greyed;
}

std::optional<int> variantNameIndex(int k, float v, int size)
{
    // For example, k 3 with v 2 gives 19.
    const double i = roundHalfEven(k + 8.0 * static_cast<double>(v));
    if (!(i >= 0 && i < size))
        return std::nullopt;
    return static_cast<int>(i);
}

InspectorModel::InspectorModel(BlockModel& model, const Catalogue& cat, RunState& run, const ScanState& scan,
                               const AlgState& alg, Reporter& reporter)
    : model_(model), cat_(cat), run_(run), scan_(scan), alg_(alg), reporter_(reporter)
{
}

template <typename T>
void InspectorModel::set(T& slot, const T& value, InspectorField field, int index, InspectorChanges& ch)
{
    if (slot == value)
        return;
    slot = value;
    ch.push_back({field, index});
}

// Other fields and out-of-range rows give nullptr, so setRowText and noteUserText ignore them.
QString* InspectorModel::rowText(InspectorField field, int row)
{
    if (row < 0 || row >= INSPECTOR_ROWS)
        return nullptr;
    InspectorRow& r = view_.rows[static_cast<std::size_t>(row)];
    switch (field) {
    case InspectorField::InputName: return &r.inputName;
    case InspectorField::InputData: return &r.inputData;
    case InspectorField::OutputName: return &r.outputName;
    case InspectorField::OutputData: return &r.outputData;
    case InspectorField::SpName: return &r.spName;
    case InspectorField::SpData: return &r.spData;
    case InspectorField::TimerName: return &r.timerName;
    case InspectorField::TimerData: return &r.timerData;
    case InspectorField::FlagName: return &r.flagName;
    default: return nullptr;
    }
}

void InspectorModel::setRowText(InspectorField field, int row, const QString& text, InspectorChanges& ch)
{
    if (QString* slot = rowText(field, row))
        set(*slot, text, field, row, ch);
}

void InspectorModel::setRowValue(InspectorField field, int row, std::optional<float> v, InspectorChanges& ch)
{
    // A missing cell leaves the row's previous text.
    if (v)
        setRowText(field, row, generalNumberText(*v), ch);
}

std::optional<float> InspectorModel::cellOf(int b, long long n) const
{
    // The cell is counted from the block's base. An index past Block_Value gives no value.
    const long long i = static_cast<long long>(model_.Block_Base(b)) + n;
    if (!model_.Block_Value.contains(i))
        return std::nullopt;
    return model_.Block_Value(i);
}

// Indices 1 to 3 are the screen, trend and journal icons, and 9 upward select block index - 8. The
// selected block's type and number are recorded even when it is not shown, as happens for TOU or
// an untyped block.
InspectorUpdate InspectorModel::blockImageClick(int index)
{
    InspectorUpdate u;
    if (index == 1) {
        u.action = IconAction::ShowScreens;
    } else if (index == 2) {
        run_.IO_Block_Num = BLOCK_GRA;
        u.action = IconAction::TrendRequest;
    } else if (index == 3) {
        run_.IO_Block_Num = BLOCK_JUR;
        u.action = IconAction::Journal;
    } else if (index >= 9 && index <= MAX_BLOCK + 8) {
        const int b = index - 8;
        const int t = model_.Block_Type(b);
        run_.IO_Block_Type = static_cast<int16_t>(t);
        run_.IO_Block_Num = static_cast<uint8_t>(b);
        if (t == TOU || t < 1 || t > TYPE_COUNT)
            return u;
        showBlock(b, u.changes);
        u.action = IconAction::ShowBlock;
    }
    return u;
}

InspectorUpdate InspectorModel::chooseBlock(int item)
{
    InspectorUpdate u;
    // The list already shows the choice, so listItem changes without a change entry. An unusable
    // choice is reverted to shownBlock_ with a recorded change.
    view_.listItem = item; // the list already shows the choice
    const bool typed = item >= 1 && item <= MAX_BLOCK && model_.Block_Type(item) >= 1 &&
                       model_.Block_Type(item) <= TYPE_COUNT;
    if (!typed) {
        reporter_.showMessage(QStringLiteral("Блок не встановлено!"));
        set(view_.listItem, shownBlock_, InspectorField::ListItem, 0, u.changes);
        return u;
    }
    // The clear happens here because showBlock clears only when listItem differs from the block,
    // and listItem already equals it.
    clear(u.changes);
    setScrollInto(0, u.changes);
    InspectorUpdate shown = blockImageClick(item + 8);
    u.action = shown.action;
    u.changes.insert(u.changes.end(), shown.changes.begin(), shown.changes.end());
    return u;
}

// Only visibility and the ALG layout are reset; texts stay. shownBlock_ 0 stops refresh until a
// block is shown.
void InspectorModel::clear(InspectorChanges& ch)
{
    for (int k = 0; k < INSPECTOR_ROWS; ++k) {
        InspectorRow& r = view_.rows[static_cast<std::size_t>(k)];
        set(r.inputVisible, false, InspectorField::InputVisible, k, ch);
        set(r.outputVisible, false, InspectorField::OutputVisible, k, ch);
    }
    set(view_.algLayout, false, InspectorField::Layout, 0, ch);
    for (int c = 0; c < 4; ++c)
        set(view_.channels[static_cast<std::size_t>(c)].visible, false, InspectorField::ChannelVisible, c, ch);
    set(view_.ddVisible, false, InspectorField::DdVisible, 0, ch);
    shownBlock_ = 0;
}

void InspectorModel::setScrollInto(int s, InspectorChanges& ch)
{
    // The set-point labels follow the scroll, e.g. s 10 labels rows SP11, SP12 and onward.
    s = std::clamp(s, 0, 96);
    set(view_.scroll, s, InspectorField::Scroll, 0, ch);
    for (int k = 0; k < INSPECTOR_ROWS; ++k)
        setRowText(InspectorField::SpName, k, QStringLiteral("SP%1").arg(s + k + 1), ch);
}

InspectorChanges InspectorModel::setScroll(int s)
{
    InspectorChanges ch;
    setScrollInto(s, ch);
    return ch;
}

void InspectorModel::showBlock(int b, InspectorChanges& ch)
{
    const int t = model_.Block_Type(b);
    const bool alg = t == ALG;
    open_ = true;
    set(view_.image, t, InspectorField::Image, 0, ch);
    // The same block shown again keeps its visibility and scroll. Rows are only switched on here,
    // so the counts of the earlier layout remain.
    if (view_.listItem != b) {
        clear(ch);
        setScrollInto(0, ch);
    }
    set(view_.listItem, b, InspectorField::ListItem, 0, ch);
    shownBlock_ = b;

    // Set-point, timer and flag columns.
    set(view_.algLayout, alg, InspectorField::Layout, 0, ch);
    // Variant number of a type with variant labels; none when its cell lies outside the memory.
    const int vcell = variantCell(t);
    float variant = 0.0f;
    bool hasVariant = false;
    if (vcell >= 0)
        if (const auto v = cellOf(b, vcell)) {
            variant = *v;
            hasVariant = true;
        }

    // Output rows.
    const int outs = rowCount(cat_.Type_Max_OUT(t - 1));
    for (int k = 0; k < outs; ++k) {
        set(view_.rows[static_cast<std::size_t>(k)].outputVisible, true, InspectorField::OutputVisible, k, ch);
        // The default label is written first, and the type-specific branches below may overwrite
        // it.
        if (auto name = defaultName(cat_.OUT_Name, t, k))
            setRowText(InspectorField::OutputName, k, *name, ch);
        if (t == A_I && k >= 8) {
            // Rows 8 and up repeat the labels of rows k - 8. For rows 16 and up that is the blank
            // label.
            setRowText(InspectorField::OutputName, k, *defaultName(cat_.OUT_Name, t, k - 8), ch);
        } else if (t == S_P) {
            const long long text = static_cast<long long>(model_.Block_Text_Base(b)) + k;
            if (model_.Block_Text.contains(text))
                setRowText(InspectorField::OutputName, k, model_.Block_Text(text), ch);
            // S_P values are filled only here, because refresh skips S_P outputs.
            setRowValue(InspectorField::OutputData, k, cellOf(b, k), ch);
        } else if (alg) {
            setRowText(InspectorField::OutputName, k, QStringLiteral("Выход %1").arg(k + 1), ch);
            setRowText(InspectorField::SpName, k, QStringLiteral("SP%1").arg(view_.scroll + k + 1), ch);
            setRowText(InspectorField::TimerName, k, QStringLiteral("Timer %1").arg(k + 1), ch);
            setRowText(InspectorField::FlagName, k, QStringLiteral("FLAG%1").arg(k + 1), ch);
        } else if (hasVariant) {
            if (auto name = variantOutputName(cat_, t, k, variant))
                setRowText(InspectorField::OutputName, k, *name, ch);
        }
    }
    if (t == A_I) {
        for (int c = 0; c < 4; ++c) {
            InspectorChannel& channel = view_.channels[static_cast<std::size_t>(c)];
            // For channel c, cell 1 + c is the code, 5 + c is lo, 9 + c is hi and 33 + c is the
            // value. All four must lie in memory before the slider is set, but the channel is
            // shown either way.
            const auto code = cellOf(b, 1 + c), v = cellOf(b, 33 + c);
            const auto lo = cellOf(b, 5 + c), hi = cellOf(b, 9 + c);
            if (code && v && lo && hi) {
                if (auto setup = channelSliderSetup(*code, *v, *lo, *hi)) {
                    set(channel.slider, setup->slider, InspectorField::ChannelSlider, c, ch);
                    set(channel.label, setup->label, InspectorField::ChannelLabel, c, ch);
                }
            }
            set(channel.visible, true, InspectorField::ChannelVisible, c, ch);
        }
    } else if (t == D_I) {
        set(view_.ddVisible, true, InspectorField::DdVisible, 0, ch);
        // The eight boxes mirror cells 9 to 16.
        for (int k = 0; k < 8; ++k)
            if (auto v = cellOf(b, 9 + k)) {
                const CheckState before = view_.dInp[static_cast<std::size_t>(k)];
                const CheckState now = checkStateOf(*v);
                set(view_.dInp[static_cast<std::size_t>(k)], now, InspectorField::DInp, k, ch);
                // A box that changes state stores it, as a click does; a value
                // outside 0..2 only shows greyed.
                const double r = roundHalfEven(*v);
                if (now != before && (r == 0.0 || r == 1.0 || r == 2.0))
                    writeCell(9 + k, static_cast<float>(r));
            }
    }

    // Input rows.
    const int ins = rowCount(cat_.Type_Max_INP(t - 1));
    for (int k = 0; k < ins; ++k) {
        set(view_.rows[static_cast<std::size_t>(k)].inputVisible, true, InspectorField::InputVisible, k, ch);
        if (t != REP)
            if (auto name = defaultName(cat_.INP_Name, t, k))
                setRowText(InspectorField::InputName, k, *name, ch);
        // Each RS4 input row also shows cell 3 + k in the output data column, which outputEnter
        // edits.
        if (t == RS4)
            setRowValue(InspectorField::OutputData, k, cellOf(b, 3 + k), ch);
        if (alg) {
            setRowText(InspectorField::InputName, k, QStringLiteral("Вхід %1").arg(k + 1), ch);
        } else if (t == REP) {
            setRowText(InspectorField::InputName, k,
                       (k < 16 ? QStringLiteral("DATA %1") : QStringLiteral("WR %1")).arg(k + 1), ch);
        } else if (hasVariant) {
            if (auto name = variantInputName(cat_, t, k, variant))
                setRowText(InspectorField::InputName, k, *name, ch);
        }
    }
    set(view_.width, alg ? INSPECTOR_WIDTH_ALG : INSPECTOR_WIDTH_OTHER, InspectorField::Width, 0, ch);
}

InspectorChanges InspectorModel::refresh(int n)
{
    InspectorChanges ch;
    // Only the block that is open, named by IO_Block_Num and shown is refreshed, so a stale
    // refresh for another block changes nothing.
    if (!open_ || n != run_.IO_Block_Num || n != shownBlock_)
        return ch;
    const int t = model_.Block_Type(n);
    if (t < 1 || t > TYPE_COUNT)
        return ch;

    const int ins = rowCount(cat_.Type_Max_INP(t - 1));
    for (int k = 0; k < ins; ++k)
        setRowValue(InspectorField::InputData, k, scan_.Block_INP(k), ch);
    // RS4 and S_P stop after the inputs, so their output column keeps the values that showBlock
    // wrote and that outputEnter edits.
    if (t == RS4 || t == S_P)
        return ch;

    if (t == ALG) {
        const int s = view_.scroll;
        for (int k = 0; k < INSPECTOR_ROWS; ++k) {
            // ALG refreshes every window row. The set-points follow the scroll, at cells 1 +
            // scroll + k.
            setRowValue(InspectorField::OutputData, k, cellOf(n, inspectorOutputOffset(cat_, ALG, k)), ch);
            setRowValue(InspectorField::SpData, k, cellOf(n, 1 + s + k), ch);
            setRowValue(InspectorField::TimerData, k, alg_.ALG_Timer(k), ch);
            const uint8_t flag = alg_.ALG_Flag_State(k);
            set(view_.rows[static_cast<std::size_t>(k)].flag,
                flag == 0 ? CheckState::Clear : flag == 1 ? CheckState::Set : CheckState::Greyed,
                InspectorField::FlagData, k, ch);
        }
        return ch;
    }

    const int outs = rowCount(cat_.Type_Max_OUT(t - 1));
    for (int k = 0; k < outs; ++k) {
        setRowValue(InspectorField::OutputData, k, cellOf(n, inspectorOutputOffset(cat_, t, k)), ch);
    }
    return ch;
}

void InspectorModel::noteUserText(InspectorField field, int row, const QString& text)
{
    // Records typed text without a change entry, so a later set compares against what the user
    // sees.
    if (QString* slot = rowText(field, row))
        *slot = text;
}

bool InspectorModel::editable() const
{
    return open_ && shownBlock_ >= 1 && run_.IO_Block_Num == shownBlock_;
}

// n is counted from the shown block's base. A cell outside Block_Value, or a view that is not
// editable, writes nothing and returns false.
bool InspectorModel::writeCell(long long n, float v)
{
    if (!editable())
        return false;
    const long long i = static_cast<long long>(model_.Block_Base(shownBlock_)) + n;
    if (!model_.Block_Value.contains(i))
        return false;
    model_.Block_Value(i) = v;
    return true;
}

InspectorChanges InspectorModel::sliderMoved(int c, int p)
{
    InspectorChanges ch;
    if (c < 0 || c > 3 || !editable())
        return ch;
    const auto code = cellOf(shownBlock_, 1 + c);
    if (!code)
        return ch;
    InspectorChannel& channel = view_.channels[static_cast<std::size_t>(c)];
    SliderSetup s = channel.slider;
    double w = 0.0;
    // These cases invert channelSliderSetup: the value is top - p, or hi + lo - p on a scale. For
    // example, p 550 on a code 1 channel gives 100.
    if (*code == 1.0f || *code == 3.0f || *code == 5.0f || *code == 7.0f) {
        s.minimum = 0;
        s.maximum = 700;
        w = 650.0 - p;
    } else if (*code == 2.0f || *code == 4.0f || *code == 6.0f) {
        s.minimum = 0;
        s.maximum = 250;
        w = 200.0 - p;
    } else if (*code >= 12.0f && *code <= 15.0f) {
        const auto lo = cellOf(shownBlock_, 5 + c), hi = cellOf(shownBlock_, 9 + c);
        if (!lo || !hi)
            return ch;
        // Called with lo as the value only to get the scale's range and ticks.
        const auto setup = channelSliderSetup(*code, *lo, *lo, *hi);
        if (!setup)
            return ch; // a scale without a range
        s.minimum = setup->slider.minimum;
        s.maximum = setup->slider.maximum;
        s.tickSpacing = setup->slider.tickSpacing;
        w = static_cast<double>(*hi) + static_cast<double>(*lo) - p;
    } else {
        return ch;
    }
    s.position = std::clamp(p, s.minimum, s.maximum);
    const float value = static_cast<float>(w);
    // The slider and label change only after the cell is stored.
    if (!writeCell(33 + c, value))
        return ch;
    set(channel.slider, s, InspectorField::ChannelSlider, c, ch);
    set(channel.label, generalNumberText(value), InspectorField::ChannelLabel, c, ch);
    return ch;
}

InspectorChanges InspectorModel::dInpClicked(int k, bool on)
{
    InspectorChanges ch;
    // The box changes only after the cell is stored, and it always stores 1 or 0.
    if (k < 0 || k > 7 || !writeCell(9 + k, on ? 1.0f : 0.0f))
        return ch;
    set(view_.dInp[static_cast<std::size_t>(k)], on ? CheckState::Set : CheckState::Clear, InspectorField::DInp, k,
        ch);
    return ch;
}

void InspectorModel::outputEnter(int k, const QString& text)
{
    if (k < 0 || k >= INSPECTOR_ROWS)
        return;
    // The typed text is kept even when it is not stored.
    noteUserText(InspectorField::OutputData, k, text);
    const int item = view_.listItem;
    if (item < 1 || item > MAX_BLOCK || !editable())
        return;
    const int t = model_.Block_Type(item);
    long long cell = -1;
    // Only rows 0 to 7 of RS4 (cells 3 + k) and S_P (cells k) accept typed values.
    if (t == RS4 && k < 8)
        cell = 3 + k;
    else if (t == S_P && k < 8)
        cell = k;
    if (cell < 0)
        return;
    const std::optional<float> v = readTypedNumber(text);
    if (!v) {
        reporter_.showMessage(QStringLiteral("Число поза межами!"), MsgIcon::Exclamation);
        return;
    }
    writeCell(cell, *v);
}

void InspectorModel::backgroundMouseMove()
{
    const int item = view_.listItem;
    // While the inspector is open, points IO_Block_Num back at the listed block, which refresh and
    // editable compare against.
    if (open_ && item >= 1 && item <= MAX_BLOCK && item != run_.IO_Block_Num)
        run_.IO_Block_Num = static_cast<uint8_t>(item);
}

void InspectorModel::close()
{
    open_ = false;
    shownBlock_ = 0;
    // Resets every row, channel, box, scroll and width to the defaults.
    view_ = InspectorView{};
}

} // namespace tolmar
