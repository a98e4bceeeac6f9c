#pragma once

class QPushButton;
class QWidget;

namespace tolmar {

// Dialog keys for a window with Ok and Cancel buttons: Enter presses the push button that has
// the focus, or `ok` when the focus is elsewhere and no control took the key; Escape presses
// `cancel`. A disabled or hidden button is not pressed.
void bindDialogKeys(QWidget& window, QPushButton& ok, QPushButton& cancel);

} // namespace tolmar
