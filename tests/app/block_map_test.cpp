/*
 * Tests the main window's block map through the rig. The fixture places blocks 1 (PID), 9 (A_I)
 * and 96 (D_I) and presets wrong types in blocks 97 and 98. The tests then check icon visibility,
 * geometry and pictures, the printed block numbers, and that drawing sets blocks 97..99 to SCA,
 * GRA and JUR. Other tests check that redrawing is repeatable, that it follows later changes to
 * the scheme, and that a type without a picture shows an empty icon.
 */
#include "main_window_rig.h"
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tolmar;
using tolmar::test::MainWindowRig;

namespace {

class BlockMapTest : public ::testing::Test, protected MainWindowRig {
protected:
    BlockMapTest()
    {
        // Blocks 1, 9 and 96 only; the fixed blocks carry whatever the compiler left.
        place(1, PID, 0);
        place(9, A_I, 100);
        place(96, D_I, 200);
        // Presetting 97 and 98 to wrong types lets the first test see that showing the map
        // overwrites them.
        state->blocks.Block_Type(97) = 0;
        state->blocks.Block_Type(98) = 7;
    }
    // Returns the first printed text that matches, or nullopt if there is none.
    std::optional<DrawSurface::PrintedText> printed(const QString& text) const
    {
        for (const auto& p : w->surface().printed())
            if (p.text == text)
                return p;
        return std::nullopt;
    }
    QPoint at(const char* text) const
    {
        const auto p = printed(QString::fromUtf8(text));
        // The (-1, -1) fallback makes a position check fail when the text was never printed.
        return p ? p->pos : QPoint(-1, -1);
    }
    bool samePicture(int icon, int type) const
    {
        // Compares the icon with the image list's picture for the type by pixels.
        return w->Block_IMAGE(icon).picture().toImage() == w->Block_ImageList.listImage(type).toImage();
    }
};

} // namespace

TEST_F(BlockMapTest, IconsAndNumbersSitOnTheirGrid)
{
    w->SCADA_SSTab->show();
    const QFont controlsFont = w->SCADA_SSTab->font();
    w->menus().item("mnuSCHEMA").trigger();
    EXPECT_TRUE(w->SCADA_SSTab->isHidden());
    // The map's text font is its own: the controls on the window keep theirs.
    EXPECT_EQ(w->SCADA_SSTab->font(), controlsFont);
    EXPECT_EQ(w->Toolbar1->font(), controlsFont);

    struct Icon {
        int index;
        QPoint pos;
        int type;
    };
    // Placed blocks show at icon index block + 8 (1 → 9, 9 → 17, 96 → 104). Blocks 97..99 show at
    // icons 1..3, 60 px apart down the left column.
    const Icon shown[] = {
        {9, {80, 64}, PID},  {17, {140, 64}, A_I},  {104, {740, 484}, D_I},
        {1, {20, 64}, SCA},  {2, {20, 124}, GRA},    {3, {20, 184}, JUR},
    };
    for (const Icon& i : shown) {
        SCOPED_TRACE(i.index);
        const Image& img = w->Block_IMAGE(i.index);
        EXPECT_FALSE(img.isHidden());
        EXPECT_EQ(img.geometry(), QRect(i.pos, QSize(40, 40)));
        EXPECT_TRUE(samePicture(i.index, i.type));
    }
    for (int i : {0, 4, 5, 6, 7, 8, 10, 18, 103})
        EXPECT_TRUE(w->Block_IMAGE(i).isHidden()) << i;
    EXPECT_EQ(state->blocks.Block_Type(97), SCA);
    EXPECT_EQ(state->blocks.Block_Type(98), GRA);
    EXPECT_EQ(state->blocks.Block_Type(99), JUR);

    struct Text {
        const char* text;
        QPoint pos;
        QColor color;
    };
    const QColor blue(0, 0, 255);
    // A placed block's number sits 10 px right of and 13 px above its icon, e.g. icon 9 at (80,
    // 64) gives "01" at (90, 51). An absent block's number sits 10 px below the icon's top, e.g.
    // "02" at (90, 134).
    const Text texts[] = {
        {"SCADA", {22, 106}, Qt::black}, {"График", {22, 166}, Qt::black}, {"Журнал", {20, 226}, Qt::black},
        {"01", {90, 51}, blue},           {"09", {150, 51}, blue},          {" 96", {750, 471}, blue},
        {"02", {90, 134}, blue},          {" 10", {150, 134}, blue},        {" 89", {750, 74}, blue},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const auto p = printed(QString::fromUtf8(t.text));
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->pos, t.pos);
        EXPECT_EQ(p->color, t.color);
        EXPECT_EQ(p->font.pointSize(), 8);
    }
    // Three captions plus one number for each of the 96 blocks.
    EXPECT_EQ(w->surface().printed().size(), 3u + 96u);
}

TEST_F(BlockMapTest, RedrawingGivesTheSamePictureAndFollowsTheScheme)
{
    w->Draw_SCHEMA();
    const QImage first = w->surface().image();
    ASSERT_FALSE(first.isNull());
    const auto count = w->surface().printed().size();
    w->Draw_SCHEMA();
    EXPECT_EQ(w->surface().image(), first);
    EXPECT_EQ(w->surface().printed().size(), count);

    // The next project has no block 9 but a block 2.
    state->blocks.Block_Type(9) = 0;
    place(2, SUM, 300);
    w->Draw_SCHEMA();
    EXPECT_TRUE(w->Block_IMAGE(17).isHidden());
    EXPECT_EQ(w->Block_IMAGE(17).pos(), QPoint(140, 64));   // hidden where it was
    // Once block 9 is gone its number moves from 13 px above the icon to 10 px below it (51 → 74).
    // The new block 2 moves from 134 to 111.
    EXPECT_EQ(at("09"), QPoint(150, 74));
    EXPECT_FALSE(w->Block_IMAGE(10).isHidden());
    EXPECT_EQ(w->Block_IMAGE(10).pos(), QPoint(80, 124));
    EXPECT_EQ(at("02"), QPoint(90, 111));
}

TEST_F(BlockMapTest, ATypeWithoutAPictureShowsAnEmptyIcon)
{
    // Type 77 is given no picture; block 5 maps to icon 5 + 8 = 13.
    place(5, 77, 400);
    w->Draw_SCHEMA();
    EXPECT_FALSE(w->Block_IMAGE(13).isHidden());
    EXPECT_TRUE(w->Block_IMAGE(13).picture().isNull());
}
