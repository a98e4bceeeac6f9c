#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace tolmar {

namespace {

class BoxSink : public MessageSink {
public:
    void message(const QString& text, MsgIcon icon, const QString& title) override
    {
        auto* box = new QMessageBox;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->setWindowTitle(title);
        box->setText(text);
        box->setStandardButtons(QMessageBox::Ok);
        switch (icon) {
        case MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
        }
        box->show();
    }
};

BoxSink defaultSink;
MessageSink* currentSink = &defaultSink;

} // namespace

void showMessage(const QString& text, MsgIcon icon, const QString& title)
{
    currentSink->message(text, icon, title.isEmpty() ? QCoreApplication::applicationName() : title);
}

MessageSink* setMessageSink(MessageSink* sink)
{
    MessageSink* previous = currentSink;
    currentSink = sink ? sink : &defaultSink;
    return previous;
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
