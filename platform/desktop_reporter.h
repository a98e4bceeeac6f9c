#pragma once
#include "platform/reporter.h"

namespace tolmar {

// The program's reporter: non-blocking, application-modal boxes kept above the window the
// user works in, the program's own file, colour and font dialogs, the desktop's default
// applications for documents, the system beep.
class DesktopReporter : public Reporter {
public:
    void beep() override;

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
