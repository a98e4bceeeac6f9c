/*
 * Draws all of the program's built-in artwork with QPainter onto fresh pixmaps, so no image files
 * are needed. Most pictures start from blank(), a transparent pixmap. The operator-control
 * pictures share four drawing helpers: operatorControlPicture draws a resting state and
 * statePicture draws another state by calling the same helper with the opposite flag. trendPicture
 * reuses three toolbar pictures by painting them whole onto its own pixmap. Each call builds and
 * returns a new pixmap, and nothing is cached here.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolmar {

namespace {

// A new pixmap's contents are undefined until filled, so the transparent fill lets rounded or
// small drawings show whatever they are placed on.
QPixmap blank(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws a grey rounded frame, then a face inset by 4 pixels and filled with a diagonal gradient.
// Unpressed, the face is lighter at the top-left and darker at the bottom-right, so it looks
// raised. Pressed swaps that shading, so it looks pushed in. For r = (0,0,32,32) the face runs
// from (4,4) to (26,26).
void key(QPainter& p, const QRect& r, const QColor& face, bool pressed)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
    const QRect inner = r.adjusted(4, 4, -5, -5);
    QLinearGradient g(inner.topLeft(), inner.bottomRight());
    g.setColorAt(0, pressed ? face.darker(130) : face.lighter(140));
    g.setColorAt(1, pressed ? face.lighter(110) : face.darker(130));
    p.setBrush(g);
    p.drawRoundedRect(inner, 3, 3);
}

// The lever runs from the pivot at (16,16) up to y 5 when on and down to y 27 when off.
void tumbler(QPainter& p, bool on)
{
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRect(6, 2, 19, 27), 3, 3);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPoint(16, 16), 5, 5);
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 16, 16, on ? 5 : 27);
}

// Qt angles are in sixteenths of a degree, so the arc starts at 120 degrees and sweeps 300. That
// leaves a gap at the top, where the vertical stroke stands.
void powerKey(QPainter& p, bool on)
{
    key(p, QRect(0, 0, 32, 32), on ? QColor(250, 200, 40) : QColor(120, 120, 120), on);
    p.setPen(QPen(on ? QColor(120, 60, 0) : QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(9, 9, 14, 14), 120 * 16, 300 * 16);
    p.drawLine(16, 7, 16, 15);
}

// save() and restore() keep the translate and the 45-degree turn from reaching anything drawn
// after this.
void keySwitch(QPainter& p, bool on)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawEllipse(QRect(2, 2, 28, 28));
    p.setBrush(QColor(110, 110, 110));
    p.save();
    p.translate(16, 16);
    p.rotate(on ? 45 : -45);
    p.drawRect(QRect(-3, -12, 6, 24));
    p.restore();
}

} // namespace

// No transparent fill is needed, because the gradient fillRect covers the whole 457 x 179 rect
// before anything else is drawn.
QPixmap logoPicture()
{
    QPixmap pm(457, 179);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 179);
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(10, 25, 60));
    p.fillRect(pm.rect(), g);
    // A controller module with its row of lamps.
    p.setPen(QPen(QColor(200, 210, 230), 2));
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(QRect(24, 34, 110, 112), 8, 8);
    // Lamps sit at x 46, 68, 90 and 112. Even i is red and odd i is green, so they alternate red,
    // green, red, green.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? QColor(60, 220, 90) : QColor(240, 80, 60));
        p.drawEllipse(QPoint(46 + i * 22, 58), 6, 6);
    }
    p.setBrush(QColor(30, 35, 45));
    p.drawRect(QRect(40, 80, 78, 48));
    p.setPen(QPen(QColor(90, 230, 120), 2));
    p.drawPolyline(QPolygon({{44, 118}, {56, 100}, {68, 110}, {82, 90}, {96, 104}, {114, 86}}));
    QFont big(QStringLiteral("Sans Serif"));
    big.setPixelSize(64);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(240, 245, 255));
    p.drawText(QRect(150, 28, 300, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TOLMAR"));
    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(22);
    p.setFont(small);
    p.setPen(QColor(150, 200, 255));
    p.drawText(QRect(152, 106, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Z7"));
    p.setPen(QPen(QColor(150, 200, 255), 1));
    p.drawLine(150, 150, 440, 150);
    return pm;
}

QPixmap toolbarPicture(int n)
{
    QPixmap pm = blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(40, 40, 40), 1);
    p.setPen(outline);
    switch (n) {
    case 1: { // open: a folder
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygon({{3, 9}, {12, 9}, {15, 12}, {29, 12}, {29, 27}, {3, 27}}));
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygon({{3, 27}, {7, 16}, {31, 16}, {27, 27}}));
        break;
    }
    case 2: { // block map: three linked blocks
        p.setBrush(QColor(120, 170, 230));
        p.drawRect(3, 4, 10, 10);
        p.drawRect(3, 19, 10, 10);
        p.drawRect(19, 11, 10, 10);
        p.drawLine(13, 9, 19, 14);
        p.drawLine(13, 24, 19, 18);
        break;
    }
    case 3: { // mimic screens: a monitor
        p.setBrush(QColor(70, 70, 80));
        p.drawRect(2, 4, 28, 20);
        p.setBrush(QColor(140, 220, 160));
        p.drawRect(5, 7, 22, 14);
        p.setBrush(QColor(100, 100, 110));
        p.drawRect(12, 25, 8, 3);
        break;
    }
    case 4: { // trend: a chart
        p.setBrush(Qt::white);
        p.drawRect(3, 3, 26, 26);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawPolyline(QPolygon({{5, 24}, {11, 15}, {16, 19}, {21, 8}, {27, 12}}));
        break;
    }
    case 5: { // journal: a list
        p.setBrush(QColor(250, 250, 235));
        p.drawRect(5, 2, 22, 28);
        // y takes 8, 13, 18 and 23, so the list has four lines and the second one is red.
        for (int y = 8; y <= 24; y += 5) {
            p.setPen(QPen(y == 13 ? QColor(200, 40, 40) : QColor(60, 60, 140), 2));
            p.drawLine(9, y, 23, y);
        }
        break;
    }
    case 6: { // Excel report: a sheet grid
        p.setBrush(Qt::white);
        p.drawRect(3, 4, 26, 24);
        p.setBrush(QColor(40, 140, 70));
        p.drawRect(3, 4, 26, 6);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        // Vertical lines at x 11, 19 and 27 and horizontal ones at y 16 and 22 split the body
        // under the green header into cells.
        for (int x = 11; x < 29; x += 8)
            p.drawLine(x, 10, x, 28);
        for (int y = 16; y < 28; y += 6)
            p.drawLine(3, y, 29, y);
        break;
    }
    case 7: { // report form: a page with a title and a chart
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({{6, 2}, {22, 2}, {27, 7}, {27, 30}, {6, 30}}));
        p.setPen(QPen(QColor(40, 40, 160), 2));
        p.drawLine(9, 8, 20, 8);
        p.setPen(QPen(QColor(200, 90, 30), 1));
        p.drawPolyline(QPolygon({{9, 26}, {13, 19}, {17, 22}, {23, 14}}));
        break;
    }
    case 8: { // start
        p.setBrush(QColor(40, 170, 60));
        p.drawPolygon(QPolygon({{8, 4}, {28, 16}, {8, 28}}));
        break;
    }
    case 9: { // stop
        p.setBrush(QColor(210, 40, 40));
        p.drawRect(6, 6, 20, 20);
        break;
    }
    default:
        break;
    }
    return pm;
}

// Excel, Load and Group paint toolbar pictures 6, 1 and 4 over the blank pixmap instead of drawing
// their own.
QPixmap trendPicture(TrendPicture which)
{
    QPixmap pm = blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The two arrows mirror each other about x 16. The right one's tip is at (28,16) and the left
    // one's at (4,16).
    const auto arrow = [&p](bool right, const QColor& c) {
        p.setBrush(c);
        p.drawPolygon(right ? QPolygon({{6, 10}, {16, 10}, {16, 4}, {28, 16}, {16, 28}, {16, 22}, {6, 22}})
                            : QPolygon({{26, 10}, {16, 10}, {16, 4}, {4, 16}, {16, 28}, {16, 22}, {26, 22}}));
    };
    switch (which) {
    case TrendPicture::Print:
        p.setBrush(Qt::white);
        p.drawRect(9, 3, 14, 10);
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(3, 12, 26, 11, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(9, 20, 14, 9);
        break;
    case TrendPicture::Excel:
        p.drawPixmap(0, 0, toolbarPicture(6));
        break;
    case TrendPicture::Load:
        p.drawPixmap(0, 0, toolbarPicture(1));
        break;
    case TrendPicture::Save:
        p.setBrush(QColor(50, 80, 160));
        p.drawRect(3, 3, 26, 26);
        p.setBrush(Qt::white);
        p.drawRect(8, 3, 16, 10);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(9, 19, 14, 10);
        break;
    case TrendPicture::Back:
        arrow(false, QColor(70, 130, 210));
        break;
    case TrendPicture::On:
        arrow(true, QColor(70, 130, 210));
        break;
    case TrendPicture::Group:
        p.drawPixmap(0, 0, toolbarPicture(4));
        break;
    case TrendPicture::Go:
        arrow(true, QColor(60, 170, 80));
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(29, 5, 29, 27);
        break;
    // The handle is drawn before the lens, so the filled lens covers its inner end.
    case TrendPicture::Find:
        p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(19, 19, 28, 28);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(200, 230, 250));
        p.drawEllipse(QPoint(13, 13), 9, 9);
        break;
    }
    return pm;
}

// Codes outside every range, such as 7, 8 or 14, keep the neutral grey 170. The mnemonic "NO_"
// overrides any range, so type 10 with "NO_" is light grey rather than the arithmetic colour.
QPixmap blockTypeIcon(int typeCode, const QString& mnemonic)
{
    QColor face(170, 170, 170);
    if (typeCode >= 1 && typeCode <= 6)
        face = QColor(120, 170, 235);          // input/output modules, system
    else if (typeCode >= 9 && typeCode <= 13)
        face = QColor(240, 180, 90);           // arithmetic
    else if (typeCode >= 17 && typeCode <= 21)
        face = QColor(140, 210, 120);          // logic
    else if (typeCode >= 25 && typeCode <= 31)
        face = QColor(200, 150, 220);          // regulation
    else if (typeCode >= 33 && typeCode <= 38)
        face = QColor(120, 205, 200);          // timing and selection
    else if (typeCode >= 41 && typeCode <= 50)
        face = QColor(235, 220, 120);          // screens, archives, programs
    if (mnemonic == QLatin1String("NO_"))
        face = QColor(200, 200, 200);
    QPixmap pm = blank(40, 40);
    QPainter p(&pm);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(face);
    p.drawRect(1, 1, 37, 37);
    // Pins on both sides.
    for (int y = 8; y <= 32; y += 8) {
        p.drawLine(0, y, 3, y);
        p.drawLine(36, y, 39, y);
    }
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(1, 1, 38, 38), Qt::AlignCenter, mnemonic);
    return pm;
}

// True only for kinds 1..13 and 17..19. Negative kinds, 0, 14..16 and everything from 20 up are
// false, which includes any kind at or past OperatorControlKinds.
bool hasOperatorControlPicture(int kind)
{
    return !(kind < 0 || kind >= OperatorControlKinds || kind == 0 || (kind >= 14 && kind <= 16) || kind >= 20);
}

// Kinds with no picture get a null QPixmap rather than a blank one, so isNull() tells them apart.
// Kind 4 rests switched on, and 12 and 13 rest off. Every other kind with a picture is a plain key
// labelled with its own number, so kind 7 shows "7".
QPixmap operatorControlPicture(int kind)
{
    if (!hasOperatorControlPicture(kind))
        return QPixmap();
    QPixmap pm = blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 4:
        tumbler(p, true);
        break;
    case 12:
        powerKey(p, false);
        break;
    case 13:
        keySwitch(p, false);
        break;
    case 17:
        key(p, QRect(0, 0, 32, 32), QColor(30, 110, 40), false);
        break;
    case 18:
        key(p, QRect(0, 0, 32, 32), QColor(130, 30, 30), false);
        break;
    default: {
        key(p, QRect(0, 0, 32, 32), QColor(150, 160, 180), false);
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::number(kind));
        break;
    }
    }
    return pm;
}

// Each case is the other state of a resting picture: Tumbler_OFF of kind 4, POWER_ON of 12 and
// KLUVIK_ON of 13. The last two are the pressed keys of 17 and 18, with brighter faces.
QPixmap statePicture(StatePicture which)
{
    QPixmap pm = blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case StatePicture::Tumbler_OFF:
        tumbler(p, false);
        break;
    case StatePicture::POWER_ON:
        powerKey(p, true);
        break;
    case StatePicture::KLUVIK_ON:
        keySwitch(p, true);
        break;
    case StatePicture::Key_Green_ON:
        key(p, QRect(0, 0, 32, 32), QColor(60, 230, 80), true);
        break;
    case StatePicture::Key_Red_ON:
        key(p, QRect(0, 0, 32, 32), QColor(250, 60, 60), true);
        break;
    }
    return pm;
}

// Unlike the other small pictures, this one is filled opaque white, so it has no transparent
// pixels.
QPixmap reportImagePicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(200, 225, 255));
    p.drawRect(1, 1, 29, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPoint(21, 9), 4, 4);
    p.setBrush(QColor(60, 150, 70));
    p.drawPolygon(QPolygon({{2, 30}, {12, 14}, {20, 24}, {24, 19}, {30, 30}}));
    return pm;
}

} // namespace tolmar
