#pragma once
// Lightweight child elements drawn on a control's surface. Geometry is in pixels relative to
// the control's top-left corner; colours are 00BBGGRR values or system colours.
#include "controls/common/colour.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cstdint>

namespace tolmar::controls {

// A label without caption: transparent or filled, with an optional single frame.
struct LabelElement {
    QRectF rect;
    bool visible = true;
    bool opaque = false;
    std::uint32_t backColor = kWindowBackground;
    bool frame = false;

    bool operator==(const LabelElement&) const = default;

    void paint(QPainter& p, const QPalette& palette) const
    {
        if (!visible || rect.isEmpty())
            return;
        if (opaque)
            p.fillRect(rect, colourOf(backColor, palette));
        if (frame) {
            p.setPen(QPen(palette.color(QPalette::WindowText), 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
};

// A line one pixel wide.
struct LineElement {
    QLineF line;
    bool visible = true;
    std::uint32_t color = kWindowText;

    bool operator==(const LineElement&) const = default;

    void paint(QPainter& p, const QPalette& palette) const
    {
        if (!visible)
            return;
        p.setPen(QPen(colourOf(color, palette), 0));
        p.drawLine(line);
    }
};

// A shape with border, background and fill. The value setters refuse what the shape
// cannot show and then keep the old value.
class ShapeElement {
public:
    enum Kind : qint16 { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    enum Border : qint16 { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };

    QRectF rect;
    bool visible = true;
    std::uint32_t backColor = kWindowBackground;
    std::uint32_t borderColor = kWindowText;
    bool fillSolid = false;
    std::uint32_t fillColor = 0;

    bool operator==(const ShapeElement&) const = default;

    qint16 shape() const { return shape_; }
    qint16 backStyle() const { return backStyle_; }
    qint16 borderStyle() const { return borderStyle_; }
    qint16 borderWidth() const { return borderWidth_; }

    bool setShape(int v) { return store(shape_, v, Rectangle, RoundedSquare); }
    bool setBackStyle(int v) { return store(backStyle_, v, 0, 1); }
    bool setBorderStyle(int v) { return store(borderStyle_, v, Transparent, InsideSolid); }
    bool setBorderWidth(int v) { return store(borderWidth_, v, 0, 32767); }

    // The figure inside rect: square kinds are centred on the shorter side.
    QRectF figure() const
    {
        if (shape_ != Square && shape_ != Circle && shape_ != RoundedSquare)
            return rect;
        const qreal side = std::min(rect.width(), rect.height());
        QRectF r(0, 0, side, side);
        r.moveCenter(rect.center());
        return r;
    }

    void paint(QPainter& p, const QPalette& palette) const
    {
        if (!visible || rect.isEmpty())
            return;
        const QRectF fig = figure();
        p.setPen(Qt::NoPen);
        if (backStyle_ == 1) {
            p.setBrush(colourOf(backColor, palette));
            p.drawPath(path(fig));
        }
        if (fillSolid) {
            p.setBrush(colourOf(fillColor, palette));
            p.drawPath(path(fig));
        }
        if (borderStyle_ == Transparent)
            return;
        // The pen runs half its width inside the figure's edge, so that the whole outline
        // lies inside the figure and every side shows the full width.
        const qreal width = std::max<qreal>(1, borderWidth_);
        const qreal inset = width / 2;
        QRectF outline = fig.adjusted(inset, inset, -inset, -inset);
        if (outline.width() < 0 || outline.height() < 0)
            outline = QRectF(fig.center(), QSizeF(0, 0));
        static constexpr Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine,
            Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
        QPen pen(colourOf(borderColor, palette), width, styles[borderStyle_], Qt::FlatCap,
                 Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path(outline));
    }

private:
    static bool store(qint16& field, int v, int lo, int hi)
    {
        if (v < lo || v > hi)
            return false;
        field = static_cast<qint16>(v);
        return true;
    }

    QPainterPath path(const QRectF& r) const
    {
        QPainterPath path;
        switch (shape_) {
        case Oval:
        case Circle:
            path.addEllipse(r);
            break;
        case RoundedRectangle:
        case RoundedSquare: {
            const qreal radius = std::min(r.width(), r.height()) / 4;
            path.addRoundedRect(r, radius, radius);
            break;
        }
        default:
            path.addRect(r);
            break;
        }
        return path;
    }

    qint16 shape_ = Rectangle;
    qint16 backStyle_ = 0;
    qint16 borderStyle_ = Solid;
    qint16 borderWidth_ = 1;
};

} // namespace tolmar::controls
