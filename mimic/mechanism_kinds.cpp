/*
 * Holds a constant table of the 22 mechanism kinds, indexed by kind number, and gives checked
 * access to it: isMechanismKind tests the range, and mechanismKind returns the entry or raises
 * Fault for anything outside 0..21.
 */
#include "mimic/mechanism_kinds.h"

#include "model/fault.h"

#include <string>

namespace tolmar {

namespace {

using F = MechanismFrames;

// Kinds 0..15 come in groups of four that share a frame set, first frame and impeller rule and
// differ only in offset; kinds 16..21 each have their own frame set at offset 0, 0. The index is
// the kind number, so entries must stay in kind order.
constexpr MechanismKind kKinds[MechanismKindCount] = {
    {false, F::Image_Vent1, 0, {12, 12}, 1},      // 0..3 big fan
    {false, F::Image_Vent1, 0, {8, 12}, 1},
    {false, F::Image_Vent1, 0, {8, 8}, 1},
    {false, F::Image_Vent1, 0, {12, 8}, 1},
    {false, F::Image_Vent01, 0, {6, 9}, 0},       // 4..7 small fan
    {false, F::Image_Vent01, 0, {11, 6}, 0},
    {false, F::Image_Vent01, 0, {14, 11}, 0},
    {false, F::Image_Vent01, 0, {9, 14}, 0},
    {true, F::ImageMotorHoriz, 1, {8, 47}, -1},   // 8..11 motor-driven unit
    {true, F::ImageMotorVert, 1, {4, 8}, -1},
    {true, F::ImageMotorHoriz, 1, {8, 4}, -1},
    {true, F::ImageMotorVert, 1, {47, 8}, -1},
    {true, F::ImageMotorHoriz, 1, {4, 36}, -1},   // 12..15 smaller unit
    {true, F::ImageMotorVert, 1, {3, 4}, -1},
    {true, F::ImageMotorHoriz, 1, {4, 3}, -1},
    {true, F::ImageMotorVert, 1, {36, 4}, -1},
    {true, F::PictureSnek, 0, {0, 0}, -1},        // 16 screw conveyor
    {true, F::PictureKonveer_R, 0, {0, 0}, -1},   // 17 belt conveyor
    {true, F::PictureNoria_L, 0, {0, 0}, -1},     // 18, 19 bucket elevators
    {true, F::PictureNoria_R, 0, {0, 0}, -1},
    {true, F::PictureKonveer_L45, 0, {0, 0}, -1}, // 20, 21 inclined conveyors
    {true, F::PictureKonveer_R45, 0, {0, 0}, -1},
};

} // namespace

bool isMechanismKind(long long kind)
{
    // Takes long long, so a value outside int range is tested without being narrowed first.
    return kind >= 0 && kind < MechanismKindCount;
}

const MechanismKind& mechanismKind(int kind)
{
    // Guards the array index; mechanismFrame tests and clamps the kind first and so never reaches
    // the throw.
    if (!isMechanismKind(kind))
        throw Fault(Fault::Kind::Index, "mechanism kind " + std::to_string(kind) + " outside 0..21");
    return kKinds[kind];
}

} // namespace tolmar
