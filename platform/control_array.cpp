/*
 * Copies a pattern control's properties onto a new array element, and keeps the index bookkeeping
 * and mouse events of a control array. Elements sit in an ordered map from index to guarded
 * pointer, so a widget deleted elsewhere becomes a null entry that the queries treat as absent.
 * designed_ marks the indexes that destroy refuses. adopt names an element and installs this
 * object as the event filter of the element, and of its viewport when it is a scroll area. The
 * filter turns mouse events into signals that carry the element's index.
 */
#include "control_array.h"

#include "platform/display_text.h"
#include "platform/draw_surface.h"
#include "platform/image.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace tolmar {

void copyControlProperties(const QWidget& from, QWidget& to)
{
    to.setGeometry(from.geometry());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setEnabled(from.isEnabled());
    // Setters that only announce an unchanged value are left out: copies are made by the
    // thousand when a project opens.
    if (to.toolTip() != from.toolTip())
        to.setToolTip(from.toolTip());
    // Only a cursor the pattern set itself is copied; a cursor it merely inherits needs no call on
    // the copy.
    if (from.testAttribute(Qt::WA_SetCursor))
        to.setCursor(from.cursor());
}

void copyControlProperties(const QLabel& from, QLabel& to)
{
    // A label shows either a picture or text, so a pattern with a pixmap passes the pixmap on and
    // any other pattern passes its text.
    if (from.pixmap().isNull())
        to.setText(from.text());
    else
        to.setPixmap(from.pixmap());
    to.setAlignment(from.alignment());
    // A line keeps its size policy only through the setter; other shapes need no call when
    // the style is the copy's already.
    const int shape = from.frameStyle() & QFrame::Shape_Mask;
    if (to.frameStyle() != from.frameStyle() || shape == QFrame::HLine || shape == QFrame::VLine)
        to.setFrameStyle(from.frameStyle());
    to.setLineWidth(from.lineWidth());
    if (to.wordWrap() != from.wordWrap())
        to.setWordWrap(from.wordWrap());
    to.setMargin(from.margin());
    if (to.indent() != from.indent())
        to.setIndent(from.indent());
    to.setScaledContents(from.hasScaledContents());
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
}

void copyControlProperties(const QLineEdit& from, QLineEdit& to)
{
    to.setText(from.text());
    to.setAlignment(from.alignment());
    to.setFrame(from.hasFrame());
    to.setReadOnly(from.isReadOnly());
    to.setMaxLength(from.maxLength());
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    // Display-only mode is applied after the generic widget properties have been copied.
    if (isDisplayOnly(from))
        makeDisplayOnly(to);
}

void copyControlProperties(const Image& from, Image& to)
{
    to.setStretch(from.stretch());
    to.setPicture(from.picture());
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
}

void copyControlProperties(const DrawSurface& from, DrawSurface& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setForeColor(from.foreColor());
    to.setDrawWidth(from.drawWidth());
    to.setBackColor(from.backColor());
    to.setPicture(from.picture());
}

ControlArrayBase::ControlArrayBase(const QString& name) : name_(name) {}

// An entry whose widget has been deleted still sits in the map, but its guarded pointer is null,
// so it counts as missing.
bool ControlArrayBase::exists(int index) const
{
    auto it = elements_.find(index);
    return it != elements_.end() && !it->second.isNull();
}

// The map is ordered, so the result is ascending; null entries are skipped but are not removed.
std::vector<int> ControlArrayBase::indexes() const
{
    std::vector<int> out;
    for (const auto& [i, w] : elements_)
        if (!w.isNull())
            out.push_back(i);
    return out;
}

int ControlArrayBase::indexOf(const QWidget* widget) const
{
    for (const auto& [i, w] : elements_)
        if (w.data() == widget)
            return i;
    return -1;
}

// Raises an Index fault such as "Text(3) does not exist" both for an index never adopted and for
// one whose widget has since been deleted.
QWidget* ControlArrayBase::widget(int index) const
{
    auto it = elements_.find(index);
    if (it == elements_.end() || it->second.isNull())
        throw Fault(Fault::Kind::Index,
                    name_.toStdString() + "(" + std::to_string(index) + ") does not exist");
    return it->second.data();
}

