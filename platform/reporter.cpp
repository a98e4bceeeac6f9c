/*
 * Reporter turns the answers of its subclass's dialog hooks into what callers get. File names pass
 * through fileAnswer, colours are cut to 24 bits and fonts are fitted. When a dialog gives
 * nothing, the answer is built from the starting value. RecordingReporter implements the hooks by
 * recording each request and answering at once from scripted queues, so every callback runs before
 * the asking call returns.
 */
#include "platform/reporter.h"

#include <QCoreApplication>
#include <QDir>

namespace tolmar {

namespace {

// The next answer of a script; none (a cancel) when it has run out.
template <class T>
std::optional<T> next(std::deque<std::optional<T>>& answers)
{
    // An empty queue gives nullopt, the same as an answer scripted with cancel.
    std::optional<T> a;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    return a;
}

} // namespace

// The start folder is taken once here; later moves of the current folder by file dialogs leave it
// unchanged.
Reporter::Reporter() : startFolder_(QDir::currentPath()) {}

void Reporter::setDocumentFolder(const QString& projectFolder)
{
    // Stored absolute, so a relative project folder keeps naming the same place after the current
    // folder moves.
    projectFolder_ = projectFolder.isEmpty() ? QString() : QDir(projectFolder).absolutePath();
}

void Reporter::showMessage(const QString& text, MsgIcon icon, const QString& title)
{
    // message receives the application's name in place of an empty title.
    message(text, icon, title.isEmpty() ? QCoreApplication::applicationName() : title);
}

void Reporter::askOpenFile(QWidget* parent, const OpenFileRequest& request,
                           std::function<void(const OpenFileResult&)> done)
{
    // The request is copied into the lambda because a real dialog may answer after this call has
    // returned.
    chooseFile(FilePurpose::Open, parent, request, QString(), [request, done = std::move(done)](const QString& chosen) {
        const OpenFileResult r = fileAnswer(FilePurpose::Open, request, chosen);
        if (done)
            done(r);
    });
}

void Reporter::askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                           std::function<void(const OpenFileResult&)> done)
{
    // The extension is applied before the dialog opens, so the dialog and a recording see the same
    // proposed name.
    const QString proposed = withExtension(proposedName, filterExtension(request.filter));
    chooseFile(FilePurpose::Save, parent, request, proposed, [request, done = std::move(done)](const QString& chosen) {
        const OpenFileResult r = fileAnswer(FilePurpose::Save, request, chosen);
        if (done)
            done(r);
    });
}

void Reporter::askColour(QWidget* parent, std::uint32_t initial, std::function<void(const ColourAnswer&)> done)
{
    // Only the low 24 bits count: 0x12345678 becomes 0x345678.
    initial &= 0xFFFFFFu;
    chooseColour(parent, initial, [initial, done = std::move(done)](std::optional<std::uint32_t> chosen) {
        // A cancel returns the masked initial colour; a chosen colour is masked too.
        const ColourAnswer a = chosen ? ColourAnswer{false, *chosen & 0xFFFFFFu} : ColourAnswer{true, initial};
        if (done)
            done(a);
    });
}

void Reporter::askFont(QWidget* parent, const FontChoice& initial, FontDialogKind kind,
                       std::function<void(const FontAnswer&)> done)
{
    // The start is fitted first, so a cancel also returns a fitted font.
    const FontChoice start = fittedFontChoice(initial);
    chooseFont(parent, start, kind, [start, done = std::move(done)](std::optional<FontChoice> chosen) {
        const FontAnswer a = chosen ? FontAnswer{false, fittedFontChoice(*chosen)} : FontAnswer{true, start};
        if (done)
            done(a);
    });
}

// The scripted answers (answers, files.answers, choices.colours and choices.fonts) are kept; only
// the records and the beep count reset.
RecordingReporter& RecordingReporter::cleared()
{
    messages.clear();
    requests.clear();
    opened.clear();
    beeps = 0;
    files.requests.clear();
    files.parents.clear();
    files.proposedNames.clear();
    choices.colourRequests.clear();
    choices.fontRequests.clear();
    choices.fontKinds.clear();
    return *this;
}

void RecordingReporter::message(const QString& text, MsgIcon icon, const QString& title)
{
    messages.push_back({text, icon, title});
}

void RecordingReporter::ask(const QuestionRequest& request, std::function<void(Answer)> done)
{
    requests.push_back(request);
    // The same closed-box rule as a real question: Cancel where offered, else No.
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
    // When opens is false, notOpened runs at once, before open returns.
    if (!opens && notOpened)
        notOpened();
}

void RecordingReporter::chooseFile(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request,
                                   const QString& proposed, std::function<void(const QString&)> chosen)
{
    files.requests.push_back(request);
    files.parents.push_back(parent);
    // Only save dialogs add to proposedNames, so its indexes can differ from those of requests.
    if (purpose == FilePurpose::Save)
        files.proposedNames.push_back(proposed);
    // A used-up script or a scripted cancel gives an empty name, which counts as Cancel.
    const QString name = next(files.answers).value_or(QString());
    if (chosen)
        chosen(name);
}

void RecordingReporter::chooseColour(QWidget*, std::uint32_t initial,
                                     std::function<void(std::optional<std::uint32_t>)> chosen)
{
    choices.colourRequests.push_back(initial);
    const std::optional<std::uint32_t> colour = next(choices.colours);
    if (chosen)
        chosen(colour);
}

void RecordingReporter::chooseFont(QWidget*, const FontChoice& start, FontDialogKind kind,
                                   std::function<void(std::optional<FontChoice>)> chosen)
{
    choices.fontRequests.push_back(start);
    choices.fontKinds.push_back(kind);
    const std::optional<FontChoice> font = next(choices.fonts);
    if (chosen)
        chosen(font);
}

} // namespace tolmar
