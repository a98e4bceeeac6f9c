#include "platform/window_place.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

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

// On the 1280 x 1024 test screen: a window larger than the screen is made as large as the
// screen and placed on it; one that fits keeps its size, fixed or not.
TEST(WindowPlace, WindowsLargerThanTheScreenAreFittedToIt)
{
    struct FitCase {
        const char* what;
        QSize size;
        bool fixed;
        QSize expected;   // the outer size, frame included
    };
    const FitCase cases[] = {
        {"the oscilloscope, wider than the screen", {1325, 680}, false, {1280, 0}},
        {"a fixed window taller than the screen", {700, 1200}, true, {0, 1024}},
        {"larger both ways", {1400, 1100}, false, {1280, 1024}},
        {"a window that fits keeps its size", {1194, 562}, true, {0, 0}},
        {"a window as large as the screen", {1270, 1000}, false, {0, 0}},
    };
    for (const bool main : {false, true}) {
        QWidget mainWindow;
        mainWindow.resize(800, 600);
        if (main)
            mainWindow.show();
        // The frame a window gets: the main window's, as the placing takes it.
        const QSize margins = main ? mainWindow.frameGeometry().size() - mainWindow.size() : QSize(0, 0);
        for (const FitCase& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(main ? "beside the main window" : "centred");
            QWidget w;
            if (c.fixed)
                w.setFixedSize(c.size);
            else
                w.resize(c.size);
            const QRect area = w.screen()->availableGeometry();
            ASSERT_EQ(area.size(), QSize(1280, 1024));
            if (main)
                placeSecondaryWindow(w, &mainWindow);
            else
                centreOnScreen(w);
            // 0 in the expected size: that side keeps its own size.
            const QSize outer(c.expected.width() ? c.expected.width() : c.size.width() + margins.width(),
                              c.expected.height() ? c.expected.height() : c.size.height() + margins.height());
            EXPECT_EQ(w.size() + margins, outer);
            EXPECT_TRUE(area.contains(QRect(w.pos(), w.size() + margins)))
                << "placed at " << w.x() << "," << w.y();
        }
    }
}

// A window whose content scrolls grows, as far as the 1280 x 1024 test screen allows, until
// its content fits; the side the screen is short of scrolls, and its bar gets room too.
TEST(WindowPlace, ScrollingWindowsGrowUntilTheirContentFits)
{
    struct Case {
        const char* what;
        QSize window, content;
        QSize expected;          // 0: that side is the screen's, frame included
        bool sideways, upDown;   // what still scrolls
    };
    const int bar = QScrollArea().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const Case cases[] = {
        {"wider than the screen: taller by the sideways bar", {1325, 680}, {1300, 678}, {0, 678 + bar}, true, false},
        {"content that fits: the size stays", {700, 500}, {600, 400}, {700, 500}, false, false},
        {"content taller than its window: as tall as it", {700, 500}, {600, 800}, {700, 800}, false, false},
        {"taller than the screen: wider by the up-down bar", {700, 900}, {700, 1100}, {700 + bar, 0}, false, true},
        {"larger than the screen both ways", {1300, 1000}, {1400, 1100}, {0, 0}, true, true},
    };
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.show();
    const QSize margins = mainWindow.frameGeometry().size() - mainWindow.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea(&w);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        layout->addWidget(area);
        auto* content = new QWidget;
        content->setMinimumSize(c.content);
        area->setWidget(content);
        w.resize(c.window);

        placeScrollingWindow(w, *area, &mainWindow);
        const QSize outer(c.expected.width() ? c.expected.width() + margins.width() : 1280,
                          c.expected.height() ? c.expected.height() + margins.height() : 1024);
        EXPECT_EQ(w.size() + margins, outer);
        w.show();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
        EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, c.sideways);
        EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, c.upDown);
    }
}
