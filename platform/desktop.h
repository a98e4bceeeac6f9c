#pragma once
#include <QString>

namespace tolmar {

// Where the program writes the documents it makes (printouts as PDF, workbooks): the folder
// of the open project, or the folder the program was started in while no project is open.
// File dialogs move the current folder; they never move this one.
QString documentFolder();
// The open project's folder; an empty one means no project is open.
void setDocumentFolder(const QString& projectFolder);
// Takes the current folder as the one the program was started in (call before any dialog).
void rememberStartFolder();

} // namespace tolmar
