#include "interface_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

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