// The checks run in order: range, then duplicate, then the pattern. For example, index 40000 fails
// the 0..32767 range check before element 0 is looked at.
void ControlArrayBase::checkNew(int index) const
{
    if (index < 0 || index > MaxIndex)
        throwIndexFault(name_.toUtf8().constData(), index, 0, MaxIndex);
    if (exists(index))
        throw Fault(Fault::Kind::BadValue,
                    name_.toStdString() + "(" + std::to_string(index) + ") already exists");
    if (!exists(0))
        throw Fault(Fault::Kind::BadValue, name_.toStdString() + " has no element 0 to copy");
}

// A name "Label" and index 3 give the object name "Label(3)". The map entry at that index is
// overwritten, and only designed elements enter designed_.
void ControlArrayBase::adopt(int index, QWidget* widget, bool designed)
{
    if (index < 0 || index > MaxIndex)
        throwIndexFault(name_.toUtf8().constData(), index, 0, MaxIndex);
    widget->setObjectName(name_ + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
    // A click on an element is the element's only, never also its container's.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
    // Moves are reported while the pointer hovers too, not only while a button is down.
    widget->setMouseTracking(true);
    // A scrolling control (a grid) gets its mouse events through its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
    elements_[index] = widget;
    if (designed)
        designed_.insert(index);
}

// widget() raises for a missing index before the design-time check runs. The entry is erased and
// the filter removed first, so no further event reaches the array for this index while deletion is
// pending.
void ControlArrayBase::destroy(int index)
{
    QWidget* w = widget(index);
    if (designed_.count(index))
        throw Fault(Fault::Kind::BadValue,
                    name_.toStdString() + "(" + std::to_string(index) + ") was placed at design time");
    elements_.erase(index);
    w->removeEventFilter(this);
    w->hide();
    // The element's own event handler may be the caller.
    w->deleteLater();
}

void ControlArrayBase::destroyCreated()
{
    // The loop walks over the snapshot that indexes() returns, so destroy's erase from the map
    // cannot disturb it.
    for (int i : indexes())
        if (!designed_.count(i))
            destroy(i);
}

// Only the four mouse event types are handled. The filter always returns false, so the element
// still gets every event after the signals have fired.
bool ControlArrayBase::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    auto* me = static_cast<QMouseEvent*>(event);
    QPoint pos = me->position().toPoint();
    int index = indexOf(w);
    // An event on a grid's viewport maps to the scroll area's index, and its position is
    // translated into the area's coordinates, so handlers see one element.
    if (index < 0 && w) {
        // The viewport of an element: reported as the element's, in its coordinates.
        auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (!area || area->viewport() != w)
            return false;
        index = indexOf(area);
        pos = w->mapTo(area, pos);
        w = area;
    }
    if (index < 0)
        return false;
    // A mouseUp handler may delete the element, so the click is emitted only if the widget still
    // exists.
    QPointer<QWidget> guard(w);
    if (type == QEvent::MouseMove) {
        emit mouseMove(index, me->buttons(), me->modifiers(), pos);
    } else if (type == QEvent::MouseButtonPress) {
        if (me->button() == Qt::LeftButton)
            pressed_ = w;
        emit mouseDown(index, me->button(), me->modifiers(), pos);
    } else if (type == QEvent::MouseButtonRelease) {
        // A click needs the left button to be pressed and released on the same element, with the
        // release inside its rectangle. A press on element 2 that is dragged off and released
        // outside it gives mouseUp but no clicked.
        const bool click = me->button() == Qt::LeftButton && pressed_ == w && w->rect().contains(pos);
        if (me->button() == Qt::LeftButton)
            pressed_ = nullptr;
        emit mouseUp(index, me->button(), me->modifiers(), pos);
        if (click && !guard.isNull())
            emit clicked(index);
    } else if (me->button() == Qt::LeftButton) {
        emit doubleClicked(index);
    }
    return false;
}

} // namespace tolmar
