/*
 * Keeps a window's menu-bar entries, menu items and separators in a map keyed by name, plus a list
 * in the order they were added. Each add method creates its QAction through the menu bar or a
 * menu, then registers it through add, which refuses a name already taken. Lookups by name raise
 * Fault for an unknown name, and visibility and check marks are read and set through those
 * lookups. A check mark is also stored as a property on the action, so choosing the item cannot
 * change it.
 */
#include "menu_items.h"

#include "model/fault.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tolmar {

namespace {
const char* const kChecked = "tolmarChecked";
}

QAction& MenuItems::add(const QString& name, QAction* action)
{
    if (items_.count(name))
        throw Fault(Fault::Kind::BadValue, "menu item " + name.toStdString() + " exists already");
    action->setObjectName(name);
    items_[name] = action;
    order_.append(name);
    return *action;
}

QMenu& MenuItems::addMenu(const QString& name, const QString& caption)
{
    QMenu* m = bar_.addMenu(caption);
    m->setObjectName(name);
    // Every separator shows, even next to another one.
    m->setSeparatorsCollapsible(false);
    menus_[name] = m;
    // The menu's own bar entry is registered under the menu's name, so item(name) returns that
    // entry and names() lists it.
    add(name, m->menuAction());
    return *m;
}

QAction& MenuItems::addCommand(const QString& name, const QString& caption)
{
    return add(name, bar_.addAction(caption));
}

QAction& MenuItems::addItem(QMenu& menu, const QString& name, const QString& caption)
{
    return add(name, menu.addAction(caption));
}

QAction& MenuItems::addSeparator(QMenu& menu, const QString& name)
{
    return add(name, menu.addSeparator());
}

QAction& MenuItems::item(const QString& name) const
{
    auto it = items_.find(name);
    if (it == items_.end())
        throw Fault(Fault::Kind::BadValue, "unknown menu item " + name.toStdString());
    return *it->second;
}

QMenu& MenuItems::menu(const QString& name) const
{
    auto it = menus_.find(name);
    if (it == menus_.end())
        throw Fault(Fault::Kind::BadValue, "unknown menu " + name.toStdString());
    return *it->second;
}

bool MenuItems::visible(const QString& name) const
{
    return item(name).isVisible();
}

void MenuItems::setVisible(const QString& name, bool visible)
{
    item(name).setVisible(visible);
}

bool MenuItems::checked(const QString& name) const
{
    return item(name).isChecked();
}

void MenuItems::setChecked(const QString& name, bool checked)
{
    setItemChecked(item(name), checked);
}

void setItemChecked(QAction& a, bool checked)
{
    if (!a.isCheckable()) {
        a.setCheckable(true);
        // Choosing the item does not move its mark.
        QObject::connect(&a, &QAction::triggered, &a, [&a] { a.setChecked(a.property(kChecked).toBool()); });
    }
    // The property is written before setChecked because the triggered handler copies it back onto
    // the action after a click toggles it.
    a.setProperty(kChecked, checked);
    a.setChecked(checked);
}

} // namespace tolmar
