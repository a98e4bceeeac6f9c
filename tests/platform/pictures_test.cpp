/*
 * Checks the built-in pictures: the logo's size, the 32 x 32 toolbar pictures, and the 40 x 40
 * block icons. Also checks which operator-control kinds have a picture, and that on and off
 * pictures and icons with different mnemonics come out different.
 */
#include "platform/pictures.h"

#include <gtest/gtest.h>

using namespace tolmar;

TEST(Pictures, SizesAndWhichKindsHaveAPicture)
{
    EXPECT_EQ(logoPicture().size(), QSize(457, 179));
    for (int n = 1; n <= ToolbarPictureCount; ++n)
        EXPECT_EQ(toolbarPicture(n).size(), QSize(32, 32)) << n;
    EXPECT_EQ(blockTypeIcon(26, "PID").size(), QSize(40, 40));
    for (int kind = 0; kind < OperatorControlKinds; ++kind) {
        // Kind 0, kinds 14 to 16, and kind 20 upward have no picture; every other kind below
        // OperatorControlKinds must have one.
        const bool none = kind == 0 || (kind >= 14 && kind <= 16) || kind >= 20;
        EXPECT_EQ(operatorControlPicture(kind).isNull(), none) << kind;
    }
    // On and off pictures of a control differ.
    EXPECT_NE(statePicture(StatePicture::Tumbler_OFF).toImage(), operatorControlPicture(4).toImage());
    EXPECT_NE(statePicture(StatePicture::Key_Red_ON).toImage(), operatorControlPicture(18).toImage());
    // Icons differ by mnemonic.
    EXPECT_NE(blockTypeIcon(17, "AND").toImage(), blockTypeIcon(18, "OR_").toImage());
}
