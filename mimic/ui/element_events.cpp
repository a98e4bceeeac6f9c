/*
 * Turns mouse input on mimic elements into clicked, doubleClicked, pressed and released signals
 * tagged with the element's key and part. Plain widgets go through an event filter keyed by a map
 * from widget to key; it pairs a left press and release on the same widget to make a click.
 * Display controls hosted by ControlHost report their own named events, which become the same
 * signals.
 */
#include "mimic/ui/element_events.h"

#include "platform/control_host/control_host.h"

#include <QMouseEvent>
#include <QWidget>

namespace tolmar {

namespace {

// Mask bit 1 is left, 2 right and 4 middle; when several bits are set, the lowest wins.
Qt::MouseButton buttonOf(short mask)
{
    if (mask & 1)
        return Qt::LeftButton;
    if (mask & 2)
        return Qt::RightButton;
    if (mask & 4)
        return Qt::MiddleButton;
    return Qt::NoButton;
}

} // namespace

ElementEvents::ElementEvents(ControlHost& host, QObject* parent) : QObject(parent), host_(host) {}

void ElementEvents::watch(QWidget* control, const ElementKey& key, int part)
{
    if (!control)
        return;
    // A click on an element is the element's only, never also its screen's.
    control->setAttribute(Qt::WA_NoMousePropagation);
    watched_[control] = Watched{key, part};
    control->installEventFilter(this);
    // The map entry goes with its widget, so a destroyed widget leaves no key behind.
    connect(control, &QObject::destroyed, this, [this](QObject* o) { watched_.erase(o); });
}

void ElementEvents::watchHosted(QWidget* control, const ElementKey& key, int part)
{
    if (!control)
        return;
    control->setAttribute(Qt::WA_NoMousePropagation);
    // The receiver belongs to the control and may outlive this object; a null self drops the
    // event.
    QPointer<ElementEvents> self(this);
    // The receiver belongs to the control and goes with it.
    static const QStringList events{QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseDown"),
                                    QStringLiteral("MouseUp")};
    host_.connectEvents(control, events, control, [self, key, part](const ControlEvent& e) {
        if (!self)
            return;
        if (e.name == QLatin1String("Click"))
            emit self->clicked(key, part);
        else if (e.name == QLatin1String("DblClick"))
            emit self->doubleClicked(key, part);
        else if (e.name == QLatin1String("MouseDown"))
            emit self->pressed(key, part, buttonOf(e.button));
        else if (e.name == QLatin1String("MouseUp"))
            emit self->released(key, part, buttonOf(e.button));
    });
}

bool ElementEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // Every other event passes through, and the filter returns false in every case, so no event is
    // consumed.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const auto it = watched_.find(watched);
    if (it == watched_.end())
        return false;
    // The handlers may remove the element; keep what is needed here.
    const Watched w = it->second;
    auto* widget = static_cast<QWidget*>(watched);
    auto* me = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        // Only a left press arms a click.
        if (me->button() == Qt::LeftButton)
            pressed_ = widget;
        emit pressed(w.key, w.part, me->button());
    } else if (type == QEvent::MouseButtonRelease) {
        // guard tracks whether the released handlers delete the widget; the click is emitted only
        // while it still exists.
        const QPointer<QWidget> guard(widget);
        // A click needs the left press on this same widget and the release inside its rect;
        // pressing, dragging off and releasing outside gives only released.
        const bool click = me->button() == Qt::LeftButton && pressed_ == widget
                           && widget->rect().contains(me->position().toPoint());
        if (me->button() == Qt::LeftButton)
            pressed_ = nullptr;
        emit released(w.key, w.part, me->button());
        if (click && guard)
            emit clicked(w.key, w.part);
    } else if (me->button() == Qt::LeftButton) {
        emit doubleClicked(w.key, w.part);
    }
    return false;
}

} // namespace tolmar
