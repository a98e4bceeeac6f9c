/*
 * Draws the mechanisms' animation frames and the fixed pictures of the mimic screens in code, with
 * QPainter onto pixmaps. mechanismFrame checks n against mechanismFrameCount, then drawFrame makes
 * a transparent pixmap of mechanismFrameSize and draws the set through impeller, motorHoriz,
 * movingDashes or its own shapes. Each set turns the frame number n into an angle or a pixel
 * offset, and its frame count brings the picture back to where frame 0 started. The colour
 * constants are shared by all the drawings. bareImpellerPicture, menuButtonPicture and
 * trendPicture draw still pictures that have no frames.
 */
#include "mimic/ui/mimic_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolmar {

namespace {

const QColor kOutline(40, 40, 40);
const QColor kSteel(150, 160, 170);
const QColor kDarkSteel(90, 98, 108);
const QColor kBelt(55, 55, 60);
const QColor kMark(240, 200, 40);

// Starts a picture fully transparent, so every pixel no shape touches shows whatever lies under
// the picture.
QPixmap blank(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// A four-bladed impeller turned by `turn` degrees, filling a square of side `side`.
void impeller(QPainter& p, int side, qreal turn)
{
    // The radius is one pixel short of half the side, so the 1-pixel outline of a blade tip stays
    // inside the square: side 28 gives centre 14 and radius 13.
    const qreal c = side / 2.0;
    const qreal r = side / 2.0 - 1.0;
    p.save();
    p.translate(c, c);
    p.rotate(turn);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(70, 130, 200));
    // Each blade is drawn along +x and the painter then turns 90 degrees, so the four blades lie
    // at turn, turn + 90, turn + 180 and turn + 270.
    for (int b = 0; b < 4; ++b) {
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(r * 0.35, -r * 0.15, r * 0.9, -r * 0.35, r, 0);
        blade.cubicTo(r * 0.8, r * 0.2, r * 0.3, r * 0.2, 0, 0);
        p.drawPath(blade);
        p.rotate(90);
    }
    p.setBrush(kDarkSteel);
    // Side 28 gives a hub of radius 4; side 20 gives about 2.9.
    const qreal hub = side / 7.0;
    p.drawEllipse(QPointF(0, 0), hub, hub);
    // Undoes the translation, the turn and the four blade rotations, so the caller's painter is as
    // it was.
    p.restore();
}

// A motor lying along x, 22 x 9: body with cooling fins whose pattern moves one pixel per
// frame (period 3), shaft at the left.
void motorHoriz(QPainter& p, int n)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkSteel);
    p.drawRect(0, 3, 3, 3);                     // shaft
    QLinearGradient g(0, 0, 0, 9);
    g.setColorAt(0, kSteel.lighter(120));
    g.setColorAt(1, kDarkSteel);
    p.setBrush(g);
    p.setPen(QPen(kOutline, 1));
    // With its 1-pixel pen the body spans x 3..21 and y 0..8, which fills the frame's 22 x 9
    // together with the shaft.
    p.drawRect(3, 0, 18, 8);
    p.setPen(QPen(kBelt, 1));
    // The fins move one pixel a frame: n = 0 draws them at 5, 8, ..., 17, and n = 1 draws them at
    // 6, 9, ..., 18.
    for (int x = 5 + n % 3; x < 20; x += 3)
        p.drawLine(x, 1, x, 7);
    p.setPen(QPen(kMark, 1));
    p.drawLine(19, 1, 19, 7);                   // fan cover
}

// A belt or chain with dashes along a straight run from `a` to `b`, moved by `shift` pixels.
void movingDashes(QPainter& p, QPointF a, QPointF b, int period, int shift)
{
    const QLineF run(a, b);
    const qreal len = run.length();
    p.setPen(QPen(kMark, 2, Qt::SolidLine, Qt::FlatCap));
    // Dashes start at shift mod period and are half a period long, the last one cut at the run's
    // end. For example, period 8 and shift 2 give dashes at 2..6, 10..14 and so on. A shift of one
    // whole period puts them back where they were.
    for (qreal d = std::fmod(shift, period); d < len; d += period) {
        const qreal t0 = d / len;
        const qreal t1 = std::min(len, d + period / 2.0) / len;
        p.drawLine(run.pointAt(t0), run.pointAt(t1));
    }
}

