#include "draw_surface.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace tolmar {

DrawSurface::DrawSurface(QWidget* parent)
    : QWidget(parent), backColor_(palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawSurface::setBackColor(const QColor& color)
{
    backColor_ = color;
    cls();
}

void DrawSurface::setPicture(const QImage& picture)
{
    picture_ = picture;
    cls();
}

void DrawSurface::clearImage()
{
    image_.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
}

void DrawSurface::ensureImage(int w, int h)
{
    if (image_.width() >= w && image_.height() >= h)
        return;
    QImage old = image_;
    image_ = QImage(std::max(w, old.width()), std::max(h, old.height()), QImage::Format_RGB32);
    clearImage();
    if (!old.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, old);
    }
}

void DrawSurface::cls()
{
    ensureImage(std::max(width(), 1), std::max(height(), 1));
    clearImage();
    printed_.clear();
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void DrawSurface::print(int x, int y, const QString& text)
{
    ensureImage(std::max(width(), 1), std::max(height(), 1));
    const QFont f = printFont();
    const QFontMetrics fm(f);
    {
        QPainter p(&image_);
        p.setFont(f);
        p.setPen(foreColor_);
        p.drawText(x, y + fm.ascent(), text);
    }
    printed_.push_back({QPoint(x, y), text, foreColor_, f});
    currentX_ = 0;
    currentY_ = y + fm.height();
    update(QRect(x, y, fm.horizontalAdvance(text) + 1, fm.height()));
}

void DrawSurface::line(int x1, int y1, int x2, int y2, const QColor& color)
{
    ensureImage(std::max(width(), 1), std::max(height(), 1));
    {
        QPainter p(&image_);
        p.setPen(QPen(color.isValid() ? color : foreColor_, drawWidth_));
        p.drawLine(x1, y1, x2, y2);
    }
    currentX_ = x2;
    currentY_ = y2;
    update();
}

void DrawSurface::resizeEvent(QResizeEvent* event)
{
    ensureImage(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void DrawSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), backColor_);
    p.drawImage(event->rect().topLeft(), image_, event->rect());
}

} // namespace tolmar
