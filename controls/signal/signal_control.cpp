/*
 * Implements Signal, which draws one of several symbols from a filled square, a round lamp and a
 * row of lines, with a label element on top for the mouse. Geometry is worked out in units where
 * each axis spans 50 units over pixelsPer50 pixels; px, pxRect and toUnits convert between units
 * and pixels. Type_Signal chooses the symbol and layOut rebuilds it, while Border_Style and
 * ForeColor patch the current elements. Each path compares a snapshot of the elements, so a
 * repaint is requested only when something changed.
 */
#include "controls/signal/signal_control.h"

#include "controls/common/property_bag.h"
#include "controls/common/values.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tolmar {

namespace {

int liveSignals = 0;

// Fill of the small rectangle added by types 6 and 7.
constexpr std::uint32_t kActuatorColour = 0x00FF8080u;
constexpr int kTwipsPerPixel = 15;

} // namespace

int Signal::liveInstances()
{
    return liveSignals;
}

Signal::Signal(QWidget* parent)
    : QWidget(parent)
{
    ++liveSignals;
    setMouseTracking(true);
    // 495 twips at fifteen per pixel gives a 33 × 33 pixel widget, a square 23 pixels wide, and a
    // lamp raised by one pixel.
    resize(495 / kTwipsPerPixel, 495 / kTwipsPerPixel);

    el_.Label1.rect = QRectF(0, 0, 495 / kTwipsPerPixel, 495 / kTwipsPerPixel);

    el_.KWADRAT.rect = QRectF(0, 0, 345 / kTwipsPerPixel, 345 / kTwipsPerPixel);
    el_.KWADRAT.opaque = true;
    el_.KWADRAT.backColor = 0;
    el_.KWADRAT.visible = false;

    el_.sCircle.rect = QRectF(0, -15 / kTwipsPerPixel, 495 / kTwipsPerPixel, 495 / kTwipsPerPixel);
    // The round lamp is stretched over the control: an ellipse on a non-square control.
    el_.sCircle.setShape(controls::ShapeElement::Oval);
    el_.sCircle.fillSolid = true;
    el_.sCircle.visible = false;

    for (auto& line : el_.Line1)
        line.visible = false;

    // Recorded before the first redraw, so a resize event at this same size does not lay out
    // again.
    laidOutSize_ = size();
    redraw();
}

Signal::~Signal()
{
    --liveSignals;
}

QPointF Signal::px(double x, double y) const
{
    // pixelsPer50X_ pixels span 50 units, e.g. with 33 pixels, x = 25 units lands at 16.5 pixels.
    // toUnits does the reverse.
    return QPointF(x * pixelsPer50X_ / 50.0, y * pixelsPer50Y_ / 50.0);
}

QRectF Signal::pxRect(double x, double y, double w, double h) const
{
    return QRectF(px(x, y), px(x + w, y + h));
}

QPointF Signal::toUnits(QPointF pixels) const
{
    return QPointF(50.0 * pixels.x() / pixelsPer50X_, 50.0 * pixels.y() / pixelsPer50Y_);
}

void Signal::updateIfChanged(const SignalElements& before)
{
    if (!(el_ == before))
        update();
}

void Signal::redraw()
{
    const SignalElements before = el_;
    ++redraws_;
    layOut();
    updateIfChanged(before);
}

