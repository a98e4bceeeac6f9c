#include "platform/desktop_reporter.h"

#include "platform/desktop_dialogs.h"
#include "platform/window_frame.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace tolmar {

namespace {

Answer closedAnswer(QuestionKind kind)
{
    return kind == QuestionKind::YesNoCancel ? Answer::Cancel : Answer::No;
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Shows a box with a title and a close box only, above the window the user works in (the
// one that raised it). Some window managers draw an icon and minimise and maximise buttons
// on every title bar whatever the window asks for, in a font of their own: the box leaves
// its title room for those four, each about as wide as the bar is high, and for the bar's
// margins and the title's padding, eight such widths in all.
void showBox(QMessageBox& box)
{
    setTitleAndCloseFrame(box);
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics fm(titleFont);
    const int titleBar = fm.horizontalAdvance(box.windowTitle()) + 8 * (fm.height() + 6);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = box.contentsMargins() + grid->contentsMargins();
        grid->addItem(new QSpacerItem(titleBar - m.left() - m.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    keepAbove(box, QApplication::activeWindow());
    box.show();
}

} // namespace

void DesktopReporter::message(const QString& text, MsgIcon icon, const QString& title)
{
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    box->setIcon(boxIcon(icon));
    showBox(*box);
}

void DesktopReporter::ask(const QuestionRequest& request, std::function<void(Answer)> done)
{
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName() : request.title);
    box->setText(request.text);
    box->setIcon(boxIcon(request.icon));
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (request.kind == QuestionKind::YesNoCancel)
        buttons |= QMessageBox::Cancel;
    box->setStandardButtons(buttons);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(request.kind == QuestionKind::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    const QuestionKind kind = request.kind;
    QObject::connect(box, &QMessageBox::finished, box, [box, kind, done](int) {
        Answer a = closedAnswer(kind);
        switch (box->standardButton(box->clickedButton())) {
        case QMessageBox::Yes: a = Answer::Yes; break;
        case QMessageBox::No: a = Answer::No; break;
        case QMessageBox::Cancel: a = Answer::Cancel; break;
        default: break;
        }
        if (done)
            done(a);
    });
    showBox(*box);
}

// Opens documents with xdg-open, whose exit status says whether the desktop had a program for
// them; without it, through Qt's own launcher.
void DesktopReporter::open(const QString& path, std::function<void()> notOpened)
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

void DesktopReporter::chooseFile(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request,
                                 const QString& proposed, std::function<void(const QString&)> chosen)
{
    showFileDialog(purpose, parent, request, proposed, std::move(chosen));
}

void DesktopReporter::chooseColour(QWidget* parent, std::uint32_t initial,
                                   std::function<void(std::optional<std::uint32_t>)> chosen)
{
    showColourDialog(parent, initial, std::move(chosen));
}

void DesktopReporter::chooseFont(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                                 std::function<void(std::optional<FontChoice>)> chosen)
{
    showFontDialog(parent, start, kind, std::move(chosen));
}

void DesktopReporter::beep()
{
    QApplication::beep();
}

} // namespace tolmar
