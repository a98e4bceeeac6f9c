#pragma once
#include <QPixmap>
#include <QString>

namespace tolmar {

// The program's own artwork, drawn in code.

// Start picture of the main window, 457 x 179.
QPixmap logoPicture();

// Toolbar picture n (1..9), 32 x 32: open, block map, screens, trend, journal,
// Excel report, report form, start, stop. Another n gives an empty picture.
QPixmap toolbarPicture(int n);
constexpr int ToolbarPictureCount = 9;

// Pictures of the trend window's buttons, 32 x 32.
enum class TrendPicture { Print, Excel, Load, Save, Back, On, Group, Go, Find };
QPixmap trendPicture(TrendPicture which);

// Block-map icon of a block type, 40 x 40, showing its mnemonic.
QPixmap blockTypeIcon(int typeCode, const QString& mnemonic);

// Picture of an operator control kind (0..22), 32 x 32, in its resting state; kinds
// 0, 14, 15, 16 and 20..22 have none (a null pixmap).
QPixmap operatorControlPicture(int kind);
// Whether operatorControlPicture(kind) is a picture, not a null pixmap.
bool hasOperatorControlPicture(int kind);
constexpr int OperatorControlKinds = 23;

// Pictures of the operator controls' other states.
enum class StatePicture { Tumbler_OFF, POWER_ON, KLUVIK_ON, Key_Green_ON, Key_Red_ON };
QPixmap statePicture(StatePicture which);

// The report designer's picture template, 32 x 32: a framed landscape.
QPixmap reportImagePicture();

} // namespace tolmar
