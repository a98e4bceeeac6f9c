/*
 * Checks the file dialog helpers. qtFileFilter turns "name|pattern" filters into Qt filter
 * strings, and filterExtension and withExtension give saved names the filter's extension. It also
 * checks the reporters' askOpenFile and askSaveFile. RecordingReporter plays back queued answers
 * and cancels and records each request, proposed name and parent, so the rules for the current
 * folder and for CancelMode can be checked without a dialog. DesktopReporter is checked through
 * the real, non-native QFileDialog it opens under its parent.
 */
#include "platform/desktop_reporter.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// The tests change the process-wide current folder. This guard puts the previous one back when the
// test ends.
struct CurrentDirGuard {
    QString saved = QDir::currentPath();
    ~CurrentDirGuard() { QDir::setCurrent(saved); }
};

} // namespace

TEST(FileDialog, FiltersInTheOldFormBecomeQtFilters)
{
    // Names and patterns alternate, separated by "|". A ";" between patterns becomes a space, and
    // pairs are joined by ";;".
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

    RecordingReporter reporter;
    // The answer and the two cancels are used in order by the three requests below.
    reporter.files.answer(file);
    reporter.files.cancel();
    reporter.files.cancel();

    std::vector<OpenFileResult> results;
    auto keep = [&](const OpenFileResult& r) { results.push_back(r); };
    // Ok on open makes the file's folder current, so afterOk is the proj folder.
    reporter.askOpenFile(nullptr, {"Проект|*.prt", CancelMode::Failure, {}}, keep);
    const QString afterOk = QDir::currentPath();
    // A cancel under CancelMode::Failure gives failed with an empty name. Under EmptyName it gives
    // an empty name without failure.
    reporter.askOpenFile(nullptr, {"Проект|*.prt", CancelMode::Failure, {}}, keep);
    reporter.askOpenFile(nullptr, {"net|*.net", CancelMode::EmptyName, {}}, keep);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].failed);
    // Paths are compared through canonicalFilePath so that a temporary folder reached through a
    // link still matches.
    EXPECT_EQ(QFileInfo(results[0].fileName).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(QFileInfo(afterOk).canonicalFilePath(), QFileInfo(dir.path() + "/proj").canonicalFilePath());
    EXPECT_TRUE(results[1].failed);
    EXPECT_TRUE(results[1].fileName.isEmpty());
    EXPECT_FALSE(results[2].failed);
    EXPECT_TRUE(results[2].fileName.isEmpty());
    EXPECT_EQ(QDir::currentPath(), afterOk);   // a cancel leaves the current folder
    ASSERT_EQ(reporter.files.requests.size(), 3u);
    // The request keeps the filter in its old "name|pattern" form.
    EXPECT_EQ(reporter.files.requests[2].filter, "net|*.net");
}

TEST(FileDialog, SavedNamesCarryTheFiltersExtension)
{
    // The extension comes from the first pattern, in lower case. "*.*", "*" and an empty filter
    // give none.
    const std::pair<const char*, const char*> extensions[] = {
        {"Grafik file|*.grf", "grf"}, {"object file|*.obs", "obs"}, {"project file|*.prt;*.PRT", "prt"},
        {"all|*.*", ""},              {"any|*", ""},                {"", ""},
    };
    for (const auto& [filter, ext] : extensions)
        EXPECT_EQ(filterExtension(QString::fromUtf8(filter)), QString::fromUtf8(ext)) << filter;

    struct Case {
        const char* typed;
        const char* written;
    };
    // The extension is added unless the name already ends in it, in any case. A trailing dot is
    // completed rather than doubled, and an empty name stays empty.
    const Case names[] = {
        {"rec1", "rec1.grf"},
        {"rec1.grf", "rec1.grf"},
        {"REC1.GRF", "REC1.GRF"},           // any case is kept as typed
        {"Сушарка зерна", "Сушарка зерна.grf"},
        {"Журнал подій ", "Журнал подій .grf"},
        {"page 05.03.24", "page 05.03.24.grf"},   // another dot is not the extension
        {"rec1.grf.bak", "rec1.grf.bak.grf"},
        {"rec1.", "rec1.grf"},
        {"", ""},
    };
    for (const Case& c : names)
        EXPECT_EQ(withExtension(QString::fromUtf8(c.typed), "grf"), QString::fromUtf8(c.written)) << c.typed;
    // An empty extension leaves the name as typed.
    EXPECT_EQ(withExtension("rec1", ""), "rec1");
}

