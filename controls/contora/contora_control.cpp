/*
 * Implements Contora: one shape element that fills the widget, with a label element over it for
 * the mouse. putProperty converts a host variant and passes it to a typed setter. Each setter
 * snapshots the elements and asks the shape to take the value; once the shape accepts it, changed
 * repaints the widget and emits PropertyChanged. saveState and restoreState carry the same six
 * properties through a PropertyBag. Sizes given in twips become pixels at fifteen twips per pixel.
 */
#include "controls/contora/contora_control.h"

#include "controls/common/property_bag.h"
#include "controls/common/values.h"

#include <QPainter>
#include <limits>

namespace tolmar {

namespace {

// Count of Contoras constructed and not yet destroyed, read by liveInstances.
int liveContoras = 0;

constexpr int kTwipsPerPixel = 15;

QString refused(const char* name, qint64 value)
{
    return QStringLiteral("%1: invalid value %2").arg(QLatin1String(name)).arg(value);
}

} // namespace

int Contora::liveInstances()
{
    return liveContoras;
}

Contora::Contora(QWidget* parent)
    : QWidget(parent)
{
    ++liveContoras;
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // 1530 × 1380 twips, divided by 15 in integer arithmetic, gives a 102 × 92 pixel widget.
    resize(1530 / kTwipsPerPixel, 1380 / kTwipsPerPixel);

    auto& shape = el_.Shape1;
    // These sizes (57 × 57 and 73 × 65 pixels) hold only until layOut below sets both rectangles
    // to the whole widget.
    shape.rect = QRectF(0, 0, 855 / kTwipsPerPixel, 855 / kTwipsPerPixel);
    shape.setShape(controls::ShapeElement::Rectangle);
    shape.setBackStyle(1);
    shape.backColor = controls::kWindowBackground;
    shape.setBorderStyle(controls::ShapeElement::Solid);
    shape.setBorderWidth(1);
    shape.borderColor = controls::kWindowText;

    el_.Label1.rect = QRectF(0, 0, 1095 / kTwipsPerPixel, 975 / kTwipsPerPixel);

    layOut();
}

Contora::~Contora()
{
    --liveContoras;
}

void Contora::layOut()
{
    const QRectF inner(0, 0, width(), height());
    // Returns early when nothing moved, so a resize to the same size causes no repaint.
    if (el_.Shape1.rect == inner && el_.Label1.rect == inner)
        return;
    el_.Shape1.rect = inner;
    el_.Label1.rect = inner;
    update();
}

QString Contora::changed(const char* name, const ContoraElements& before)
{
    // The widget repaints only when an element differs from the snapshot, but PropertyChanged is
    // emitted either way. The empty string tells the caller the write succeeded.
    if (!(el_ == before))
        update();
    emit PropertyChanged(QLatin1String(name));
    return {};
}

QString Contora::setBackColor(quint32 value)
{
    const ContoraElements before = el_;
    el_.Shape1.backColor = value;
    return changed("BackColor", before);
}

QString Contora::setBackStyle(qint16 value)
{
    const ContoraElements before = el_;
    // Values above 1 are clamped, e.g. 5 is stored as 1. Negative values reach the shape
    // unchanged, and the shape may refuse them.
    if (!el_.Shape1.setBackStyle(value > 1 ? 1 : value))
        return refused("BackStyle", value);
    return changed("BackStyle", before);
}

QString Contora::setBorderStyle(qint16 value)
{
    const ContoraElements before = el_;
    if (!el_.Shape1.setBorderStyle(value))
        return refused("BorderStyle", value);
    return changed("BorderStyle", before);
}

QString Contora::setBorderWidth(qint16 value)
{
    const ContoraElements before = el_;
    if (!el_.Shape1.setBorderWidth(value))
        return refused("BorderWidth", value);
    return changed("BorderWidth", before);
}

QString Contora::setBorderColor(qint32 value)
{
    const ContoraElements before = el_;
    // The signed value is kept as its 32 bits, so -2147483643 is stored as 0x80000005.
    el_.Shape1.borderColor = static_cast<std::uint32_t>(value);
    return changed("BorderColor", before);
}

QString Contora::setShape(qint16 value)
{
    const ContoraElements before = el_;
    if (!el_.Shape1.setShape(value))
        return refused("Shape", value);
    return changed("Shape", before);
}

QString Contora::putProperty(const QString& name, const QVariant& value)
{
    // bits32 accepts -2147483648 to 4294967295 for both colours. BorderColor passes through
    // qint32, and setBorderColor restores the same bits.
    if (name == QLatin1String("BackColor") || name == QLatin1String("BorderColor")) {
        const auto v = controls::bits32(value);
        if (!v)
            return QStringLiteral("%1: %2 is not a 32-bit value").arg(name, value.toString());
        return name == QLatin1String("BackColor") ? setBackColor(*v) : setBorderColor(qint32(*v));
    }
    using Setter = QString (Contora::*)(qint16);
    // The other four properties share one signature, so a member pointer selects the setter and
    // the 16-bit check below is written only once.
    Setter setter = nullptr;
    if (name == QLatin1String("BackStyle"))
        setter = &Contora::setBackStyle;
    else if (name == QLatin1String("BorderStyle"))
        setter = &Contora::setBorderStyle;
    else if (name == QLatin1String("BorderWidth"))
        setter = &Contora::setBorderWidth;
    else if (name == QLatin1String("Shape"))
        setter = &Contora::setShape;
    else
        return QStringLiteral("Contora has no property %1").arg(name);
    const auto v = controls::wholeNumberIn(value, std::numeric_limits<qint16>::min(),
                                           std::numeric_limits<qint16>::max());
    if (!v)
        return QStringLiteral("%1: %2 is not a 16-bit value").arg(name, value.toString());
    return (this->*setter)(qint16(*v));
}

QVariantList Contora::saveState() const
{
    const auto& s = el_.Shape1;
    controls::PropertyBag bag;
    bag.write(QStringLiteral("BackColor"), QVariant::fromValue(quint32(s.backColor)),
              QVariant::fromValue(quint32(controls::kWindowBackground)));
    bag.write(QStringLiteral("BackStyle"), QVariant::fromValue(s.backStyle()), QVariant::fromValue(qint16(1)));
    bag.write(QStringLiteral("BorderStyle"), QVariant::fromValue(s.borderStyle()),
              QVariant::fromValue(qint16(1)));
    bag.write(QStringLiteral("BorderWidth"), QVariant::fromValue(s.borderWidth()),
              QVariant::fromValue(qint16(1)));
    bag.write(QStringLiteral("BorderColor"), QVariant::fromValue(qint32(s.borderColor)),
              QVariant::fromValue(qint32(controls::kWindowText)));
    bag.write(QStringLiteral("Shape"), QVariant::fromValue(s.shape()), QVariant::fromValue(qint16(0)));
    return bag.toVariantList();
}

QString Contora::restoreState(const QVariantList& list)
{
    // Any item that is not a three-element list starting with a string name makes the whole bag
    // fail before anything changes.
    const auto bag = controls::PropertyBag::fromVariantList(list);
    if (!bag)
        return QStringLiteral("Contora: malformed property bag");
    auto& s = el_.Shape1;
    const ContoraElements before = el_;
    // Every return goes through finish, so values applied before an error stay applied and are
    // repainted. No PropertyChanged is emitted here.
    auto finish = [&](const QString& error) {
        if (!(el_ == before))
            update();
        return error;
    };

    // A name missing from the bag falls back to the default passed to read, not to a default
    // stored in the bag.
    const QVariant backColor = bag->read(QStringLiteral("BackColor"), controls::kWindowBackground);
    const auto bc = controls::bits32(backColor);
    if (!bc)
        return finish(QStringLiteral("BackColor: %1 is not a 32-bit value").arg(backColor.toString()));
    s.backColor = *bc;

    struct Field {
        const char* name;
        qint16 defaultValue;
        bool (controls::ShapeElement::*set)(int);
    };
    auto restore16 = [&](const Field& f) -> QString {
        const QVariant value = bag->read(QLatin1String(f.name), f.defaultValue);
        const auto v = controls::wholeNumberIn(value, std::numeric_limits<qint16>::min(),
                                               std::numeric_limits<qint16>::max());
        if (!v)
            return QStringLiteral("%1: %2 is not a 16-bit value").arg(QLatin1String(f.name), value.toString());
        if (!(s.*f.set)(int(*v)))
            return refused(f.name, *v);
        return {};
    };
    // A refusal stops the loop, leaving BorderColor and Shape as they were.
    for (const Field& f : {Field{"BackStyle", 1, &controls::ShapeElement::setBackStyle},
                           Field{"BorderStyle", 1, &controls::ShapeElement::setBorderStyle},
                           Field{"BorderWidth", 1, &controls::ShapeElement::setBorderWidth}}) {
        const QString error = restore16(f);
        if (!error.isEmpty())
            return finish(error);
    }

    const QVariant borderColor = bag->read(QStringLiteral("BorderColor"), controls::kWindowText);
    const auto brc = controls::bits32(borderColor);
    if (!brc)
        return finish(QStringLiteral("BorderColor: %1 is not a 32-bit value").arg(borderColor.toString()));
    s.borderColor = *brc;

    return finish(restore16(Field{"Shape", 0, &controls::ShapeElement::setShape}));
}

void Contora::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The shape is painted first and the label second, so the label lies on top.
    el_.Shape1.paint(p, palette());
    el_.Label1.paint(p, palette());
}

void Contora::resizeEvent(QResizeEvent*)
{
    layOut();
}

bool Contora::onLabel(QPointF pos) const
{
    return el_.Label1.visible && el_.Label1.rect.contains(pos);
}

bool Contora::event(QEvent* e)
{
    const auto onLabelAt = [this](QPointF pos) { return onLabel(pos); };
    // Positions reach the host in twips, e.g. a pointer at (10, 4) pixels is reported as (150,
    // 60).
    const auto twips = [](QPointF pixels) { return pixels * kTwipsPerPixel; };
    return controls::raiseMouseEvent(*this, mouse_, e, onLabelAt, twips) || QWidget::event(e);
}

} // namespace tolmar
