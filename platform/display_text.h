#pragma once

class QLineEdit;

namespace tolmar {

// Makes a text box one that only shows its text: read-only, never takes the keyboard focus,
// offers no context menu and shows no selection (a drag or a double click selects nothing).
// Its clicks still reach its handlers, and code still sets its text. A copy that
// copyControlProperties makes of such a box is one too.
void makeDisplayOnly(QLineEdit& box);
bool isDisplayOnly(const QLineEdit& box);

} // namespace tolmar
