#include "mimic/mechanism_animation.h"

namespace tolmar {

namespace {

// Frame for a mechanism that steps one way with `forward` and the other way with `backward`.
std::optional<FrameChoice> running(bool motor, FrameArray array, int runState, int forward, int backward)
{
    if (runState <= 0)
        return std::nullopt;
    return FrameChoice{motor, array, runState == 1 ? forward : backward};
}

} // namespace

std::optional<FrameChoice> mechanismFrame(int kind, int r, const MimicState& c)
{
    const int f4 = c.Vent_Frame4;
    const int f3 = c.Vent_Frame3;
    const int f6 = c.Vent_Frame6;
    if (kind <= 3)
        return running(false, FrameArray::Image_Vent1, r, f4, 3 - f4);
    if (kind <= 7)
        return running(false, FrameArray::Image_Vent01, r, f4, 3 - f4);
    if (kind <= 15) {
        const FrameArray motor = kind % 2 == 0 ? FrameArray::ImageMotorHoriz : FrameArray::ImageMotorVert;
        if (r <= 0)
            return FrameChoice{true, motor, 1};
        return running(true, motor, r, 2 - f3, f3);
    }
    switch (kind) {
    case 16: return running(true, FrameArray::PictureSnek, r, f6, 5 - f6);
    case 17: return running(true, FrameArray::PictureKonveer_R, r, 3 - f4, f4);
    case 18: return running(true, FrameArray::PictureNoria_L, r, f4, 3 - f4);
    case 19: return running(true, FrameArray::PictureNoria_R, r, f4, 3 - f4);
    case 20: return running(true, FrameArray::PictureKonveer_L45, r, f4, 3 - f4);
    case 21: return running(true, FrameArray::PictureKonveer_R45, r, f4, 3 - f4);
    default: return std::nullopt;
    }
}

std::array<std::optional<FrameChoice>, 33> animateMechanisms(const ScreenTables& t, int screen, MimicState& c)
{
    std::array<std::optional<FrameChoice>, 33> frames;
    if (ScreenTables::PerItem<int32_t>::contains(screen, 0))
        for (int j = 0; j <= 32; ++j)
            frames[static_cast<size_t>(j)] = mechanismFrame(t.Vent_Kind(screen, j), t.Vent_State(screen, j), c);
    c.Vent_Frame4 = static_cast<uint8_t>((c.Vent_Frame4 + 1) % 4);
    c.Vent_Frame3 = static_cast<uint8_t>((c.Vent_Frame3 + 1) % 3);
    c.Vent_Frame6 = static_cast<uint8_t>((c.Vent_Frame6 + 1) % 6);
    return frames;
}

} // namespace tolmar
