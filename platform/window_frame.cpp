/*
 * Makes window flags with a title and close box only: CustomizeWindowHint plus just those two
 * hints.
 */
#include "platform/window_frame.h"

#include <QWidget>

namespace tolmar {

Qt::WindowFlags titleAndCloseFrame(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void setTitleAndCloseFrame(QWidget& window, Qt::WindowType type)
{
    window.setWindowFlags(titleAndCloseFrame(type));
}

} // namespace tolmar
