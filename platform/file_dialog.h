#pragma once
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tolmar {

// How an open dialog reports a cancel: as a failure, or as an empty file name.
enum class CancelMode { Failure, EmptyName };

struct OpenFileResult {
    bool failed = false;   // cancelled with CancelMode::Failure
    QString fileName;      // full path; empty when cancelled
};

struct OpenFileRequest {
    QString filter;        // "description|pattern|description|pattern", e.g. "file|*.grf"
    CancelMode cancel = CancelMode::Failure;
    QString title;
};

// Shows an open dialog over `parent` without a nested event loop; `done` runs once with the
// answer. After OK the chosen file's folder becomes the current folder. The dialog tells
// files apart by their names alone and never reads one, so folders holding pipes, devices
// or /proc entries cannot block it.
void askOpenFile(QWidget* parent, const OpenFileRequest& request, std::function<void(const OpenFileResult&)> done);

// Shows a save dialog as askOpenFile does. The proposed name and the chosen one get the
// filter's extension unless they end in it already (in any case); `done` gets the name that
// is to be written. An existing file is replaced without asking. The current folder stays:
// the caller moves it with enterFolderOf once the file is written.
void askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                 std::function<void(const OpenFileResult&)> done);

// Makes the folder of `file` the current folder (after a save has written it).
void enterFolderOf(const QString& file);

// "file|*.grf|all|*.*" -> "file (*.grf);;all (*.*)".
QString qtFileFilter(const QString& filter);

// The extension of a filter's first pattern: "file|*.grf" -> "grf"; empty when that pattern
// is not "*.<letters and digits>" ("*.*", "*").
QString filterExtension(const QString& filter);

// `name` with ".<extension>" added, unless it ends in it already (in any case) or either is empty.
QString withExtension(const QString& name, const QString& extension);

// Answers open and save dialogs from a script while it exists: each request takes the next
// answer (a file name, or nothing for Cancel); with no answer left the dialog is cancelled.
class OpenFileScript {
public:
    OpenFileScript();
    ~OpenFileScript();
    OpenFileScript(const OpenFileScript&) = delete;
    OpenFileScript& operator=(const OpenFileScript&) = delete;

    void answer(const QString& fileName) { answers.push_back(fileName); }
    void cancel() { answers.push_back(std::nullopt); }

    std::deque<std::optional<QString>> answers;
    std::vector<OpenFileRequest> requests;
    std::vector<QWidget*> parents;        // the window each dialog was shown over
    std::vector<QString> proposedNames;   // the name each save dialog proposed, in order

private:
    OpenFileScript* previous_;
};

} // namespace tolmar
