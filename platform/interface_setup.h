#pragma once
#include <QString>

#include <span>

class QCoreApplication;
class QTranslator;
class QWidget;

namespace tolmar {

// A Windows font family that forms and projects name, and the installed family with its
// metrics (fonts-liberation) that draws it.
struct FontStandIn {
    const char* family;
    const char* standIn;
};
std::span<const FontStandIn> fontStandIns();

// The windows are laid out for "Arial" and "MS Sans Serif" (8.25 pt, the default font of
// every window); Liberation Sans has Arial's metrics and stands in for both. Every family
// of fontStandIns() is drawn in its stand-in.
void installInterfaceFonts();

// Widens a control whose designed width clips its text in the interface font; its left edge
// and height stay.
void growToShowText(QWidget& control);

// Qt's own dialogs and buttons in Ukrainian, from Qt's translations folder (or `folder`).
// Returns the installed translator (owned by `app`), or null when the translation is missing:
// the program then runs with Qt's English texts.
QTranslator* installQtTranslation(QCoreApplication& app, const QString& folder = QString());

// The style's own pictures (the menu bar's overflow arrow and the like) read when first
// drawn rather than when their widget is made, so that start-up reads no picture files.
void deferStyleIcons();

} // namespace tolmar
