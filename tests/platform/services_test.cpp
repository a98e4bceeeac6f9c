#include "platform/busy_pointer.h"
#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolmar;

// The desktop opens a document with xdg-open and tells when that found no program for it.
TEST(Services, TheDesktopTellsWhenNoProgramOpenedTheDocument)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // A stand-in for xdg-open: notes the document, then fails for names with "none" in them.
    QFile script(bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "echo \"$1\" >> \"$(dirname \"$0\")/opened\"\n"
                 "case \"$1\" in *none*) exit 3 ;; esac\n"
                 "exit 0\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);

    DesktopReporter desktop;
    int notOpened = 0;
    desktop.openDocument("/tmp/report.pdf", [&] { ++notOpened; });
    desktop.openDocument("/tmp/none.xlsx", [&] { ++notOpened; });
    // The viewers run on their own: wait until both have been seen to end.
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 10000));
    qputenv("PATH", path);

    EXPECT_EQ(notOpened, 1);
    QFile opened(bin.filePath("opened"));
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    QStringList names = QString::fromLocal8Bit(opened.readAll()).split('\n', Qt::SkipEmptyParts);
    names.sort();
    EXPECT_EQ(names, (QStringList{"/tmp/none.xlsx", "/tmp/report.pdf"}));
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
