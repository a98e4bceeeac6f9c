#include "platform/reporter.h"

#include <QCoreApplication>
#include <QDir>

namespace tolmar {

Reporter::Reporter() : startFolder_(QDir::currentPath()) {}

void Reporter::setDocumentFolder(const QString& projectFolder)
{
    projectFolder_ = projectFolder.isEmpty() ? QString() : QDir(projectFolder).absolutePath();
}

void Reporter::showMessage(const QString& text, MsgIcon icon, const QString& title)
{
    message(text, icon, title.isEmpty() ? QCoreApplication::applicationName() : title);
}

void RecordingReporter::message(const QString& text, MsgIcon icon, const QString& title)
{
    messages.push_back({text, icon, title});
}

void RecordingReporter::ask(const QuestionRequest& request, std::function<void(Answer)> done)
{
    requests.push_back(request);
    Answer a = request.kind == QuestionKind::YesNoCancel ? Answer::Cancel : Answer::No;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    if (done)
        done(a);
}

void RecordingReporter::open(const QString& path, std::function<void()> notOpened)
{
    opened.push_back(path);
    if (!opens && notOpened)
        notOpened();
}

} // namespace tolmar
