/*
 * Routes showMessage to a sink: the current sink when one is set, otherwise the default, which
 * falls back to a sink writing to qWarning. MessageRecorder becomes the current sink while it
 * exists and puts back the previous one when destroyed, so nested recorders must end in reverse
 * order.
 */
#include "message_sink.h"

#include <QCoreApplication>
#include <QDebug>

namespace tolmar {

namespace {

class LogSink : public MessageSink {
public:
    void message(const QString& text, MsgIcon, const QString& title) override
    {
        qWarning().noquote() << title << ":" << text;
    }
};

LogSink logSink;
MessageSink* defaultSink = &logSink;
MessageSink* currentSink = nullptr; // null: the default sink

} // namespace

void showMessage(const QString& text, MsgIcon icon, const QString& title)
{
    MessageSink* sink = currentSink ? currentSink : defaultSink;
    // An empty title is replaced by the application name.
    sink->message(text, icon, title.isEmpty() ? QCoreApplication::applicationName() : title);
}

MessageSink* setMessageSink(MessageSink* sink)
{
    MessageSink* previous = currentSink;
    currentSink = sink;
    return previous;
}

void setDefaultMessageSink(MessageSink* sink)
{
    defaultSink = sink ? sink : &logSink;
}

MessageRecorder::MessageRecorder() : previous_(setMessageSink(this)) {}

MessageRecorder::~MessageRecorder()
{
    setMessageSink(previous_);
}

void MessageRecorder::message(const QString& text, MsgIcon icon, const QString& title)
{
    messages.push_back({text, icon, title});
}

} // namespace tolmar
