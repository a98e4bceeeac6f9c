/*
 * Makes two child widgets already placed in their parent: a titled group box filled with white,
 * and a flat tool button that shows a trend picture with a tip and a cursor.
 */
#include "platform/frame_parts.h"

#include <QGroupBox>
#include <QToolButton>

namespace tolmar {

QGroupBox* whiteFrame(QWidget* parent, const QString& title, const QRect& place)
{
    auto* f = new QGroupBox(title, parent);
    f->setGeometry(place);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::white);
    f->setPalette(pal);
    return f;
}

QToolButton* pictureButton(QWidget* parent, TrendPicture picture, const QString& tip, const QRect& place,
                           Qt::CursorShape cursor)
{
    auto* b = new QToolButton(parent);
    b->setGeometry(place);
    b->setIcon(QIcon(trendPicture(picture)));
    // The icon is 4 pixels smaller than the button in each direction, which leaves 2 pixels on
    // each side when it is centred.
    b->setIconSize(place.size() - QSize(4, 4));
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setCursor(cursor);
    return b;
}

} // namespace tolmar