// Stops at the first step an element refuses; what was done stays done.
bool Signal::layOut()
{
    // Every line is hidden first, so a symbol that uses fewer lines, or none, keeps nothing from
    // the previous one.
    for (auto& line : el_.Line1)
        line.visible = false;

    // An axis measuring 50 units or more is rescaled to measure exactly 50.
    if (width() >= pixelsPer50X_)
        pixelsPer50X_ = width();
    if (height() >= pixelsPer50Y_)
        pixelsPer50Y_ = height();
    const double W = scaleWidth();
    const double H = scaleHeight();

    auto setLine = [&](int i, double x1, double y1, double x2, double y2) {
        el_.Line1[size_t(i)].visible = true;
        el_.Line1[size_t(i)].line = QLineF(px(x1, y1), px(x2, y2));
    };
    // The index takes the whole values 0 to the bound; never past the last line.
    auto lastIndex = [](double bound) { return std::clamp(int(std::floor(bound)), 0, 50); };
    const int n = lastIndex(W);

    // Any type above 7 leaves the square and lamp as they were and shows no lines.
    switch (type_) {
    case 0:
        el_.KWADRAT.visible = true;
        el_.KWADRAT.rect = pxRect(0, 0, W, H);
        el_.KWADRAT.frame = borderStyle_ != 0;
        el_.sCircle.visible = false;
        break;
    case 1:
        el_.KWADRAT.visible = false;
        el_.sCircle.visible = true;
        el_.sCircle.rect.setSize(QSizeF(px(W, H).x(), px(W, H).y()));
        // A refusal returns before the end, so Label1 keeps the rectangle from the last layout
        // that finished.
        if (!el_.sCircle.setBorderStyle(borderStyle_))
            return false;
        if (!el_.sCircle.setBorderWidth(2 * borderStyle_))
            return false;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        el_.sCircle.visible = false;
        el_.KWADRAT.visible = false;
        if (type_ == 2)
            for (int i = 0; i <= n; ++i)
                setLine(i, W / 2 - i / 2.0, i, W / 2 + i / 2.0, i);
        else if (type_ == 3)
            for (int i = n; i >= 0; --i)
                setLine(i, W - i, W / 2 - i / 2.0, W - i, W / 2 + i / 2.0);
        else if (type_ == 4)
            for (int i = n; i >= 0; --i)
                setLine(i, W / 2 - i / 2.0, W - i, W / 2 + i / 2.0, W - i);
        else
            for (int i = 0; i <= n; ++i)
                setLine(i, i, W / 2 - i / 2.0, i, W / 2 + i / 2.0);
        break;
    case 6:
        el_.sCircle.visible = false;
        for (int i = 0; i <= n; ++i)
            setLine(i, 0, i / 2.0, W, W / 2 - i / 2.0);
        el_.KWADRAT.rect = pxRect(W / 3, 0, W / 3, W / 6);
        el_.KWADRAT.backColor = kActuatorColour;
        el_.KWADRAT.frame = false;
        el_.KWADRAT.visible = true;
        break;
    case 7: {
        el_.sCircle.visible = false;
        // The same figure turned on its side and sized by H, with the rectangle at the left edge.
        const int m = lastIndex(H);
        for (int i = 0; i <= m; ++i)
            setLine(i, i / 2.0, 0, H / 2 - i / 2.0, H);
        el_.KWADRAT.rect = pxRect(0, H / 3, H / 6, H / 3);
        el_.KWADRAT.backColor = kActuatorColour;
        el_.KWADRAT.frame = false;
        el_.KWADRAT.visible = true;
        break;
    }
    default:
        break;
    }

    el_.Label1.rect = pxRect(0, 0, W, H);
    return true;
}

void Signal::applyVisibility()
{
    // Sets the square and lamp visibility that layOut gives each type, without recomputing any
    // geometry.
    switch (type_) {
    case 0:
    case 6:
    case 7:
        el_.KWADRAT.visible = true;
        el_.sCircle.visible = false;
        break;
    case 1:
        el_.KWADRAT.visible = false;
        el_.sCircle.visible = true;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        el_.KWADRAT.visible = false;
        el_.sCircle.visible = false;
        break;
    default:
        break;
    }
}

void Signal::setType_Signal(quint8 value)
{
    type_ = value;
    emit PropertyChanged(QStringLiteral("Type_Signal"));
    redraw();
}

void Signal::setBorder_Style(quint8 value)
{
    // The value is stored and announced before the elements are touched, so it stays even when the
    // lamp refuses it.
    borderStyle_ = value;
    emit PropertyChanged(QStringLiteral("Border_Style"));
    const SignalElements before = el_;
    applyVisibility();
    bool ok = true;
    // Only types 0 and 1 have a border. The full redraw runs only when the lamp takes both the
    // style and the doubled width, e.g. style 2 asks for width 4.
    if (type_ == 0) {
        el_.KWADRAT.frame = value != 0;
    } else if (type_ == 1) {
        ok = el_.sCircle.setBorderStyle(value) && el_.sCircle.setBorderWidth(2 * value);
    }
    updateIfChanged(before);
    if (ok)
        redraw();
}

