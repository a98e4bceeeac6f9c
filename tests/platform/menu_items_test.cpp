/*
 * Checks MenuItems, which adds menus and items to a QMenuBar under string names. Items are looked
 * up by name, an unknown or repeated name throws Fault, and a check mark changes only through
 * setChecked.
 */
#include "platform/menu_items.h"

#include "model/fault.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(MenuItems, CheckMarkMovesOnlyByCodeAndItemsAreFoundByName)
{
    QMenuBar bar;
    MenuItems m(bar);
    QMenu& help = m.addMenu("mnuHelp", "&Довідка");
    QAction& version = m.addItem(help, "mnuHelp5", "&Версія 5.2 (01/01/23)");
    m.setChecked("mnuHelp5", true);
    // The user triggering the item must not move the mark from where setChecked left it.
    version.trigger();
    EXPECT_TRUE(m.checked("mnuHelp5"));
    m.setChecked("mnuHelp5", false);
    version.trigger();
    EXPECT_FALSE(m.checked("mnuHelp5"));

    m.setVisible("mnuHelp", false);
    EXPECT_FALSE(help.menuAction()->isVisible());
    EXPECT_EQ(&m.item("mnuHelp"), help.menuAction());
    EXPECT_EQ(&m.menu("mnuHelp"), &help);
    EXPECT_THROW(m.item("mnuNone"), Fault);
    EXPECT_THROW(m.addItem(help, "mnuHelp5", "again"), Fault);
    EXPECT_EQ(m.names(), (QStringList{"mnuHelp", "mnuHelp5"}));
}