QPixmap drawFrame(MechanismFrames set, int n)
{
    // The pixmap takes its size from mechanismFrameSize, so what is drawn here and the size that
    // table gives stay the same.
    QPixmap pm = blank(mechanismFrameSize(set));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (set) {
    case MechanismFrames::Image_Vent1:
        // Four frames at 22.5 degrees each; a fifth step would reach 90 degrees, where the four
        // blades look like frame 0, so the loop turns smoothly.
        impeller(p, 28, n * 22.5);
        break;
    case MechanismFrames::Image_Vent01:
        impeller(p, 20, n * 22.5);
        break;
    case MechanismFrames::ImageMotorHoriz:
        // Turned off so the motor's 1-pixel fins and edges fall on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        motorHoriz(p, n);
        break;
    case MechanismFrames::ImageMotorVert:
        // The horizontal motor turned upright, shaft at the top.
        p.setRenderHint(QPainter::Antialiasing, false);
        // The translate and rotate move a point (x, y) of the lying motor to (9 - y, x): its 22 x
        // 9 becomes 9 x 22, with the shaft (x 0..3) at y 0..3.
        p.translate(9, 0);
        p.rotate(90);
        motorHoriz(p, n);
        break;
    case MechanismFrames::PictureSnek: {
        // A trough with the screw's flights moving right, 2 pixels a frame (pitch 12).
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(200, 200, 190));
        p.drawRect(QRectF(0.5, 2.5, 47, 13));
        p.setPen(QPen(kDarkSteel, 2));
        p.drawLine(QPointF(1, 9), QPointF(47, 9));   // shaft
        p.setPen(QPen(QColor(30, 90, 160), 2));
        // The flights start one pitch left of the trough so one always comes in at the left edge.
        // For n = 0..5 the start runs -12, -10, ..., -2, and six frames of 2 pixels make one
        // 12-pixel pitch.
        for (int x = -12 + 2 * n; x < 48; x += 12)
            p.drawLine(QPointF(x, 15), QPointF(x + 6, 3));
        break;
    }
    case MechanismFrames::PictureKonveer_R: {
        // Belt round two drums, its marks moving right along the top run.
        p.setPen(QPen(kOutline, 1));
        p.setBrush(kBelt);
        p.drawRoundedRect(QRectF(0.5, 0.5, 47, 11), 5.5, 5.5);
        p.setBrush(kSteel);
        p.drawEllipse(QPointF(6, 6), 4, 4);
        p.drawEllipse(QPointF(42, 6), 4, 4);
        // Frames 0..3 shift the top run's marks by 0, 2, 4 and 6 pixels, which is one period of 8
        // over four frames.
        movingDashes(p, QPointF(6, 1.5), QPointF(42, 1.5), 8, 2 * n);
        // The bottom shift runs 14, 12, 10, 8 for n = 0..3, so its dashes move left, against the
        // top run. The added 8 keeps the shift from going negative, and so keeps fmod from giving
        // a start before the run.
        movingDashes(p, QPointF(6, 10.5), QPointF(42, 10.5), 8, 6 - 2 * n + 8);
        break;
    }
    case MechanismFrames::PictureNoria_L:
    case MechanismFrames::PictureNoria_R: {
        // Casing with a bucket chain; the loaded side rises 3 pixels a frame (pitch 12).
        const bool left = set == MechanismFrames::PictureNoria_L;
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(200, 200, 190));
        p.drawRect(QRectF(0.5, 0.5, 17, 50));
        p.setPen(QPen(kBelt, 1));
        p.drawLine(QPointF(5.5, 3), QPointF(5.5, 48));
        p.drawLine(QPointF(12.5, 3), QPointF(12.5, 48));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(30, 90, 160));
        // Buckets are 12 pixels apart and drawn from their bottom edge y upward. The first one
        // sits at 48, 45, 42 and 39 for n = 0..3, so four frames move them one pitch up.
        for (int y = 48 - (3 * n) % 12; y > 0; y -= 12) {
            // The buckets hang outside the chain lines at 5.5 and 12.5: on the left for Noria_L,
            // on the right for Noria_R.
            const int x = left ? 1 : 13;
            p.drawRect(QRect(x, y - 4, 4, 4));
        }
        break;
    }
    case MechanismFrames::PictureKonveer_L45:
    case MechanismFrames::PictureKonveer_R45: {
        // An inclined belt with its marks moving up the slope, 2 pixels a frame.
        const bool right = set == MechanismFrames::PictureKonveer_R45;
        // The R45 belt rises from lower left to upper right and the L45 belt the mirror way. The
        // dashes go from low to high because movingDashes measures its shift from the run's first
        // point.
        const QPointF low = right ? QPointF(4, 24) : QPointF(24, 24);
        const QPointF high = right ? QPointF(24, 4) : QPointF(4, 4);
        p.setPen(QPen(kBelt, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(low, high);
        p.setPen(QPen(kOutline, 1));
        p.setBrush(kSteel);
        p.drawEllipse(low, 3, 3);
        p.drawEllipse(high, 3, 3);
        movingDashes(p, low, high, 8, 2 * n);
        break;
    }
    }
    return pm;
}

} // namespace

