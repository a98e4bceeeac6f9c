#pragma once
#include <QString>

#include <vector>

namespace tolmar {

// Opens a finished document (a printed PDF, a workbook) in the desktop's default
// application. The window layer installs the desktop's opener; without one the path goes
// to the log. Tests install a recorder.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual void open(const QString& path) = 0;
};

void openDocument(const QString& path);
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

    void open(const QString& path) override { opened.push_back(path); }

    std::vector<QString> opened;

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
