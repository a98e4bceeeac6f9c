#pragma once
#include "platform/reporter.h"

namespace tolmar {

// The program's reporter: non-blocking, application-modal boxes kept above the window the
// user works in, the desktop's default applications for documents, the system beep.
class DesktopReporter : public Reporter {
public:
    void beep() override;

protected:
    void message(const QString& text, MsgIcon icon, const QString& title) override;
    void ask(const QuestionRequest& request, std::function<void(Answer)> done) override;
    void open(const QString& path, std::function<void()> notOpened) override;
};

} // namespace tolmar
