/*
 * Adds a border option to DrawSurface. Style 0 adds nothing, and style 1 paints a one-pixel black
 * outline over the surface's own painting.
 */
#include "picture_box.h"

#include "model/fault.h"
#include "platform/control_array.h"

#include <QPainter>

#include <string>

namespace tolmar {

PictureBox::PictureBox(QWidget* parent) : DrawSurface(parent) {}

void PictureBox::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw Fault(Fault::Kind::BadValue, "invalid border style " + std::to_string(style));
    borderStyle_ = style;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    DrawSurface::paintEvent(event);
    if (borderStyle_ == 0)
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel on the right and bottom so its outline stays inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void copyControlProperties(const PictureBox& from, PictureBox& to)
{
    copyControlProperties(static_cast<const DrawSurface&>(from), static_cast<DrawSurface&>(to));
    to.setBorderStyle(from.borderStyle());
}

} // namespace tolmar
