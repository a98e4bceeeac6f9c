#pragma once
#include "model/fault.h"

#include <QPixmap>

#include <functional>
#include <vector>

namespace tolmar {

// Pictures numbered from 1: the image list of a toolbar or of icons. A picture added as
// a drawing is drawn when it is first asked for.
class PictureList {
public:
    void add(const QPixmap& picture) { pictures_.push_back({picture, {}}); }
    void add(std::function<QPixmap()> draw) { pictures_.push_back({QPixmap(), std::move(draw)}); }
    int count() const { return static_cast<int>(pictures_.size()); }
    const QPixmap& listImage(int n) const
    {
        if (n < 1 || n > count())
            throwIndexFault("ListImages", n, 1, count());
        Entry& e = pictures_[static_cast<std::size_t>(n - 1)];
        if (e.draw) {
            e.picture = e.draw();
            e.draw = nullptr;
        }
        return e.picture;
    }

private:
    struct Entry {
        QPixmap picture;
        std::function<QPixmap()> draw;
    };
    mutable std::vector<Entry> pictures_;
};

} // namespace tolmar
