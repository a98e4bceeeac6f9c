#include "platform/desktop.h"

#include <QDebug>

namespace tolmar {

namespace {

class LogOpener : public DesktopOpener {
public:
    void open(const QString& path) override { qInfo().noquote() << "document:" << path; }
};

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

void openDocument(const QString& path)
{
    (currentOpener ? currentOpener : defaultOpener)->open(path);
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
