#include "toolbar.h"

#include "model/fault.h"

#include <QHBoxLayout>
#include <QIconEngine>
#include <QToolButton>

#include <memory>
#include <optional>

namespace tolmar {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this))
{
    setFixedHeight(Height);
    setAutoFillBackground(true);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(1);
    layout_->addStretch(1);
}

namespace {

// A picture drawn when it is first painted or asked for; its size is known before.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(QSize size, std::function<QPixmap()> draw)
        : shared_(std::make_shared<Shared>(Shared{size, std::move(draw), std::nullopt}))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    // As for a single picture: its own size, scaled down to fit a smaller one.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = shared_->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return shared_->size.isEmpty(); }
    QString key() const override { return QStringLiteral("tolmar.drawn"); }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    struct Shared {
        QSize size;
        std::function<QPixmap()> draw;
        std::optional<QIcon> icon;
    };

    QIcon& icon()
    {
        Shared& s = *shared_;
        if (!s.icon) {
            s.icon = QIcon(s.draw());
            s.draw = nullptr;
        }
        return *s.icon;
    }

    std::shared_ptr<Shared> shared_;
};

} // namespace

int ToolBar::addButton(const QString& key, const QString& toolTip, const QPixmap& picture)
{
    return addButton(key, toolTip, QIcon(picture));
}

int ToolBar::addButton(const QString& key, const QString& toolTip, QSize size, std::function<QPixmap()> draw)
{
    return addButton(key, toolTip, QIcon(new DrawnIconEngine(size, std::move(draw))));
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
    const int position = count() + 1;
    connect(b, &QToolButton::clicked, this, [this, position] { click(position); });
    layout_->insertWidget(layout_->count() - 1, b);
    buttons_.push_back({key, b, b});
    return position;
}

int ToolBar::addSeparator()
{
    auto* gap = new QWidget(this);
    gap->setFixedSize(8, 40);
    layout_->insertWidget(layout_->count() - 1, gap);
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
