#include "platform/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

struct CurrentDirGuard {
    QString saved = QDir::currentPath();
    ~CurrentDirGuard() { QDir::setCurrent(saved); }
};

} // namespace

TEST(FileDialog, FiltersInTheOldFormBecomeQtFilters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"file|*.grf", "file (*.grf)"},
        {"Проект|*.prt|Всі|*.*", "Проект (*.prt);;Всі (*.*)"},
        {"pictures|*.bmp;*.gif", "pictures (*.bmp *.gif)"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(FileDialog, OkMakesTheFilesFolderCurrentAndCancelFollowsTheMode)
{
    CurrentDirGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("proj"));
    const QString file = dir.path() + "/proj/a.prt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    OpenFileScript script;
    script.answer(file);
    script.cancel();
    script.cancel();

    std::vector<OpenFileResult> results;
    auto keep = [&](const OpenFileResult& r) { results.push_back(r); };
    askOpenFile(nullptr, {"Проект|*.prt", CancelMode::Failure, {}}, keep);
    const QString afterOk = QDir::currentPath();
    askOpenFile(nullptr, {"Проект|*.prt", CancelMode::Failure, {}}, keep);
    askOpenFile(nullptr, {"net|*.net", CancelMode::EmptyName, {}}, keep);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].failed);
    EXPECT_EQ(QFileInfo(results[0].fileName).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(QFileInfo(afterOk).canonicalFilePath(), QFileInfo(dir.path() + "/proj").canonicalFilePath());
    EXPECT_TRUE(results[1].failed);
    EXPECT_TRUE(results[1].fileName.isEmpty());
    EXPECT_FALSE(results[2].failed);
    EXPECT_TRUE(results[2].fileName.isEmpty());
    EXPECT_EQ(QDir::currentPath(), afterOk);   // a cancel leaves the current folder
    ASSERT_EQ(script.requests.size(), 3u);
    EXPECT_EQ(script.requests[2].filter, "net|*.net");
}
