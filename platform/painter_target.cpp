/*
 * Carries out the PaintTarget calls with a QPainter. Positions in the caller's units are
 * multiplied by the device's logical horizontal DPI divided by units per inch. Text sizes are
 * measured with font metrics on the same device and divided back into units. The font is kept both
 * as the PaintFont given and as the QFont built from it. Without a painter, drawing calls return
 * at once but measuring still works.
 */
#include "platform/painter_target.h"

#include "platform/choose_dialogs.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

// Largest point size the font engines take.
constexpr double MaxFontSize = 1638;

} // namespace

QColor colourFromBgr(std::uint32_t bgr)
{
    // Red is the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t bgrFromColour(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

PaintFont paintFontOf(const QFont& q)
{
    PaintFont f;
    f.name = q.family();
    // A font sized in pixels reports a pointSizeF of -1, so the default size is used instead.
    f.size = q.pointSizeF() > 0 ? q.pointSizeF() : DefaultFontPoints;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeOut = q.strikeOut();
    return f;
}

void takeFontChoice(QFont& font, const PaintFont& chosen)
{
    font.setFamily(chosen.name);
    if (chosen.size > 0)
        font.setPointSizeF(chosen.size);
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
}

PainterTarget::PainterTarget(QPaintDevice& device, double unitsPerInch, double defaultFontSize)
    : device_(device), scale_(device.logicalDpiX() / unitsPerInch), defaultSize_(defaultFontSize)
{
    setFont(PaintFont{});
}

void PainterTarget::setFont(const PaintFont& font)
{
    font_ = font;
    QFont f;
    if (!font.name.isEmpty())
        f.setFamily(font.name);
    // A size that is 0, negative, NaN or infinite takes the default size, and any size above 1638
    // points is clamped to 1638.
    const double size = font.size > 0 && std::isfinite(font.size) ? std::min(font.size, MaxFontSize) : defaultSize_;
    f.setPointSizeF(size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    qfont_ = f;
}

QPen PainterTarget::pen(std::uint32_t bgr) const
{
    QPen p(colourFromBgr(bgr));
    p.setWidthF(width_);
    p.setCapStyle(Qt::FlatCap);
    switch (style_) {
    case LineStyle::Solid: p.setStyle(Qt::SolidLine); break;
    case LineStyle::Dash: p.setStyle(Qt::DashLine); break;
    case LineStyle::Dot: p.setStyle(Qt::DotLine); break;
    case LineStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
    }
    return p;
}

void PainterTarget::text(int x, int y, const QString& text)
{
    if (!painter_)
        return;
    painter_->setFont(qfont_);
    painter_->setPen(colourFromBgr(textColour_));
    const QFontMetricsF m(qfont_, &device_);
    // drawText places text by its baseline, so the ascent is added to put the text's top-left
    // corner at (x, y).
    painter_->drawText(QPointF(toDevice(x), toDevice(y) + m.ascent()), text);
}

void PainterTarget::line(int x1, int y1, int x2, int y2, std::uint32_t bgr)
{
    if (!painter_)
        return;
    painter_->setPen(pen(bgr));
    painter_->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void PainterTarget::box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled)
{
    if (!painter_)
        return;
    const QRectF r = QRectF(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2))).normalized();
    if (filled) {
        painter_->fillRect(r, colourFromBgr(bgr));
    } else {
        painter_->setPen(pen(bgr));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(r);
    }
}

void PainterTarget::picture(int x, int y, const QImage& image)
{
    if (!painter_ || image.isNull())
        return;
    // With a picture scale of 15 on a twips target, a 96-pixel-wide image covers 1440 units, one
    // inch.
    const QRectF target(toDevice(x), toDevice(y), toDevice(image.width() * pictureScale_),
                        toDevice(image.height() * pictureScale_));
    painter_->drawImage(target, image);
}

int PainterTarget::textWidth(const QString& text) const
{
    const QFontMetricsF m(qfont_, &device_);
    // At 96 DPI and 1440 units per inch, scale_ is 1/15, so an advance of 40 pixels returns 600
    // units.
    return int(std::lround(m.horizontalAdvance(text) / scale_));
}

int PainterTarget::textHeight(const QString& text) const
{
    const QFontMetricsF m(qfont_, &device_);
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return int(std::lround(m.height() * double(lines) / scale_));
}

} // namespace tolmar
