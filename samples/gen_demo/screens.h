#pragma once
// The demo's two mimic screens: the project file's sections from the picture names to the
// menu buttons, and the screens' pictures.
#include <QImage>
#include <QString>
#include <QStringList>

namespace tolmar::demo {

constexpr int kScreens = 8;
constexpr int kPrtClass = 0;

// Lines of the sections between the header and the block list.
QStringList screenSectionLines();

// Background picture of screen s (0 or 1), 800 x 480, and its file name ("\dryer.png").
QImage screenPicture(int s);
QString screenPictureName(int s);

} // namespace tolmar::demo
