#include "model/fault.h"
#include "mimic/mechanism_animation.h"
#include "mimic/ui/mimic_pictures.h"
#include "mimic/ui/vent_pictures.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

bool opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 0; }

} // namespace

// What a mechanism shows on its screen: its base picture with the overlay's frames at the
// kind's place on it. Every frame sits on the drawn base, never over the screen behind it,
// and something of the base shows beside the overlay.
TEST(VentPictures, EveryFrameOfTheOverlaySitsOnItsBase)
{
    std::vector<QImage> seen;
    for (int kind = 0; kind < MechanismKindCount; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const MechanismKind& k = mechanismKind(kind);
        const QImage base = PictureVent(kind).toImage();
        ASSERT_FALSE(base.isNull());
        const QRect place(k.offset, mechanismFrameSize(k.frames));
        if (!base.rect().contains(place)) {
            ADD_FAILURE() << "the overlay runs off its " << base.width() << "x" << base.height() << " base";
            continue;
        }

        for (int n = 0; n < mechanismFrameCount(k.frames); ++n) {
            const QImage frame = mechanismFrame(k.frames, n).toImage();
            ASSERT_EQ(frame.size(), place.size()) << "frame " << n;
            int hanging = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (opaque(frame, x, y) && !opaque(base, place.x() + x, place.y() + y))
                        ++hanging;
            EXPECT_EQ(hanging, 0) << "frame " << n << ": pixels over the screen behind";
        }

        bool beside = false;
        for (int y = 0; y < base.height() && !beside; ++y)
            for (int x = 0; x < base.width() && !beside; ++x)
                beside = !place.contains(x, y) && opaque(base, x, y);
        EXPECT_TRUE(beside);

        for (const QImage& other : seen)
            EXPECT_FALSE(other == base);
        seen.push_back(base);
    }
}

// The overlay a mechanism is made with is the one the animation moves, its frame set holds
// every frame the animation picks in either direction, and it starts on the picture it
// shows while still.
TEST(VentPictures, TheOverlayIsTheOneTheAnimationMoves)
{
    for (int kind = 0; kind < MechanismKindCount; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const MechanismKind& k = mechanismKind(kind);
        int otherOverlay = 0, missingFrames = 0;
        MimicState c;
        for (int f4 = 0; f4 < 4; ++f4)
            for (int f3 = 0; f3 < 3; ++f3)
                for (int f6 = 0; f6 < 6; ++f6)
                    for (int state : {1, 2}) {
                        c.Vent_Frame4 = static_cast<uint8_t>(f4);
                        c.Vent_Frame3 = static_cast<uint8_t>(f3);
                        c.Vent_Frame6 = static_cast<uint8_t>(f6);
                        const std::optional<FrameChoice> shown = mechanismFrame(kind, state, c);
                        ASSERT_TRUE(shown);
                        otherOverlay += shown->motor != k.motor;
                        missingFrames += shown->frame >= mechanismFrameCount(k.frames);
                    }
        EXPECT_EQ(otherOverlay, 0) << "ticks on which the animation moves the other overlay";
        EXPECT_EQ(missingFrames, 0) << "ticks on which the animation picks a frame the set lacks";
        // A still motor shows its still frame; other still mechanisms keep the first one.
        const std::optional<FrameChoice> still = mechanismFrame(kind, 0, MimicState{});
        EXPECT_EQ(k.firstFrame, still ? still->frame : 0);
    }
}

TEST(VentPictures, KindsOutside0To21HaveNoPicture)
{
    for (int kind : {-1, MechanismKindCount}) {
        EXPECT_FALSE(isMechanismKind(kind));
        EXPECT_TRUE(PictureVent(kind).isNull());
        EXPECT_THROW(mechanismKind(kind), Fault);
    }
}
