/*
 * Paints each mechanism kind's base picture on a transparent pixmap sized from kBaseSize. The
 * routines draw around the overlay rectangle, which is the kind's offset with its animation-frame
 * size, and which the frames later cover. Kinds 0..7 go to fan, 8..15 to motorUnit and 16..21 to
 * conveyor. PictureVent checks the kind first, so the routines index kBaseSize and mechanismKind
 * without further checks.
 */
#include "mimic/ui/vent_pictures.h"

#include "mimic/ui/mimic_pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolmar {

namespace {

// Size of each kind's base picture.
constexpr QSize kBaseSize[MechanismKindCount] = {
    {48, 48}, {48, 48}, {48, 48}, {48, 48},
    {40, 40}, {40, 40}, {40, 40}, {40, 40},
    {38, 56}, {56, 38}, {38, 56}, {56, 38},
    {30, 45}, {45, 30}, {30, 45}, {45, 30},
    {48, 26}, {48, 20}, {26, 60}, {26, 60}, {28, 36}, {28, 36},
};

const QColor kOutline(40, 40, 40);
const QColor kBody(175, 185, 195);
const QColor kBodyDark(110, 120, 130);
const QColor kSeat(60, 66, 74);
const QColor kLeg(80, 80, 80);

// Returns the overlay's place in base-picture coordinates: its top-left corner is the kind's
// offset and its size is that of the kind's frames.
QRect overlayRect(int kind)
{
    const MechanismKind& k = mechanismKind(kind);
    return QRect(k.offset, mechanismFrameSize(k.frames));
}

void fill(QPainter& p, const QRectF& r, const QColor& c)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(g);
    // Pulling the rectangle in by half a pixel puts the one-pixel outline on pixel centres, so the
    // outline stays inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// A fan: volute housing round the impeller's seat, its outlet running to the edge.
void fan(QPainter& p, int kind)
{
    const QRect seat = overlayRect(kind);
    const QPointF c = QRectF(seat).center();
    // The big fans (0..3) and the small ones (4..7) put the outlet on different sides for the same
    // kind % 4. For example, kind 0 runs it up to the top edge, while kind 4 runs it out to the
    // right edge.
    const bool big = kind < 4;
    const qreal r = seat.width() / 2.0 + 3;
    const int duct = big ? 14 : 10;
    const QSize base = kBaseSize[kind];
    QRectF outlet;
    switch (kind % 4) {
    case 0: outlet = big ? QRectF(c.x() - r, 0, duct, c.y()) : QRectF(c.x(), c.y() - r, base.width() - c.x(), duct); break;
    case 1: outlet = big ? QRectF(c.x(), c.y() - r, base.width() - c.x(), duct) : QRectF(c.x() + r - duct, c.y(), duct, base.height() - c.y()); break;
    case 2: outlet = big ? QRectF(c.x() + r - duct, c.y(), duct, base.height() - c.y()) : QRectF(0, c.y() + r - duct, c.x(), duct); break;
    default: outlet = big ? QRectF(0, c.y() + r - duct, c.x(), duct) : QRectF(c.x() - r, 0, duct, c.y()); break;
    }
    // The outlet is painted first, so the housing circle drawn after it covers the outlet's inner
    // end. Antialiasing starts only after this, so the outlet's edges stay sharp.
    fill(p, outlet, kBody);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kBody);
    p.drawEllipse(c, r, r);
    p.setBrush(kSeat);
    p.drawEllipse(c, seat.width() / 2.0, seat.height() / 2.0);
}

