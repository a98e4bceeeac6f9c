/*
 * Tests TabControl, a strip of tab buttons laid over pages that each fill the control, through its
 * click handler. Each change of tab, whether made by setTab or by a user click, runs the handler
 * synchronously with the previous tab, while tab() already returns the new one. Selecting the
 * shown tab again does nothing. Out-of-range tabs throw Fault and leave the state alone. After
 * every change the buttons are put back at the top of the child stacking order.
 */
#include "platform/tab_control.h"

#include "model/fault.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(TabControl, EveryChangeRunsTheHandlerOnceAtOnceAndTheShownTabNone)
{
    TabControl tabs(16);
    tabs.resize(803, 520);
    std::vector<std::pair<int, int>> calls;   // (previous, current while the handler runs)
    // The handler reads tab() while it runs, which shows that the new tab is set before the
    // handler is called.
    tabs.setClickHandler([&](int previous) { calls.emplace_back(previous, tabs.tab()); });

    tabs.setTab(5);
    ASSERT_EQ(calls.size(), 1u);   // already run when setTab returns
    EXPECT_EQ(calls[0], std::make_pair(0, 5));

    tabs.setTab(5);
    EXPECT_EQ(calls.size(), 1u);

    tabs.setTab(0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(5, 0));

    // Valid tabs run from 0 to one below the count; 16 and -1 both throw, and neither may run the
    // handler.
    EXPECT_THROW(tabs.setTab(16), Fault);
    EXPECT_THROW(tabs.setTab(-1), Fault);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(tabs.tab(), 0);
}

TEST(TabControl, HiddenControlStillRunsTheHandler)
{
    TabControl tabs(16);
    int runs = 0;
    tabs.setClickHandler([&](int) { ++runs; });
    // setTab runs the handler whatever the visibility, so code can drive the tabs before the
    // control is ever shown.
    tabs.hide();
    for (int t = 1; t <= 15; ++t)
        tabs.setTab(t);
    EXPECT_EQ(runs, 15);
}

TEST(TabControl, UserClickSelectsAndShowsOnlyThatPage)
{
    TabControl tabs(16);
    tabs.resize(803, 520);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    std::vector<int> previous;
    tabs.setClickHandler([&](int p) { previous.push_back(p); });

    QTest::mouseClick(tabs.tabButton(9), Qt::LeftButton);
    EXPECT_EQ(tabs.tab(), 9);
    EXPECT_EQ(previous, std::vector<int>{0});
    QTest::mouseClick(tabs.tabButton(9), Qt::LeftButton);   // the shown tab: nothing
    EXPECT_EQ(previous, std::vector<int>{0});
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(tabs.page(t)->isVisible(), t == 9) << t;
    EXPECT_TRUE(tabs.tabButton(9)->isChecked());
    EXPECT_FALSE(tabs.tabButton(0)->isChecked());
    // Pages cover the control; the strip stays clickable above them.
    EXPECT_EQ(tabs.page(9)->geometry(), tabs.rect());
    EXPECT_EQ(tabs.stripHeight(), 40);
}

TEST(TabControl, Captions)
{
    TabControl tabs(16);
    tabs.setTabCaption(8, "Tab 8");
    EXPECT_EQ(tabs.tabCaption(8), "Tab 8");
    EXPECT_THROW(tabs.tabCaption(16), Fault);
}

// The widget children from the top down.
static std::vector<QWidget*> topDown(const QWidget& w)
{
    std::vector<QWidget*> out;
    const QObjectList& all = w.children();
    // children() lists widgets in stacking order with the lowest first, and raise() moves a child
    // to the end, so walking the list in reverse yields the topmost child first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isWidgetType())
            out.push_back(static_cast<QWidget*>(*it));
    return out;
}

TEST(TabControl, ButtonsStayAbovePagesInTheirOrder)
{
    TabControl tabs(4);
    const auto buttonsOnTop = [&] {
        const std::vector<QWidget*> order = topDown(tabs);
        // The four buttons must be the top four children, with the last tab's button highest.
        return order.size() >= 4 && order[0] == tabs.tabButton(3) && order[1] == tabs.tabButton(2) &&
               order[2] == tabs.tabButton(1) && order[3] == tabs.tabButton(0);
    };
    tabs.setTab(1);
    EXPECT_TRUE(buttonsOnTop());
    tabs.setTab(2);
    EXPECT_TRUE(buttonsOnTop());
    // Something raised above the strip, or a button out of order, is put back under it.
    tabs.page(2)->raise();
    tabs.setTab(3);
    EXPECT_TRUE(buttonsOnTop());
    tabs.tabButton(0)->raise();
    tabs.setTab(0);
    EXPECT_TRUE(buttonsOnTop());
    // A new child widget starts at the top of the stack; the next setTab must put it below the
    // strip.
    auto* extra = new QWidget(&tabs);
    tabs.setTab(1);
    EXPECT_TRUE(buttonsOnTop());
    EXPECT_NE(topDown(tabs)[0], extra);
}
