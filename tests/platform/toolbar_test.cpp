/*
 * Tests ToolBar. Buttons and separators share one sequence of positions counting from 1, and
 * clicks made with the mouse or through click() reach the click handler with that position. A
 * separator has no button and reports no clicks. buttonVisible(0) and click(5) throw Fault. A
 * button's picture can come from a callback that runs once, the first time the button is painted.
 */
#include "platform/toolbar.h"

#include "model/fault.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(ToolBar, PositionsCountFromOneAndSeparatorsNeverClick)
{
    QWidget client;
    client.resize(804, 566);
    auto* bar = new ToolBar(&client);
    bar->setGeometry(0, 0, 804, ToolBar::Height);
    QPixmap pm(32, 32);
    pm.fill(Qt::green);
    EXPECT_EQ(bar->addButton("Open", "Відкрити", pm), 1);
    EXPECT_EQ(bar->addSeparator(), 2);
    EXPECT_EQ(bar->addButton("START", "Пуск", pm), 3);
    EXPECT_EQ(bar->addButton("STOP", "Стоп", pm), 4);
    bar->setButtonVisible(4, false);
    client.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));

    std::vector<int> clicks;
    bar->setClickHandler([&](int p) { clicks.push_back(p); });
    QTest::mouseClick(bar->button(3), Qt::LeftButton);
    // Clicking a separator's position is ignored, so only 3 and 1 are recorded.
    bar->click(2);
    bar->click(1);
    EXPECT_EQ(clicks, (std::vector<int>{3, 1}));

    EXPECT_TRUE(bar->isSeparator(2));
    EXPECT_EQ(bar->button(2), nullptr);
    EXPECT_EQ(bar->key(3), "START");
    EXPECT_EQ(bar->toolTip(1), "Відкрити");
    EXPECT_FALSE(bar->buttonVisible(4));
    EXPECT_TRUE(bar->buttonVisible(3));
    // The bar keeps the height it was given from ToolBar::Height, which is 44 pixels here.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 804, 44));
    // Position 0 is out of range because counting starts at 1, and 5 is one past the last
    // position.
    EXPECT_THROW(bar->buttonVisible(0), Fault);
    EXPECT_THROW(bar->click(5), Fault);

    // Hidden with its toolbar, a button keeps its own Visible.
    bar->hide();
    EXPECT_TRUE(bar->buttonVisible(3));
}

TEST(ToolBar, ADrawnPictureIsMadeWhenTheButtonIsFirstShown)
{
    QWidget client;
    client.resize(804, 566);
    auto* bar = new ToolBar(&client);
    bar->setGeometry(0, 0, 804, ToolBar::Height);
    int drawn = 0;
    const int open = bar->addButton("Open", "Відкрити", QSize(32, 32), [&drawn] {
        ++drawn;
        QPixmap pm(32, 32);
        pm.fill(Qt::green);
        return pm;
    });
    bar->hide();
    client.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    EXPECT_EQ(drawn, 0) << "a hidden toolbar draws nothing";
    const QIcon icon = bar->button(open)->icon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(32, 32));
    // The icon reports its sizes without drawing, so asking for them does not run the callback.
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize(16, 16));
    EXPECT_EQ(drawn, 0);

    bar->show();
    bar->button(open)->repaint();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(icon.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::green));
    bar->button(open)->repaint();
    // The drawn picture is kept, so a second paint does not call the callback again.
    EXPECT_EQ(drawn, 1) << "drawn once";
}
