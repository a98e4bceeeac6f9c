/*
 * Connects the mimic refresh logic to the main window's controls. Each of the three entry points
 * reads AppState, computes a view with a function from the mimic code, then applies that view
 * through a MainWindowWidgets over the open project's elements. The adapter finds each control by
 * element kind, screen, index and part, and takes artwork from the window's hidden pictures.
 * MimicRefresh is a child of the window, so the window deletes it.
 */
#include "app/mimic_refresh.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "mimic/ui/mimic_elements.h"
#include "mimic/ui/refresh_applier.h"

#include <QLabel>
#include <QLineEdit>

namespace tolmar {

namespace {

// Parts of a keyed element, in the order its creator lists its controls.
constexpr int LevelFrontPart = 1;  // Level_Picture, Level_Picture_1
// Part numbers index an element's controls in the order shown beside them; for example, a level
// bar's part 1 is its Level_Picture_1.
constexpr int OverlayPart = 1;     // Ventilator_Picture, Krylcatka or Motor
constexpr int MenuTextPart = 1;    // Menu_Image, Menu_Text
constexpr int ClockTimePart = 0;   // Real_Clock, Real_Time
constexpr int ClockDatePart = 1;

// The main window's controls: the elements of the open project by key, the artwork from
// the window's hidden pictures.
class MainWindowWidgets final : public RefreshWidgets {
public:
    MainWindowWidgets(Config_SCADA& w, const ScreenElements& elements) : w_(w), elements_(elements) {}

    // Each accessor returns null when the element is missing or its control is not of the asked
    // type.
    QLabel* valueLabel(int s, int j) override { return part<QLabel>(ElementKind::ValueLabel, s, j, 0); }
    QWidget* levelFront(int s, int j) override { return part<QWidget>(ElementKind::LevelBar, s, j, LevelFrontPart); }
    QWidget* signal(int s, int j) override { return part<QWidget>(ElementKind::Signal, s, j, 0); }
    QLabel* textSignal(int s, int j) override { return part<QLabel>(ElementKind::TextSignal, s, j, 0); }
    Image* controlImage(int s, int j) override { return part<Image>(ElementKind::OperatorControl, s, j, 0); }
    QWidget* menuText(int s, int i) override { return part<QWidget>(ElementKind::MenuButton, s, i, MenuTextPart); }
    QLineEdit* banner() override { return w_.Varning_Text; }
    // The bool argument is not used; the overlay is always part 1 of the mechanism element.
    Image* overlay(int s, int j, bool) override { return part<Image>(ElementKind::Mechanism, s, j, OverlayPart); }
    // The clock record takes the screen position of the key, with index 0.
    QLabel* clock(int record) override { return part<QLabel>(ElementKind::Clock, record, 0, ClockTimePart); }
    QLabel* date(int record) override { return part<QLabel>(ElementKind::Clock, record, 0, ClockDatePart); }

    const Image* controlPicture(ControlPicture p, int kind) override
    {
        switch (p) {
        // Returns the STOP_Image element for the kind, or null when that element does not exist.
        // The other pictures do not depend on kind.
        case ControlPicture::STOP_Image: return w_.STOP_Image.exists(kind) ? &w_.STOP_Image(kind) : nullptr;
        case ControlPicture::Tumbler_OFF: return w_.Tumbler_OFF;
        case ControlPicture::POWER_ON: return w_.POWER_ON;
        case ControlPicture::KLUVIK_ON: return w_.KLUVIK_ON;
        case ControlPicture::Key_Green_ON: return w_.Key_Green_ON;
        case ControlPicture::Key_Red_ON: return w_.Key_Red_ON;
        }
        return nullptr;
    }
    const Image* frame(MechanismFrames set, int n) override
    {
        ControlArray<Image>& frames = w_.mimic.frames(set);
        // Null when the set has no frame n.
        return frames.exists(n) ? &frames(n) : nullptr;
    }
    ControlHost& controls() override { return w_.controls(); }

private:
    template <class T>
    T* part(ElementKind kind, int s, int j, int p) const
    {
        // qobject_cast gives null for a wrong type, as it does for a missing control.
        return qobject_cast<T*>(elements_.control({kind, s, j}, p));
    }

    Config_SCADA& w_;
    const ScreenElements& elements_;
};

} // namespace

MimicRefresh::MimicRefresh(Config_SCADA& window, MimicElements& mimic, RefreshHooks hooks, Clock now)
    : QObject(&window), w_(window), mimic_(mimic), hooks_(std::move(hooks)), now_(std::move(now))
{
}

void MimicRefresh::SCADA_WIEW()
{
    AppState& s = w_.state();
    const RefreshModel model{s.blocks, s.catalogue, s.scan, s.screens, s.run, s.mimicState};
    const ScreenView view = refreshScreen(model, hooks_);
    // The adapter holds only references, so a new one is built on each call.
    MainWindowWidgets widgets(w_, mimic_.elements());
    applyScreenView(view, widgets);
}

void MimicRefresh::Timer_Vent_Timer()
{
    AppState& s = w_.state();
    // Only the shown screen's mechanisms are animated.
    const int screen = s.run.Cur_Screen;
    const auto frames = animateMechanisms(s.screens, screen, s.mimicState);
    MainWindowWidgets widgets(w_, mimic_.elements());
    applyMechanismFrames(screen, frames, widgets);
}

void MimicRefresh::Timer1_Timer()
{
    MainWindowWidgets widgets(w_, mimic_.elements());
    // With no clock given, the PC's current time is used.
    applyClock(clockView(w_.state().run.Cur_Screen, now_ ? now_() : QDateTime::currentDateTime()), widgets);
}

} // namespace tolmar
