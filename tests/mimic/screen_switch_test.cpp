/*
 * Checks the screen-switching helpers: the placeholder caption for an item number, the tab change
 * that sets the shown screen, and the net-number list that maps each screen's Num_Net_Screen to a
 * list position and back.
 */
#include "mimic/net_number_dialog.h"
#include "mimic/screen_switch.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

TEST(Placeholder, ItemNumberPaddedToTheDigitCountPlusTwo)
{
    struct Case {
        int item, digits;
        const char* caption; // null: the caption stays
    };
    // The width is digits + 2 with zero padding, so 7 with 2 digits gives 0007; digit counts 0 to
    // 4 give a caption, while 5 and above give none.
    const Case cases[] = {
        {5, 0, "05"}, {12, 3, "00012"}, {7, 2, "0007"}, {12, 0, "12"}, {5, 4, "000005"},
        {32, 0, "32"}, {0, 1, "000"}, {5, 5, nullptr}, {5, 255, nullptr},
    };
    for (const Case& c : cases) {
        const auto caption = placeholderCaption(c.item, c.digits);
        if (c.caption)
            EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.item << "/" << c.digits;
        else
            EXPECT_FALSE(caption) << c.item << "/" << c.digits;
    }
}

TEST(TabChange, ShownScreenFollowsTheTab)
{
    RunState run;
    tabChanged(run, 11);
    EXPECT_EQ(run.Cur_Screen, 11);
}

TEST(NetNumber, ListPositionsOfTheScreens)
{
    auto screens = std::make_unique<ScreenTables>();
    EXPECT_EQ(netNumberEntries().size(), 16);
    EXPECT_EQ(netNumberEntries().first(), QStringLiteral("№1"));
    EXPECT_EQ(netNumberEntries().last(), QStringLiteral("№16"));

    // Entries 0 to 15 are list positions and come back unchanged; anything else selects -1, as
    // does screen 17.
    const std::pair<int, int> cases[] = {{3, 3}, {0, 0}, {15, 15}, {-1, -1}, {16, -1}, {20, -1}, {-5, -1}};
    for (const auto& [entry, selected] : cases) {
        screens->Num_Net_Screen(2) = static_cast<int16_t>(entry);
        EXPECT_EQ(netNumberSelection(*screens, 2), selected) << entry;
    }
    EXPECT_EQ(netNumberSelection(*screens, 17), -1);

    // Each screen starts at its own number so a stray write would show; -1 can be stored, while
    // position 16 and screen 17 are ignored.
    for (int s = 0; s <= 16; ++s)
        screens->Num_Net_Screen(s) = static_cast<int16_t>(s);
    storeNetNumber(*screens, 2, 6);
    storeNetNumber(*screens, 4, -1);
    storeNetNumber(*screens, 5, 16);  // not a list position
    storeNetNumber(*screens, 17, 1);  // no such screen
    for (int s = 0; s <= 16; ++s) {
        const int expected = s == 2 ? 6 : s == 4 ? -1 : s;
        EXPECT_EQ(screens->Num_Net_Screen(s), expected) << s;
    }
}
