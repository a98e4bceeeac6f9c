/*
 * Shows a yes/no or yes/no/cancel question in a QMessageBox that does not block, or answers it at
 * once from a QuestionScript while one exists. Making a QuestionScript makes it the one
 * askQuestion uses. Its destructor puts back the script it replaced, so scripts nest and must end
 * in the reverse order of their creation. The box deletes itself once it finishes. Its finished
 * handler turns the clicked button into an Answer, falling back to the answer for a closed box.
 */
#include "platform/question.h"

#include "platform/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tolmar {

namespace {

// The innermost live QuestionScript; null means real boxes are shown.
QuestionScript* script = nullptr;

Answer closedAnswer(QuestionKind kind)
{
    // A closed box answers Cancel where Cancel is offered, else No.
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
    // Reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

} // namespace

void askQuestion(const QuestionRequest& request, std::function<void(Answer)> done)
{
    if (script) {
        script->requests.push_back(request);
        // With the script's answers used up, a YesNo question gets No and a YesNoCancel one gets
        // Cancel.
        Answer a = closedAnswer(request.kind);
        if (!script->answers.empty()) {
            a = script->answers.front();
            script->answers.pop_front();
        }
        if (done)
            done(a);
        return;
    }
    auto* box = new QMessageBox;
    // Nothing owns the box, so it frees itself once it has closed.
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
    // Escape and the window's close give the same answer as closedAnswer.
    box->setEscapeButton(request.kind == QuestionKind::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    // The kind is copied because the lambda runs after this call has returned.
    const QuestionKind kind = request.kind;
    QObject::connect(box, &QMessageBox::finished, box, [box, kind, done](int) {
        Answer a = closedAnswer(kind);
        // A button that is not one of the three standard buttons falls to default, which keeps the
        // closed-box answer.
        switch (box->standardButton(box->clickedButton())) {
        case QMessageBox::Yes: a = Answer::Yes; break;
        case QMessageBox::No: a = Answer::No; break;
        case QMessageBox::Cancel: a = Answer::Cancel; break;
        default: break;
        }
        if (done)
            done(a);
    });
    // Kept above the window the user works in, which is the one that asked.
    keepAbove(*box, QApplication::activeWindow());
    box->show();
}

// previous_ remembers the outer script, so the destructor can restore it.
QuestionScript::QuestionScript() : previous_(script)
{
    script = this;
}

QuestionScript::~QuestionScript()
{
    script = previous_;
}

} // namespace tolmar
