/*
 * Sets up the application's look: font substitutions and the default font, and a proxy style that
 * defers two toolbar icons. It also widens controls to fit their text and loads a Qt translation
 * file. Each function works on its own, with no shared state.
 */
#include "interface_setup.h"

#include "lazy_icon.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QLibraryInfo>
#include <QTranslator>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace tolmar {

std::span<const FontStandIn> fontStandIns()
{
    // Static, so the returned span stays valid for the whole run.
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

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only the toolbar extension arrows are deferred; every other icon comes straight from the
        // base style.
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // The base style's icon, asked for when it is first drawn or measured.
        std::shared_ptr<const QStyleOption> kept;
        // The option is copied because the caller's option need not outlive this call, while the
        // icon is made later.
        if (option)
            kept = std::make_shared<QStyleOption>(*option);
        // A QPointer becomes null if its object is destroyed before the icon is first needed; a
        // destroyed style yields an empty icon.
        QPointer<const QStyle> style(baseStyle());
        QPointer<const QWidget> w(widget);
        return lazyIcon([style, which, kept, w] { return style ? style->standardIcon(which, kept.get(), w) : QIcon(); });
    }
};

} // namespace

// QApplication takes ownership of the style.
void deferStyleIcons() { QApplication::setStyle(new DeferredIconStyle); }

void installInterfaceFonts()
{
    for (const FontStandIn& f : fontStandIns()) {
        const QString name = QString::fromLatin1(f.family);
        const QString standIn = QString::fromLatin1(f.standIn);
        // This check keeps a second call from adding the same substitute again.
        if (!QFont::substitutes(name).contains(standIn, Qt::CaseInsensitive))
            QFont::insertSubstitution(name, standIn);
    }
    // This family is in the list, so the application font is drawn through the substitution just
    // installed.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void growToShowText(QWidget& control)
{
    const int need = control.sizeHint().width();
    // Only ever widens the control.
    if (need > control.width())
        control.resize(need, control.height());
}

QTranslator* installQtTranslation(QCoreApplication& app, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    // On a failed load or install, the translator is deleted, which also takes it out of app's
    // children.
    if (!translator->load(QStringLiteral("qt_uk"), from) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace tolmar
