#pragma once
#include <Qt>

class QWidget;

namespace tolmar {

// The window-manager hints of a window with a title and a close box only, no minimise or
// maximise button: the dialogs, the fixed-border windows and the message boxes. `type` is
// Qt::Dialog, or Qt::Tool for a window kept off the task bar.
Qt::WindowFlags titleAndCloseFrame(Qt::WindowType type = Qt::Dialog);
// Gives `window` those hints.
void setTitleAndCloseFrame(QWidget& window, Qt::WindowType type = Qt::Dialog);

} // namespace tolmar
