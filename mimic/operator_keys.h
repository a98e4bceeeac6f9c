#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace tolmar {

struct BlockModel;
struct Catalogue;
struct MimicState;
struct RunState;
struct ScreenTables;

// The repeat timer of the held key.
class KeyTimer {
public:
    virtual ~KeyTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setInterval(int ms) = 0;
};

// Top-left corner and width of a control as placed on its screen, in pixels.
struct KeyRect {
    int left = 0;
    int top = 0;
    int width = 0;
};

// Where the controls of the mimic screens are; empty for a control that does not exist.
struct KeyGeometry {
    std::function<std::optional<KeyRect>(int s, int j)> key;       // Control_Image
    std::function<std::optional<KeyRect>(int s, int i)> goLabel;   // Go_Block_Label
    std::function<std::optional<KeyRect>(int s, int i)> menuButton; // Menu_Image
};

struct KeyModel {
    BlockModel& blocks;
    const Catalogue& catalogue;
    const RunState& run;         // Cur_Screen
    const ScreenTables& screens;
    MimicState& mimic;           // Click_Pending
};

// The operator controls of the shown screen as the keys of an operator panel.
class OperatorKeys {
public:
    OperatorKeys(KeyModel model, KeyTimer& timer) : m_(model), timer_(timer) {}

    // Item of the shown screen that a control index stands for.
    static int itemOfIndex(int index);

    // MouseDown of the control of item j (0..32) of the shown screen.
    void press(int item, const KeyGeometry& geometry);
    // MouseUp of the control.
    void release();
    // A tick of the repeat timer.
    void repeat();
    // Releases the held key, if any: its release did not arrive.
    void releaseHeld();
    // One key action for Key_Block and Key_Element on the shown screen.
    void led_CONTR_PANEL();

    bool held() const { return held_; }

    uint8_t Key_Block = 0;
    int32_t Key_Element = 0;
    std::optional<int> Key_Release_Cell;
    int16_t Key_Repeat_Count = 0;

private:
    bool isTou(int b) const;
    int modeOf(int b) const;
    void pendingClicks(int s, int j, const KeyGeometry& geometry);

    KeyModel m_;
    KeyTimer& timer_;
    bool held_ = false;
    int heldScreen_ = 0;
};

} // namespace tolmar
