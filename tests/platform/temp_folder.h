#pragma once
#include "platform/reporter.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs each test in a fresh, empty folder, both the current folder and the documents' folder.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        reporter.setDocumentFolder(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // The files of the folder, hidden ones too.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // Makes the current folder and the documents' folder one that no longer exists, so
    // nothing can be written in it (a read-only folder does not stop the root user).
    void loseCurrentFolder()
    {
        ASSERT_TRUE(QDir().mkdir("gone"));
        QDir::setCurrent("gone");
        reporter.setDocumentFolder(QDir::currentPath());
        ASSERT_TRUE(QDir(dir.path()).rmdir("gone"));
    }

    QTemporaryDir dir;
    QString previous;
    tolmar::RecordingReporter reporter; // what the code under test shows and opens; documents go to `dir`
};
