/*
 * Provides the sink that installMessageBoxes makes the default. Each message opens an OK-only box
 * that does not block the caller and deletes itself when closed. The message's icon kind is mapped
 * to the matching QMessageBox icon.
 */
#include "message_box.h"

#include "platform/window_registry.h"

#include <QApplication>
#include <QMessageBox>

namespace tolmar {

namespace {

class BoxSink : public MessageSink {
public:
    void message(const QString& text, MsgIcon icon, const QString& title) override
    {
        auto* box = new QMessageBox;
        // show() returns at once and nothing else holds the pointer, so closing the box is what
        // frees it.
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
        // Kept above the window the user works in, which is the one that raised it.
        keepAbove(*box, QApplication::activeWindow());
        box->show();
    }
};

BoxSink boxSink;

} // namespace

void installMessageBoxes()
{
    setDefaultMessageSink(&boxSink);
}

} // namespace tolmar