int mechanismFrameCount(MechanismFrames set)
{
    // The screw needs six 2-pixel frames to cover its 12-pixel pitch; every other set loops in
    // four.
    return set == MechanismFrames::PictureSnek ? 6 : 4;
}

QSize mechanismFrameSize(MechanismFrames set)
{
    switch (set) {
    case MechanismFrames::Image_Vent1: return {28, 28};
    case MechanismFrames::Image_Vent01: return {20, 20};
    case MechanismFrames::ImageMotorHoriz: return {22, 9};
    case MechanismFrames::ImageMotorVert: return {9, 22};
    case MechanismFrames::PictureSnek: return {48, 18};
    case MechanismFrames::PictureKonveer_R: return {48, 12};
    case MechanismFrames::PictureNoria_L:
    case MechanismFrames::PictureNoria_R: return {18, 51};
    case MechanismFrames::PictureKonveer_L45:
    case MechanismFrames::PictureKonveer_R45: return {28, 28};
    }
    // Reached only for a value that no case names; it gives an empty size.
    return {};
}

QPixmap mechanismFrame(MechanismFrames set, int n)
{
    if (n < 0 || n >= mechanismFrameCount(set))
        return {};
    return drawFrame(set, n);
}

QPixmap bareImpellerPicture(bool big)
{
    // The two sides match the Image_Vent1 and Image_Vent01 frames, so those frames cover this
    // picture exactly.
    const int side = big ? 28 : 20;
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The housing's ring with the impeller's place inside; the frames turn over it.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(215, 220, 225));
    // The half-pixel offsets put the antialiased 1-pixel outlines on whole pixels. The inner disc
    // is inset two pixels on each side, inside the ring.
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    p.setBrush(QColor(235, 238, 240));
    p.drawEllipse(QRectF(2.5, 2.5, side - 5, side - 5));
    return pm;
}

QPixmap menuButtonPicture()
{
    QPixmap pm = blank(QSize(123, 44));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 44);
    g.setColorAt(0, QColor(120, 160, 215));
    g.setColorAt(1, QColor(40, 70, 130));
    p.setPen(QPen(QColor(20, 30, 60), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 122, 43), 6, 6);
    // Bevel round the place of the text box.
    p.setPen(QPen(QColor(20, 30, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The dark frame lies just outside the text box's place. The two light lines drawn next lie
    // below its bottom edge and to the right of its right edge, giving the sunken look.
    p.drawRect(QRectF(5.5, 11.5, 115, 23));
    p.setPen(QPen(QColor(225, 235, 250), 1));
    p.drawLine(QPointF(6, 35.5), QPointF(121, 35.5));
    p.drawLine(QPointF(121.5, 12), QPointF(121.5, 35));
    return pm;
}

QPixmap trendPicture()
{
    // Unlike the other pictures, this one is opaque white, not transparent.
    QPixmap pm(100, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(200, 210, 220), 1));
    // Grid lines every 15 pixels across from x 10 and every 12 pixels down from y 10, drawn
    // aliased before antialiasing is turned on for the curves.
    for (int x = 10; x < 100; x += 15)
        p.drawLine(x, 0, x, 59);
    for (int y = 10; y < 60; y += 12)
        p.drawLine(0, y, 99, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawPolyline(QPolygonF({{2, 45}, {20, 38}, {35, 40}, {50, 22}, {68, 26}, {84, 14}, {98, 18}}));
    p.setPen(QPen(QColor(30, 120, 200), 2));
    p.drawPolyline(QPolygonF({{2, 30}, {18, 33}, {34, 28}, {52, 34}, {70, 31}, {86, 36}, {98, 32}}));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    // Drawn aliased with a 1-pixel pen, the rectangle covers the outermost ring of pixels, 0..99
    // by 0..59.
    p.drawRect(0, 0, 99, 59);
    return pm;
}

} // namespace tolmar
