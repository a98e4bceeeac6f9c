/*
 * Picks each mechanism overlay's frame for one animation tick from three counters in MimicState
 * that run modulo 4, 3 and 6. animateMechanisms computes every frame of the screen before it
 * advances the counters, so all items on one tick see the same counter values.
 */
#include "mimic/mechanism_animation.h"

#include <algorithm>

namespace tolmar {

namespace {

// Frame for a mechanism that steps one way with `forward` and the other way with `backward`.
std::optional<FrameChoice> running(const MechanismKind& k, int runState, int forward, int backward)
{
    // A run state of 0 or below keeps the overlay's picture; 1 runs the forward way, anything
    // above 1 the backward way.
    if (runState <= 0)
        return std::nullopt;
    return FrameChoice{k.motor, k.frames, runState == 1 ? forward : backward};
}

} // namespace

std::optional<FrameChoice> mechanismFrame(int kind, int r, const MimicState& c)
{
    // Kinds above 21 have no overlay; negative kinds are clamped to 0 and so run as a big fan.
    if (kind >= MechanismKindCount)
        return std::nullopt;
    const MechanismKind& k = mechanismKind(std::max(kind, 0));
    const int f4 = c.Vent_Frame4;
    const int f3 = c.Vent_Frame3;
    const int f6 = c.Vent_Frame6;
    switch (k.frames) {
    case MechanismFrames::ImageMotorHoriz:
    case MechanismFrames::ImageMotorVert:
        // A stopped motor shows its still frame; with Vent_Frame3 = 0, a running motor shows frame
        // 2 forward and frame 0 backward.
        if (r <= 0)
            return FrameChoice{k.motor, k.frames, k.firstFrame};
        return running(k, r, 2 - f3, f3);
    case MechanismFrames::PictureSnek: return running(k, r, f6, 5 - f6);
    // The belt conveyor runs frames 3, 2, 1, 0 forward as Vent_Frame4 rises, the reverse of the
    // default four-frame sets.
    case MechanismFrames::PictureKonveer_R: return running(k, r, 3 - f4, f4);
    default: return running(k, r, f4, 3 - f4);
    }
}

std::array<std::optional<FrameChoice>, 33> animateMechanisms(const ScreenTables& t, int screen, MimicState& c)
{
    std::array<std::optional<FrameChoice>, 33> frames;
    // Only the screen is tested, through item 0; the counters advance even for a screen outside
    // the tables.
    if (ScreenTables::PerItem<int32_t>::contains(screen, 0))
        for (int j = 0; j <= 32; ++j)
            frames[static_cast<size_t>(j)] = mechanismFrame(t.Vent_Kind(screen, j), t.Vent_State(screen, j), c);
    c.Vent_Frame4 = static_cast<uint8_t>((c.Vent_Frame4 + 1) % 4);
    c.Vent_Frame3 = static_cast<uint8_t>((c.Vent_Frame3 + 1) % 3);
    c.Vent_Frame6 = static_cast<uint8_t>((c.Vent_Frame6 + 1) % 6);
    return frames;
}

} // namespace tolmar
