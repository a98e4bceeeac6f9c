/*
 * Keeps one WindowSlot per named window. The slot makes its Form on demand, holds it while loaded
 * and drops it on unload. FormOpener is a handle to a slot: get() and show() load the window and
 * run formLoad. Unload runs formUnload, then hides the form, emits unloaded and defers its
 * deletion. A loaded form points back to its slot, so closing it unloads it through the registry.
 * openDialogOf keeps the opener disabled until the dialog's unloaded signal.
 */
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
    // A form without a slot is placed as if there were no main window.
    placeSecondaryWindow(*this, slot_ ? slot_->registry->mainWindow() : nullptr);
}

bool Form::unload()
{
    if (!slot_)
        return false;
    slot_->registry->unload(*slot_);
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
    // Accepting and then unloading runs formUnload; the form is then hidden and deleted later.
    unload();
}

const char* FormOpener::name() const
{
    return slot_ ? slot_->name : "";
}

Form* FormOpener::find() const
{
    return slot_ ? slot_->window : nullptr;
}

Form& FormOpener::get() const
{
    WindowSlot& slot = checked();
    return slot.registry->load(slot);
}

Form& FormOpener::show(QWidget* opener) const
{
    Form& w = get();
    // get() has already thrown for an opener without a slot, so slot_ is set here.
    showAbove(w, opener ? opener : slot_->registry->mainWindow());
    return w;
}

void FormOpener::unload() const
{
    if (slot_)
        slot_->registry->unload(*slot_);
}

WindowSlot& FormOpener::checked() const
{
    if (!slot_)
        throw Fault(Fault::Kind::BadValue, "a window without an opener");
    return *slot_;
}

WindowRegistry::~WindowRegistry()
{
    // Whatever is still loaded goes without its unload handler: the program is over.
    for (auto& slot : slots_) {
        if (Form* w = slot->window) {
            w->slot_ = nullptr;
            slot->window = nullptr;
            delete w;
        }
    }
    // Each form given to deleteLater but not yet deleted goes now; the pointers of those already
    // deleted are null.
    for (auto& p : dying_)
        delete p.data();
}

WindowSlot& WindowRegistry::addSlot(const char* name, std::function<std::unique_ptr<Form>()> make)
{
    // Slots are held by unique_ptr, so the references kept by openers and forms stay valid as
    // slots_ grows.
    slots_.push_back(std::make_unique<WindowSlot>(WindowSlot{name, std::move(make), this}));
    return *slots_.back();
}

std::vector<FormOpener> WindowRegistry::windows() const
{
    std::vector<FormOpener> all;
    all.reserve(slots_.size());
    for (const auto& slot : slots_)
        all.push_back(FormOpener(*slot));
    return all;
}

void WindowRegistry::unloadAll()
{
    for (auto& slot : slots_)
        unload(*slot);
}

Form& WindowRegistry::load(WindowSlot& slot)
{
    if (slot.window)
        return *slot.window;
    std::unique_ptr<Form> w = slot.make();
    if (!w)
        throw Fault(Fault::Kind::BadValue, std::string("window ") + slot.name + " could not be made");
    // Linked before formLoad, so placeOnScreen and unload already work inside the load handler.
    w->slot_ = &slot;
    slot.window = w.get();
    try {
        slot.window->formLoad();
    } catch (...) {
        // A window whose load handler failed was never loaded: it goes without its unload handler.
        slot.window = nullptr;
        w->slot_ = nullptr;
        w->hide();
        forget(w.release());
        throw;
    }
    // From here the slot's raw pointer owns the form until unload hands it to forget().
    return *w.release();
}

void WindowRegistry::unload(WindowSlot& slot)
{
    if (!slot.window || slot.unloading)
        return;
    Form* w = slot.window;
    // The window stays reachable while its handler runs; a nested unload of it does nothing.
    slot.unloading = true;
    try {
        w->formUnload();
    } catch (...) {
        // Reset so that a later unload runs the handler again; the window stays loaded.
        slot.unloading = false;
        throw;
    }
    slot.unloading = false;
    slot.window = nullptr;
    w->hide();
    // Emitted after hiding and before the slot link is cleared; openDialogOf re-enables the opener
    // on it.
    emit w->unloaded();
    w->slot_ = nullptr;
    forget(w);
}

void WindowRegistry::forget(Form* w)
{
    // The handler that let the window go may belong to it: delete it later.
    w->deleteLater();
    // Pruned of forms already deleted, so the list does not grow with every load and unload.
    dying_.erase(std::remove_if(dying_.begin(), dying_.end(), [](const QPointer<Form>& p) { return p.isNull(); }),
                 dying_.end());
    dying_.emplace_back(w);
}

void keepAbove(QWidget& window, QWidget* opener)
{
    QWidget* owner = opener ? opener->window() : nullptr;
    if (!owner || owner == &window || !window.isWindow())
        return;
    // A plain top-level window is retyped as a dialog. It keeps its own hints, or gets title,
    // menu, min/max and close hints when it has none.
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
    // Forces both native windows to exist, so windowHandle() returns them for the transient
    // parent.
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

Form* openDialogOf(QWidget& opener, const std::function<Form&(QWidget& opener)>& show, Reporter& reporter)
{
    if (!show)
        return nullptr;
    // While disabled, an opener that is a Form refuses to close (see closeEvent) until the dialog
    // is unloaded.
    opener.setEnabled(false);
    Form* dialog = nullptr;
    try {
        dialog = &show(opener);
    } catch (const Fault& f) {
        opener.setEnabled(true);
        // A Fault from loading is shown to the user and nothing is returned. Other exceptions pass
        // on, after the opener is enabled again.
        reporter.showMessage(QString::fromUtf8(f.what()), MsgIcon::Critical);
        return nullptr;
    } catch (...) {
        opener.setEnabled(true);
        throw;
    }
    // A dialog that left while it was being shown gives its opener back at once.
    if (!dialog->isLoaded()) {
        opener.setEnabled(true);
        return nullptr;
    }
    // The opener is the connection's context, so the connection ends if the opener is destroyed
    // first.
    QObject::connect(dialog, &Form::unloaded, &opener, [&opener] { opener.setEnabled(true); });
    return dialog;
}

} // namespace tolmar
