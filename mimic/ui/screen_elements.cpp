/*
 * Keeps the mimic-screen elements in a map ordered by kind, then screen, then item. Each entry
 * holds guarded pointers to its controls plus optional removed and shown steps. Adding under a key
 * already in use tears down the old element first. Tearing down deletes the controls still alive
 * and then runs the removed step.
 */
#include "mimic/ui/screen_elements.h"

namespace tolmar {

// Only the map is cleared here: no control is deleted and no removed step runs.
ScreenElements::~ScreenElements()
{
    // The controls belong to the screens' picture boxes, which go with the main window.
    entries_.clear();
}

void ScreenElements::add(const ElementKey& key, std::vector<QWidget*> controls, std::function<void()> removed,
                         std::function<void()> shown)
{
    remove(key);
    Entry e;
    for (QWidget* w : controls)
        e.controls.emplace_back(w);
    e.removed = std::move(removed);
    e.shown = std::move(shown);
    entries_.emplace(key, std::move(e));
}

QWidget* ScreenElements::control(const ElementKey& key, int part) const
{
    const auto it = entries_.find(key);
    if (it == entries_.end() || part < 0 || part >= static_cast<int>(it->second.controls.size()))
        return nullptr;
    return it->second.controls[static_cast<size_t>(part)].data();
}

std::vector<ElementKey> ScreenElements::keys() const
{
    std::vector<ElementKey> out;
    out.reserve(entries_.size());
    for (const auto& [key, e] : entries_)
        out.push_back(key);
    return out;
}

int ScreenElements::countOnScreen(int screen) const
{
    int n = 0;
    for (const auto& [key, e] : entries_)
        n += key.screen == screen ? 1 : 0;
    return n;
}

void ScreenElements::destroy(Entry& e)
{
    // A control destroyed elsewhere leaves its QPointer null, and deleting a null pointer does
    // nothing.
    for (QPointer<QWidget>& w : e.controls)
        delete w.data();
    e.controls.clear();
    if (e.removed)
        e.removed();
}

void ScreenElements::remove(const ElementKey& key)
{
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    // The entry leaves the map before destroy runs, so its removed step already finds the key
    // absent.
    Entry e = std::move(it->second);
    entries_.erase(it);
    destroy(e);
}

void ScreenElements::removeAll()
{
    // Moving the map out and clearing entries_ keeps the map empty while the removed steps run.
    // The moved map is walked in key order, so elements go kind by kind.
    auto all = std::move(entries_);
    entries_.clear();
    for (auto& [key, e] : all)
        destroy(e);
}

void ScreenElements::runShown(int screen)
{
    for (auto& [key, e] : entries_)
        if (key.screen == screen && e.shown)
            e.shown();
}

} // namespace tolmar
