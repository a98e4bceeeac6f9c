#pragma once
#include "mimic/mechanism_kinds.h"
#include "model/mimic_state.h"
#include "model/screen_tables.h"

#include <array>
#include <optional>

namespace tolmar {

// The picture an item's overlay takes on this tick.
struct FrameChoice {
    bool motor = false; // overlay Motor (kinds 8..21), else Krylcatka
    MechanismFrames frames = MechanismFrames::Image_Vent1;
    int frame = 0;
};

// The frame of a mechanism of kind k with run state r for the counters as they stand, from
// the kind's frame set; none when the overlay keeps its picture. A kind below 0 runs as a
// big fan; one above 21 has no overlay.
std::optional<FrameChoice> mechanismFrame(int kind, int runState, const MimicState& counters);

// One Timer_Vent tick: the frames of items 0..32 of `screen` (none for a screen outside
// the tables), then the three counters advance.
std::array<std::optional<FrameChoice>, 33> animateMechanisms(const ScreenTables& t, int screen, MimicState& counters);

} // namespace tolmar
