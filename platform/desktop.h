#pragma once
#include <QString>

#include <functional>
#include <vector>

namespace tolmar {

// Where the program writes the documents it makes (printouts as PDF, workbooks): the folder
// of the open project, or the folder the program was started in while no project is open.
// File dialogs move the current folder; they never move this one.
QString documentFolder();
// The open project's folder; an empty one means no project is open.
void setDocumentFolder(const QString& projectFolder);
// Takes the current folder as the one the program was started in (call before any dialog).
void rememberStartFolder();

// Opens a finished document (a printed PDF, a workbook) in the desktop's default
// application. The window layer installs the desktop's opener; without one the path goes
// to the log. Tests install a recorder.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Runs `notOpened` (now or later, at most once) when the desktop could not open it.
    virtual void open(const QString& path, std::function<void()> notOpened) = 0;
};

// `notOpened` runs when the desktop has no program that opened the document.
void openDocument(const QString& path, std::function<void()> notOpened = {});
// Sets the default opener (null restores the log).
void setDefaultOpener(DesktopOpener* opener);

// The system beep, in the same way.
class BeepSink {
public:
    virtual ~BeepSink() = default;
    virtual void beep() = 0;
};

void beep();
void setDefaultBeep(BeepSink* sink);

// Records the documents opened instead of opening them while it exists.
class OpenerRecorder : public DesktopOpener {
public:
    OpenerRecorder();
    ~OpenerRecorder() override;
    OpenerRecorder(const OpenerRecorder&) = delete;
    OpenerRecorder& operator=(const OpenerRecorder&) = delete;

    void open(const QString& path, std::function<void()> notOpened) override
    {
        opened.push_back(path);
        if (!opens && notOpened)
            notOpened();
    }

    std::vector<QString> opened;
    bool opens = true;   // false: the desktop has no program for the documents

private:
    DesktopOpener* previous_;
};

// Counts beeps instead of sounding them while it exists.
class BeepRecorder : public BeepSink {
public:
    BeepRecorder();
    ~BeepRecorder() override;
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    void beep() override { ++beeps; }

    int beeps = 0;

private:
    BeepSink* previous_;
};

} // namespace tolmar
