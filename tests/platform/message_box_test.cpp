#include "platform/desktop_reporter.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(MessageBox, RecorderTakesMessagesAndNestsWithThePreviousSink)
{
    QCoreApplication::setApplicationName("Tolmar");
    MessageRecorder outer;
    showMessage("first", MsgIcon::Critical);
    {
        MessageRecorder inner;
        showMessage("Помилка СОМ порту !!!", MsgIcon::Exclamation, "Link");
        ASSERT_EQ(inner.messages.size(), 1u);
        EXPECT_EQ(inner.messages[0].text, "Помилка СОМ порту !!!");
        EXPECT_EQ(inner.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(inner.messages[0].title, "Link");
    }
    showMessage("second");
    ASSERT_EQ(outer.messages.size(), 2u);
    EXPECT_EQ(outer.messages[0].text, "first");
    EXPECT_EQ(outer.messages[0].title, "Tolmar");   // no title: the program's name
    EXPECT_EQ(outer.messages[1].text, "second");
    EXPECT_EQ(outer.messages[1].icon, MsgIcon::None);
}
