#pragma once
#include <QString>

#include <vector>

namespace tolmar {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };

// Where OK-only message boxes go. The default sink shows a non-blocking,
// application-modal box; tests install a recorder.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(const QString& text, MsgIcon icon, const QString& title) = 0;
};

// Shows an OK-only message box; an empty title gives the application's name.
void showMessage(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString());

// Replaces the sink (null restores the default); returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);

// Records messages instead of showing them while it exists.
class MessageRecorder : public MessageSink {
public:
    struct Message {
        QString text;
        MsgIcon icon;
        QString title;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void message(const QString& text, MsgIcon icon, const QString& title) override;

    std::vector<Message> messages;

private:
    MessageSink* previous_;
};

} // namespace tolmar
