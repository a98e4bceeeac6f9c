/*
 * Shows a strip of checkable tool buttons, perRow_ to a row, over pages that each fill the whole
 * widget. Only one page is visible at a time. The buttons form an exclusive group, and a click
 * calls setTab, which swaps the visible page and passes the previous index to the handler.
 * layoutStrip places the buttons in rows TabHeight high and raises them above the pages.
 * paintEvent frames the area below the strip. Every indexed accessor goes through check, which
 * throws through throwIndexFault for an index outside 0 to tabs() - 1.
 */
#include "tab_control.h"

#include "model/fault.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

namespace tolmar {

// perRow_ is at least 1, so the divisions in layoutStrip and stripHeight are defined.
TabControl::TabControl(int tabs, QWidget* parent, int tabsPerRow)
    : QWidget(parent), perRow_(tabsPerRow < 1 ? 1 : tabsPerRow), group_(new QButtonGroup(this))
{
    // At least one tab exists, so buttons_[0] below is valid.
    if (tabs < 1)
        tabs = 1;
    setAutoFillBackground(true);
    group_->setExclusive(true);
    for (int t = 0; t < tabs; ++t) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(t));
        // Only the first page starts visible, matching its button being checked below.
        page->setVisible(t == 0);
        pages_.push_back(page);
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setText(QStringLiteral("Tab %1").arg(t));
        b->setFocusPolicy(Qt::NoFocus);
        group_->addButton(b, t);
        buttons_.push_back(b);
    }
    buttons_[0]->setChecked(true);
    // Each button's id is its index, because it was added to the group with t.
    connect(group_, &QButtonGroup::idClicked, this, [this](int t) { setTab(t); });
    layoutStrip();
}

void TabControl::check(int t) const
{
    if (t < 0 || t >= tabs())
        throwIndexFault("Tab", t, 0, tabs() - 1);
}

void TabControl::setTab(int t)
{
    check(t);
    // Choosing the current tab only re-checks its button; the pages and the handler are left
    // alone.
    if (t == current_) {
        buttons_[static_cast<std::size_t>(t)]->setChecked(true);
        return;
    }
    const int previous = current_;
    current_ = t;
    buttons_[static_cast<std::size_t>(t)]->setChecked(true);
    // The previous page is hidden before the new one is shown, so only one is visible at a time.
    pages_[static_cast<std::size_t>(previous)]->hide();
    pages_[static_cast<std::size_t>(t)]->show();
    // Restacking is skipped when the buttons are already the topmost widgets in order.
    if (!buttonsOnTop())
        for (auto* b : buttons_)
            b->raise();
    // The handler gets the tab that was left; current_ already holds the new one.
    if (handler_)
        handler_(previous);
}

bool TabControl::buttonsOnTop() const
{
    // The children are listed bottom to top; raising the buttons once more would leave the
    // order as it is.
    const QObjectList& all = children();
    auto b = buttons_.rbegin();
    // Walks from the topmost child down, skipping non-widget children such as the button group,
    // and expects the last button first.
    for (auto it = all.rbegin(); it != all.rend() && b != buttons_.rend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        if (*it != *b)
            return false;
        ++b;
    }
    // True only when every button matched in order at the top.
    return b == buttons_.rend();
}

QString TabControl::tabCaption(int t) const
{
    check(t);
    return buttons_[static_cast<std::size_t>(t)]->text();
}

void TabControl::setTabCaption(int t, const QString& caption)
{
    check(t);
    buttons_[static_cast<std::size_t>(t)]->setText(caption);
}

QWidget* TabControl::page(int t) const
{
    check(t);
    return pages_[static_cast<std::size_t>(t)];
}

QAbstractButton* TabControl::tabButton(int t) const
{
    check(t);
    return buttons_[static_cast<std::size_t>(t)];
}

int TabControl::stripHeight() const
{
    // Rounds up: 5 tabs with 2 per row give 3 rows.
    const int rows = (tabs() + perRow_ - 1) / perRow_;
    return rows * TabHeight;
}

void TabControl::layoutStrip()
{
    // Each button gets an equal share: a width of 300 with 4 per row gives 75.
    const int w = width() / perRow_;
    for (int t = 0; t < tabs(); ++t) {
        auto* b = buttons_[static_cast<std::size_t>(t)];
        b->setGeometry((t % perRow_) * w, (t / perRow_) * TabHeight, w, TabHeight);
        b->raise();
    }
    // Pages cover the strip as well, and the buttons raised above stay on top of them.
    for (auto* p : pages_)
        p->setGeometry(rect());
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStrip();
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // The frame begins below the strip; the -1 adjustments keep its right and bottom edges inside
    // the widget.
    p.drawRect(rect().adjusted(0, stripHeight(), -1, -1));
}

} // namespace tolmar
