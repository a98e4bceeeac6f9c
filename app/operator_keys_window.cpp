/*
 * Connects the main window's operator keys to the screens' element mouse events, to the key pause
 * timer and to the window and application state. installOperatorKeys creates a KeysHolder parented
 * to the window, which owns the OperatorKeys and its timer adapter and watches the window for
 * being disabled. It then routes the timer's tick to repeat, focus loss to releaseHeld, and the
 * elements' press and release signals to press and release. A press on an operator control of the
 * current screen first ends any held key, then presses the new one, and watches that control so
 * that its destruction also ends the hold.
 */
#include "app/operator_keys_window.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "mimic/operator_keys.h"
#include "mimic/ui/mimic_elements.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

namespace tolmar {

namespace {

// Lets OperatorKeys drive the window's Timer through KeyTimer: starting and stopping enable and
// disable the timer, and the interval is passed through.
class PauseTimer final : public KeyTimer {
public:
    explicit PauseTimer(Timer& t) : t_(t) {}
    void start() override { t_.setEnabled(true); }
    void stop() override { t_.setEnabled(false); }
    void setInterval(int ms) override { t_.setInterval(ms); }

private:
    Timer& t_;
};

// Owns the keys and releases a held key when the main window is disabled.
class KeysHolder final : public QObject {
public:
    // With the window as QObject parent, the holder and the keys it owns are deleted with the
    // window; timer_ is declared before keys_, so it already exists when keys_ is given a
    // reference to it.
    explicit KeysHolder(Config_SCADA& w)
        : QObject(&w), timer_(w.Timer_Key_Pause),
          keys_(KeyModel{w.state().blocks, w.state().catalogue, w.state().run, w.state().screens, w.state().mimicState},
                timer_)
    {
        w.installEventFilter(this);
    }
    OperatorKeys& keys() { return keys_; }
    // The control of the last accepted press; as a QPointer it reads null once that control is
    // destroyed.
    QPointer<QWidget> pressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is installed on the main window, so disabling that window ends the hold;
        // returning false lets every event go on to the window unchanged.
        if (event->type() == QEvent::EnabledChange)
            if (auto* w = qobject_cast<QWidget*>(watched); w && !w->isEnabled())
                keys_.releaseHeld();
        return false;
    }

private:
    PauseTimer timer_;
    OperatorKeys keys_;
};

// Returns nullopt when the element has no control, so a geometry lookup can report a missing key,
// label or button instead of a rectangle.
std::optional<KeyRect> rectOf(const ScreenElements& elements, ElementKind kind, int s, int i)
{
    QWidget* c = elements.control({kind, s, i}, 0);
    if (!c)
        return std::nullopt;
    return KeyRect{c->x(), c->y(), c->width()};
}

} // namespace

OperatorKeys& installOperatorKeys(Config_SCADA& w, MimicElements& mimic)
{
    auto* holder = new KeysHolder(w);
    OperatorKeys* keys = &holder->keys();
    w.Timer_Key_Pause.setHandler([keys] { keys->repeat(); });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, holder, [keys](Qt::ApplicationState st) {
        if (st != Qt::ApplicationActive)
            keys->releaseHeld();
    });

    RunState* run = &w.state().run;
    const ScreenElements* elements = &mimic.elements();
    QObject::connect(&mimic.events(), &ElementEvents::pressed, holder,
                     [holder, keys, elements, run](const ElementKey& key, int, Qt::MouseButton) {
                         // Presses on other kinds of element, or on a screen other than
                         // Cur_Screen, are ignored; the mouse button is not checked.
                         if (key.kind != ElementKind::OperatorControl || key.screen != run->Cur_Screen)
                             return;
                         // Each lookup captures only the elements, so rectangles are read from the
                         // controls whenever the keys call these lambdas.
                         KeyGeometry g;
                         g.key = [elements](int s, int j) { return rectOf(*elements, ElementKind::OperatorControl, s, j); };
                         g.goLabel = [elements](int s, int i) { return rectOf(*elements, ElementKind::GoLabel, s, i); };
                         g.menuButton = [elements](int s, int i) { return rectOf(*elements, ElementKind::MenuButton, s, i); };
                         // Releasing first means a new press never leaves an earlier key held.
                         keys->releaseHeld();
                         keys->press(key.item, g);
                         // Drops the watch on the previous control, so its later destruction
                         // cannot end the hold of the new key.
                         if (holder->pressed)
                             QObject::disconnect(holder->pressed, &QObject::destroyed, holder, nullptr);
                         holder->pressed = elements->control(key, 0);
                         if (holder->pressed)
                             QObject::connect(holder->pressed, &QObject::destroyed, holder,
                                              [keys] { keys->releaseHeld(); });
                     });
    QObject::connect(&mimic.events(), &ElementEvents::released, holder,
                     [keys](const ElementKey& key, int, Qt::MouseButton) {
                         // Unlike a press, a release is not checked against the shown screen.
                         if (key.kind == ElementKind::OperatorControl)
                             keys->release();
                     });
    return *keys;
}

} // namespace tolmar
