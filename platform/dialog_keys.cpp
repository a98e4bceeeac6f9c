/*
 * Gives a window its Enter and Escape keys. bindDialogKeys makes Ok the default button and
 * attaches a DialogKeys filter, owned by the window, which sees key presses that reach the window
 * itself.
 */
#include "dialog_keys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tolmar {

namespace {

// Sees the keys that no control of the window accepted.
class DialogKeys : public QObject {
public:
    DialogKeys(QWidget& window, QPushButton& ok, QPushButton& cancel) : QObject(&window), ok_(&ok), cancel_(&cancel)
    {
        window.installEventFilter(this);
    }

protected:
    // Only presses delivered to the window itself are handled, so a key that a child control
    // accepted never arrives here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad flag, as in Shift+Enter, leaves the key to others.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return press(ok_);
        case Qt::Key_Escape:
            return press(cancel_);
        default:
            return false;
        }
    }

private:
    static bool press(QPushButton* button)
    {
        // The QPointer is null once the button is destroyed; returning false lets the key go on
        // unhandled.
        if (!button || !button->isEnabled() || !button->isVisibleTo(button->window()))
            return false;
        button->click();
        return true;
    }

    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cancel_;
};

} // namespace

void bindDialogKeys(QWidget& window, QPushButton& ok, QPushButton& cancel)
{
    // A focused push button takes Enter itself; Ok is the one Enter presses otherwise.
    ok.setAutoDefault(true);
    cancel.setAutoDefault(true);
    ok.setDefault(true);
    new DialogKeys(window, ok, cancel);
}

} // namespace tolmar
