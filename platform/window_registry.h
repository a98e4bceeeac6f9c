#pragma once
#include "model/fault.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tolmar {

class WindowRegistry;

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
    // The registry that loaded this window (null until it is loaded).
    WindowRegistry* registry() const { return registry_; }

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
    struct Entry {
        Factory make;
        Form* window = nullptr;
        bool unloading = false;
    };
    Entry& entry(const QString& name);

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
