#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(MessageBox, TheDesktopReporterShowsAnOkBoxWithoutWaiting)
{
    QCoreApplication::setApplicationName("Tolmar");
    struct Case {
        MsgIcon icon;
        QString title;
        QMessageBox::Icon shownIcon;
        QString shownTitle;
    };
    const Case cases[] = {
        {MsgIcon::Critical, QString(), QMessageBox::Critical, "Tolmar"}, // no title: the program's name
        {MsgIcon::Exclamation, "Link", QMessageBox::Warning, "Link"},
        {MsgIcon::Information, QString(), QMessageBox::Information, "Tolmar"},
        {MsgIcon::Question, QString(), QMessageBox::Question, "Tolmar"},
        {MsgIcon::None, QString(), QMessageBox::NoIcon, "Tolmar"},
    };
    DesktopReporter reporter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownIcon);
        reporter.showMessage("Файл заблоковано!!!", c.icon, c.title);
        QPointer<QMessageBox> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                shown = box;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), c.shownTitle);
        EXPECT_EQ(shown->text(), "Файл заблоковано!!!");
        EXPECT_EQ(shown->icon(), c.shownIcon);
        EXPECT_EQ(shown->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()); // a closed box goes
    }
}
