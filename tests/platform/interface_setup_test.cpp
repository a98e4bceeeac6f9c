/*
 * Checks the interface set-up helpers against the process's one application object.
 * installInterfaceFonts maps Windows font families onto Liberation families and sets the
 * application font. growToShowText widens a clipped control to fit its text. installQtTranslation
 * loads Qt's own Ukrainian texts, and deferStyleIcons swaps in style icons that draw exactly as
 * the style's own. What one test installs on the application stays in place for the next, so the
 * translation test removes its translator when done.
 */
#include "platform/interface_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(InterfaceSetup, WindowsFamiliesShowInTheirMetricTwins)
{
    installInterfaceFonts();
    installInterfaceFonts(); // a second call adds nothing
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Cyr", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& [family, twin] : cases) {
        const QString standIn = QString::fromLatin1(twin);
        const QStringList substitutes = QFont::substitutes(QString::fromLatin1(family));
        EXPECT_EQ(substitutes.filter(standIn, Qt::CaseInsensitive).size(), 1) << family;
        // Without the Liberation fonts, QFontInfo would resolve to some other family, so the test
        // stops here and names the missing package.
        ASSERT_TRUE(QFontDatabase::hasFamily(standIn)) << twin << " (fonts-liberation) is not installed";
        for (bool bold : {false, true}) {
            QFont f(QString::fromLatin1(family));
            f.setBold(bold);
            // QFontInfo reports the family the font database actually picked, so this proves the
            // substitution for both regular and bold.
            EXPECT_EQ(QFontInfo(f).family(), standIn) << family;
        }
    }
    // The application keeps the Windows family name at 8.25 pt, and a new QLabel inherits it; the
    // Liberation family only takes over when text is drawn.
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    EXPECT_EQ(QLabel().font().family(), QStringLiteral("MS Sans Serif"));

    // A control clipped at its designed width grows to its text, and only then.
    QLabel wide(QStringLiteral("Cхема P-CAD ASCII"));
    // Twenty pixels is narrower than this text, so the label should widen to its sizeHint while
    // keeping x, y and height.
    wide.setGeometry(24, 208, 20, 17);
    growToShowText(wide);
    EXPECT_EQ(wide.geometry(), QRect(24, 208, wide.sizeHint().width(), 17));
    QLabel roomy(QStringLiteral("Ok"));
    roomy.setGeometry(0, 0, 200, 17);
    growToShowText(roomy);
    // A label already wide enough is not shrunk to its sizeHint.
    EXPECT_EQ(roomy.width(), 200);
}

TEST(InterfaceSetup, QtsOwnTextsInUkrainianAndTheProgramRunsWithout)
{
    auto* app = QCoreApplication::instance();
    const QString english = QStringLiteral("Cancel");
    // A folder without the translation file gives nullptr, and Qt's texts stay English.
    EXPECT_EQ(installQtTranslation(*app, QStringLiteral("/nonexistent/translations")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);

    QTranslator* t = installQtTranslation(*app);
    ASSERT_NE(t, nullptr) << "Qt's Ukrainian translation (qt6-translations-l10n) is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Скасувати"));
    // The caller owns the returned translator; removing and deleting it puts the texts back to
    // English for later tests.
    QCoreApplication::removeTranslator(t);
    delete t;
}

TEST(InterfaceSetup, DeferredStyleIconsDrawAsTheStylesOwn)
{
    QStyle* before = QApplication::style();
    // These reference images are taken before deferStyleIcons, so they show what the original
    // style draws.
    const QImage expected = before->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    const QImage other = before->standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage();
    deferStyleIcons();
    const QIcon deferred = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.pixmap(16).toImage(), expected);
    EXPECT_EQ(QIcon(deferred).pixmap(16).toImage(), expected); // a copy draws the same
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage(), other);
    // If the style drew nothing, two null images would compare equal, so this keeps the checks
    // above meaningful.
    EXPECT_FALSE(expected.isNull());
}
