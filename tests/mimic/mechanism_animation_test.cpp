/*
 * Checks animateMechanisms and clockView. Each animateMechanisms call advances frame counters
 * shared in MimicState. For every item of the requested screen, it returns either a frame with its
 * frame set and motor flag, or nothing when the picture stays. The frames helper replays ticks for
 * one item from fresh counters, so each expected sequence starts where the counters start.
 */
#include "mimic/clock.h"
#include "mimic/mechanism_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// Frames item 0 of screen 2 shows on successive ticks from fresh counters; -1 = unchanged.
std::vector<int> frames(int kind, int runState, int ticks, MechanismFrames* set = nullptr, bool* motor = nullptr)
{
    // Fresh tables and counters on every call, so cases never see each other's ticks.
    auto t = std::make_unique<ScreenTables>();
    t->Vent_Kind(2, 0) = kind;
    t->Vent_State(2, 0) = static_cast<int16_t>(runState);
    MimicState c;
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i) {
        // Index 0 picks item 0 of screen 2 from the per-item result.
        const auto f = animateMechanisms(*t, 2, c)[0];
        out.push_back(f ? f->frame : -1);
        if (f && set)
            *set = f->frames;
        if (f && motor)
            *motor = f->motor;
    }
    return out;
}

TEST(MechanismAnimation, EachKindStepsItsFramesBothWays)
{
    using V = std::vector<int>;
    // Four-frame fans run 0,1,2,3 for state 1 and 3,2,1,0 for states 2 and 7. Motor kinds 8 and 11
    // use three frames, running 2,1,0 for state 1, and kind 15 holds frame 1 at state -3 as kind 8
    // does at state 0. Kind 16 uses six frames, and conveyor kind 17 runs down for state 1 and up
    // for state 2.
    struct Case {
        int kind, state;
        V shown;
        MechanismFrames set;
        bool motor;
    } cases[] = {
        {0, 1, V{0, 1, 2, 3, 0}, MechanismFrames::Image_Vent1, false},
        {0, 2, V{3, 2, 1, 0, 3}, MechanismFrames::Image_Vent1, false},
        {3, 7, V{3, 2, 1, 0, 3}, MechanismFrames::Image_Vent1, false},
        {-1, 1, V{0, 1, 2, 3}, MechanismFrames::Image_Vent1, false}, // below 0: a big fan
        {5, 1, V{0, 1, 2, 3}, MechanismFrames::Image_Vent01, false},
        {8, 1, V{2, 1, 0, 2}, MechanismFrames::ImageMotorHoriz, true},
        {8, 2, V{0, 1, 2, 0}, MechanismFrames::ImageMotorHoriz, true},
        {8, 0, V{1, 1, 1, 1}, MechanismFrames::ImageMotorHoriz, true},
        {15, -3, V{1, 1, 1}, MechanismFrames::ImageMotorVert, true},
        {11, 1, V{2, 1, 0}, MechanismFrames::ImageMotorVert, true},
        {16, 1, V{0, 1, 2, 3, 4, 5, 0}, MechanismFrames::PictureSnek, true},
        {16, 2, V{5, 4, 3, 2, 1, 0, 5}, MechanismFrames::PictureSnek, true},
        {17, 1, V{3, 2, 1, 0}, MechanismFrames::PictureKonveer_R, true},
        {17, 2, V{0, 1, 2, 3}, MechanismFrames::PictureKonveer_R, true},
        {18, 1, V{0, 1, 2, 3}, MechanismFrames::PictureNoria_L, true},
        {19, 2, V{3, 2, 1, 0}, MechanismFrames::PictureNoria_R, true},
        {20, 1, V{0, 1, 2, 3}, MechanismFrames::PictureKonveer_L45, true},
        {21, 1, V{0, 1, 2, 3}, MechanismFrames::PictureKonveer_R45, true},
    };
    for (const Case& c : cases) {
        MechanismFrames set{};
        // Starts from the opposite flag so the check proves the helper wrote it.
        bool motor = !c.motor;
        EXPECT_EQ(frames(c.kind, c.state, static_cast<int>(c.shown.size()), &set, &motor), c.shown)
            << "kind " << c.kind << " state " << c.state;
        EXPECT_EQ(set, c.set) << "kind " << c.kind;
        EXPECT_EQ(motor, c.motor) << "kind " << c.kind;
    }
}

TEST(MechanismAnimation, StillFansAndUnknownKindsKeepTheirPicture)
{
    // A fan in state 0, kind 21 in state -1 and the unknown kind 22 return nothing on every tick,
    // unlike a stopped motor, which still reports frame 1.
    EXPECT_EQ(frames(0, 0, 3), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(frames(21, -1, 2), (std::vector<int>{-1, -1}));
    EXPECT_EQ(frames(22, 1, 2), (std::vector<int>{-1, -1}));
}

TEST(MechanismAnimation, CountersRunOnWhateverTheScreenAndNeverReset)
{
    auto t = std::make_unique<ScreenTables>();
    MimicState c;
    // Seven calls over valid and invalid screen numbers all advance the three counters, so each
    // holds 7 modulo its frame count.
    for (int screen : {0, 17, -1, 3, 2, 99, 0})
        animateMechanisms(*t, screen, c);
    EXPECT_EQ(c.Vent_Frame4, 7 % 4);
    EXPECT_EQ(c.Vent_Frame3, 7 % 3);
    EXPECT_EQ(c.Vent_Frame6, 7 % 6);
    // A fan shown later starts where the counters stand.
    t->Vent_Kind(4, 9) = 0;
    t->Vent_State(4, 9) = 1;
    // Vent_Frame4 stands at 3, so the newly shown forward fan shows 3 and then wraps to 0.
    EXPECT_EQ(animateMechanisms(*t, 4, c)[9]->frame, 3);
    EXPECT_EQ(animateMechanisms(*t, 4, c)[9]->frame, 0);
}

TEST(Clock, TimeAndDateOfTheShownScreensRecord)
{
    // The record is the screen plus one; the time is hours:minutes with seconds dropped, and the
    // date is day.month.two-digit year, zero-padded.
    const ClockView v = clockView(2, QDateTime(QDate(2023, 3, 5), QTime(9, 7, 59)));
    EXPECT_EQ(v.record, 3);
    EXPECT_EQ(v.time, "09:07");
    EXPECT_EQ(v.date, "05.03.23");
    EXPECT_EQ(clockView(0, QDateTime(QDate(1999, 12, 31), QTime(21, 45))).time, "21:45");
}

} // namespace
