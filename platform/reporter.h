#pragma once
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace tolmar {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };

enum class Answer { Yes, No, Cancel };
enum class QuestionKind { YesNo, YesNoCancel };

struct QuestionRequest {
    QString text;
    QuestionKind kind = QuestionKind::YesNo;
    MsgIcon icon = MsgIcon::Question;
    QString title;
};

// What the program tells and asks its user, and what it hands to the desktop. Windows get
// one through their constructors and pass it to the functions that report; the program
// runs with boxes on the screen (DesktopReporter), tests with a RecordingReporter.
class Reporter {
public:
    virtual ~Reporter() = default;

    // An OK-only message box; an empty title gives the application's name.
    void showMessage(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString());
    // A question in a box without a nested event loop; `done` runs once with the answer.
    // Closing the box answers No (Cancel where it is offered). An empty title gives the
    // application's name.
    void askQuestion(const QuestionRequest& request, std::function<void(Answer)> done)
    {
        ask(request, std::move(done));
    }
    // Opens a finished document (a printed PDF, a workbook) in the desktop's default
    // application; `notOpened` runs (now or later, at most once) when the desktop has no
    // program that opened it.
    void openDocument(const QString& path, std::function<void()> notOpened = {})
    {
        open(path, std::move(notOpened));
    }
    // The system beep.
    virtual void beep() = 0;

    // Where the documents the program makes go (printouts as PDF, workbooks): the open
    // project's folder, or the current folder of when this reporter was made while no
    // project is open. File dialogs move the current folder; they never move this one.
    QString documentFolder() const { return projectFolder_.isEmpty() ? startFolder_ : projectFolder_; }
    // The open project's folder; an empty one means no project is open.
    void setDocumentFolder(const QString& projectFolder);

protected:
    Reporter();

    virtual void message(const QString& text, MsgIcon icon, const QString& title) = 0;
    virtual void ask(const QuestionRequest& request, std::function<void(Answer)> done) = 0;
    virtual void open(const QString& path, std::function<void()> notOpened) = 0;

private:
    QString startFolder_;
    QString projectFolder_;
};

// Records what would be shown instead of showing it: messages, questions (each answered by
// the next scripted answer; with none left as if the box were closed), opened documents and
// beeps.
class RecordingReporter : public Reporter {
public:
    struct Message {
        QString text;
        MsgIcon icon;
        QString title;
    };

    RecordingReporter& answer(Answer a)
    {
        answers.push_back(a);
        return *this;
    }
    // Forgets what was recorded; the answers still to give stay.
    RecordingReporter& cleared()
    {
        messages.clear();
        requests.clear();
        opened.clear();
        beeps = 0;
        return *this;
    }
    void beep() override { ++beeps; }

    std::vector<Message> messages;
    std::deque<Answer> answers;
    std::vector<QuestionRequest> requests;
    std::vector<QString> opened;
    bool opens = true; // false: the desktop has no program for the documents
    int beeps = 0;

protected:
    void message(const QString& text, MsgIcon icon, const QString& title) override;
    void ask(const QuestionRequest& request, std::function<void(Answer)> done) override;
    void open(const QString& path, std::function<void()> notOpened) override;
};

} // namespace tolmar
