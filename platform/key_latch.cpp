/*
 * Watches key events across the whole application through an event filter on the application
 * object; the constructor installs it and the destructor removes it. Each watched key keeps two
 * flags. down is set by a press and cleared by a real release or when the application is
 * deactivated. pressed is set by each press and cleared only by query, so a key tapped between two
 * queries still reads true once.
 */
#include "platform/key_latch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tolmar {

KeyLatch::KeyLatch(std::initializer_list<int> keys, QObject* parent) : QObject(parent)
{
    // Only these keys are tracked; query on any other returns false.
    for (int k : keys)
        keys_[k] = {};
    // With no application object yet, nothing is watched.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeyLatch::~KeyLatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyLatch::query(int key)
{
    auto it = keys_.find(key);
    if (it == keys_.end())
        return false;
    const bool on = it->second.down || it->second.pressed;
    it->second.pressed = false;
    return on;
}

bool KeyLatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto it = keys_.find(static_cast<QKeyEvent*>(event)->key());
        if (it != keys_.end())
            it->second = {true, true};
        break;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        auto it = keys_.find(k->key());
        // Auto-repeat releases come while the key is still held, so they leave it down.
        if (it != keys_.end() && !k->isAutoRepeat())
            it->second.down = false;
        break;
    }
    case QEvent::ApplicationDeactivate:
        // A release while another program has the focus is never seen.
        for (auto& [key, state] : keys_)
            state.down = false;
        break;
    default:
        break;
    }
    // Events are never consumed; they go on to their targets.
    return QObject::eventFilter(watched, event);
}

} // namespace tolmar
