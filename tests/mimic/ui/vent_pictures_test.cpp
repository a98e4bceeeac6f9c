#include "model/fault.h"
#include "mimic/ui/vent_pictures.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tolmar;

// Every base picture holds its overlay's frames at the kind's offset, on a drawn seat.
TEST(VentPictures, EachBaseHoldsItsOverlayAtTheKindsOffset)
{
    struct Expect {
        QPoint offset;
        QSize overlay;
        bool motor;
    };
    const QSize big(28, 28), small(20, 20), horiz(22, 9), vert(9, 22);
    const Expect table[MechanismKindCount] = {
        {{12, 12}, big, false}, {{8, 12}, big, false}, {{8, 8}, big, false}, {{12, 8}, big, false},
        {{6, 9}, small, false}, {{11, 6}, small, false}, {{14, 11}, small, false}, {{9, 14}, small, false},
        {{8, 47}, horiz, true}, {{4, 8}, vert, true}, {{8, 4}, horiz, true}, {{47, 8}, vert, true},
        {{4, 36}, horiz, true}, {{3, 4}, vert, true}, {{4, 3}, horiz, true}, {{36, 4}, vert, true},
        {{0, 0}, {48, 18}, true}, {{0, 0}, {48, 12}, true}, {{0, 0}, {18, 51}, true}, {{0, 0}, {18, 51}, true},
        {{0, 0}, {28, 28}, true}, {{0, 0}, {28, 28}, true},
    };
    std::vector<QImage> seen;
    for (int kind = 0; kind < MechanismKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const MechanismKind& k = mechanismKind(kind);
        EXPECT_EQ(k.offset, table[kind].offset);
        EXPECT_EQ(k.motor, table[kind].motor);
        EXPECT_EQ(mechanismFrameSize(k.frames), table[kind].overlay);
        EXPECT_EQ(k.firstFrame, kind >= 8 && kind <= 15 ? 1 : 0);
        EXPECT_EQ(k.bareImpeller, kind < 4 ? 1 : kind < 8 ? 0 : -1);

        const QImage base = PictureVent(kind).toImage();
        ASSERT_FALSE(base.isNull());
        const QRect place(k.offset, table[kind].overlay);
        EXPECT_TRUE(base.rect().contains(place)) << base.width() << "x" << base.height();
        EXPECT_GT(qAlpha(base.pixel(place.center())), 0);
        // Something of the base shows beside its overlay.
        bool outside = false;
        for (int y = 0; y < base.height() && !outside; ++y)
            for (int x = 0; x < base.width() && !outside; ++x)
                outside = !place.contains(x, y) && qAlpha(base.pixel(x, y)) > 0;
        EXPECT_TRUE(outside);
        for (const QImage& other : seen)
            EXPECT_FALSE(other == base);
        seen.push_back(base);
    }
    EXPECT_TRUE(PictureVent(-1).isNull());
    EXPECT_TRUE(PictureVent(22).isNull());
    EXPECT_FALSE(isMechanismKind(22));
    EXPECT_FALSE(isMechanismKind(-1));
    EXPECT_THROW(mechanismKind(22), Fault);
}
