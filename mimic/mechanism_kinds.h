#pragma once
#include <QPoint>

namespace tolmar {

// Frame sets of the mechanism overlays, each held in the main window's frame-picture array
// of that name. Consecutive frames of a set show one step of motion; played in ascending
// order they run the mechanism's first way.
enum class MechanismFrames {
    Image_Vent1,        // big-fan impeller, 28 x 28, 4 frames
    Image_Vent01,       // small-fan impeller, 20 x 20, 4 frames
    ImageMotorHoriz,    // horizontal motor, 22 x 9, 4 frames: 0..2 one turn, 3 as 0; 1 is the still one
    ImageMotorVert,     // vertical motor, 9 x 22, 4 frames: 0..2 one turn, 3 as 0; 1 is the still one
    PictureSnek,        // screw conveyor, 48 x 18, 6 frames
    PictureKonveer_R,   // belt conveyor, 48 x 12, 4 frames
    PictureNoria_L,     // bucket elevator, left, 18 x 51, 4 frames
    PictureNoria_R,     // bucket elevator, right, 18 x 51, 4 frames
    PictureKonveer_L45, // inclined conveyor rising to the left, 28 x 28, 4 frames
    PictureKonveer_R45, // inclined conveyor rising to the right, 28 x 28, 4 frames
};
constexpr int MechanismFrameSetCount = 10;

// Mechanism kinds 0..21: the overlay a mechanism is made with and moved in, and its place
// on the kind's base picture.
constexpr int MechanismKindCount = 22;

struct MechanismKind {
    bool motor;              // overlay in Motor (kinds 8..21), else in Krylcatka
    MechanismFrames frames;  // the overlay's frame set
    int firstFrame;          // the overlay's first picture; a still motor shows it (frame 1)
    QPoint offset;           // the overlay's place on the base picture
    int bareImpeller;        // 1: a set mask bit swaps the base for Krylcatka1, 0: Krylcatka0, -1: no effect
};

bool isMechanismKind(long long kind);
// Kind 0..21; another kind raises Fault.
const MechanismKind& mechanismKind(int kind);

} // namespace tolmar
