/*
 * Keeps a widget's drawing in a backing QImage that paintEvent copies to the screen. Each of
 * print, line and box makes sure the image exists and covers the widget, paints into it, logs what
 * it drew, moves the current position and asks for a repaint. cls repaints the image with the back
 * colour and picture and empties both logs. The nested Target forwards the PaintTarget calls to
 * these methods. The image only grows, so shrinking the widget keeps what was drawn beyond the new
 * edge.
 */
#include "draw_surface.h"

#include "controls/common/colour.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace tolmar {

namespace {

Qt::PenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

} // namespace

// The surface's own calls behind the shared drawing interface.
class DrawSurface::Target final : public PaintTarget {
public:
    explicit Target(DrawSurface& s) : s_(s) {}

    // Starts from the current print font, so an empty name or a size of zero or less keeps the
    // family or size in use; the four style flags are always replaced.
    void setFont(const PaintFont& font) override
    {
        QFont f = s_.printFont();
        if (!font.name.isEmpty())
            f.setFamily(font.name);
        if (font.size > 0)
            f.setPointSizeF(font.size);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        f.setUnderline(font.underline);
        f.setStrikeOut(font.strikeOut);
        s_.setPrintFont(f);
    }
    PaintFont font() const override
    {
        const QFont f = s_.printFont();
        return {f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), f.strikeOut()};
    }
    void setTextColour(std::uint32_t bgr) override { s_.setForeColor(colour(bgr)); }
    // Packs red into the low byte and blue into bits 16 to 23: red 0x12, green 0x34, blue 0x56
    // give 0x563412.
    std::uint32_t textColour() const override
    {
        const QColor c = s_.foreColor();
        return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
    }
    void setLineWidth(int width) override { s_.setDrawWidth(width); }
    int lineWidth() const override { return s_.drawWidth(); }
    void setLineStyle(LineStyle style) override { s_.setLineStyle(style); }
    LineStyle lineStyle() const override { return s_.lineStyle(); }

    void text(int x, int y, const QString& text) override { s_.print(x, y, text); }
    void line(int x1, int y1, int x2, int y2, std::uint32_t bgr) override { s_.line(x1, y1, x2, y2, colour(bgr)); }
    void box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled) override
    {
        s_.box(x1, y1, x2, y2, colour(bgr), filled);
    }
    void clear() override { s_.cls(); }
    int textWidth(const QString& text) const override { return QFontMetrics(s_.printFont()).horizontalAdvance(text); }
    int textHeight(const QString&) const override { return QFontMetrics(s_.printFont()).height(); }

private:
    static QColor colour(std::uint32_t bgr) { return controls::colourOf(bgr & 0xFFFFFFu, QPalette()); }

    DrawSurface& s_;
};

