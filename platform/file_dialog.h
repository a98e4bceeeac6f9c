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

// Shows an open dialog without a nested event loop; `done` runs once with the answer.
// After OK the chosen file's folder becomes the current folder.
void askOpenFile(QWidget* parent, const OpenFileRequest& request, std::function<void(const OpenFileResult&)> done);

// Shows a save dialog proposing `proposedName`, as askOpenFile does; an existing file is
// replaced without asking and no extension is added to the name.
void askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                 std::function<void(const OpenFileResult&)> done);

// "file|*.grf|all|*.*" -> "file (*.grf);;all (*.*)".
QString qtFileFilter(const QString& filter);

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
    std::vector<QString> proposedNames;   // the name each save dialog proposed, in order

private:
    OpenFileScript* previous_;
};

} // namespace tolmar
