#include "interface_setup.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QLibraryInfo>
#include <QTranslator>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace tolmar {

std::span<const FontStandIn> fontStandIns()
{
    static constexpr FontStandIn standIns[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Cyr", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
    };
    return standIns;
}

namespace {

// A standard icon of the base style, asked for when the icon is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget)
        : style_(style), which_(which), widget_(widget)
    {
        if (option)
            option_ = std::make_unique<QStyleOption>(*option);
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
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("tolmar.deferred"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(style_, which_, option_.get(), widget_);
        copy->icon_ = icon_;
        return copy;
    }

private:
    QIcon& icon()
    {
        if (!icon_) {
            icon_ = style_ ? style_->standardIcon(which_, option_.get(), widget_) : QIcon();
            option_.reset();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::unique_ptr<QStyleOption> option_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIconEngine(baseStyle(), which, option, widget));
    }
};

} // namespace

void deferStyleIcons() { QApplication::setStyle(new DeferredIconStyle); }

void installInterfaceFonts()
{
    for (const FontStandIn& f : fontStandIns()) {
        const QString name = QString::fromLatin1(f.family);
        const QString standIn = QString::fromLatin1(f.standIn);
        if (!QFont::substitutes(name).contains(standIn, Qt::CaseInsensitive))
            QFont::insertSubstitution(name, standIn);
    }
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void growToShowText(QWidget& control)
{
    const int need = control.sizeHint().width();
    if (need > control.width())
        control.resize(need, control.height());
}

QTranslator* installQtTranslation(QCoreApplication& app, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qt_uk"), from) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace tolmar
