#pragma once
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/mimic_state.h"
#include "model/run_state.h"
#include "model/scan_state.h"
#include "model/screen_tables.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tolmar {

// The tables the refresh reads and the state it writes.
struct RefreshModel {
    BlockModel& blocks;
    const Catalogue& cat;
    ScanState& scan;     // COD_Value
    ScreenTables& screens; // element tables; Vent_State is written
    RunState& run;       // Cur_Screen
    MimicState& mimic;   // Click_Pending, Varning_Last
};

// What the refresh calls outside the tables.
struct RefreshHooks {
    std::function<void(int item)> goToClick;     // click of a go-to label of the shown screen
    std::function<void(int item)> menuClick;     // click of a menu button of the shown screen
    std::function<void(int item)> reportSignalOn; // a two-state text signal shows its ON text
};

// Pictures an operator control can take.
enum class ControlPicture { STOP_Image, Tumbler_OFF, POWER_ON, KLUVIK_ON, Key_Green_ON, Key_Red_ON };

struct ValueLabelView {
    QString caption; // shown with automatic sizing off
};

struct LevelBarView {
    bool horizontal = false; // the front part's width changes; else its height
    int size = 0;            // pixels
};

struct TextSignalView {
    std::optional<QString> text;
    std::optional<int> fontSize;
    std::optional<bool> visible; // bit mode only
};

struct ControlPictureView {
    ControlPicture picture = ControlPicture::STOP_Image;
    int kind = 0; // the STOP_Image element when picture is STOP_Image
};

// What one item of the shown screen must show; an empty part is left as it is.
struct ItemView {
    std::optional<ValueLabelView> label;
    std::optional<LevelBarView> level;
    std::optional<int32_t> signalColor; // the signal indicator's ForeColor
    std::optional<TextSignalView> textSignal;
    std::optional<ControlPictureView> control;
};

struct BannerView {
    enum class Action { None, Show, Hide };
    Action action = Action::None;
    QString text; // for Show
};

struct ScreenView {
    int screen = -1; // Cur_Screen after the pending clicks; -1 when it is not a screen
    std::array<ItemView, 33> items;
    std::array<bool, 8> hideMenuText{}; // buttons 0..7 whose text goes
    BannerView banner;
};

// SCADA_WIEW's logic: runs the pending clicks, then works out what every element of the
// shown screen must show, writes Vent_State of its mechanisms and moves the banner state.
// An element whose data cannot be read (an index outside its table, a NaN, a zero scale,
// ...) is left out of the view; the rest of the refresh goes on.
ScreenView refreshScreen(RefreshModel m, const RefreshHooks& hooks = {}, const QLocale& locale = QLocale());

} // namespace tolmar
