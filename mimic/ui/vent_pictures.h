#pragma once
#include "mimic/mechanism_kinds.h"

#include <QPixmap>

namespace tolmar {

// Base picture of a mechanism kind (PictureVent), with the place of its overlay at the
// kind's offset; a null pixmap outside 0..21.
QPixmap PictureVent(int kind);

} // namespace tolmar
