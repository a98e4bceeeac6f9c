#include "platform/desktop.h"

#include <QDebug>
#include <QDir>

namespace tolmar {

namespace {

class LogOpener : public DesktopOpener {
public:
    void open(const QString& path, std::function<void()>) override { qInfo().noquote() << "document:" << path; }
};

QString& startFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}

// Taken as the program starts, before any dialog moves the current folder.
[[maybe_unused]] const bool startFolderTaken = !startFolder().isNull();

QString projectFolder;

class SilentBeep : public BeepSink {
public:
    void beep() override {}
};

LogOpener logOpener;
SilentBeep silentBeep;
DesktopOpener* defaultOpener = &logOpener;
DesktopOpener* currentOpener = nullptr;
BeepSink* defaultBeep = &silentBeep;
BeepSink* currentBeep = nullptr;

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

void openDocument(const QString& path, std::function<void()> notOpened)
{
    (currentOpener ? currentOpener : defaultOpener)->open(path, std::move(notOpened));
}

void setDefaultOpener(DesktopOpener* opener)
{
    defaultOpener = opener ? opener : &logOpener;
}

void beep()
{
    (currentBeep ? currentBeep : defaultBeep)->beep();
}

void setDefaultBeep(BeepSink* sink)
{
    defaultBeep = sink ? sink : &silentBeep;
}

OpenerRecorder::OpenerRecorder() : previous_(currentOpener)
{
    currentOpener = this;
}

OpenerRecorder::~OpenerRecorder()
{
    currentOpener = previous_;
}

BeepRecorder::BeepRecorder() : previous_(currentBeep)
{
    currentBeep = this;
}

BeepRecorder::~BeepRecorder()
{
    currentBeep = previous_;
}

} // namespace tolmar
