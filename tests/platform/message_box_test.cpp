/*
 * Checks DesktopReporter's boxes. showMessage returns at once, leaving an application-modal box
 * with one Ok button, an icon mapped from MsgIcon, and the given title or, when that is empty, the
 * application name. Message and question boxes both get dialog flags with only a title and a close
 * button, and a width that fits the bold title. Each case finds the visible box among the
 * top-level widgets, closes it, and flushes deferred deletes so the next case finds only its own
 * box.
 */
#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>

using namespace tolmar;

TEST(MessageBox, TheDesktopReporterShowsAnOkBoxWithoutWaiting)
{
    // An empty title falls back to this name, as the "Tolmar" cases expect.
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
        // QPointer turns null when the box is deleted, which the check after closing relies on.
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
        // Closing schedules the box's deletion; with no event loop running, the posted deletion is
        // delivered here instead.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()); // a closed box goes
    }
}

// Messages and questions alike: a title and a close box only, and a box wide enough for its
// title beside an icon and the three buttons a window manager may draw on a title bar anyway.
TEST(MessageBox, BoxesHaveATitleAndACloseBoxAndRoomForTheTitle)
{
    QCoreApplication::setApplicationName("Tolmar");
    DesktopReporter reporter;
    // Returns the last visible QMessageBox among the top-level widgets, or null when none is open.
    const auto openBox = [] {
        QMessageBox* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                shown = box;
        return shown;
    };
    const std::function<void()> show[] = {
        [&] { reporter.showMessage("Ok"); },
        [&] { reporter.askQuestion({"Так?", QuestionKind::YesNo, MsgIcon::None, QString()}, [](Answer) {}); },
    };
    for (const auto& open : show) {
        open();
        QMessageBox* box = openBox();
        ASSERT_NE(box, nullptr);
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const QFontMetrics fm(titleFont);
        // A rough measure: one line of bold text plus 6 pixels for the bar's height, with each bar
        // button taken as square.
        const int bar = fm.height() + 6; // a title bar's height, and its buttons' width
        // For example, if fm.height() is 13 the bar is 19, so the box needs the title's advance
        // plus 76 for an icon and three buttons, plus 26 for margins.
        EXPECT_GE(box->width(), fm.horizontalAdvance(box->windowTitle()) + 4 * bar + 2 * fm.height());
        box->close();
        // Deleting this box before the next one opens keeps openBox from finding it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
