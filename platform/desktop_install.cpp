#include "platform/desktop_install.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace tolmar {

namespace {

class DesktopAppOpener : public DesktopOpener {
public:
    void open(const QString& path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

class SystemBeep : public BeepSink {
public:
    void beep() override { QApplication::beep(); }
};

DesktopAppOpener desktopOpener;
SystemBeep systemBeep;

} // namespace

void installDesktopServices()
{
    setDefaultOpener(&desktopOpener);
    setDefaultBeep(&systemBeep);
}

} // namespace tolmar