// A unit driven by a motor: its body, the shaft and the motor's mounting plate.
void motorUnit(QPainter& p, int kind)
{
    const QRect m = overlayRect(kind);
    const QSize base = kBaseSize[kind];
    QRect body;
    QLine shaft;
    // The motor's long side decides the axis. The body takes the half of the picture that the
    // motor's centre is not in, leaving a 5-pixel gap that the shaft crosses on the motor's centre
    // line. For example, on a 38-high picture a motor centred below y 19 puts the body at the top,
    // from y 2 down to 5 pixels above the motor.
    if (m.width() > m.height()) { // motor lying along x, below or above the body
        const int cx = m.center().x();
        if (m.center().y() > base.height() / 2) {
            body = QRect(2, 2, base.width() - 4, m.top() - 5);
            shaft = QLine(cx, body.bottom(), cx, m.top());
        } else {
            body = QRect(2, m.bottom() + 5, base.width() - 4, base.height() - m.bottom() - 7);
            shaft = QLine(cx, m.bottom(), cx, body.top());
        }
    } else {
        const int cy = m.center().y();
        if (m.center().x() > base.width() / 2) {
            body = QRect(2, 2, m.left() - 5, base.height() - 4);
            shaft = QLine(body.right(), cy, m.left(), cy);
        } else {
            body = QRect(m.right() + 5, 2, base.width() - m.right() - 7, base.height() - 4);
            shaft = QLine(m.right(), cy, body.left(), cy);
        }
    }
    fill(p, body, kBody);
    p.setPen(QPen(kBodyDark, 1));
    p.drawRect(body.adjusted(3, 3, -3, -3));
    p.setPen(QPen(kOutline, 2));
    p.drawLine(shaft);
    // The seat is one pixel larger than the overlay on every side and is drawn last, over the
    // shaft's end.
    fill(p, QRectF(m.adjusted(-1, -1, 1, 1)), kSeat);
}

// A conveyor or elevator: the frames' place, with supports, chutes or a boot outside it.
void conveyor(QPainter& p, int kind)
{
    const QRect place = overlayRect(kind);
    const QSize base = kBaseSize[kind];
    p.setPen(Qt::NoPen);
    p.setBrush(kLeg);
    switch (kind) {
    case 16:
    case 17: // legs under the run
        // Legs start 2 pixels above the run's bottom so they meet it without a gap, and they reach
        // the picture's bottom edge.
        p.drawRect(5, place.bottom() - 2, 3, base.height() - place.bottom() + 2);
        p.drawRect(base.width() - 8, place.bottom() - 2, 3, base.height() - place.bottom() + 2);
        if (kind == 16) { // inlet on top of the trough, outlet under its end
            fill(p, QRectF(2, 0, 8, 4), kBody);
            fill(p, QRectF(base.width() - 16, place.bottom(), 7, base.height() - place.bottom()), kBody);
        }
        break;
    case 18: // inlet chute at the boot
        fill(p, QRectF(place.right() + 1, place.bottom() - 14, base.width() - place.right() - 1, 8), kBody);
        fill(p, QRectF(0, place.bottom() + 1, place.width(), base.height() - place.bottom() - 1), kBodyDark);
        break;
    case 19: // discharge spout at the head
        fill(p, QRectF(place.right() + 1, 4, base.width() - place.right() - 1, 8), kBody);
        fill(p, QRectF(0, place.bottom() + 1, place.width(), base.height() - place.bottom() - 1), kBodyDark);
        break;
    default: { // 20, 21: a support under the raised end, a feed hopper under the low end
        // Kind 21 rises to the right, with its support at x 22 and its hopper at x 0. Kind 20
        // mirrors this, with the support at 4 and the hopper at 18.
        const bool risesRight = kind == 21;
        p.drawRect(risesRight ? 22 : 4, 8, 3, base.height() - 8);
        fill(p, QRectF(risesRight ? 0 : 18, place.bottom() + 1, 10, base.height() - place.bottom() - 1), kBody);
        break;
    }
    }
    // The run is drawn last, so supports and chutes that reach into it are hidden under its pale
    // fill.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(225, 225, 215));
    p.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
}

QPixmap drawBase(int kind)
{
    QPixmap pm(kBaseSize[kind]);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (kind < 8)
        fan(p, kind);
    else if (kind < 16)
        motorUnit(p, kind);
    else
        conveyor(p, kind);
    return pm;
}

} // namespace

QPixmap PictureVent(int kind)
{
    // Any kind outside the mechanism range returns a null pixmap before drawBase indexes any
    // table.
    if (!isMechanismKind(kind))
        return {};
    return drawBase(kind);
}

} // namespace tolmar
