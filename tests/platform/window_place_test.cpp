#include "platform/window_place.h"

#include <gtest/gtest.h>

using namespace tolmar;

namespace {

struct PlaceCase {
    const char* what;
    QSize frame;
    QRect screen;
    QRect mainFrame; // empty: no main window
    int barsBottom;
    QPoint expected;
};

// A 1280 x 1024 screen with the main window (810 x 640 with its frame) centred on it; its
// title, menu bar and toolbar end at row 283.
const QRect kScreen(0, 0, 1280, 1024);
const QRect kMain(235, 192, 810, 640);

const PlaceCase kCases[] = {
    {"no main window: centred on the screen", {300, 130}, kScreen, {}, 0, {489, 446}},
    {"a small dialog clear of the bars stays centred", {304, 130}, kScreen, kMain, 283, {487, 446}},
    {"a tall window over the bars moves just below them", {1194, 590}, kScreen, kMain, 283, {42, 283}},
    {"no room below: beside the main window, right first", {500, 600}, {0, 0, 1600, 700}, {0, 30, 810, 640}, 121,
     {810, 49}},
    {"no room below or right: on the left", {500, 600}, {0, 0, 1600, 700}, {790, 30, 810, 640}, 121, {290, 49}},
    {"screen too small for both: as low as the screen allows", {1194, 590}, {0, 0, 800, 600}, {0, 0, 810, 640}, 91,
     {0, 10}},
    {"a window wider than the screen starts at its left edge", {900, 100}, {100, 0, 800, 600}, {}, 0, {100, 249}},
};

} // namespace

TEST(WindowPlace, SecondaryWindowsKeepClearOfTheMainWindowsBars)
{
    for (const PlaceCase& c : kCases) {
        const QPoint pos = secondaryWindowPos(c.frame, c.screen.center(), c.screen, c.mainFrame, c.barsBottom);
        EXPECT_EQ(pos, c.expected) << c.what;
        if (!c.mainFrame.isEmpty() && c.screen.height() >= 700) {
            const QRect band(c.mainFrame.left(), c.mainFrame.top(), c.mainFrame.width(),
                             c.barsBottom - c.mainFrame.top());
            EXPECT_FALSE(QRect(pos, c.frame).intersects(band)) << c.what;
        }
    }
}
