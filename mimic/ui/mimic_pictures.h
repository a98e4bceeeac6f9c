#pragma once
#include "mimic/mechanism_kinds.h"

#include <QPixmap>
#include <QSize>

namespace tolmar {

// Artwork of the mimic screens' mechanisms and patterns, drawn in code.

// How many frames a mechanism frame set has, and their size.
int mechanismFrameCount(MechanismFrames set);
QSize mechanismFrameSize(MechanismFrames set);
// Frame n of a set; a null pixmap outside 0..count - 1.
QPixmap mechanismFrame(MechanismFrames set, int n);

// A fan's bare impeller, which replaces its base picture: 28 x 28 (big) or 20 x 20 (small).
QPixmap bareImpellerPicture(bool big);

// The menu-button picture, 123 x 44, with room for its text box at (7, 13), 113 x 21.
QPixmap menuButtonPicture();

// The trend picture of a screen, 100 x 60.
QPixmap trendPicture();

} // namespace tolmar
