#pragma once
#include <QString>
#include <QStringList>

#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace tolmar {

// The menu items of a window by name. Captions mark the access key with "&".
// Visible and Checked are set per item; a checked item keeps its mark when it is
// chosen (only code changes it).
class MenuItems {
public:
    explicit MenuItems(QMenuBar& bar) : bar_(bar) {}

    QMenu& addMenu(const QString& name, const QString& caption);           // top-level menu
    QAction& addCommand(const QString& name, const QString& caption);      // top-level item with a command
    QAction& addItem(QMenu& menu, const QString& name, const QString& caption);
    QAction& addSeparator(QMenu& menu, const QString& name);

    // The item (for a top-level menu, its entry in the menu bar); unknown names raise Fault.
    QAction& item(const QString& name) const;
    QMenu& menu(const QString& name) const;
    QStringList names() const { return order_; }

    bool visible(const QString& name) const;
    void setVisible(const QString& name, bool visible);
    bool checked(const QString& name) const;
    void setChecked(const QString& name, bool checked);

private:
    QAction& add(const QString& name, QAction* action);

    QMenuBar& bar_;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    QStringList order_;
};

// Sets or clears an item's mark; choosing the item leaves the mark as it is.
void setItemChecked(QAction& item, bool checked);

} // namespace tolmar
