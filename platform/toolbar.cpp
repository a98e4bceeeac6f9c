/*
 * Builds a row of fixed-size tool buttons and gaps in a horizontal layout. Each one is recorded as
 * a Slot in buttons_, and its position is its index plus one. Both public addButton overloads end
 * in the private one, which makes the QToolButton. Every accessor goes through slot(), which
 * checks the position. A click runs the handler with the position captured when the button was
 * added.
 */
#include "toolbar.h"

#include "lazy_icon.h"
#include "model/fault.h"

#include <QHBoxLayout>
#include <QToolButton>


namespace tolmar {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this))
{
    setFixedHeight(Height);
    setAutoFillBackground(true);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(1);
    // The trailing stretch keeps the buttons packed to the left. Each new widget is inserted
    // before it, at layout count minus one.
    layout_->addStretch(1);
}

int ToolBar::addButton(const QString& key, const QString& toolTip, const QPixmap& picture)
{
    return addButton(key, toolTip, QIcon(picture));
}

int ToolBar::addButton(const QString& key, const QString& toolTip, QSize size, std::function<QPixmap()> draw)
{
    return addButton(key, toolTip, lazyIcon([draw = std::move(draw)] { return QIcon(draw()); }, size));
}

int ToolBar::addButton(const QString& key, const QString& toolTip, const QIcon& icon)
{
    auto* b = new QToolButton(this);
    b->setObjectName(key);
    b->setToolTip(toolTip);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(40, 40);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // Taken before the push, so the first button gets 1. Slots are only ever appended, so the
    // captured position stays right.
    const int position = count() + 1;
    connect(b, &QToolButton::clicked, this, [this, position] { click(position); });
    layout_->insertWidget(layout_->count() - 1, b);
    // The button is stored both as the widget to show or hide and as the button itself.
    buttons_.push_back({key, b, b});
    return position;
}

int ToolBar::addSeparator()
{
    auto* gap = new QWidget(this);
    gap->setFixedSize(8, 40);
    layout_->insertWidget(layout_->count() - 1, gap);
    // The null button marks a separator for isSeparator, toolTip and setToolTip.
    buttons_.push_back({QString(), gap, nullptr});
    return count();
}

const ToolBar::Slot& ToolBar::slot(int position) const
{
    if (position < 1 || position > count())
        throwIndexFault("Buttons", position, 1, count());
    return buttons_[static_cast<std::size_t>(position - 1)];
}

bool ToolBar::isSeparator(int position) const
{
    return slot(position).button == nullptr;
}

QString ToolBar::key(int position) const
{
    return slot(position).key;
}

QString ToolBar::toolTip(int position) const
{
    const Slot& s = slot(position);
    return s.button ? s.button->toolTip() : QString();
}

void ToolBar::setToolTip(int position, const QString& text)
{
    const Slot& s = slot(position);
    if (s.button)
        s.button->setToolTip(text);
}

bool ToolBar::buttonVisible(int position) const
{
    // isHidden, not isVisible, so a shown button reads as visible even while the bar itself is
    // hidden.
    return !slot(position).widget->isHidden();
}

void ToolBar::setButtonVisible(int position, bool visible)
{
    slot(position).widget->setVisible(visible);
}

QToolButton* ToolBar::button(int position) const
{
    return slot(position).button;
}

void ToolBar::click(int position)
{
    if (isSeparator(position))
        return;
    if (handler_)
        handler_(position);
}

} // namespace tolmar
