#include "platform/busy_pointer.h"
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolmar;

TEST(Services, BeepsAndOpenedDocumentsAreRecorded)
{
    BeepRecorder beeps;
    OpenerRecorder opener;
    beep();
    beep();
    openDocument("/tmp/a.pdf");
    EXPECT_EQ(beeps.beeps, 2);
    EXPECT_EQ(opener.opened, (std::vector<QString>{"/tmp/a.pdf"}));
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
