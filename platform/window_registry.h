#pragma once
#include "model/fault.h"
#include "platform/reporter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tolmar {

class WindowRegistry;
struct WindowSlot;
void showAbove(QWidget& window, QWidget* opener);

// A secondary window: a parentless top-level that the registry loads on first touch
// and destroys on unload. Subclasses build their controls in the constructor and put
// their start-up code in formLoad(); formUnload() runs before the window goes.
// Closing the window with its close box unloads it, unless the window is disabled.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString& name, const QString& caption);
    ~Form() override;

    const QString& formName() const { return name_; }
    // Whether a registry has loaded this window (and not yet unloaded it).
    bool isLoaded() const { return slot_ != nullptr; }
    // Unloads this window through the registry that loaded it; false, and nothing
    // happens, when no registry did.
    bool unload();

signals:
    // The unload handler has run; the window goes next.
    void unloaded();

protected:
    // Centres the window on the screen, clear of the main window's menu bar and toolbar.
    void placeOnScreen();
    virtual void formLoad() {}
    virtual void formUnload() {}
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowRegistry;
    QString name_;
    WindowSlot* slot_ = nullptr;   // set while a registry has it loaded
};

// What a registry keeps of one registered window: how it is made, and the window while
// it is loaded. Reached only through the window's opener.
struct WindowSlot {
    const char* name;
    std::function<std::unique_ptr<Form>()> make;
    WindowRegistry* registry;
    Form* window = nullptr;
    bool unloading = false;
};

// A way to one registered window, whatever its class. Only a registry makes one; an
// empty one (default) opens nothing: find() is null, unload() does nothing and the
// calls that return a window raise Fault.
class FormOpener {
public:
    FormOpener() = default;

    explicit operator bool() const { return slot_ != nullptr; }
    // The name the window's class gives itself (empty for an empty opener).
    const char* name() const;
    // The loaded window, or null; never loads.
    Form* find() const;
    // Loads the window when needed: its load handler runs once, the window stays hidden.
    Form& get() const;
    // Loads when needed and shows the window above `opener` (the main window when null).
    Form& show(QWidget* opener = nullptr) const;
    // Runs the unload handler, hides and destroys the window. Nothing when not loaded.
    void unload() const;

private:
    friend class WindowRegistry;
    template <class W>
    friend class WindowOpener;
    explicit FormOpener(WindowSlot& slot) : slot_(&slot) {}
    WindowSlot& checked() const;
    WindowSlot* slot_ = nullptr;
};

// The typed way to window class W of a registry: only WindowRegistry::add<W> makes one,
// so a window that is not registered has no opener, and a misspelt class is a compile error.
template <class W>
class WindowOpener : public FormOpener {
public:
    WindowOpener() = default;

    // The loaded window, or null; never loads.
    W* find() const { return static_cast<W*>(FormOpener::find()); }
    // Loads the window when needed.
    W& get() const { return static_cast<W&>(FormOpener::get()); }
    // Loads when needed and shows the window above `opener` (the main window when null).
    W& show(QWidget* opener = nullptr) const { return static_cast<W&>(FormOpener::show(opener)); }
    // The opener is disabled, then the window is shown above it.
    W& showModal(QWidget& opener) const
    {
        W& w = get();
        opener.setEnabled(false);
        showAbove(w, &opener);
        return w;
    }
    // A window made afresh: a loaded one is unloaded first.
    W& fresh() const
    {
        unload();
        return get();
    }

private:
    friend class WindowRegistry;
    explicit WindowOpener(WindowSlot& slot) : FormOpener(slot) {}
};

// The secondary windows, each registered once with how it is made. A window exists only
// while loaded: touching it through its opener loads it (its load handler runs once, the
// window stays hidden), unloading runs its unload handler and destroys it. Unloading a
// window that is not loaded does nothing.
class WindowRegistry {
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    ~WindowRegistry();

    // The program's main window, which secondary windows keep clear of when they open.
    void setMainWindow(QWidget* main) { main_ = main; }
    QWidget* mainWindow() const { return main_; }

    // Registers window class W, made by `make`; its opener is the only way to it.
    template <class W>
    WindowOpener<W> add(std::function<std::unique_ptr<W>()> make)
    {
        WindowSlot& slot = addSlot(W::Name, [make = std::move(make)]() -> std::unique_ptr<Form> { return make(); });
        return WindowOpener<W>(slot);
    }

    // Every registered window, in the order of registration.
    std::vector<FormOpener> windows() const;
    // Unloads every loaded window, in the order of registration.
    void unloadAll();

private:
    friend class FormOpener;
    friend class Form;
    WindowSlot& addSlot(const char* name, std::function<std::unique_ptr<Form>()> make);
    Form& load(WindowSlot& slot);
    void unload(WindowSlot& slot);
    // Deletes a window that has left its slot, once control is back in the event loop.
    void forget(Form* w);

    std::vector<std::unique_ptr<WindowSlot>> slots_;
    std::vector<QPointer<Form>> dying_;
    QPointer<QWidget> main_;
};

// Ties the top-level `window` to the window of `opener`, so that the window manager keeps it
// above that window: its transient parent. A plain top-level window becomes a dialog window
// for that (window managers keep only those above another), with the same buttons. Nothing
// without an opener or for the opener's own window.
void keepAbove(QWidget& window, QWidget* opener);
// keepAbove, then shows, raises and activates the window.
void showAbove(QWidget& window, QWidget* opener);

// Shows a dialog of `opener` through `show`, which gets the opener: the opener is disabled
// until the dialog unloads, whichever way it leaves. Null, and nothing changes, without `show`.
// A fault while the dialog is made, loaded or shown leaves the opener enabled: `reporter`
// shows it and the result is null.
Form* openDialogOf(QWidget& opener, const std::function<Form&(QWidget& opener)>& show, Reporter& reporter);

} // namespace tolmar
