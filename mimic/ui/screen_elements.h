#pragma once
#include <QPointer>
#include <QWidget>

#include <compare>
#include <functional>
#include <map>
#include <vector>

namespace tolmar {

// Kinds of mimic-screen elements, in the order the removal goes through them.
enum class ElementKind : int {
    MenuButton,
    ValueLabel,
    Signal,
    TextSignal,
    LevelBar,
    GoLabel,
    OperatorControl,
    Shape,
    Mechanism,
    TextLabel,
    TrendPicture,
    Clock,
};

// An element by kind, screen (0..16; the record number for trend pictures and clocks)
// and item.
struct ElementKey {
    ElementKind kind;
    int screen;
    int item;

    auto operator<=>(const ElementKey&) const = default;
};

// The elements that opening a project created on the mimic screens, by key. An element
// owns its controls (a level bar two pictures, a clock two labels, ...): removing it
// destroys them and runs its `removed` step, which clears its row in the element tables.
class ScreenElements {
public:
    ScreenElements() = default;
    ScreenElements(const ScreenElements&) = delete;
    ScreenElements& operator=(const ScreenElements&) = delete;
    ~ScreenElements();

    // Adds an element (an element under the same key is removed first). `shown` runs when
    // the mimic screens are shown while the element is on screen 0.
    void add(const ElementKey& key, std::vector<QWidget*> controls, std::function<void()> removed = {},
             std::function<void()> shown = {});

    bool contains(const ElementKey& key) const { return entries_.count(key) != 0; }
    // Control `part` of the element, or null.
    QWidget* control(const ElementKey& key, int part = 0) const;
    std::vector<ElementKey> keys() const;
    int count() const { return static_cast<int>(entries_.size()); }
    int countOnScreen(int screen) const;

    // Destroys the element's controls and runs its `removed` step.
    void remove(const ElementKey& key);
    // Removes every element, kind by kind.
    void removeAll();
    // Runs the `shown` step of every element of the screen.
    void runShown(int screen);

private:
    struct Entry {
        std::vector<QPointer<QWidget>> controls;
        std::function<void()> removed;
        std::function<void()> shown;
    };
    static void destroy(Entry& e);

    std::map<ElementKey, Entry> entries_;
};

} // namespace tolmar
