#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QIcon;
class QToolButton;

namespace tolmar {

// A toolbar of buttons numbered from 1 in the order they were added; a separator takes a
// position too but never clicks. Each button can be hidden on its own (the others close
// up). It is a child widget placed by its owner, so it does not move anything else.
class ToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 44;

    explicit ToolBar(QWidget* parent = nullptr);

    // Adds a button; returns its position.
    int addButton(const QString& key, const QString& toolTip, const QPixmap& picture);
    // The same with a picture of `size` that `draw` makes when the button first needs it.
    int addButton(const QString& key, const QString& toolTip, QSize size, std::function<QPixmap()> draw);
    int addSeparator();
    int count() const { return static_cast<int>(buttons_.size()); }

    // Position outside 1..count() raises Fault.
    bool isSeparator(int position) const;
    QString key(int position) const;
    QString toolTip(int position) const;
    void setToolTip(int position, const QString& text);
    bool buttonVisible(int position) const;
    void setButtonVisible(int position, bool visible);
    // The button's widget, for tests and for placing; null for a separator.
    QToolButton* button(int position) const;

    // ButtonClick(position): runs for a click on a button, never for a separator.
    void setClickHandler(std::function<void(int position)> handler) { handler_ = std::move(handler); }
    void click(int position);

private:
    int addButton(const QString& key, const QString& toolTip, const QIcon& icon);

    struct Slot {
        QString key;
        QWidget* widget;
        QToolButton* button;   // null for a separator
    };
    const Slot& slot(int position) const;

    QHBoxLayout* layout_;
    std::vector<Slot> buttons_;
    std::function<void(int)> handler_;
};

} // namespace tolmar
