#pragma once
#include "model/fault.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace tolmar {

class WindowRegistry;
template <class W>
class WindowOpener;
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
    bool isLoaded() const { return registry_ != nullptr; }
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
    WindowRegistry* registry_ = nullptr;
};

// Windows by name. A window exists only while loaded: touching it loads it (its load
// handler runs once, the window stays hidden), unloading runs its unload handler and
// destroys it. Unloading a window that is not loaded does nothing.
class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    ~WindowRegistry();

    // The program's main window, which secondary windows keep clear of when they open.
    void setMainWindow(QWidget* main) { main_ = main; }
    QWidget* mainWindow() const { return main_; }

    // Registers (or replaces) how a window is made. Replacing takes effect at its next load.
    void add(const QString& name, Factory make);
    // Registers window class W under its name W::Name; its opener is the only typed way to it.
    template <class W>
    WindowOpener<W> add(std::function<std::unique_ptr<W>()> make);
    bool knows(const QString& name) const;
    QStringList names() const;

    bool isLoaded(const QString& name) const;
    // The loaded window, or null; never loads.
    Form* find(const QString& name) const;

    // Loads the window when needed and returns it. An unknown name raises Fault.
    Form& touch(const QString& name);
    template <class T>
    T& get(const QString& name);

    // Loads when needed and shows the window above `opener` (the main window when null).
    Form& show(const QString& name, QWidget* opener = nullptr);
    // A window that must be finished first: the opener is disabled, then the window is
    // shown above it (never a nested event loop; the opener's timers keep running).
    Form& showModal(const QString& name, QWidget& opener);

    // Runs the unload handler, hides and destroys the window. Nothing when not loaded.
    void unload(const QString& name);
    // Unloads the windows in the given order.
    void unloadAll(const QStringList& order);

private:
    template <class W>
    friend class WindowOpener;
    struct Entry {
        Factory make;
        Form* window = nullptr;
        bool unloading = false;
        const std::type_info* type = nullptr; // the class add<W> registered, else null
    };
    Entry& entry(const QString& name);
    // touch(), for a window registered as class `type`; raises Fault for any other.
    Form& touchAs(const QString& name, const std::type_info& type);

    std::map<QString, Entry> entries_;
    QStringList order_;
    std::vector<QPointer<Form>> dying_;
    QPointer<QWidget> main_;
};

template <class T>
T& WindowRegistry::get(const QString& name)
{
    Form& f = touch(name);
    T* t = dynamic_cast<T*>(&f);
    if (!t)
        throw Fault(Fault::Kind::BadValue, "window " + name.toStdString() + " is not of the requested class");
    return *t;
}

// A typed way to window class W of a registry: only WindowRegistry::add<W> makes one, so a
// window that is not registered has no opener, and a misspelt class is a compile error.
// An empty opener (default) opens nothing: find() is null, unload() does nothing and the
// calls that return a window raise Fault.
template <class W>
class WindowOpener {
public:
    WindowOpener() = default;

    explicit operator bool() const { return registry_ != nullptr; }
    // The loaded window, or null; never loads.
    W* find() const { return registry_ ? static_cast<W*>(registry_->find(name())) : nullptr; }
    // Loads the window when needed.
    W& get() const { return static_cast<W&>(checked().touchAs(name(), typeid(W))); }
    // Loads when needed and shows the window above `opener` (the main window when null).
    W& show(QWidget* opener = nullptr) const
    {
        W& w = get();
        showAbove(w, opener ? opener : registry_->mainWindow());
        return w;
    }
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
    void unload() const
    {
        if (registry_)
            registry_->unload(name());
    }
    static QString name() { return QString(W::Name); }

private:
    friend class WindowRegistry;
    explicit WindowOpener(WindowRegistry& registry) : registry_(&registry) {}
    WindowRegistry& checked() const
    {
        if (!registry_)
            throw Fault(Fault::Kind::BadValue, "window " + name().toStdString() + " has no opener");
        return *registry_;
    }
    WindowRegistry* registry_ = nullptr;
};

template <class W>
WindowOpener<W> WindowRegistry::add(std::function<std::unique_ptr<W>()> make)
{
    const QString name = WindowOpener<W>::name();
    add(name, [make = std::move(make)]() -> std::unique_ptr<Form> { return make(); });
    entries_[name].type = &typeid(W);
    return WindowOpener<W>(*this);
}

// Ties the top-level `window` to the window of `opener`, so that the window manager keeps it
// above that window: its transient parent. A plain top-level window becomes a dialog window
// for that (window managers keep only those above another), with the same buttons. Nothing
// without an opener or for the opener's own window.
void keepAbove(QWidget& window, QWidget* opener);
// keepAbove, then shows, raises and activates the window.
void showAbove(QWidget& window, QWidget* opener);

// Shows a dialog of `opener` through `show`, which gets the opener: the opener is disabled
// until the dialog unloads, whichever way it leaves. Null, and nothing changes, without `show`.
Form* openDialogOf(QWidget& opener, const std::function<Form&(QWidget& opener)>& show);

} // namespace tolmar
