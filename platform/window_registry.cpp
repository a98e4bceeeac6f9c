#include "window_registry.h"

#include "platform/window_place.h"

#include <QCloseEvent>
#include <QWindow>

#include <algorithm>

namespace tolmar {

Form::Form(const QString& name, const QString& caption)
    : QWidget(nullptr), name_(name)
{
    setObjectName(name);
    setWindowTitle(caption);
}

Form::~Form() = default;

void Form::placeOnScreen()
{
    placeSecondaryWindow(*this, registry_ ? registry_->mainWindow() : nullptr);
}

bool Form::unload()
{
    if (!registry_)
        return false;
    registry_->unload(name_);
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    // While a dialog of this window is open, the window is disabled and stays.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    if (registry_)
        registry_->unload(name_);
}

WindowRegistry::~WindowRegistry()
{
    // Whatever is still loaded goes without its unload handler: the program is over.
    for (auto& [name, e] : entries_) {
        if (e.window) {
            e.window->registry_ = nullptr;
            delete e.window;
            e.window = nullptr;
        }
    }
    for (auto& p : dying_)
        delete p.data();
}

void WindowRegistry::add(const QString& name, Factory make)
{
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        entries_[name].make = std::move(make);
        order_.append(name);
    } else {
        it->second.make = std::move(make);
        it->second.type = nullptr;
    }
}

bool WindowRegistry::knows(const QString& name) const
{
    return entries_.count(name) != 0;
}

QStringList WindowRegistry::names() const
{
    return order_;
}

WindowRegistry::Entry& WindowRegistry::entry(const QString& name)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        throw Fault(Fault::Kind::BadValue, "unknown window " + name.toStdString());
    return it->second;
}

bool WindowRegistry::isLoaded(const QString& name) const
{
    return find(name) != nullptr;
}

Form* WindowRegistry::find(const QString& name) const
{
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.window;
}

Form& WindowRegistry::touch(const QString& name)
{
    Entry& e = entry(name);
    if (e.window)
        return *e.window;
    std::unique_ptr<Form> w = e.make();
    if (!w)
        throw Fault(Fault::Kind::BadValue, "window " + name.toStdString() + " could not be made");
    w->registry_ = this;
    e.window = w.release();
    e.window->formLoad();
    return *e.window;
}

Form& WindowRegistry::touchAs(const QString& name, const std::type_info& type)
{
    const Entry& e = entry(name);
    if (!e.type || *e.type != type)
        throw Fault(Fault::Kind::BadValue, "window " + name.toStdString() + " is not of the requested class");
    return touch(name);
}

Form& WindowRegistry::show(const QString& name, QWidget* opener)
{
    Form& f = touch(name);
    showAbove(f, opener ? opener : main_.data());
    return f;
}

Form& WindowRegistry::showModal(const QString& name, QWidget& opener)
{
    Form& f = touch(name);
    opener.setEnabled(false);
    showAbove(f, &opener);
    return f;
}

void WindowRegistry::unload(const QString& name)
{
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.window || it->second.unloading)
        return;
    Form* w = it->second.window;
    // The window stays reachable while its handler runs; a nested unload of it does nothing.
    it->second.unloading = true;
    try {
        w->formUnload();
    } catch (...) {
        it->second.unloading = false;
        throw;
    }
    it->second.unloading = false;
    it->second.window = nullptr;
    w->hide();
    emit w->unloaded();
    w->registry_ = nullptr;
    // The handler that asked for the unload may belong to this window: delete it later.
    w->deleteLater();
    dying_.erase(std::remove_if(dying_.begin(), dying_.end(), [](const QPointer<Form>& p) { return p.isNull(); }),
                 dying_.end());
    dying_.emplace_back(w);
}

void WindowRegistry::unloadAll(const QStringList& order)
{
    for (const QString& name : order)
        unload(name);
}

void keepAbove(QWidget& window, QWidget* opener)
{
    QWidget* owner = opener ? opener->window() : nullptr;
    if (!owner || owner == &window || !window.isWindow())
        return;
    if (window.windowType() == Qt::Window) {
        Qt::WindowFlags flags = window.windowFlags() & ~Qt::WindowType_Mask;
        if (!(flags & Qt::CustomizeWindowHint))
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        // New flags make a new native window, hidden, at the same place.
        const bool shown = window.isVisible();
        const bool placed = window.testAttribute(Qt::WA_Moved);
        const QPoint pos = window.pos();
        window.setWindowFlags(flags | Qt::Dialog);
        if (placed)
            window.move(pos);
        if (shown)
            window.show();
    }
    window.winId();
    owner->winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void showAbove(QWidget& window, QWidget* opener)
{
    keepAbove(window, opener);
    window.show();
    window.raise();
    window.activateWindow();
}

Form* openDialogOf(QWidget& opener, const std::function<Form&(QWidget& opener)>& show)
{
    if (!show)
        return nullptr;
    opener.setEnabled(false);
    Form& dialog = show(opener);
    QObject::connect(&dialog, &Form::unloaded, &opener, [&opener] { opener.setEnabled(true); });
    return &dialog;
}

} // namespace tolmar
