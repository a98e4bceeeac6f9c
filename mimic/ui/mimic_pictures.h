#pragma once
#include <QPixmap>
#include <QSize>

namespace tolmar {

// Artwork of the mimic screens' mechanisms and patterns, drawn in code.

// Frame sets of the mechanism overlays. Consecutive frames of a set show one step of
// motion; played in ascending order they run the mechanism's first way.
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
