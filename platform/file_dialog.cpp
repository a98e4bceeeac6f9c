#include "file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tolmar {

namespace {

OpenFileScript* script = nullptr;

void finish(const OpenFileRequest& request, const std::optional<QString>& chosen,
            const std::function<void(const OpenFileResult&)>& done)
{
    OpenFileResult r;
    if (chosen && !chosen->isEmpty()) {
        const QFileInfo info(*chosen);
        r.fileName = info.absoluteFilePath();
        QDir::setCurrent(info.absolutePath());
    } else {
        r.failed = request.cancel == CancelMode::Failure;
    }
    if (done)
        done(r);
}

void answerFromScript(const OpenFileRequest& request, const std::function<void(const OpenFileResult&)>& done)
{
    script->requests.push_back(request);
    std::optional<QString> chosen;
    if (!script->answers.empty()) {
        chosen = script->answers.front();
        script->answers.pop_front();
    }
    finish(request, chosen, done);
}

} // namespace

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    return out.join(QStringLiteral(";;"));
}

void askOpenFile(QWidget* parent, const OpenFileRequest& request, std::function<void(const OpenFileResult&)> done)
{
    if (script) {
        answerFromScript(request, done);
        return;
    }
    auto* dialog = new QFileDialog(parent, request.title, QDir::currentPath(), qtFileFilter(request.filter));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, request, done](int result) {
        std::optional<QString> chosen;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
        finish(request, chosen, done);
    });
    dialog->open();
}

void askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                 std::function<void(const OpenFileResult&)> done)
{
    if (script) {
        script->proposedNames.push_back(proposedName);
        answerFromScript(request, done);
        return;
    }
    auto* dialog = new QFileDialog(parent, request.title, QDir::currentPath(), qtFileFilter(request.filter));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!proposedName.isEmpty())
        dialog->selectFile(proposedName);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, request, done](int result) {
        std::optional<QString> chosen;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
        finish(request, chosen, done);
    });
    dialog->open();
}

OpenFileScript::OpenFileScript() : previous_(script)
{
    script = this;
}

OpenFileScript::~OpenFileScript()
{
    script = previous_;
}

} // namespace tolmar
