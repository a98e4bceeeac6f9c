#include "platform/desktop.h"

#include <QDir>

namespace tolmar {

namespace {

QString& startFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}

// Taken as the program starts, before any dialog moves the current folder.
[[maybe_unused]] const bool startFolderTaken = !startFolder().isNull();

QString projectFolder;

} // namespace

QString documentFolder()
{
    return projectFolder.isEmpty() ? startFolder() : projectFolder;
}

void setDocumentFolder(const QString& folder)
{
    projectFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

void rememberStartFolder()
{
    startFolder() = QDir::currentPath();
}

} // namespace tolmar
