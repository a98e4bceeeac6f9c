#pragma once
#include "platform/pictures.h"

#include <QRect>
#include <QString>

class QGroupBox;
class QToolButton;
class QWidget;

namespace tolmar {

// A titled frame with a white background.
QGroupBox* whiteFrame(QWidget* parent, const QString& title, const QRect& place);

// A flat button showing one of the page and archive pictures, with its tool tip and pointer.
QToolButton* pictureButton(QWidget* parent, TrendPicture picture, const QString& tip, const QRect& place,
                           Qt::CursorShape cursor = Qt::ArrowCursor);

} // namespace tolmar