DrawSurface::DrawSurface(QWidget* parent)
    : QWidget(parent), backColor_(palette().color(QPalette::Window)), target_(std::make_unique<Target>(*this))
{
    // Every paint covers its whole rectangle from the image or the back colour, so Qt need not
    // clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawSurface::~DrawSurface() = default;

PaintTarget& DrawSurface::paintTarget()
{
    return *target_;
}

QPen DrawSurface::pen(const QColor& color) const
{
    return QPen(color.isValid() ? color : foreColor_, drawWidth_, penStyle(lineStyle_));
}

void DrawSurface::setBackColor(const QColor& color)
{
    backColor_ = color;
    cls();
}

void DrawSurface::setPicture(const QImage& picture)
{
    // Converted once here, so that no repaint converts it again.
    const QImage::Format paintable =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // A null picture stays null, and one already in the paintable format is kept as it is.
    picture_ = picture.isNull() || picture.format() == paintable ? picture : picture.convertToFormat(paintable);
    cls();
}

// This is const because image_ is mutable, which lets image() build the image on demand.
void DrawSurface::clearImage() const
{
    image_.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
}

// Grows only, to the larger of each dimension: a 300x200 image asked for 250x400 becomes 300x400.
// The old content is drawn back at (0, 0), and the new area shows the back colour and picture.
void DrawSurface::ensureImage(int w, int h) const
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

void DrawSurface::ensureImage() const
{
    // A widget not yet laid out may be 0x0; a size of at least 1x1 keeps the image non-null, so
    // hasBackingImage is true after any drawing.
    ensureImage(std::max(width(), 1), std::max(height(), 1));
}

const QImage& DrawSurface::image() const
{
    ensureImage();
    return image_;
}

void DrawSurface::cls()
{
    // A surface that has drawn keeps its image for the next drawing; one that has not
    // still needs none.
    if (!image_.isNull())
        clearImage();
    printed_.clear();
    shapes_.clear();
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void DrawSurface::print(int x, int y, const QString& text)
{
    ensureImage();
    const QFont f = printFont();
    const QFontMetrics fm(f);
    {
        // Unsmoothed glyphs cover whole pixels in the fore colour, so the same text printed
        // again at the same place changes no pixel; smoothed edges would darken each time.
        QFont solid = f;
        solid.setStyleStrategy(QFont::StyleStrategy(solid.styleStrategy() | QFont::NoAntialias));
        QPainter p(&image_);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(solid);
        p.setPen(foreColor_);
        // drawText takes the baseline, so adding the ascent puts the top of the text at y.
        p.drawText(x, y + fm.ascent(), text);
    }
    printed_.push_back({QPoint(x, y), text, foreColor_, f});
    // For example, a font 16 pixels high printed at y 40 leaves the current position at (0, 56).
    currentX_ = 0;
    currentY_ = y + fm.height();
    update(QRect(x, y, fm.horizontalAdvance(text) + 1, fm.height()));
}

void DrawSurface::line(int x1, int y1, int x2, int y2, const QColor& color)
{
    ensureImage();
    {
        QPainter p(&image_);
        p.setPen(pen(color));
        p.drawLine(x1, y1, x2, y2);
    }
    // The logged colour is the one actually drawn, which is the fore colour when the given colour
    // is invalid.
    logShape({DrawnShape::Kind::Line, QPoint(x1, y1), QPoint(x2, y2), pen(color).color(), drawWidth_, lineStyle_});
    currentX_ = x2;
    currentY_ = y2;
    update();
}

void DrawSurface::logShape(const DrawnShape& shape)
{
    // Shapes past the limit are still drawn into the image; they are only left out of the log.
    if (shapes_.size() < kShapeLogLimit)
        shapes_.push_back(shape);
}

void DrawSurface::box(int x1, int y1, int x2, int y2, const QColor& color, bool filled)
{
    ensureImage();
    // The corners are normalised, so either order gives the same box, and both are included:
    // (10,10) to (12,12) fills 3x3 pixels.
    const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    {
        QPainter p(&image_);
        if (filled) {
            p.fillRect(r, color.isValid() ? color : foreColor_);
        } else {
            p.setPen(pen(color));
            p.drawRect(QRectF(r.topLeft(), r.bottomRight()));
        }
    }
    logShape({filled ? DrawnShape::Kind::FilledBox : DrawnShape::Kind::Box, QPoint(x1, y1), QPoint(x2, y2),
              pen(color).color(), drawWidth_, lineStyle_});
    currentX_ = x2;
    currentY_ = y2;
    update();
}

void DrawSurface::resizeEvent(QResizeEvent* event)
{
    // Before anything is drawn, no image is made; afterwards, the image grows with the widget so
    // the new area is ready.
    if (!image_.isNull())
        ensureImage(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void DrawSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect r = event->rect();
    if (!image_.isNull()) {
        const QRect inImage = r & image_.rect();
        if (inImage != r)
            p.fillRect(r, backColor_);
        p.drawImage(inImage.topLeft(), image_, inImage);
        return;
    }
    // Nothing has been drawn yet, so the back colour and picture are painted straight from their
    // sources.
    p.fillRect(r, backColor_);
    const QRect inPicture = r & picture_.rect();
    if (!inPicture.isEmpty())
        p.drawImage(inPicture.topLeft(), picture_, inPicture);
}

} // namespace tolmar
