#pragma once
#include "mimic/ui/mimic_pictures.h"

#include <QPixmap>
#include <QPoint>

namespace tolmar {

// Mechanism kinds 0..21 and their base pictures (PictureVent).
// Each base picture has the place of its overlay at the kind's offset.
constexpr int MechanismKindCount = 22;

struct MechanismKind {
    bool motor;              // overlay in Motor (kinds 8..21), else in Krylcatka
    MechanismFrames frames;  // the overlay's frame set
    int firstFrame;          // the overlay's first picture (a still motor shows frame 1)
    QPoint offset;           // the overlay's place on the base picture
    int bareImpeller;        // 1: a set mask bit swaps the base for Krylcatka1, 0: Krylcatka0, -1: no effect
};

bool isMechanismKind(long long kind);
// Kind 0..21; another kind raises Fault.
const MechanismKind& mechanismKind(int kind);

// Base picture of a kind; a null pixmap outside 0..21.
QPixmap PictureVent(int kind);

} // namespace tolmar
