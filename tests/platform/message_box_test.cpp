#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <functional>

using namespace tolmar;

TEST(MessageBox, RecorderTakesMessagesAndAnEmptyTitleIsTheProgramsName)
{
    QCoreApplication::setApplicationName("Tolmar");
    RecordingReporter reporter;
    reporter.showMessage("first", MsgIcon::Critical);
    reporter.showMessage("Помилка СОМ порту !!!", MsgIcon::Exclamation, "Link");
    reporter.showMessage("second");
    ASSERT_EQ(reporter.messages.size(), 3u);
    EXPECT_EQ(reporter.messages[0].text, "first");
    EXPECT_EQ(reporter.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(reporter.messages[0].title, "Tolmar");   // no title: the program's name
    EXPECT_EQ(reporter.messages[1].text, "Помилка СОМ порту !!!");
    EXPECT_EQ(reporter.messages[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(reporter.messages[1].title, "Link");
    EXPECT_EQ(reporter.messages[2].text, "second");
    EXPECT_EQ(reporter.messages[2].icon, MsgIcon::None);
}

TEST(MessageBox, TheDesktopReporterShowsAnOkBoxWithoutWaiting)
{
    QCoreApplication::setApplicationName("Tolmar");
    DesktopReporter reporter;
    reporter.showMessage("Файл заблоковано!!!", MsgIcon::Critical);
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            shown = box;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Tolmar");
    EXPECT_EQ(shown->text(), "Файл заблоковано!!!");
    EXPECT_EQ(shown->icon(), QMessageBox::Critical);
    EXPECT_EQ(shown->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Messages and questions alike: a title and a close box only, and a box wide enough for its
// title beside an icon and the three buttons a window manager may draw on a title bar anyway.
TEST(MessageBox, BoxesHaveATitleAndACloseBoxAndRoomForTheTitle)
{
    QCoreApplication::setApplicationName("Tolmar");
    DesktopReporter reporter;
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
        const int bar = fm.height() + 6; // a title bar's height, and its buttons' width
        EXPECT_GE(box->width(), fm.horizontalAdvance(box->windowTitle()) + 4 * bar + 2 * fm.height());
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
