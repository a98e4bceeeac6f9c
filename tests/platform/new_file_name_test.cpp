/*
 * Checks documentStem, which appends the time as yyyy-MM-dd hh-mm-ss to a title with its slashes
 * replaced by underscores. Also checks moveToNewName, which moves a file to stem.extension in a
 * folder, numbering past names already taken, and returns an empty string when the source is
 * missing.
 */
#include "platform/new_file_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// ASSERT inside a void helper returns only from the helper, so a failed open does not stop the
// calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(NewFileName, StemHasTheTitleAndTimeButNoFolderSeparators)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 5, 7));
    EXPECT_EQ(documentStem("Графік", when), "Графік 2024-03-05 09-05-07");
    // Backslash and slash both become underscores, while the colon is kept.
    EXPECT_EQ(documentStem("Tolmar - C:\\proj/a.net", when), "Tolmar - C:_proj_a.net 2024-03-05 09-05-07");
}

TEST(NewFileName, MoveNeverReplacesAFileAndTakesTheNextFreeName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString taken = dir.filePath("Друк.pdf");
    writeFile(taken, "old");
    writeFile(dir.filePath("Друк (2).pdf"), "old 2");
    writeFile(dir.filePath("new.tmp"), "new");

    const QString moved = moveToNewName(dir.filePath("new.tmp"), dir.path(), "Друк", "pdf");
    // Друк.pdf and Друк (2).pdf are taken, so the first free name is number 3, and the old files
    // keep their contents.
    EXPECT_EQ(moved, QDir(dir.path()).absoluteFilePath("Друк (3).pdf"));
    EXPECT_EQ(readFile(moved), "new");
    EXPECT_EQ(readFile(taken), "old");
    EXPECT_FALSE(QFile::exists(dir.filePath("new.tmp")));

    // A source that is not there moves nowhere.
    EXPECT_TRUE(moveToNewName(dir.filePath("missing"), dir.path(), "x", "pdf").isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}
