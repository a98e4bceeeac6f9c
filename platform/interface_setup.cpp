#include "interface_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace tolmar {

void installInterfaceFonts()
{
    const QString liberation = QStringLiteral("Liberation Sans");
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        const QString name = QString::fromLatin1(family);
        if (!QFont::substitutes(name).contains(liberation, Qt::CaseInsensitive))
            QFont::insertSubstitution(name, liberation);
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
