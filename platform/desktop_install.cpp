#include "platform/desktop_install.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tolmar {

namespace {

// Opens documents with xdg-open, whose exit status says whether the desktop had a program for
// them; without it, through Qt's own launcher.
class DesktopAppOpener : public DesktopOpener {
public:
    void open(const QString& path, std::function<void()> notOpened) override
    {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && notOpened)
                notOpened();
            return;
        }
        // The viewer may run as long as the program does: watched, never waited for.
        auto* process = new QProcess(qApp);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [process, notOpened](int code, QProcess::ExitStatus status) {
                             // A crash exit is xdg-open ended with the program: nothing to tell.
                             if (status == QProcess::NormalExit && code != 0 && notOpened)
                                 notOpened();
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            if (notOpened)
                notOpened();
            process->deleteLater();
        });
        process->start(xdgOpen, {path});
    }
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