void Signal::setForeColor(qint32 value)
{
    foreColor_ = value;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    const SignalElements before = el_;
    applyVisibility();
    const auto colour = static_cast<std::uint32_t>(value);
    // Type 0 colours the square, type 1 the lamp and types 2 to 7 every line. The rectangle of
    // types 6 and 7 keeps kActuatorColour, and nothing is laid out again.
    if (type_ == 0) {
        el_.KWADRAT.backColor = colour;
    } else if (type_ == 1) {
        el_.sCircle.fillColor = colour;
    } else if (type_ <= 7) {
        for (auto& line : el_.Line1)
            line.color = colour;
    }
    updateIfChanged(before);
}

QString Signal::putProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Type_Signal") || name == QLatin1String("Border_Style")) {
        // 300 and -1 are refused. The text "3" is accepted, and so is the real 2.5, which rounds
        // half to even, to 2.
        const auto v = controls::wholeNumberIn(value, 0, 255);
        if (!v)
            return QStringLiteral("%1: %2 is not a value from 0 to 255").arg(name, value.toString());
        if (name == QLatin1String("Type_Signal"))
            setType_Signal(quint8(*v));
        else
            setBorder_Style(quint8(*v));
        return {};
    }
    if (name == QLatin1String("ForeColor")) {
        const auto v = controls::bits32(value);
        if (!v)
            return QStringLiteral("ForeColor: %1 is not a 32-bit value").arg(value.toString());
        setForeColor(qint32(*v));
        return {};
    }
    return QStringLiteral("Signal has no property %1").arg(name);
}

void Signal::initNew()
{
    type_ = 0;
    borderStyle_ = 0;
}

QVariantList Signal::saveState() const
{
    controls::PropertyBag bag;
    bag.write(QStringLiteral("Type_Signal"), QVariant::fromValue(type_), QVariant::fromValue(quint8(0)));
    bag.write(QStringLiteral("Border_Style"), QVariant::fromValue(borderStyle_),
              QVariant::fromValue(quint8(0)));
    bag.write(QStringLiteral("ForeColor"), QVariant::fromValue(foreColor_), QVariant::fromValue(qint32(255)));
    return bag.toVariantList();
}

QString Signal::restoreState(const QVariantList& list)
{
    const auto bag = controls::PropertyBag::fromVariantList(list);
    if (!bag)
        return QStringLiteral("Signal: malformed property bag");
    const QVariant type = bag->read(QStringLiteral("Type_Signal"), 0);
    const QVariant border = bag->read(QStringLiteral("Border_Style"), 0);
    const QVariant fore = bag->read(QStringLiteral("ForeColor"), 255);
    // All three values are checked before any is stored, so a rejected bag leaves the control as
    // it was.
    const auto t = controls::wholeNumberIn(type, 0, 255);
    if (!t)
        return QStringLiteral("Type_Signal: %1 is not a value from 0 to 255").arg(type.toString());
    const auto b = controls::wholeNumberIn(border, 0, 255);
    if (!b)
        return QStringLiteral("Border_Style: %1 is not a value from 0 to 255").arg(border.toString());
    const auto f = controls::bits32(fore);
    if (!f)
        return QStringLiteral("ForeColor: %1 is not a 32-bit value").arg(fore.toString());
    type_ = quint8(*t);
    borderStyle_ = quint8(*b);
    foreColor_ = qint32(*f);
    return {};
}

void Signal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // The lines are painted over the square and lamp, and the label is painted last.
    el_.KWADRAT.paint(p, pal);
    el_.sCircle.paint(p, pal);
    for (const auto& line : el_.Line1)
        line.paint(p, pal);
    el_.Label1.paint(p, pal);
}

void Signal::resizeEvent(QResizeEvent*)
{
    if (size() == laidOutSize_)
        return;
    laidOutSize_ = size();
    redraw();
}

bool Signal::onLabel(QPointF pos) const
{
    return el_.Label1.visible && el_.Label1.rect.contains(pos);
}

bool Signal::event(QEvent* e)
{
    const auto onLabelAt = [this](QPointF pos) { return onLabel(pos); };
    // Positions reach the host in units through toUnits, not in pixels.
    const auto units = [this](QPointF pixels) { return toUnits(pixels); };
    return controls::raiseMouseEvent(*this, mouse_, e, onLabelAt, units) || QWidget::event(e);
}

} // namespace tolmar
