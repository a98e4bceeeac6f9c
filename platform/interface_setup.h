#pragma once
#include <QString>

class QCoreApplication;
class QTranslator;
class QWidget;

namespace tolmar {

// The windows are laid out for "Arial" and "MS Sans Serif" (8.25 pt, the default font of
// every window); Liberation Sans has Arial's metrics and stands in for both.
void installInterfaceFonts();

// Widens a control whose designed width clips its text in the interface font; its left edge
// and height stay.
void growToShowText(QWidget& control);

// Qt's own dialogs and buttons in Ukrainian, from Qt's translations folder (or `folder`).
// Returns the installed translator (owned by `app`), or null when the translation is missing:
// the program then runs with Qt's English texts.
QTranslator* installQtTranslation(QCoreApplication& app, const QString& folder = QString());

} // namespace tolmar
