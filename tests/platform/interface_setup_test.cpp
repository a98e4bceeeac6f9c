#include "platform/interface_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(InterfaceSetup, ArialAndMsSansSerifShowInLiberationSans)
{
    installInterfaceFonts();
    installInterfaceFonts(); // a second call adds nothing
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        const QStringList substitutes = QFont::substitutes(QString::fromLatin1(family));
        EXPECT_EQ(substitutes.filter(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive).size(), 1) << family;
        if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
            EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(family))).family(), QStringLiteral("Liberation Sans"))
                << family;
        }
    }
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    EXPECT_EQ(QLabel().font().family(), QStringLiteral("MS Sans Serif"));

    // A control clipped at its designed width grows to its text, and only then.
    QLabel wide(QStringLiteral("Cхема P-CAD ASCII"));
    wide.setGeometry(24, 208, 20, 17);
    growToShowText(wide);
    EXPECT_EQ(wide.geometry(), QRect(24, 208, wide.sizeHint().width(), 17));
    QLabel roomy(QStringLiteral("Ok"));
    roomy.setGeometry(0, 0, 200, 17);
    growToShowText(roomy);
    EXPECT_EQ(roomy.width(), 200);
}

TEST(InterfaceSetup, QtsOwnTextsInUkrainianAndTheProgramRunsWithout)
{
    auto* app = QCoreApplication::instance();
    const QString english = QStringLiteral("Cancel");
    EXPECT_EQ(installQtTranslation(*app, QStringLiteral("/nonexistent/translations")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);

    QTranslator* t = installQtTranslation(*app);
    ASSERT_NE(t, nullptr) << "Qt's Ukrainian translation (qt6-translations-l10n) is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Скасувати"));
    QCoreApplication::removeTranslator(t);
    delete t;
}
