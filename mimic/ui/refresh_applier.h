#pragma once
#include "mimic/clock.h"
#include "mimic/mechanism_animation.h"
#include "mimic/screen_refresh.h"

#include <QtGlobal>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace tolmar {

class ControlHost;
class Image;

// Where the refresh finds the controls of the mimic screens. Null = no such control:
// that element is left alone.
class RefreshWidgets {
public:
    virtual ~RefreshWidgets() = default;

    virtual QLabel* valueLabel(int screen, int item) = 0;        // Parametr_Label
    virtual QWidget* levelFront(int screen, int item) = 0;       // Level_Picture_1
    virtual QWidget* signal(int screen, int item) = 0;           // Signal_Picture (a Signal control)
    virtual QLabel* textSignal(int screen, int item) = 0;        // Text_Signal_Picture
    virtual Image* controlImage(int screen, int item) = 0;       // Control_Image
    virtual QWidget* menuText(int screen, int button) = 0;       // Menu_Text
    virtual QLineEdit* banner() = 0;                             // Varning_Text
    virtual Image* overlay(int screen, int item, bool motor) = 0; // Motor, else Krylcatka
    virtual QLabel* clock(int record) = 0;                       // Real_Clock
    virtual QLabel* date(int record) = 0;                        // Real_Time

    // Artwork the pictures are copied from.
    virtual const Image* controlPicture(ControlPicture picture, int kind) = 0;
    virtual const Image* frame(MechanismFrames set, int n) = 0;

    // The host that reads and sets the display controls' properties.
    virtual ControlHost& controls() = 0;
};

// The dispatch number of a Signal control's ForeColor.
constexpr quint32 SignalForeColorDispatchId = 0x68030000u;

// Each applier writes a property only where the control shows something else, and returns
// how many it wrote; a control that refuses a value is left as it was.

// The refresh of the shown screen (SCADA_WIEW).
int applyScreenView(const ScreenView& view, RefreshWidgets& w);
// One animation tick of the shown screen's mechanisms.
int applyMechanismFrames(int screen, const std::array<std::optional<FrameChoice>, 33>& frames, RefreshWidgets& w);
// One clock tick: nothing without the time label; the time without the date label.
int applyClock(const ClockView& view, RefreshWidgets& w);

} // namespace tolmar
