#include "image.h"

#include <QPaintEvent>
#include <QPainter>

namespace tolmar {

Image::Image(QWidget* parent) : QWidget(parent) {}

const QPixmap& Image::picture() const
{
    if (draw_) {
        picture_ = draw_();
        draw_ = nullptr;
    }
    return picture_;
}

void Image::setPicture(const QPixmap& picture)
{
    draw_ = nullptr;
    picture_ = picture;
    scaled_ = QPixmap();
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void Image::setPicture(QSize size, std::function<QPixmap()> draw)
{
    picture_ = QPixmap();
    scaled_ = QPixmap();
    draw_ = std::move(draw);
    if (!stretch_ && !size.isEmpty())
        resize(size);
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Image::paintEvent(QPaintEvent* event)
{
    const QPixmap& pm = picture();
    if (pm.isNull())
        return;
    QPainter p(this);
    if (!stretch_ || pm.size() == size()) {
        p.drawPixmap(0, 0, pm);
        return;
    }
    // Stretched once for each size, not at every repaint, while the control fits in what
    // holds it. A larger one draws only the part that is shown, scaled from the picture,
    // so no pixmap bigger than the visible area is ever made.
    const QSize visible = parentWidget() ? parentWidget()->size() : size();
    if (width() > visible.width() || height() > visible.height()) {
        scaled_ = QPixmap();
        const QRect shown = event->rect() & rect();
        if (shown.isEmpty())
            return;
        const qreal sx = qreal(pm.width()) / width();
        const qreal sy = qreal(pm.height()) / height();
        const QRectF from(shown.x() * sx, shown.y() * sy, shown.width() * sx, shown.height() * sy);
        p.drawPixmap(QRectF(shown), pm, from);
        return;
    }
    if (scaled_.size() != size()) {
        scaled_ = QPixmap(size());
        scaled_.fill(Qt::transparent);
        QPainter s(&scaled_);
        s.drawPixmap(scaled_.rect(), pm);
    }
    p.drawPixmap(0, 0, scaled_);
}

} // namespace tolmar
