/*
 * Builds a QIcon whose engine calls a given function to make the real icon when it is first
 * painted, measured or asked for, then passes each request on to it. Copies of the icon clone the
 * engine but share one state block, so the function runs at most once for all of them. When a size
 * is given, actualSize, isNull and iconName answer without making the icon.
 */
#include "lazy_icon.h"

#include <QIconEngine>

#include <memory>

namespace tolmar {

namespace {

class LazyIconEngine : public QIconEngine {
public:
    LazyIconEngine(std::function<QIcon()> make, std::optional<QSize> size)
        : shared_(std::make_shared<Shared>(Shared{std::move(make), size, std::nullopt}))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The made icon is centred in rect.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale is passed on, so high-density screens get a matching pixmap.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!shared_->size)
            return icon().actualSize(size, mode, state);
        // A single picture: its own size, scaled down to fit a smaller one.
        QSize actual = *shared_->size;
        // A 32×16 picture asked for at 16×16 reports 16×8; asked for at 64×64 it stays 32×16.
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return shared_->size ? QString() : icon().name(); }
    // An empty given size counts as null.
    bool isNull() override { return shared_->size ? shared_->size->isEmpty() : icon().isNull(); }
    QString key() const override { return QStringLiteral("tolmar.lazy"); }
    // The copy shares shared_, so an icon made through one copy serves every copy.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    struct Shared {
        std::function<QIcon()> make;
        std::optional<QSize> size;
        std::optional<QIcon> icon;
    };

    QIcon& icon()
    {
        Shared& s = *shared_;
        if (!s.icon) {
            s.icon = s.make();
            // Clearing the function frees whatever it captured once it has run.
            s.make = nullptr;
        }
        return *s.icon;
    }

    std::shared_ptr<Shared> shared_;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make, std::optional<QSize> size)
{
    return QIcon(new LazyIconEngine(std::move(make), size));
}

} // namespace tolmar
