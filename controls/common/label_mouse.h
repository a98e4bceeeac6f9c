#pragma once
// Turns the mouse events reaching a control's covering label into the control's events:
// Down, Up, Click for a click; Down, Up, Click, DblClick, Up for a double click.
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QVarLengthArray>

namespace tolmar::controls {

struct RaisedEvent {
    enum Kind { Click, DblClick, MouseDown, MouseMove, MouseUp };
    Kind kind;
    short button = 0;
    short shift = 0;
    QPointF pos; // pixels
};

using RaisedEvents = QVarLengthArray<RaisedEvent, 2>;

// Button mask: 1 left, 2 right, 4 middle.
inline short buttonMask(Qt::MouseButtons b)
{
    return short((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                 (b & Qt::MiddleButton ? 4 : 0));
}

// Modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
inline short shiftMask(Qt::KeyboardModifiers m)
{
    return short((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                 (m & Qt::AltModifier ? 4 : 0));
}

class LabelMouse {
public:
    // onLabel: the pointer is over the label (which takes the mouse only where it lies).
    RaisedEvents press(const QMouseEvent& e, bool onLabel)
    {
        if (!onLabel)
            return {};
        held_ |= e.button();
        return {event(RaisedEvent::MouseDown, e.button(), e)};
    }

    // Stands for the second press of a double click.
    RaisedEvents doubleClick(const QMouseEvent& e, bool onLabel)
    {
        if (!onLabel)
            return {};
        held_ |= e.button();
        if (e.button() != Qt::LeftButton)
            return {event(RaisedEvent::MouseDown, e.button(), e)};
        afterDouble_ = true;
        return {event(RaisedEvent::DblClick, Qt::NoButton, e)};
    }

    RaisedEvents release(const QMouseEvent& e, bool onLabel)
    {
        if (!(held_ & e.button()))
            return {};
        held_ &= ~e.button();
        RaisedEvents out{event(RaisedEvent::MouseUp, e.button(), e)};
        if (e.button() == Qt::LeftButton) {
            if (onLabel && !afterDouble_)
                out.append(event(RaisedEvent::Click, Qt::NoButton, e));
            afterDouble_ = false;
        }
        return out;
    }

    RaisedEvents move(const QMouseEvent& e, bool onLabel)
    {
        if (!onLabel && !held_)
            return {};
        return {event(RaisedEvent::MouseMove, e.buttons(), e)};
    }

private:
    static RaisedEvent event(RaisedEvent::Kind kind, Qt::MouseButtons buttons, const QMouseEvent& e)
    {
        return RaisedEvent{kind, buttonMask(buttons), shiftMask(e.modifiers()), e.position()};
    }

    Qt::MouseButtons held_;
    bool afterDouble_ = false;
};

// A mouse event reaching a control covered by its label: the events it raises, emitted
// through the control's own signals Click, DblClick, MouseDown, MouseMove and MouseUp
// (each control declares them itself: the control host finds them there by name), their
// positions in the control's units by `units`. False for any other event.
template <class Control, class OnLabel, class Units>
bool raiseMouseEvent(Control& c, LabelMouse& mouse, QEvent* event, OnLabel onLabel, Units units)
{
    RaisedEvents raised;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& e = *static_cast<QMouseEvent*>(event);
        raised = mouse.press(e, onLabel(e.position()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& e = *static_cast<QMouseEvent*>(event);
        raised = mouse.release(e, onLabel(e.position()));
        break;
    }
    case QEvent::MouseButtonDblClick: {
        const auto& e = *static_cast<QMouseEvent*>(event);
        raised = mouse.doubleClick(e, onLabel(e.position()));
        break;
    }
    case QEvent::MouseMove: {
        const auto& e = *static_cast<QMouseEvent*>(event);
        raised = mouse.move(e, onLabel(e.position()));
        break;
    }
    default: return false;
    }
    for (const auto& e : raised) {
        const QPointF u = units(e.pos);
        const float x = float(u.x());
        const float y = float(u.y());
        switch (e.kind) {
        case RaisedEvent::Click: emit c.Click(); break;
        case RaisedEvent::DblClick: emit c.DblClick(); break;
        case RaisedEvent::MouseDown: emit c.MouseDown(e.button, e.shift, x, y); break;
        case RaisedEvent::MouseMove: emit c.MouseMove(e.button, e.shift, x, y); break;
        case RaisedEvent::MouseUp: emit c.MouseUp(e.button, e.shift, x, y); break;
        }
    }
    return true;
}

} // namespace tolmar::controls
