#pragma once
#include "platform/message_sink.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace tolmar {

enum class Answer { Yes, No, Cancel };
enum class QuestionKind { YesNo, YesNoCancel };

struct QuestionRequest {
    QString text;
    QuestionKind kind = QuestionKind::YesNo;
    MsgIcon icon = MsgIcon::Question;
    QString title;
};

// Asks a question in a box without a nested event loop; `done` runs once with the answer.
// Closing the box answers No (Cancel where it is offered). An empty title gives the
// application's name.
void askQuestion(const QuestionRequest& request, std::function<void(Answer)> done);

// Answers questions from a script while it exists: each question takes the next answer;
// with none left it is answered as if the box were closed.
class QuestionScript {
public:
    QuestionScript();
    ~QuestionScript();
    QuestionScript(const QuestionScript&) = delete;
    QuestionScript& operator=(const QuestionScript&) = delete;

    QuestionScript& answer(Answer a)
    {
        answers.push_back(a);
        return *this;
    }

    std::deque<Answer> answers;
    std::vector<QuestionRequest> requests;

private:
    QuestionScript* previous_;
};

} // namespace tolmar
