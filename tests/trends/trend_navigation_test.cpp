/*
 * Tests the pure helpers behind the trend window's navigation. These are the page and group step
 * buttons, how the go-to dialog reads its group and page text, where that dialog places its
 * labels, the proposed save name and the palette fill. stepTrendPage and goToTrendPage only return
 * a request. Page 200 in a request means the current page, whose number is GRAFIK_Page_Tek.
 */
#include "trends/trend_navigation.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

// Holds trend tables with the shown page, the current page number and the group set, and nothing
// else.
struct Pages {
    std::unique_ptr<TrendTables> t = std::make_unique<TrendTables>();
    Pages(int page, int tek, int group = 0)
    {
        t->GRAFIK_Page = static_cast<int16_t>(page);
        t->GRAFIK_Page_Tek = static_cast<uint8_t>(tek);
        t->GRAFIK_Group = static_cast<uint8_t>(group);
    }
};

} // namespace

TEST(TrendNavigation, PageAndGroupButtons)
{
    struct Case {
        int page, tek, group;
        TrendStep step;
        int wantPage, wantGroup;
    };
    // Pages are clamped to 0 to 101, and a page equal to tek is asked for as 200. Worked: page 200
    // with tek 10 stepping back gives 9. Page 5 with tek 6 stepping on gives 6, which is tek, so
    // the request is 200. A group step keeps groups within 0 to 7 and always asks for page 200.
    const Case cases[] = {
        {200, 0, 3, TrendStep::PageBack, 200, 3},   // 0 - 1 clamps to 0, the current page
        {200, 101, 3, TrendStep::PageOn, 200, 3},   // 102 clamps to 101, the current page
        {5, 6, 3, TrendStep::PageOn, 200, 3},       // 6 is the current page
        {200, 10, 3, TrendStep::PageBack, 9, 3},
        {40, 10, 3, TrendStep::PageOn, 41, 3},
        {0, 10, 3, TrendStep::PageBack, 0, 3},
        {101, 10, 3, TrendStep::PageOn, 101, 3},
        {7, 10, 0, TrendStep::GroupBack, 200, 0},   // no group below the first
        {7, 10, 7, TrendStep::GroupOn, 200, 7},     // nor above the last
        {7, 10, 4, TrendStep::GroupBack, 200, 3},
        {7, 10, 4, TrendStep::GroupOn, 200, 5},
        {7, 10, 4, TrendStep::Current, 200, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " tek " << c.tek << " step " << int(c.step));
        Pages p(c.page, c.tek, c.group);
        const TrendRequest asked = stepTrendPage(*p.t, c.step);
        EXPECT_EQ(asked.page, c.wantPage);
        EXPECT_EQ(asked.group, c.wantGroup);
        // The page on show stays the window's until the page asked for arrives.
        EXPECT_EQ(p.t->GRAFIK_Page, c.page);
        EXPECT_EQ(p.t->GRAFIK_Group, c.group);
    }
}

TEST(TrendNavigation, GoToReadsAnyTextAsADefinedGroupAndPage)
{
    struct Case {
        const char* group;
        const char* page;
        int tek;
        int wantGroup, wantPage;
    };
    // The group text is read as a one-based number, so "8" asks for group 7. A page is clamped to
    // 0 to 101 and is turned into 200 when it equals tek. Worked: "11" with tek 10 gives 10, the
    // current page, so the request is 200; "250" and any very large value give 101.
    const Case cases[] = {
        {"8", "-5", 10, 7, 4},
        {"0.3", "3", 10, 0, 2},
        {"2,6 groups", "12abc", 10, 2, 11},  // leading number, comma as point; 1.6 rounds to 2
        {"1.5", "1.5", 10, 0, 0},            // halves to even: 0.5 -> 0
        {"3", "", 10, 2, 0},
        {"3", "", 0, 2, 200},                // page 0 is the current page
        {"3", "250", 10, 2, 101},
        {"3", "1e30", 10, 2, 101},
        {"3", "1e99", 10, 2, 101},           // beyond single precision
        {"3", "11", 10, 2, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " / " << c.page);
        Pages p(5, c.tek, 4);
        const std::optional<TrendRequest> asked =
            goToTrendPage(*p.t, QString::fromUtf8(c.group), QString::fromUtf8(c.page));
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->group, c.wantGroup);
        EXPECT_EQ(asked->page, c.wantPage);
    }
    // Each of these group texts leaves the request empty, whatever the page says.
    for (const char* bad : {"8.5", "0", "", "-2", "abc", "1e99"}) {
        SCOPED_TRACE(bad);
        Pages p(5, 10, 4);
        EXPECT_FALSE(goToTrendPage(*p.t, QString::fromUtf8(bad), QStringLiteral("7")));
    }
}

TEST(TrendNavigation, GoToPlacesTwoRowsOfFourGroups)
{
    // Group 0's heading starts the first row of four and group 7's heading ends the second row.
    EXPECT_EQ(goGroupHeadingPos(0), QPoint(200, 300));
    EXPECT_EQ(goGroupHeadingPos(7), QPoint(4250, 1590));
    EXPECT_EQ(goPenNamePos(2, 3), QPoint(2900, 1200));
    EXPECT_EQ(goPenNamePos(5, 2), QPoint(1550, 2300));
}

TEST(TrendNavigation, ProposedSaveName)
{
    const QString clock = QStringLiteral("05/03/24 09:05:07  09:06:07  ");
    // The name is "Графік", the input's name, and the date and time from the first time stamp,
    // with "/" turned into "_" and ":" into "-".
    EXPECT_EQ(proposedTrendFileName(QStringLiteral("Тиск"), clock), QStringLiteral("Графік Тиск 05_03_24 , 09-05-07"));
    // Folder separators would make the name a path.
    EXPECT_EQ(proposedTrendFileName(QStringLiteral("Тиск/вхід\\2"), clock),
              QStringLiteral("Графік Тиск_вхід_2 05_03_24 , 09-05-07"));
    // With an elapsed-seconds text the same character positions are cut and changed, so the name
    // carries pieces of "Second" and of the first field.
    EXPECT_EQ(proposedTrendFileName(QStringLiteral("T"), QStringLiteral("Second   0         60        ")),
              QStringLiteral("Графік T Se_on_   , 0 -  -  "));
    // An empty time text still gives the separators, with nothing between them.
    EXPECT_EQ(proposedTrendFileName(QStringLiteral("T"), QString()), QStringLiteral("Графік T __ , --"));
}

// fillTrendPalette overwrites entries 1 to 16 and clears 17 to 20, whatever they held before.
TEST(TrendNavigation, PaletteHidesAPenAtIndexSevenAndEndsInBlack)
{
    auto t = std::make_unique<TrendTables>();
    for (int i = 0; i <= 20; ++i)
        t->GRAFIK_Palette(i) = 0x123456;
    fillTrendPalette(*t);
    EXPECT_EQ(t->GRAFIK_Palette(1), 0x0000FF);
    EXPECT_EQ(t->GRAFIK_Palette(4), 0xFF0000);
    EXPECT_EQ(t->GRAFIK_Palette(7), 0xFFFFFF);
    EXPECT_EQ(t->GRAFIK_Palette(16), 0x542E03);
    for (int i = 17; i <= 20; ++i)
        EXPECT_EQ(t->GRAFIK_Palette(i), 0) << i;
}
