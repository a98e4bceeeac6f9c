#pragma once
#include <QString>

namespace tolmar {

// How an open dialog reports a cancel: as a failure, or as an empty file name.
enum class CancelMode { Failure, EmptyName };

// What a file dialog is shown for.
enum class FilePurpose { Open, Save };

struct OpenFileResult {
    bool failed = false;   // cancelled with CancelMode::Failure
    QString fileName;      // full path; empty when cancelled
};

struct OpenFileRequest {
    QString filter;        // "description|pattern|description|pattern", e.g. "file|*.grf"
    CancelMode cancel = CancelMode::Failure;
    QString title;
};

// The answer to a request from the name the user chose (empty: cancelled). A saved name
// gets the filter's extension; after an open the chosen file's folder becomes the current
// folder.
OpenFileResult fileAnswer(FilePurpose purpose, const OpenFileRequest& request, const QString& chosen);

// Makes the folder of `file` the current folder (after a save has written it).
void enterFolderOf(const QString& file);

// "file|*.grf|all|*.*" -> "file (*.grf);;all (*.*)".
QString qtFileFilter(const QString& filter);

// The extension of a filter's first pattern: "file|*.grf" -> "grf"; empty when that pattern
// is not "*.<letters and digits>" ("*.*", "*").
QString filterExtension(const QString& filter);

// `name` with ".<extension>" added, unless it ends in it already (in any case) or either is empty.
QString withExtension(const QString& name, const QString& extension);

} // namespace tolmar
