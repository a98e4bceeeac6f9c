#pragma once
#include "platform/choose_dialogs.h"
#include "platform/file_dialog.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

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

// What the program tells and asks its user (boxes, file, colour and font dialogs), and what
// it hands to the desktop. Windows get one through their constructors and pass it to the
// functions that report; the program runs with boxes and dialogs on the screen
// (DesktopReporter), tests with a RecordingReporter.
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

    // An open dialog over `parent`; `done` runs once with the answer. After OK the chosen
    // file's folder becomes the current folder.
    void askOpenFile(QWidget* parent, const OpenFileRequest& request, std::function<void(const OpenFileResult&)> done);
    // A save dialog over `parent`. The proposed name and the chosen one get the filter's
    // extension unless they end in it already (in any case); `done` gets the name that is
    // to be written. An existing file is replaced without asking. The current folder stays:
    // the caller moves it with enterFolderOf once the file is written.
    void askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                     std::function<void(const OpenFileResult&)> done);
    // The colour dialog starting from `initial` (&HBBGGRR; the low 24 bits count); `done`
    // runs once with the answer.
    void askColour(QWidget* parent, std::uint32_t initial, std::function<void(const ColourAnswer&)> done);
    // The font dialog (with a colour list for FontAndColour) starting from `initial`; `done`
    // runs once with the answer. Sizes are kept within what fonts accept.
    void askFont(QWidget* parent, const FontChoice& initial, FontDialogKind kind,
                 std::function<void(const FontAnswer&)> done);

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
    // The dialogs themselves, none with a nested event loop: each runs `chosen` once with
    // what the user chose, an empty name or nothing for Cancel. `proposed` is a save
    // dialog's proposed name, its extension added.
    virtual void chooseFile(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request,
                            const QString& proposed, std::function<void(const QString&)> chosen) = 0;
    virtual void chooseColour(QWidget* parent, std::uint32_t initial,
                              std::function<void(std::optional<std::uint32_t>)> chosen) = 0;
    virtual void chooseFont(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                            std::function<void(std::optional<FontChoice>)> chosen) = 0;

private:
    QString startFolder_;
    QString projectFolder_;
};

// Answers open and save dialogs from a script: each dialog takes the next answer (a file
// name, or nothing for Cancel); with no answer left it is cancelled.
struct OpenFileScript {
    void answer(const QString& fileName) { answers.push_back(fileName); }
    void cancel() { answers.push_back(std::nullopt); }

    std::deque<std::optional<QString>> answers;
    std::vector<OpenFileRequest> requests;
    std::vector<QWidget*> parents;        // the window each dialog was shown over
    std::vector<QString> proposedNames;   // the name each save dialog proposed, in order
};

// Answers colour and font dialogs from a script: each dialog takes the next answer of its
// kind; with none left it is cancelled.
struct ChooseScript {
    void answerColour(std::uint32_t bgr) { colours.push_back(bgr); }
    void cancelColour() { colours.push_back(std::nullopt); }
    void answerFont(const FontChoice& choice) { fonts.push_back(choice); }
    void cancelFont() { fonts.push_back(std::nullopt); }

    std::deque<std::optional<std::uint32_t>> colours;
    std::deque<std::optional<FontChoice>> fonts;
    std::vector<std::uint32_t> colourRequests;   // the colour each dialog started from
    std::vector<FontChoice> fontRequests;
    std::vector<FontDialogKind> fontKinds;
};

// Records what would be shown instead of showing it: messages, questions (each answered by
// the next scripted answer; with none left as if the box were closed), dialogs (answered by
// `files` and `choices`), opened documents and beeps.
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
    RecordingReporter& cleared();
    // A fresh script of the file dialogs, or of the colour and font dialogs: no answers
    // left, nothing recorded.
    OpenFileScript& newFileScript()
    {
        files = {};
        return files;
    }
    ChooseScript& newChooseScript()
    {
        choices = {};
        return choices;
    }
    void beep() override { ++beeps; }

    std::vector<Message> messages;
    std::deque<Answer> answers;
    std::vector<QuestionRequest> requests;
    std::vector<QString> opened;
    bool opens = true; // false: the desktop has no program for the documents
    int beeps = 0;
    OpenFileScript files;
    ChooseScript choices;

protected:
    void message(const QString& text, MsgIcon icon, const QString& title) override;
    void ask(const QuestionRequest& request, std::function<void(Answer)> done) override;
    void open(const QString& path, std::function<void()> notOpened) override;
    void chooseFile(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request, const QString& proposed,
                    std::function<void(const QString&)> chosen) override;
    void chooseColour(QWidget* parent, std::uint32_t initial,
                      std::function<void(std::optional<std::uint32_t>)> chosen) override;
    void chooseFont(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                    std::function<void(std::optional<FontChoice>)> chosen) override;
};

} // namespace tolmar
