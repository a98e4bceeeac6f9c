#pragma once
#include "model/mimic_state.h"
#include "model/screen_tables.h"

#include <array>
#include <optional>

namespace tolmar {

// The frame-picture arrays of the main window that the overlays take their pictures from.
enum class FrameArray {
    Image_Vent1,        // big fan, frames 0..3
    Image_Vent01,       // small fan, 0..3
    ImageMotorHoriz,    // horizontal motor, 0..2; 1 is the still one
    ImageMotorVert,     // vertical motor, 0..2; 1 is the still one
    PictureSnek,        // screw conveyor, 0..5
    PictureKonveer_R,   // belt conveyor, 0..3
    PictureNoria_L,     // bucket elevators, 0..3
    PictureNoria_R,
    PictureKonveer_L45, // inclined conveyors, 0..3
    PictureKonveer_R45,
};

// The picture an item's overlay takes on this tick.
struct FrameChoice {
    bool motor = false; // overlay Motor (kinds 8..21), else Krylcatka
    FrameArray array = FrameArray::Image_Vent1;
    int frame = 0;
};

// The frame of a mechanism of kind k with run state r for the counters as they stand;
// none when the overlay keeps its picture.
std::optional<FrameChoice> mechanismFrame(int kind, int runState, const MimicState& counters);

// One Timer_Vent tick: the frames of items 0..32 of `screen` (none for a screen outside
// the tables), then the three counters advance.
std::array<std::optional<FrameChoice>, 33> animateMechanisms(const ScreenTables& t, int screen, MimicState& counters);

} // namespace tolmar
