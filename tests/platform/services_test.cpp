#include "platform/busy_pointer.h"
#include "platform/reporter.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(Services, BeepsAndOpenedDocumentsAreRecorded)
{
    RecordingReporter reporter;
    reporter.beep();
    reporter.beep();
    bool notOpened = false;
    reporter.openDocument("/tmp/a.pdf", [&] { notOpened = true; });
    EXPECT_EQ(reporter.beeps, 2);
    EXPECT_EQ(reporter.opened, (std::vector<QString>{"/tmp/a.pdf"}));
    EXPECT_FALSE(notOpened);
    reporter.opens = false;
    reporter.openDocument("/tmp/b.pdf", [&] { notOpened = true; });
    EXPECT_TRUE(notOpened);
}

TEST(Services, BusyPointerComesBackToThePointerBeforeIt)
{
    QWidget top;
    QWidget window(&top);
    {
        BusyPointer busy(&window);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(window.testAttribute(Qt::WA_SetCursor));

    window.setCursor(Qt::CrossCursor);
    {
        BusyPointer busy(&window);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);

    {
        BusyPointer busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
