#pragma once
#include "mimic/ui/screen_elements.h"
#include "platform/reporter.h"

#include <QSize>
#include <QString>

#include <vector>

namespace tolmar {

// A screen's picture box: what one mimic screen can show, in pixels.
inline constexpr int kScreenBoxWidth = 800;
inline constexpr int kScreenBoxHeight = 480;

// The elements a project opening left out for their size, told in one message at the end.
// An element larger than a screen box is not made: no control, picture or image bigger
// than what the screen shows comes from a project file.
class OversizedElements {
public:
    struct Entry {
        ElementKind kind;
        int tab;    // 1..16, the screen's tab
        int item;
        int width;
        int height;
    };

    // True when the element fits in a screen box (a negative size counts as 0); otherwise
    // it is noted and false.
    bool check(ElementKind kind, int tab, int item, int width, int height);
    // A screen's picture file left unread for its size.
    void notePicture(int tab, const QString& name, int width, int height);
    void clear() { entries_.clear(); pictures_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // The message naming the left-out elements (the first few of a long list); empty
    // when there are none.
    QString message() const;
    // Shows the message, if any, and forgets the elements.
    void report(Reporter& reporter);

private:
    struct Picture {
        int tab;
        QString name;
        int width;
        int height;
    };
    std::vector<Entry> entries_;
    std::vector<Picture> pictures_;
};

} // namespace tolmar
