/*
 * Shows the wait cursor while the object lives, over one window or the whole application, and puts
 * back the earlier cursor when it is destroyed.
 */
#include "platform/busy_pointer.h"

#include <QGuiApplication>

namespace tolmar {

BusyPointer::BusyPointer(QWidget* window) : window_(window)
{
    if (window) {
        // Only a cursor the window had set itself is put back; otherwise unsetting returns the
        // window to the cursor it inherits.
        hadCursor_ = window->testAttribute(Qt::WA_SetCursor);
        previous_ = window->cursor();
        window->setCursor(Qt::WaitCursor);
    } else {
        application_ = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

BusyPointer::~BusyPointer()
{
    if (application_) {
        QGuiApplication::restoreOverrideCursor();
    } else if (window_) {
        if (hadCursor_)
            window_->setCursor(previous_);
        else
            window_->unsetCursor();
    }
}

} // namespace tolmar