TEST(FileDialog, ASaveAnswersTheNameToWriteAndLeavesTheFolderToTheWriter)
{
    CurrentDirGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("saves"));
    QDir::setCurrent(dir.path());

    RecordingReporter reporter;
    reporter.files.answer(dir.path() + "/saves/rec1");
    reporter.files.answer(dir.path() + "/saves/rec2.GRF");
    std::vector<QString> written;
    QWidget owner;
    for (int k = 0; k < 2; ++k)
        reporter.askSaveFile(&owner, {"Grafik file|*.grf", CancelMode::EmptyName, {}}, k == 0 ? "Сушарка" : "",
                             [&](const OpenFileResult& r) { written.push_back(r.fileName); });
    // rec1 gets ".grf", while rec2.GRF already ends in the extension and is kept.
    EXPECT_EQ(written, (std::vector<QString>{dir.path() + "/saves/rec1.grf", dir.path() + "/saves/rec2.GRF"}));
    // The proposed name gets the extension too, but an empty proposal stays empty.
    EXPECT_EQ(reporter.files.proposedNames, (std::vector<QString>{"Сушарка.grf", ""}));
    EXPECT_EQ(reporter.files.parents, (std::vector<QWidget*>{&owner, &owner}));
    // Nothing written yet: the current folder stays until the writer says so.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).absolutePath());
    // enterFolderOf makes the file's folder current. The writer calls it once it has written the
    // file.
    enterFolderOf(written[0]);
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path() + "/saves").absolutePath());
}

// The dialog that shows a folder tells files apart by name alone: it never opens one, so a
// pipe, a device or /proc/kmsg cannot hold it up. A ".grf" file holding a PDF stays "unknown".
TEST(FileDialog, TheDialogNamesFileTypesWithoutReadingTheFiles)
{
    CurrentDirGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("page.grf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file's content does not match its ".grf" name, so a type taken from the content would
    // differ from one taken from the name.
    f.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< >>\nendobj\n");
    f.close();
    QDir::setCurrent(dir.path());

    DesktopReporter reporter;
    QWidget owner;
    owner.show();
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        if (save)
            reporter.askSaveFile(&owner, {"file|*.grf", CancelMode::EmptyName, {}}, "x", {});
        else
            reporter.askOpenFile(&owner, {"file|*.grf", CancelMode::EmptyName, {}}, {});
        auto* dialog = owner.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        // The type names are checked through the dialog's icon provider, which needs the
        // non-native dialog.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        ASSERT_NE(dialog->iconProvider(), nullptr);
        const QString type = dialog->iconProvider()->type(QFileInfo(dir.filePath("page.grf")));
        EXPECT_FALSE(type.contains("PDF", Qt::CaseInsensitive)) << type.toStdString();
        // The type column speaks Ukrainian whatever the system language.
        EXPECT_EQ(type, QStringLiteral("Файл \"GRF\""));
        EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(dir.path())), QStringLiteral("Папка"));
        EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(dir.filePath("README"))), QStringLiteral("Файл"));
        ASSERT_NE(dialog->windowHandle(), nullptr);
        // The dialog's window is transient for the owner's window.
        EXPECT_EQ(dialog->windowHandle()->transientParent(), owner.windowHandle());
        dialog->reject();
        // Flushes deferred deletions so that the save pass's findChild cannot return the dialog
        // just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
